/*
 * Takes its position and its end from one playhead on the frame clock, so the two agree.
 */
#include "platform/audio/FakeSoundChannel.h"

#include "platform/anim/FrameClock.h"

namespace platform::audio {

using anim::FrameClock;

FakeSoundChannel::FakeSoundChannel(const Sound &sound, double lengthMs, double startMs, int loops,
                                   double volume, QObject *parent)
    : SoundChannel(sound, lengthMs, startMs, loops, volume, parent)
    , _playhead(this->lengthMs(), this->startMs(), passes(), this->startMs(), FrameClock::instance().now())
{
    // A 1000 ms sound from 200 with two passes completes after 800 + 800 = 1600 ms, unless halt()
    // cancels the call first.
    FrameClock::instance().delayedCall(this, _playhead.durationMs(), [this] { completeNaturally(); });
}

double FakeSoundChannel::livePositionMs() const
{
    return _playhead.positionAt(FrameClock::instance().now());
}

void FakeSoundChannel::halt()
{
    FrameClock::instance().cancelOwner(this);
}

} // namespace platform::audio
