/*
 * Shows a list of textures in turn as time from the frame clock comes in. play() registers with
 * the clock, each tick adds to the time spent in the current frame, and whole frame durations are
 * then taken off to find the frame to show. pause() unregisters but keeps that time, so play()
 * goes on mid-frame. Disposal empties the list, after which the playing methods do nothing.
 */
#include "platform/display/FrameClip.h"

#include <QPointer>

#include <algorithm>

namespace platform::display {

namespace {
// Clock steps are sums of fractions of a millisecond; a frame due within this is due now.
constexpr double kTimeTolerance = 1e-6;

Texture firstOf(const QList<Texture> &frames)
{
    return frames.isEmpty() ? Texture() : frames.first();
}
} // namespace

// The first frame is read before the list is moved, as the base is built before the members. A
// rate of zero or below becomes 12.
FrameClip::FrameClip(QList<Texture> frames, double fps, DisplayObject *parent)
    : Image(firstOf(frames), parent), _frames(std::move(frames)), _fps(fps > 0 ? fps : 12)
{
}

bool FrameClip::replaceFrames(QList<Texture> frames)
{
    if (frames.size() != _frames.size() || _frames.isEmpty() || isDisposed())
        return false;
    _frames = std::move(frames);
    setTexture(_frames.at(_currentFrame));
    return true;
}

void FrameClip::setFps(double fps)
{
    if (fps > 0)
        _fps = fps;
}

double FrameClip::totalTimeMs() const
{
    return numFrames() * frameDurationMs();
}

void FrameClip::play()
{
    if (_playing || _frames.isEmpty() || isDisposed())
        return;
    if (_completed)
        setCurrentFrame(0);
    _playing = true;
    _frameWork = anim::FrameClock::instance().onFrame(this, [this](double elapsedMs) { advance(elapsedMs); });
}

void FrameClip::pause()
{
    if (!_playing)
        return;
    _playing = false;
    anim::FrameClock::instance().cancel(_frameWork);
    _frameWork = 0;
}

void FrameClip::stop()
{
    pause();
    setCurrentFrame(0);
}

void FrameClip::setCurrentFrame(int frame)
{
    if (_frames.isEmpty())
        return;
    _completed = false;
    _timeInFrameMs = 0;
    showFrame(std::clamp(frame, 0, numFrames() - 1));
}

void FrameClip::showFrame(int frame)
{
    if (frame == _currentFrame)
        return;
    _currentFrame = frame;
    setTexture(_frames.at(frame));
}

void FrameClip::advance(double elapsedMs)
{
    if (!_playing || _frames.isEmpty())
        return;
    _timeInFrameMs += elapsedMs;
    int frame = _currentFrame;
    // Several frames can pass in one tick: at 10 fps with three looping frames, frame 2 at 50 ms
    // plus 160 ms makes 210, so the clip goes to frame 0, then to frame 1 with 10 ms left. Only
    // the last one reached is shown.
    while (_timeInFrameMs + kTimeTolerance >= frameDurationMs()) {
        _timeInFrameMs = std::max(0.0, _timeInFrameMs - frameDurationMs());
        if (frame + 1 < numFrames()) {
            ++frame;
        } else if (_loop) {
            frame = 0;
        } else {
            showFrame(frame);
            _timeInFrameMs = 0;
            _completed = true;
            // Pausing first lets a listener call play(), which returns at once while the clip
            // still counts as playing.
            pause();
            // Last: a listener may start the clip again or free it.
            dispatchEventWith(EventType::Complete);
            return;
        }
    }
    showFrame(frame);
}

void FrameClip::dispose()
{
    if (isDisposed())
        return;
    pause();
    _frames.clear();
    Image::dispose();
}

} // namespace platform::display
