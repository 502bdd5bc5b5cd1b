/*
 * Plays one sound through a QMediaPlayer and counts its passes, with the frame clock as a
 * fallback. The player's end of media and a watchdog on the frame clock both lead to passEnded(),
 * which starts the next pass or completes the channel. An error moves the channel to a
 * ClockPlayhead for good: from then on position and end come from the clock, and player events are
 * ignored. The frame clock holds one pending call for the channel at a time, either the watchdog
 * or the final completion.
 */
#include "platform/audio/QtSoundChannel.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QUrl>

#include <algorithm>

namespace platform::audio {

using anim::FrameClock;

namespace {
// How long past a pass's end the player may stay silent before the channel stops waiting for it.
constexpr double kWatchdogGraceMs = 1500;
} // namespace

QtSoundChannel::QtSoundChannel(const Sound &sound, double startMs, int loops, double volume,
                               QObject *parent)
    : SoundChannel(sound, sound.lengthMs(), startMs, loops, volume, parent)
    , _passesLeft(passes())
{
    // The base class has clamped the start to the length, so a start past the end and a sound of
    // zero length both come here.
    if (this->startMs() >= lengthMs())
        continueOnClock(lengthMs());  // nothing left to hear: end on the next frame
    else
        startPlayer();
}

QtSoundChannel::~QtSoundChannel()
{
    // The members are destroyed after this body; a signal sent by the dying player must not reach
    // a half-destroyed channel.
    if (_player)
        _player->disconnect(this);
}

void QtSoundChannel::startPlayer()
{
    _output = std::make_unique<QAudioOutput>();
    _output->setVolume(float(volume()));
    _player = std::make_unique<QMediaPlayer>();
    _player->setAudioOutput(_output.get());
    // Connected before the source is set, so that a failure reported from inside that call is
    // heard.
    connect(_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    passEnded();
                else if (status == QMediaPlayer::InvalidMedia)
                    failed(QStringLiteral("invalid media"));
                else
                    seekWhenReady();
            });
    connect(_player.get(), &QMediaPlayer::seekableChanged, this, [this] { seekWhenReady(); });
    connect(_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { failed(text); });

    // A player seeks only once its media is loaded; until then it waits paused, not playing from 0.
    _seekPending = this->startMs() > 0;
    if (sound().isInMemory()) {
        _buffer = std::make_unique<QBuffer>();
        _buffer->setData(sound().bytes());
        _buffer->open(QIODevice::ReadOnly);
        const QString extension = sound().format() == Sound::Format::Wav ? QStringLiteral(".wav")
                                                                         : QStringLiteral(".mp3");
        // The player reads from the buffer; the URL only hints at the format, so a WAV named
        // "click" is presented as "click.wav".
        _player->setSourceDevice(_buffer.get(), QUrl::fromLocalFile(sound().name() + extension));
    } else {
        _player->setSource(QUrl::fromLocalFile(sound().filePath()));
    }
    if (_clockPlayhead)
        return;  // the source failed at once and the channel went on the clock
    armWatchdog(lengthMs() - this->startMs());
    if (_seekPending) {
        _player->pause();
        seekWhenReady();
    } else {
        _player->play();
    }
}

// Called from several signals and once directly, whichever finds the player seekable first. The
// flag is cleared before the position is set, so signals raised by that call do not seek again.
void QtSoundChannel::seekWhenReady()
{
    if (!_seekPending || !_player || !_player->isSeekable())
        return;
    _seekPending = false;
    _player->setPosition(qint64(startMs()));
    _player->play();
}

void QtSoundChannel::passEnded()
{
    if (!isPlaying() || _clockPlayhead)
        return;
    // With 2 loops the count starts at 3 and goes 2, 1, 0: the third end completes the channel.
    if (--_passesLeft <= 0) {
        completeNaturally();
        return;
    }
    armWatchdog(lengthMs() - startMs());
    _player->setPosition(qint64(startMs()));
    _player->play();
}

// One broken source can report both invalid media and an error; after the first, the playhead
// exists and the second is ignored, so one console line is written.
void QtSoundChannel::failed(const QString &why)
{
    if (!isPlaying() || _clockPlayhead)
        return;
    console::Console::line(QStringLiteral("Sound play error: %1 (%2)").arg(sound().description(), why));
    continueOnClock(livePositionMs());
}

void QtSoundChannel::continueOnClock(double fromMs)
{
    FrameClock &clock = FrameClock::instance();
    clock.cancelOwner(this);
    if (_player)
        _player->disconnect(this);  // a failed player is left as it is: stopping it can block
    // The position in `fromMs` was read before this point, while livePositionMs() still asked the
    // player. The playhead must exist before its duration can set the final call.
    _clockPlayhead.emplace(lengthMs(), startMs(), std::max(_passesLeft, 1), fromMs, clock.now());
    clock.delayedCall(this, _clockPlayhead->durationMs(), [this] { completeNaturally(); });
}

// Replaces the previous pass's watchdog, which would otherwise count a pass twice. For a 4000 ms
// sound started at 1000 ms it fires after 3000 + 1500 = 4500 ms.
void QtSoundChannel::armWatchdog(double passMs)
{
    FrameClock &clock = FrameClock::instance();
    clock.cancelOwner(this);
    clock.delayedCall(this, passMs + kWatchdogGraceMs, [this] { passEnded(); });
}

double QtSoundChannel::livePositionMs() const
{
    if (_clockPlayhead)
        return _clockPlayhead->positionAt(FrameClock::instance().now());
    // While the seek is pending the player still stands at its old position, not at the start
    // asked for.
    if (_seekPending || !_player)
        return startMs();
    return double(_player->position());
}

void QtSoundChannel::applyVolume(double volume)
{
    if (_output)
        _output->setVolume(float(volume));
}

void QtSoundChannel::halt()
{
    FrameClock::instance().cancelOwner(this);
    if (_player && !_clockPlayhead) {
        _player->disconnect(this);
        _player->stop();
    }
}

} // namespace platform::audio
