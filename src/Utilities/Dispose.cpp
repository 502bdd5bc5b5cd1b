/*
 * Takes objects off the display list and frees them, each kind by its own steps. `dispose` picks
 * the steps by type, and the plain forms of `sprite` and `scroll` pass each child back to it, so a
 * whole tree goes with one call, children before their container. The freeing of display objects
 * runs through `guarded`, which turns a failing step into a console line. The container loops
 * depend on each child having left its parent before the next round, and they take out a child
 * that is still inside.
 */
#include "Utilities/Dispose.h"

#include "Utilities/UnloadStep.h"
#include "Utilities/Unloadable.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QImage>
#include <QPointer>

#include <variant>

namespace Utilities {

using platform::display::DisplayObject;
using platform::display::Sprite;

namespace {

// Runs the steps; the first one that fails (a kind's own dispose) ends them with the console line.
void guarded(const QString &failureLine, const std::function<void()> &steps)
{
    platform::console::guarded(Dispose::lineText(failureLine), steps);
}

// `dispose` takes effect at once, while `deleteLater` leaves the deletion to the event loop. Code
// still running on the object, such as its own event handler, can therefore finish.
void free(DisplayObject &object)
{
    object.dispose();
    object.deleteLater();
}

// Taking the object out of its parent lowers the parent's child count, which the loop in `sprite`
// waits for.
void hideRemoveAndFree(DisplayObject &object)
{
    object.setVisible(false);
    object.removeFromParent();
    free(object);
}

// The steps of every kind that has no children to free: listeners, filter, hidden, out of its
// parent, freed. A kind's own handles (a clip's frames, an image's texture, a button's up and
// down textures) go with it in its dispose.
void freeWithoutChildren(DisplayObject *object, const QString &failureLine)
{
    // Tested ahead of the guard, so an absent object writes no failure line.
    if (!object)
        return;
    guarded(failureLine, [&] {
        object->removeEventListeners();
        Dispose::filter(object);
        hideRemoveAndFree(*object);
    });
}

// The first child goes by the caller's rule; if that left it inside, it is taken out and freed
// here, so that the container's loop moves on.
void freeChild(Sprite &container, DisplayObject *child, const Dispose::ChildDisposal &freeByRule)
{
    // The rule may delete the child outright, in which case the `QPointer` turns null and the
    // child isn't touched again. After a `deleteLater` it is still set, so the parent is compared
    // as well: a child that has already left this container is not removed a second time.
    const QPointer<DisplayObject> guard(child);
    freeByRule(child);
    if (guard && guard->parentSprite() == &container)
        container.removeChild(guard.data(), true);
}

// "components::WordSearch::MyButton" becomes "MyButton"; a name without "::" stays whole.
QString shortClassName(const QMetaObject &kind)
{
    return QString::fromLatin1(kind.className()).section(QStringLiteral("::"), -1);
}

QString shortClassName(const QObject &object)
{
    return shortClassName(*object.metaObject());
}

// Nothing is hidden, removed or freed here; that is left to the object's own `unload`. If the
// object is a child and stays inside its container, `freeChild` or the loop in `scroll` takes it
// out.
void unloadByItself(DisplayObject &object, Unloadable &unloadable)
{
    // Put together before `unload` runs, while the object is sure to be there to be asked.
    const QString name = object.name().isEmpty() ? shortClassName(object) : object.name();
    unloadStep(name, [&unloadable] { unloadable.unload(); });
}

} // namespace

QString Dispose::lineText(const QString &text)
{
    return QStringLiteral("Dispose") + text;
}

void Dispose::line(const QString &text)
{
    platform::console::Console::line(lineText(text));
}

QString Dispose::textForm(const DisplayObject *object)
{
    if (!object)
        return QStringLiteral("none");
    const QString kind = shortClassName(*object);
    // A sprite named "menu" reads as Sprite "menu", an unnamed one as Sprite. Passing both texts
    // in one `arg` call keeps a percent sign in the name from being taken for a place marker.
    return object->name().isEmpty() ? kind : QStringLiteral("%1 \"%2\"").arg(kind, object->name());
}

// An absent object is reported here, whereas the freeing methods return silently; they test for
// null before they come here.
void Dispose::filter(DisplayObject *object)
{
    if (!object) {
        line(QStringLiteral(", Filter unload error"));
        return;
    }
    // `std::monostate` stands for no filter. An object without one is left alone instead of being
    // set again.
    if (!std::holds_alternative<std::monostate>(object->filter()))
        object->setFilter(std::monostate{});
}

void Dispose::displayObj(DisplayObject *object)
{
    if (!object)
        return;
    guarded(QStringLiteral(", displayObject unload error"), [&] {
        filter(object);
        object->removeEventListeners();
        hideRemoveAndFree(*object);
    });
}

// Each child goes back through `dispose`, so a container inside this one is emptied by the same
// steps before it is freed.
void Dispose::sprite(Sprite *container, bool disposeChildren)
{
    sprite(container, disposeChildren, [](DisplayObject *child) { dispose(child); });
}

void Dispose::sprite(Sprite *container, bool disposeChildren, const ChildDisposal &freeByRule)
{
    if (!container)
        return;
    const QString name = container->name();
    guarded(QStringLiteral(", Sprite: %1, unload error").arg(name), [&] {
        container->removeEventListeners();
        filter(container);
        if (disposeChildren && container->numChildren() > 0) {
            line(QStringLiteral(", Sprite: %1, Children : %2").arg(name).arg(container->numChildren()));
            // Takes index 0 each time, because freeing a child moves the others down; counting
            // upwards would skip every second one. `freeChild` sees to it that the child has left,
            // or the loop would meet the same one again.
            while (container->numChildren() > 0) {
                DisplayObject *child = container->childAt(0);
                line(QStringLiteral(", Sprite: %1, Child : %2").arg(name, textForm(child)));
                freeChild(*container, child, freeByRule);
            }
        }
        // Comes last, so the container is still whole while its children are being freed.
        hideRemoveAndFree(*container);
    });
}

void Dispose::frameAnimation(platform::display::FrameClip *clip, bool disposeTextures)
{
    Q_UNUSED(disposeTextures);  // the clip's frame handles go with it
    // Names the kind and not the object's own class, so a clip of a derived class is also reported
    // as a frame clip.
    const QString kind = shortClassName(platform::display::FrameClip::staticMetaObject);
    freeWithoutChildren(clip, QStringLiteral(", %1 unload error").arg(kind));
}

void Dispose::image(platform::display::Image *image, bool disposeTexture)
{
    Q_UNUSED(disposeTexture);  // the image's handle goes with it; the root lives while others hold it
    freeWithoutChildren(image, QStringLiteral(", image unload error"));
}

void Dispose::assets(platform::assets::AssetQueue *queue)
{
    if (!queue)
        return;
    queue->purge();
}

void Dispose::atlas(platform::display::TextureAtlas &atlas)
{
    atlas.release();
}

void Dispose::texture(platform::display::Texture &texture)
{
    texture.release();
}

void Dispose::button(platform::display::Button *button)
{
    freeWithoutChildren(button, QStringLiteral(", button unload error"));
}

// Takes a `Sprite` because the button's real class is out of reach in this layer. Its children are
// not freed one by one as in `sprite`; its own `dispose` is in charge of them.
void Dispose::myButton(platform::display::Sprite *button)
{
    freeWithoutChildren(button, QStringLiteral(", MyButton unload error"));
}

void Dispose::bitmap(platform::display::Image *bitmap)
{
    if (!bitmap)
        return;
    bitmap->setTexture({});
}

// `QImage` shares its pixels between copies, so the memory is released only when no other copy
// holds it.
void Dispose::bitmapData(QImage &pixels)
{
    pixels = QImage();
}

void Dispose::scroll(platform::controls::ScrollContainer *pane, bool disposeChildren)
{
    scroll(pane, disposeChildren, [](DisplayObject *item) { dispose(item); });
}

void Dispose::scroll(platform::controls::ScrollContainer *pane, bool disposeChildren, const ChildDisposal &freeItem)
{
    if (!pane)
        return;
    const QString name = pane->name();
    guarded(QStringLiteral(", Scroll : %1, unload error").arg(name), [&] {
        pane->removeEventListeners();
        if (disposeChildren && pane->numItems() > 0) {
            line(QStringLiteral(", Scroll : %1, Children : %2").arg(name).arg(pane->numItems()));
            while (pane->numItems() > 0) {
                DisplayObject *item = pane->itemAt(0);
                platform::console::Console::line(textForm(item));
                // The same safeguard as in `freeChild`, except that the pane's item list is asked
                // instead of the item's parent. The pointer has to be taken before the rule runs,
                // since the item may be gone afterwards.
                const QPointer<DisplayObject> guard(item);
                freeItem(item);
                if (guard && pane->itemIndex(guard.data()) >= 0)
                    pane->removeItem(guard.data(), true);
            }
        }
        hideRemoveAndFree(*pane);
    });
}

// Null also gives false, as each cast of a null pointer yields null.
bool Dispose::disposeChildless(DisplayObject *object, bool disposeTextures)
{
    using namespace platform::display;
    // Narrower kinds first: a frame clip is also an image.
    if (auto *clip = dynamic_cast<FrameClip *>(object))
        frameAnimation(clip, disposeTextures);
    else if (auto *picture = dynamic_cast<Image *>(object))
        image(picture, disposeTextures);
    else if (auto *pictureButton = dynamic_cast<Button *>(object))
        button(pictureButton);
    else
        return false;
    // True means that the kind was recognised, not that each step succeeded: a failure inside the
    // guard ends in the console line and doesn't reach this point.
    return true;
}

// The order of the tests matters, since an object can match several of them and the first match
// decides. The more specific ones therefore stand before the general test for `Sprite`.
void Dispose::dispose(DisplayObject *object, bool disposeTextures)
{
    if (!object || disposeChildless(object, disposeTextures))
        return;
    // Known by its class name: the word tools' buttons live in a layer above this one.
    if (object->inherits("components::WordSearch::MyButton"))
        return myButton(static_cast<Sprite *>(object));
    // Must precede the container test: a container that unloads itself would otherwise be emptied
    // from outside and its `unload` never called. An `Unloadable` with another kind of disposal
    // goes on to the tests below.
    if (auto *unloadable = dynamic_cast<Unloadable *>(object);
        unloadable && unloadable->disposal() == Unloadable::Disposal::ByOwnUnload)
        return unloadByItself(*object, *unloadable);
    if (auto *container = dynamic_cast<Sprite *>(object))
        return sprite(container, true);
    displayObj(object);
}

} // namespace Utilities
