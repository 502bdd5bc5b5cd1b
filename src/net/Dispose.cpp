#include "net/Dispose.h"

#include "Utilities/Dispose.h"
#include "Utilities/Unloadable.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace net {

using Shared = Utilities::Dispose;

void Dispose::displayObj(DisplayObject *object)
{
    Shared::displayObj(object);
}

void Dispose::sprite(platform::display::Sprite *container, bool disposeChildren)
{
    Shared::sprite(container, disposeChildren, [](DisplayObject *child) { dispose(child); });
}

void Dispose::frameAnimation(platform::display::FrameClip *clip, bool disposeTextures)
{
    Shared::frameAnimation(clip, disposeTextures);
}

void Dispose::image(platform::display::Image *image, bool disposeTexture)
{
    Shared::image(image, disposeTexture);
}

void Dispose::assets(platform::assets::AssetQueue *queue)
{
    if (!queue)
        return;
    try {
        queue->purge();
    } catch (...) {
        Shared::line(QStringLiteral(", Assets unload error."));
    }
}

void Dispose::atlas(platform::display::TextureAtlas &atlas)
{
    Shared::atlas(atlas);
}

void Dispose::texture(platform::display::Texture &texture)
{
    Shared::texture(texture);
}

void Dispose::button(platform::display::Button *button)
{
    Shared::button(button);
}

void Dispose::bitmap(platform::display::Image *bitmap)
{
    Shared::bitmap(bitmap);
}

void Dispose::bitmapData(QImage &pixels)
{
    Shared::bitmapData(pixels);
}

void Dispose::filter(DisplayObject *object)
{
    Shared::filter(object);
}

void Dispose::dispose(DisplayObject *object, bool disposeTextures)
{
    using namespace platform::display;
    if (!object)
        return;
    if (auto *unloadable = dynamic_cast<Utilities::Unloadable *>(object)) {
        try {
            unloadable->unload();
            platform::console::Console::line(UnloadedLine);
            return;
        } catch (...) {
            // A failed unload leaves the object to be freed by its kind.
        }
    }
    if (auto *clip = dynamic_cast<FrameClip *>(object))
        return frameAnimation(clip, disposeTextures);
    if (auto *picture = dynamic_cast<Image *>(object))
        return image(picture, disposeTextures);
    if (auto *pictureButton = dynamic_cast<Button *>(object))
        return button(pictureButton);
    if (auto *container = dynamic_cast<Sprite *>(object))
        return sprite(container, true);
    displayObj(object);
}

} // namespace net
