#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <QObject>
#include <QPointer>

namespace Games {

// The quiet song that repeats without end under a game or a colouring page. It keeps the one
// current play, which the owner and its on/off button share: whoever starts a play makes it the
// current one for both, and a stop always stops the play that is heard at that moment.
class BackgroundSong : public QObject
{
    Q_OBJECT
public:
    static constexpr double Volume = 0.15;

    explicit BackgroundSong(platform::audio::Sound song);
    ~BackgroundSong() override;

    // Plays the song from its beginning, and again from its beginning each time a play ends.
    void play();
    // Stops the current play; nothing restarts it.
    void stop();
    bool isPlaying() const;
    platform::audio::SoundChannel *currentPlay() const { return _current.data(); }
    const platform::audio::Sound &sound() const { return _song; }

private:
    void onPlayCompleted();

    platform::audio::Sound _song;
    QPointer<platform::audio::SoundChannel> _current;
};

} // namespace Games
