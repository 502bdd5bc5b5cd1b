/*
 * Carries a screen from loading through building and fading in to unloading. loadFolder() starts
 * the queue; its progress reaches build() through the loader, or directly when there is none, and
 * build() then calls the subclass hooks addToStage() and buildStepReturned(). The flags _built and
 * _unloaded guard that path, so a late report can neither build a screen twice nor build one after
 * unload(). The loader has to be added before loadFolder(), which captures it for the progress
 * callback.
 */
#include "screens/Screen.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "controls/Loader.h"
#include "exercises/PageNavigation.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Guarded.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <QColor>

namespace screens {

using platform::anim::FrameClock;
using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

Screen::Screen(const QString &displayName) : _assets(std::make_unique<platform::assets::AssetQueue>())
{
    setName(displayName);
    setXY(0, 0);
    // Every screen level has its own queue at scale 1, without mipmaps or log lines.
    _assets->setScale(1);
    _assets->setVerbose(false);
}

Screen::~Screen() = default;

void Screen::addLoader(bool visible)
{
    _loader = new controls::Loader([this] { build(); });
    addChild(_loader);
    _loader->setVisible(visible);
}

void Screen::addCover(bool visible)
{
    bgShape = new platform::display::Quad(PageWidth, PageHeight, QColor::fromRgb(CoverColor));
    bgShape->setVisible(visible);
    // Inserting at the loader's own index pushes the loader one place up, so it stays above the
    // cover. Without a loader the cover becomes the topmost child.
    addChildAt(bgShape, _loader ? childIndex(_loader) : numChildren());
}

void Screen::loadFolder(const QString &folder)
{
    _assets->enqueueFolder(Utilities::Tools::appFilePath(folder));
    // The callback holds a QPointer copy, so a loader deleted during loading reads as null and the
    // screen builds itself once the ratio reaches 1.
    const QPointer<controls::Loader> loader = _loader;
    _assets->load(this, [this, loader](double ratio) {
        if (loader)
            loader->setPercent(ratio);
        else if (ratio >= 1)
            build();  // a screen without a loader builds on the queue's last report
    });
}

void Screen::build()
{
    if (_unloaded || _built)
        return;
    // Set before the hook runs, so a call that comes back into build() from addToStage() returns
    // at once.
    _built = true;
    addToStage();
    // addToStage() may itself unload the screen, so the flag is read again before the second hook.
    if (!_unloaded)
        buildStepReturned();
}

controls::Loader *Screen::loader() const
{
    return _loader.data();
}

void Screen::unloadLoader()
{
    if (_loader)
        _loader->unload();
}

void Screen::addBeneathCover(DisplayObject *child)
{
    DisplayObject *above = bgShape ? static_cast<DisplayObject *>(bgShape.data()) : _loader.data();
    // A negative index, as when there is neither cover nor loader, means the top of the child
    // list.
    const int index = above ? childIndex(above) : -1;
    addChildAt(child, index >= 0 ? index : numChildren());
}

void Screen::fadeIn(const QList<QPointer<DisplayObject>> &objects, const QList<int> &tinted,
                    std::function<void()> onDone, FadeStart onStart)
{
    if (objects.isEmpty()) {
        if (onDone)
            onDone();
        return;
    }
    FrameClock::instance().repeat(
        this, FadeStepMs, static_cast<int>(objects.size()),
        [objects, tinted, onStart = std::move(onStart)](int tick) {
            // Tick 1 takes objects[0]. An object deleted since the call reads as null and its step
            // passes without a fade.
            DisplayObject *object = objects.value(tick - 1);
            if (!object)
                return;
            if (onStart)
                onStart(*object);
            FrameClock::instance().tween(object, FadeMs, {{"alpha", 1.0}});
            if (auto *image = dynamic_cast<platform::display::Image *>(object); image && tinted.contains(tick))
                image->setColor(QColor::fromRgb(InactiveTint));
        },
        [onDone = std::move(onDone)] {
            if (onDone)
                onDone();
        });
}

void Screen::switchNaviBarListeners(bool active)
{
    exercises::PageNavigation::current().setNaviBarListening(active);
}

void Screen::followPointer(const TouchEvent &event, DisplayObject &button, double restScale)
{
    const platform::display::Touch *touch = event.touch(&button);
    bool over = touch != nullptr;
    // A touch that ends is tested by position, so releasing it off the button restores the rest
    // scale. With restScale 0.8 the enlarged scale is 0.84.
    if (touch && touch->phase == TouchPhase::Ended)
        over = button.hitTest(touch->locationIn(&button)) != nullptr;
    button.setScale(over ? restScale * HoverScale : restScale);
}

bool Screen::acceptsTap(const TouchEvent &event, const DisplayObject &button)
{
    const platform::display::Touch *ended = event.touch(&button, TouchPhase::Ended);
    // The order matters: the guard is asked only about an ended touch on a live screen, so other
    // events do not change its state.
    return ended && !_unloaded && _tapGuard.accept(ended->tapCount);
}

void Screen::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // Stops the timed work owned by this screen, such as the steps of fadeIn(), before the objects
    // it uses are freed.
    FrameClock::instance().cancelOwner(this);
    // The child screen's own unload reports its failures; this one goes on either way.
    platform::console::guarded(QString(), [this] { unloadChild(); });
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    unloadOwnParts(steps);
    steps.run([this] {
        _assets->cancel();
        Utilities::Dispose::assets(_assets.get());
    });
    steps.run([this] { unloadLoader(); });
    steps.run([this] { Utilities::Dispose::displayObj(bgShape); });
    steps.finish(this);
}

} // namespace screens
