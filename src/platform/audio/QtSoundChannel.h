#pragma once

#include "platform/audio/ClockPlayhead.h"
#include "platform/audio/SoundChannel.h"

#include <QMediaPlayer>

#include <memory>
#include <optional>

class QAudioOutput;
class QBuffer;

namespace platform::audio {

// A channel on its own media player. Position and end come from the player, which runs also
// without an audio device. Should the player fail, or never report the end, the channel goes on
// silently on the frame clock, so that it still ends at the sound's known length: the notice
// comes once, at the natural end, in every case.
class QtSoundChannel : public SoundChannel
{
    Q_OBJECT
public:
    QtSoundChannel(const Sound &sound, double startMs, int loops, double volume, QObject *parent);
    ~QtSoundChannel() override;

private:
    double livePositionMs() const override;
    void applyVolume(double volume) override;
    void halt() override;

    void startPlayer();
    void seekWhenReady();
    void passEnded();
    void failed(const QString &why);
    void continueOnClock(double fromMs);
    void armWatchdog(double passMs);

    // Declared in this order so that the player goes first and the buffer it reads goes last.
    std::unique_ptr<QBuffer> _buffer;
    std::unique_ptr<QAudioOutput> _output;
    std::unique_ptr<QMediaPlayer> _player;
    int _passesLeft;
    bool _seekPending = false;
    std::optional<ClockPlayhead> _clockPlayhead;
};

} // namespace platform::audio
