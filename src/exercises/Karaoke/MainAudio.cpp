/*
 * Follows an audio player that something else owns. Taking a player stores the raw pointer
 * together with a guard on the same object, and the queries and stop() all go through player(),
 * which hands the pointer out only while the guard is alive. Until a player is taken, the audio
 * counts as idle.
 */
#include "exercises/Karaoke/MainAudio.h"

#include "exercises/PageNavigation.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include <QObject>

#include <limits>

namespace exercises::Karaoke {

using iwb::media::audioPlayer::AudioPlayerState;
using iwb::media::audioPlayer::IAudioPlayer;

void MainAudio::take()
{
    take(PageNavigation::current().audioBar());
}

void MainAudio::take(IAudioPlayer *player)
{
    _player = player;
    // A player that is not a QObject leaves the guard empty, so player() answers none for it.
    _guard = dynamic_cast<QObject *>(player);
}

IAudioPlayer *MainAudio::player() const
{
    return _guard ? _player : nullptr;
}

bool MainAudio::inUse() const
{
    const IAudioPlayer *audio = player();
    if (!audio)
        return false;
    const QString state = audio->state();
    return state == AudioPlayerState::PLAYING || state == AudioPlayerState::PAUSED;
}

double MainAudio::position() const
{
    const IAudioPlayer *audio = player();
    return audio ? audio->audioPosition() : std::numeric_limits<double>::quiet_NaN();
}

void MainAudio::stop() const
{
    if (IAudioPlayer *audio = player())
        audio->stopAudio();
}

} // namespace exercises::Karaoke
