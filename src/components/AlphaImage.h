#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Image.h"

#include <QImage>

namespace components {

// A picture that takes touches only on its opaque pixels (alpha above 10), read from a bitmap of
// the same picture in the image's own coordinates. Without a bitmap it takes no touches at all,
// so touches on it reach what lies beneath.
class AlphaImage : public platform::display::Image, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static constexpr int AlphaThreshold = 10;

    explicit AlphaImage(const platform::display::Texture &texture);

    void setBitmapData(const QImage &bitmap) { _bitmapData = bitmap; }

    DisplayObject *hitTest(const QPointF &localPoint) override;

    // Frees the bitmap, then the image with (or without) its texture; failures are silent.
    void unload(bool textureDisposal);
    void unload() override { unload(true); }

protected:
    QImage _bitmapData;
};

} // namespace components
