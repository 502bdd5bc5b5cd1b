/*
 * Decides by pixel alpha whether a touch lands on the picture, after the cheaper visibility and
 * bounds checks.
 */
#include "components/AlphaImage.h"

#include "Utilities/Dispose.h"

#include <cmath>

namespace components {

AlphaImage::AlphaImage(const platform::display::Texture &texture) : Image(texture) {}

platform::display::DisplayObject *AlphaImage::hitTest(const QPointF &localPoint)
{
    if (!isVisible() || !touchable())
        return nullptr;
    if (!localBounds().contains(localPoint))
        return nullptr;
    if (_bitmapData.isNull())
        return nullptr;
    const QPoint pixel(static_cast<int>(std::floor(localPoint.x())), static_cast<int>(std::floor(localPoint.y())));
    // A point outside the bitmap counts as transparent, so a smaller bitmap narrows the touch
    // area. Alpha 10 lets the touch through, 11 takes it.
    const int alpha = _bitmapData.valid(pixel) ? qAlpha(_bitmapData.pixel(pixel)) : 0;
    return alpha > AlphaThreshold ? this : nullptr;
}

void AlphaImage::unload(bool textureDisposal)
{
    Utilities::Dispose::bitmapData(_bitmapData);
    Utilities::Dispose::image(this, textureDisposal);
}

} // namespace components
