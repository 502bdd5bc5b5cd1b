#pragma once

#include <QRectF>
#include <QString>

class ToolbarAssetsBase;

namespace platform::display {
class DisplayObject;
class Image;
class Texture;
} // namespace platform::display

namespace toolbar::gadgets::keyboard {

// Makes the keyboard's stretchable skins and pictures from the toolbar's textures. A texture the
// provider does not hold gives a plain grey panel of the asked size instead, so a keyboard built
// from an incomplete asset folder still shows and takes touches; one too small for its grid is
// stretched whole.
class KeyboardSkins
{
public:
    KeyboardSkins() = delete;

    static platform::display::DisplayObject *nineSlice(ToolbarAssetsBase *assets, const QString &textureName,
                                                       const QRectF &grid, double width, double height);
    // The same from a texture at hand; `name` names the skin.
    static platform::display::DisplayObject *nineSlice(const platform::display::Texture &texture, const QRectF &grid,
                                                       double width, double height, const QString &name = {});
    // None when the provider does not hold the texture.
    static platform::display::Image *image(ToolbarAssetsBase *assets, const QString &textureName);
};

} // namespace toolbar::gadgets::keyboard
