#pragma once

#include "platform/display/Image.h"

#include <QList>
#include <QPointer>

namespace exercises::Color {

class ColorPaletteItem;

// One region of the drawing (or one solution picture): a picture laid over the background that
// takes the colour of a swatch. It is hit only on its own opaque pixels, read from the pixel map
// it is given once the atlas picture has arrived; without one it is never hit, so a tap on a
// transparent part reaches whatever lies beneath.
class ColorObject : public platform::display::Image
{
    Q_OBJECT
public:
    // A pixel whose alpha (0..255) is at most this lets the tap through.
    static constexpr int HitAlphaThreshold = 10;

    ColorObject(const platform::display::Texture &texture, int id, double x, double y, double scale,
                const QList<int> &answer);

    int i() const { return _id; }
    const QList<int> &answer() const { return _answer; }
    bool solved() const { return _solved; }
    bool isColored() const { return _currColor != nullptr; }
    ColorPaletteItem *currColor() const { return _currColor.data(); }
    // Keeps the swatch, tints the picture with its colour and marks the region solved when the
    // swatch is one of its answers.
    void setCurrColor(ColorPaletteItem *swatch);
    // Tints the picture without making it coloured: for the solution pictures.
    void showColor(quint32 code);
    bool rightColor(const ColorPaletteItem *swatch) const;

    const platform::display::Texture &bitmapData() const { return _bitmapData; }
    void setBitmapData(const platform::display::Texture &pixelMap);

    void dispose() override;

private:
    int _id;
    QList<int> _answer;
    QPointer<ColorPaletteItem> _currColor;
    bool _solved = false;
    platform::display::Texture _bitmapData;
};

} // namespace exercises::Color
