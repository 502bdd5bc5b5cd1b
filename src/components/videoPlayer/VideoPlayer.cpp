/*
 * Holds what a player was built with and runs the shared end of its unload. The unload has two
 * halves, each with its own flag, so that a derived player can free its own things between
 * beginUnload and endUnload. Steps that concern the page go through the current ShellNavigation.
 * Bringing back the navigation bar is a separate call, not part of the unload.
 */
#include "components/videoPlayer/VideoPlayer.h"

#include "components/ShellNavigation.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"


namespace components::videoPlayer {

VideoPlayer::VideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                         Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                         bool unloadVideoExercise, QObject *parent)
    : QObject(parent), _type(std::move(type)), _params(std::move(params)), _stage(stage),
      _onExitButton(std::move(onExitButton)), _onVideoComplete(std::move(onVideoComplete)),
      _onVideoClick(std::move(onVideoClick)), _unloadVideoExercise(unloadVideoExercise)
{
}

void VideoPlayer::listenForClicks()
{
    if (!_stage || !_onVideoClick || _listening)
        return;
    _listening = true;
    // The player itself is the key under which the listener is removed again.
    _stage->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            // The cast gives null for an event of another class. The flag is tested again here, so
            // a touch arriving after listening has stopped calls nothing.
            if (touch && touch->touch().phase == platform::display::TouchPhase::Ended && _listening && _onVideoClick)
                _onVideoClick();
        },
        this);
}

void VideoPlayer::stopListeningForClicks()
{
    if (_listening && _stage)
        _stage->removeEventListener(platform::display::EventType::Touch, this);
    // Cleared even when the stage is already gone and there is nothing left to remove.
    _listening = false;
}

void VideoPlayer::unload()
{
    if (!beginUnload())
        return;
    endUnload();
}

bool VideoPlayer::beginUnload()
{
    if (_unloading)
        return false;
    _unloading = true;
    return true;
}

void VideoPlayer::endUnload()
{
    if (_unloadEnded)
        return;
    _unloadEnded = true;
    if (_unloadVideoExercise)
        unloadVideoExercise();
    if (auto *blocker = ShellNavigation::current().touchBlocker(); blocker && blocker->isVisible())
        blocker->setVisible(false);
    // Sent last, so receivers find the exercise left and the blocker hidden.
    emit unloaded();
}

void VideoPlayer::restoreNaviBar()
{
    ShellNavigation::current().reactivateNaviBar();
    ShellNavigation::current().enableVideoButton();
}

bool VideoPlayer::pageIsVideoExercise()
{
    return ShellNavigation::current().pageIsVideoExercise();
}

void VideoPlayer::unloadVideoExercise()
{
    ShellNavigation::current().leaveVideoExercise();
}

} // namespace components::videoPlayer
