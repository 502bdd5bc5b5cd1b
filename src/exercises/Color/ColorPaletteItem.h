#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

namespace platform::display {
class Image;
}

namespace exercises::Color {

// One swatch of the palette: a fill picture tinted with the swatch's colour under a border
// picture, both stretched together to the swatch's size.
class ColorPaletteItem : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double GlowBlur = 15;

    ColorPaletteItem(const platform::display::Texture &fill, const platform::display::Texture &border, double x,
                     double y, int id, quint32 code, double width, double height);

    int id() const { return _id; }
    quint32 code() const { return _code; }
    // A glow in the swatch's own colour marks the selected swatch.
    void addFilter();
    void removeFilter();
    bool hasGlow() const;

private:
    int _id;
    quint32 _code;
};

} // namespace exercises::Color
