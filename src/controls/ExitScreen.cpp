/*
 * Asks whether to quit and blocks the stage while its pictures load. The constructor stops all
 * sound and starts the load; once progress reaches 1 the backdrop and buttons are built and their
 * touch listeners attached. "Yes" then exits the runtime and "no" unloads the screen. Two flags,
 * one for built and one for unloaded, keep each of these changes from happening twice.
 */
#include "controls/ExitScreen.h"

#include "Application.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "controls/ExitScreenAssets.h"
#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QRectF>


namespace controls {

namespace display = platform::display;
using platform::console::Console;

void ExitScreen::resetStatics()
{
    // Drops the callback, which may hold on to objects of the navigation bar that set it.
    stopAudioBar = nullptr;
}

ExitScreen::ExitScreen(display::DisplayObject *parent)
    : Sprite(parent), _assets(std::make_unique<platform::assets::AssetQueue>())
{
    setName(DisplayName);
    // Every channel at once; the players keep their own state and are not told.
    platform::audio::Audio::stopAll();
    // The callback is empty when no navigation bar has set one, and calling an empty std::function
    // throws.
    if (stopAudioBar)
        platform::console::guarded(DisplayName + QStringLiteral(", audio bar stop error."), stopAudioBar);
    setXY(0, 0);
    // Until its pictures come in, the screen takes every touch on the stage: a tap meant for
    // "no" must not reach the page beneath, nor open another question over this one.
    setHitArea([](const QPointF &point) { return QRectF(0, 0, Application::WIDTH, Application::HEIGHT).contains(point); });
    _assets->enqueue(ExitScreenAssets::set());
    _assets->load(this, [this](double ratio) { onAssetsProgress(ratio); });
}

// Defined here because the header only forward-declares AssetQueue, and unique_ptr needs the
// complete type to delete it.
ExitScreen::~ExitScreen() = default;

void ExitScreen::onAssetsProgress(double ratio)
{
    // Progress below 1 is ignored. The flags keep a repeated final report from adding a second set
    // of pictures, and a late one from building on an unloaded screen.
    if (ratio >= 1 && !_unloaded && !_built)
        build();
}

void ExitScreen::build()
{
    _built = true;
    // Gives up the claim on the whole stage, now that the pictures are about to take its place.
    setHitArea({});
    _atlas = _assets->atlas(QStringLiteral("exit_atlas"));
    auto *background = new display::Image(_assets->texture(QStringLiteral("exit_BG")));
    background->setXY(0, 0);
    addChild(background);
    _background = background;
    _yes = makeButton(QStringLiteral("exit_ok_"), YesCentre);
    // The button is null when the atlas has no frames for it; the screen then opens without it.
    if (_yes)
        _yes->addEventListener(display::EventType::Touch, this, &ExitScreen::onYesTouch);
    _no = makeButton(QStringLiteral("exit_cancel_"), NoCentre);
    if (_no)
        _no->addEventListener(display::EventType::Touch, this, &ExitScreen::onNoTouch);
}

display::FrameClip *ExitScreen::makeButton(const QString &framePrefix, const QPointF &centre)
{
    // The prefix "exit_ok_" selects the two looks "exit_ok_0" and "exit_ok_1", which become frames
    // of one clip.
    const QList<display::Texture> frames = _atlas.textures(framePrefix);
    if (frames.isEmpty()) {
        Console::line(DisplayName + QStringLiteral(", no frames ") + framePrefix);
        return nullptr;
    }
    auto *button = new display::FrameClip(frames);
    // The clip serves as a two-state picture, so it is stopped and its frame is set by hand from
    // the touch handlers.
    button->setLoop(false);
    button->stop();
    button->setCurrentFrame(0);
    // With the pivot in the middle, the position given is the button's centre, such as (280, 420)
    // for "yes".
    button->alignPivotToCenter();
    button->setXY(centre.x(), centre.y());
    button->setUseHandCursor(true);
    addChild(button);
    return button;
}

void ExitScreen::showHoverLook(display::FrameClip *button, display::TouchEvent &event)
{
    // Frame 1 is shown while the event has a touch on this button, and frame 0 otherwise.
    if (button)
        button->setCurrentFrame(event.touch(button) ? 1 : 0);
}

void ExitScreen::onYesTouch(display::TouchEvent &event)
{
    showHoverLook(_yes, event);
    // Other phases only change the look; the answer counts when the touch ends on the button.
    if (!event.touch(_yes, display::TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("ExitScreen, Yes Clicked"));
    Utilities::Tools::playButtonSound();
    platform::runtime::Runtime::instance().exit(0);
}

void ExitScreen::onNoTouch(display::TouchEvent &event)
{
    showHoverLook(_no, event);
    if (!event.touch(_no, display::TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("ExitScreen, No Clicked"));
    Utilities::Tools::playButtonSound();
    unload();
}

void ExitScreen::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    steps.run([this] { platform::anim::FrameClock::instance().cancelOwner(this); });
    // Loading is cancelled before anything is disposed of, as its progress callback leads to
    // build().
    steps.run([this] { _assets->cancel(); });
    steps.run([this] { Utilities::Dispose::image(_background); });
    steps.run([this] { Utilities::Dispose::frameAnimation(_yes); });
    steps.run([this] { Utilities::Dispose::frameAnimation(_no); });
    // The atlas goes after the backdrop and buttons, since the button clips show its textures.
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    // The queue is only lent here; the unique_ptr still owns it until the screen is destroyed.
    steps.run([this] { Utilities::Dispose::assets(_assets.get()); });
    steps.finish(this);
}

// Constructed during static initialisation, so the reset is registered without any screen having
// been opened.
const platform::runtime::StaticReset registeredReset(QStringLiteral("ExitScreen"), &ExitScreen::resetStatics);

} // namespace controls
