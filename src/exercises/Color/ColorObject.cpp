/*
 * Tints a region picture and decides where it can be hit. The hit area starts by refusing every
 * point, setBitmapData replaces it with a test on the pixel map's alpha, and dispose passes an
 * empty map before the base class cleans up.
 */
#include "exercises/Color/ColorObject.h"

#include "exercises/Color/ColorPaletteItem.h"

#include "platform/display/AlphaHitArea.h"

#include <cmath>

namespace exercises::Color {

ColorObject::ColorObject(const platform::display::Texture &texture, int id, double x, double y, double scale,
                         const QList<int> &answer)
    : Image(texture), _id(id), _answer(answer)
{
    setSmoothing(true);
    setXY(x, y);
    if (!texture.isNull()) {
        // Sizes are rounded to whole units: a texture 101 wide at scale 0.5 gives 50.5 and becomes
        // 51.
        setWidth(std::round(texture.width() * scale));
        setHeight(std::round(texture.height() * scale));
    }
    setHitArea([](const QPointF &) { return false; });
}

void ColorObject::setCurrColor(ColorPaletteItem *swatch)
{
    _currColor = swatch;
    if (!swatch)
        return;
    setColor(QColor::fromRgb(swatch->code()));
    // The flag is only ever raised: a later wrong or null swatch does not clear it.
    if (rightColor(swatch))
        _solved = true;
}

void ColorObject::showColor(quint32 code)
{
    setColor(QColor::fromRgb(code));
}

bool ColorObject::rightColor(const ColorPaletteItem *swatch) const
{
    return swatch && _answer.contains(swatch->id());
}

void ColorObject::setBitmapData(const platform::display::Texture &pixelMap)
{
    _bitmapData = pixelMap;
    if (pixelMap.isNull())
        setHitArea([](const QPointF &) { return false; });
    else
        setHitArea(platform::display::alphaHitArea(pixelMap, HitAlphaThreshold));
}

void ColorObject::dispose()
{
    setBitmapData({});
    Image::dispose();
}

} // namespace exercises::Color
