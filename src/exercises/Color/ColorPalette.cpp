/*
 * Draws the palette's panel and places the numbered swatches on it. The caller's listener is
 * attached to each swatch, so the palette does not handle taps itself; the caller reports the
 * choice back through setCurrColor. Numbers start at 1 and match the positions in _items, which is
 * why color() reads that list and not colors(), where destroyed swatches are left out.
 */
#include "exercises/Color/ColorPalette.h"

#include "exercises/Color/ColorPaletteItem.h"

#include "platform/display/Image.h"

#include <QPainter>

#include <cmath>

namespace exercises::Color {

namespace {

// The panel is drawn once into a picture: the display list has no vector shapes.
QImage panelPicture(double width, double height)
{
    // The outline adds its width to the panel: 200 by 100 needs a picture of 202 by 102. The lower
    // bound of 1 keeps the image from being empty.
    const QSize size(std::max(1, static_cast<int>(std::ceil(width + ColorPalette::OutlineWidth))),
                     std::max(1, static_cast<int>(std::ceil(height + ColorPalette::OutlineWidth))));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, ColorPalette::OutlineWidth));
    painter.setBrush(Qt::white);
    // A pen paints half its width on either side of the edge, so the rectangle starts at 1 and the
    // outline stays inside the picture.
    const double half = ColorPalette::OutlineWidth / 2;
    painter.drawRoundedRect(QRectF(half, half, width, height), ColorPalette::CornerRadius / 2,
                            ColorPalette::CornerRadius / 2);
    return picture;
}

} // namespace

ColorPalette::ColorPalette(const ColorPanelParams &panel, const platform::display::Texture &fill,
                           const platform::display::Texture &border, Listener listener, const QString &eventType,
                           const QList<ColorSwatchParams> &colors)
{
    setName(QStringLiteral("colorPalette"));
    setXY(panel.x, panel.y);
    if (panel.width > 0 && panel.height > 0) {
        auto *background = new platform::display::Image(
            platform::display::Texture::fromImage(panelPicture(panel.width, panel.height)));
        // Shifting back by that half puts the panel's corner at the palette's origin.
        background->setXY(-OutlineWidth / 2, -OutlineWidth / 2);
        addChild(background);
    }
    int number = 0;
    for (const ColorSwatchParams &swatch : colors) {
        // The number is raised before use, so the first swatch gets 1.
        auto *item = new ColorPaletteItem(fill, border, swatch.x, swatch.y, ++number, swatch.code, swatch.width,
                                          swatch.height);
        item->addEventListener(eventType, this, listener, this);
        item->setUseHandCursor(true);
        addChild(item);
        _items.append(item);
    }
}

QList<ColorPaletteItem *> ColorPalette::colors() const
{
    QList<ColorPaletteItem *> result;
    for (const QPointer<ColorPaletteItem> &item : _items)
        if (item)
            result.append(item.data());
    return result;
}

ColorPaletteItem *ColorPalette::color(int number) const
{
    // Number 1 reads index 0; numbers out of range, such as 0, give null, as does a destroyed
    // swatch.
    return number >= 1 && number <= _items.size() ? _items.at(number - 1).data() : nullptr;
}

void ColorPalette::removeFilters()
{
    for (ColorPaletteItem *item : colors())
        item->removeFilter();
}

} // namespace exercises::Color
