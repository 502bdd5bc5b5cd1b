/*
 * Assembles a swatch from a tinted fill and a border, and switches its glow on and off. The
 * pictures are added before the sizing, which needs their bounds.
 */
#include "exercises/Color/ColorPaletteItem.h"

#include "Utilities/Dispose.h"

#include "platform/display/Image.h"

namespace exercises::Color {

using platform::display::Image;

ColorPaletteItem::ColorPaletteItem(const platform::display::Texture &fill, const platform::display::Texture &border,
                                   double x, double y, int id, quint32 code, double width, double height)
    : _id(id), _code(code)
{
    setName(QStringLiteral("colorPaletteItem_") + QString::number(id));
    auto *fillImage = new Image(fill);
    fillImage->setColor(QColor::fromRgb(code));
    fillImage->setSmoothing(true);
    addChild(fillImage);
    auto *borderImage = new Image(border);
    borderImage->setSmoothing(true);
    addChild(borderImage);
    setXY(x, y);
    // Sizing the swatch scales both pictures alike; an empty swatch keeps its scale.
    if (localBounds().width() > 0 && width > 0)
        setWidth(width);
    // Height is handled apart from width, so a zero height keeps the vertical scale even when the
    // width was set.
    if (localBounds().height() > 0 && height > 0)
        setHeight(height);
}

void ColorPaletteItem::addFilter()
{
    setFilter(platform::display::GlowFilter{QColor::fromRgb(_code), GlowBlur, 1});
}

void ColorPaletteItem::removeFilter()
{
    // Swatches without a glow are left alone, so ColorPalette::removeFilters can call this on all
    // of them.
    if (hasGlow())
        Utilities::Dispose::filter(this);
}

bool ColorPaletteItem::hasGlow() const
{
    // The filter is a variant, and only its GlowFilter alternative counts as a glow.
    return std::holds_alternative<platform::display::GlowFilter>(filter());
}

} // namespace exercises::Color
