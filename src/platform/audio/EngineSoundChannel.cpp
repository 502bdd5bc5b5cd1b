/*
 * Plays a sound through an engine voice and completes when the voice reports its end, with a
 * frame-clock timer as a fallback. If the voice fails, or nothing is left to play, a ClockPlayhead
 * takes over and supplies both position and end from then on.
 */
#include "platform/audio/EngineSoundChannel.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/SoundEngine.h"
#include "platform/console/Console.h"

namespace platform::audio {

using anim::FrameClock;

namespace {
// How long past its end a sound may stay silent before the channel stops waiting for it.
constexpr double kWatchdogGraceMs = 1500;
} // namespace

EngineSoundChannel::EngineSoundChannel(SoundEngine &engine, const Sound &sound, double startMs, int loops,
                                       double volume, QObject *parent)
    : SoundChannel(sound, sound.lengthMs(), startMs, loops, volume, parent)
{
    if (this->startMs() >= lengthMs()) {
        continueOnClock(lengthMs());  // nothing left to hear: end on the next frame
        return;
    }
    _voice = engine.play(sound, this->startMs(), passes(), this->volume(),
                         [this](Voice::Outcome outcome, const QString &failure) {
                             if (outcome == Voice::Outcome::Failed)
                                 failed(failure);
                             else if (outcome == Voice::Outcome::Ended && !_clockPlayhead)
                                 completeNaturally();
                         });
    // Used for its duration alone, hence the begin time of 0. A 2000 ms sound from 500 with two
    // passes lasts 3000 ms, so the watchdog is due after 4500.
    const ClockPlayhead whole(lengthMs(), this->startMs(), passes(), this->startMs(), 0);
    FrameClock::instance().delayedCall(this, whole.durationMs() + kWatchdogGraceMs, [this] { completeNaturally(); });
}

EngineSoundChannel::~EngineSoundChannel()
{
    if (_voice) {
        // The listener captures this channel, and the shared voice may outlive it, so the listener
        // goes before the voice is stopped.
        _voice->setListener({});
        _voice->stop();
    }
}

void EngineSoundChannel::failed(const QString &why)
{
    // Keeps a late or repeated failure from logging again or restarting the clock.
    if (!isPlaying() || _clockPlayhead)
        return;
    console::Console::line(QStringLiteral("Sound play error: %1 (%2)").arg(sound().description(), why));
    // The argument is read from the voice before continueOnClock() stops it; without a voice it is
    // the start position.
    continueOnClock(livePositionMs());
}

void EngineSoundChannel::continueOnClock(double fromMs)
{
    FrameClock &clock = FrameClock::instance();
    // Drops the watchdog, which was timed for the voice, before the clock's own end is scheduled.
    clock.cancelOwner(this);
    if (_voice)
        _voice->stop();
    _clockPlayhead.emplace(lengthMs(), startMs(), passes(), fromMs, clock.now());
    clock.delayedCall(this, _clockPlayhead->durationMs(), [this] { completeNaturally(); });
}

double EngineSoundChannel::livePositionMs() const
{
    if (_clockPlayhead)
        return _clockPlayhead->positionAt(FrameClock::instance().now());
    return _voice ? _voice->positionMs() : startMs();
}

void EngineSoundChannel::applyVolume(double volume)
{
    if (_voice)
        _voice->setVolume(volume);
}

void EngineSoundChannel::halt()
{
    // Removes the pending completion call, which would otherwise still come due after a stop.
    FrameClock::instance().cancelOwner(this);
    if (_voice)
        _voice->stop();
}

} // namespace platform::audio
