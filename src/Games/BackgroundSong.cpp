/*
 * Loops a song by starting a new play whenever the current one completes, with one play held at a
 * time.
 */
#include "Games/BackgroundSong.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"

namespace Games {

BackgroundSong::BackgroundSong(platform::audio::Sound song) : _song(std::move(song)) {}

BackgroundSong::~BackgroundSong()
{
    stop();
}

void BackgroundSong::play()
{
    // Keeps two plays from overlapping when called mid-song.
    stop();
    _current = platform::audio::Audio::play(_song, 0, 0, Volume);
    // Without a channel there is nothing to complete, so no restart follows.
    if (_current)
        connect(_current, &platform::audio::SoundChannel::completed, this, &BackgroundSong::onPlayCompleted);
}

void BackgroundSong::stop()
{
    if (!_current)
        return;
    // The restart listener goes first, so the stopped play can never bring the song back.
    disconnect(_current, nullptr, this, nullptr);
    _current->stop();
    _current = nullptr;
}

bool BackgroundSong::isPlaying() const
{
    return _current && _current->isPlaying();
}

void BackgroundSong::onPlayCompleted()
{
    if (_current)
        disconnect(_current, nullptr, this, nullptr);
    // Cleared first, so the stop inside play finds nothing to end.
    _current = nullptr;
    play();
}

} // namespace Games
