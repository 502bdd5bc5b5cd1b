#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace platform::audio {

// What plays sounds: the real players or the fake. It owns every channel it starts (channels are
// its children and delete themselves later once they end) and can stop them all at once.
class AudioBackend : public QObject
{
    Q_OBJECT
public:
    ~AudioBackend() override;

    // Starts `sound` at `startMs`, plays it `loops` more times from there, at `volume` (0..1).
    // Gives no channel (nullptr) for a sound that cannot be played.
    SoundChannel *play(const Sound &sound, double startMs = 0, int loops = 0, double volume = 1);
    // Stops every channel that is playing; none of them sends a completion notice.
    void stopAll();
    QList<SoundChannel *> playingChannels() const;

protected:
    AudioBackend() = default;

    struct PlayRequest
    {
        double startMs = 0;
        int loops = 0;
        double volume = 1;
    };
    virtual SoundChannel *createChannel(const Sound &sound, const PlayRequest &request) = 0;
    virtual void willStopAll() {}

private:
    void forgetEndedChannels();

    QList<QPointer<SoundChannel>> _channels;
};

} // namespace platform::audio
