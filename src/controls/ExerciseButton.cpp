/*
 * Runs an endless pulse as a chain of clock callbacks: a wait for the stage, then grow, shrink and
 * rest, each phase starting the next when it completes. The ids of the frame wait and the rest
 * timer are kept so they can be cancelled, with 0 meaning that none is pending.
 */
#include "controls/ExerciseButton.h"

#include "Utilities/Dispose.h"

#include <numbers>

namespace controls {

using platform::anim::FrameClock;
using platform::anim::TweenValues;

// The zoom durations are stored in seconds and multiplied by 1000 again for the tweens, while the
// pause stays in milliseconds: 500 is kept as 0.5 for a zoom but as 500 for the pause.
ExerciseButton::ExerciseButton(const platform::display::Texture &texture, const QString &type, double startScale,
                               double endScale, int zoomInDurationMs, int zoomOutDurationMs, int pauseDurationMs)
    : Image(texture), _startScale(startScale), _endScale(endScale), _zoomInDuration(zoomInDurationMs / 1000.0),
      _zoomOutDuration(zoomOutDurationMs / 1000.0), _pauseDuration(pauseDurationMs), _type(type)
{
    setSmoothing(true);
    alignPivotToCenter();
    setXY(0, 0);
    setScale(_startScale);
    waitForFirstFrameOnStage();
}

void ExerciseButton::waitForFirstFrameOnStage()
{
    _frameWait = FrameClock::instance().onFrame(this, [this](double) {
        if (isOnStage())
            startAnimation();
    });
}

void ExerciseButton::startAnimation()
{
    if (_unloaded)
        return;
    FrameClock &clock = FrameClock::instance();
    // Without this the frame callback would start another cycle on every frame spent on the stage.
    clock.cancel(_frameWait);
    _frameWait = 0;
    TweenValues growth{{"scaleX", _endScale}, {"scaleY", _endScale}};
    if (rotates()) {
        // Upright again after the last cycle's full turn; from 2 pi a tween to pi would turn back.
        setRotation(0);
        growth.emplace_back("rotation", std::numbers::pi);
    }
    platform::anim::TweenOptions options;
    options.onComplete = [this] { zoomOut(); };
    clock.tween(this, _zoomInDuration * 1000, std::move(growth), std::move(options));
}

void ExerciseButton::zoomOut()
{
    // The turn continues from pi to 2 pi while the scale returns to its start value.
    TweenValues shrinking{{"scaleX", _startScale}, {"scaleY", _startScale}};
    if (rotates())
        shrinking.emplace_back("rotation", 2 * std::numbers::pi);
    platform::anim::TweenOptions options;
    options.onComplete = [this] { rest(); };
    FrameClock::instance().tween(this, _zoomOutDuration * 1000, std::move(shrinking), std::move(options));
}

void ExerciseButton::rest()
{
    _timer = FrameClock::instance().delayedCall(this, _pauseDuration, [this] {
        // Cleared before the next cycle so that isResting() is false while the button grows.
        _timer = 0;
        startAnimation();
    });
}

void ExerciseButton::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    FrameClock &clock = FrameClock::instance();
    // The next phase may be waiting in a tween, the frame callback or the rest timer, so all three
    // are cancelled before the picture is disposed of.
    clock.killTweensOf(this);
    clock.cancel(_frameWait);
    _frameWait = 0;
    clock.cancel(_timer);
    _timer = 0;
    Utilities::Dispose::image(this, true);
}

} // namespace controls
