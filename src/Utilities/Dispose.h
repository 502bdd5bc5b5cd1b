#pragma once

#include <QString>

#include <functional>

class QImage;

namespace platform::assets {
class AssetQueue;
}
namespace platform::controls {
class ScrollContainer;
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

namespace Utilities {

// Frees what the display list holds; every unload of the program is built from these. Each
// operation that reaches an object's own dispose or unload runs its steps inside one guard: the
// first failing step ends it with one console line ("Dispose, …") and nothing is raised. An
// absent object is no failure: nothing happens.
//
// "Freed" means disposed (listeners, scheduled work and texture handles dropped) and deleted
// later. Textures are shared by reference, so freeing a texture releases one handle: an image,
// clip or button never blanks another that shows the same atlas. The texture flags are kept for
// the callers that pass them; the object's own handles go with it either way.
//
// A container is emptied by freeing its first child by kind until none is left; a child that its
// own freeing left inside (its unload failed before it removed itself) is taken out and freed all
// the same, so the loop always ends.
class Dispose
{
public:
    Dispose() = delete;

    using DisplayObject = platform::display::DisplayObject;

    static void displayObj(DisplayObject *object);
    static void sprite(platform::display::Sprite *container, bool disposeChildren = true);
    static void frameAnimation(platform::display::FrameClip *clip, bool disposeTextures = true);
    static void image(platform::display::Image *image, bool disposeTexture = true);
    // Drops every asset of the queue and everything still queued; the queue itself stays.
    static void assets(platform::assets::AssetQueue *queue);
    static void atlas(platform::display::TextureAtlas &atlas);
    static void texture(platform::display::Texture &texture);
    static void button(platform::display::Button *button);
    // Frees the button through its own dispose, which frees both its textures.
    static void myButton(platform::display::Sprite *button);
    // Frees the pixels a picture shows; the picture stays where it is.
    static void bitmap(platform::display::Image *bitmap);
    static void bitmapData(QImage &pixels);
    static void scroll(platform::controls::ScrollContainer *pane, bool disposeChildren);
    // Takes the object's filter away. Needs an object: none is a failure.
    static void filter(DisplayObject *object);
    // Frees the object by the first kind that matches: frame clip, image, button, MyButton,
    // something that frees itself by its own unload, container, any other object.
    static void dispose(DisplayObject *object, bool disposeTextures = true);

    // Frees a frame clip, an image or a button, the display list's own kinds that hold no
    // children; false, and nothing done, for any other object. The first kinds of both copies.
    static bool disposeChildless(DisplayObject *object, bool disposeTextures = true);

    // The container disposal with a caller's rule for freeing each child; the connectivity
    // package's copy frees children by rules of its own.
    using ChildDisposal = std::function<void(DisplayObject *child)>;
    static void sprite(platform::display::Sprite *container, bool disposeChildren, const ChildDisposal &freeChild);
    static void scroll(platform::controls::ScrollContainer *pane, bool disposeChildren, const ChildDisposal &freeChild);
    // How a child is named in the console lines of a container's disposal.
    static QString textForm(const DisplayObject *object);
    // A console line of this class: "Dispose" and the text.
    static QString lineText(const QString &text);
    static void line(const QString &text);
};

} // namespace Utilities
