#pragma once

#include <QString>

class QImage;

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Button;
class DisplayObject;
class FrameClip;
class Image;
class Sprite;
class Texture;
class TextureAtlas;
} // namespace platform::display

namespace net {

// The start-up sequence's own disposal helpers. They free like those of Utilities, with two
// differences: `dispose` first lets any object that has an unload free itself, and knows only the
// display list's own kinds; and there is nothing for toggle buttons or scroll panes.
class Dispose
{
public:
    Dispose() = delete;

    using DisplayObject = platform::display::DisplayObject;

    static void displayObj(DisplayObject *object);
    static void sprite(platform::display::Sprite *container, bool disposeChildren = true);
    static void frameAnimation(platform::display::FrameClip *clip, bool disposeTextures = true);
    static void image(platform::display::Image *image, bool disposeTexture = true);
    static void assets(platform::assets::AssetQueue *queue);
    static void atlas(platform::display::TextureAtlas &atlas);
    static void texture(platform::display::Texture &texture);
    static void button(platform::display::Button *button);
    static void bitmap(platform::display::Image *bitmap);
    static void bitmapData(QImage &pixels);
    static void filter(DisplayObject *object);
    // An object with an unload frees itself (and a console line says so); when it has none, or
    // its unload fails, it is freed by kind: frame clip, image, button, container, other.
    static void dispose(DisplayObject *object, bool disposeTextures = true);

    static inline const QString UnloadedLine = QStringLiteral("Dispose.dispose(DisplayObject).unload()");
};

} // namespace net
