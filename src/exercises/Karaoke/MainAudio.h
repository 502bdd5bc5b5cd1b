#pragma once

#include <QPointer>

class QObject;

namespace iwb::media::audioPlayer {
class IAudioPlayer;
}

namespace exercises::Karaoke {

// The page's main audio as the karaoke types follow it: the navigation bar's audio player, taken
// once when an exercise presents and held by a guarded handle, since the bar owns it. Position and
// state always come from the player, so lighting follows the sound itself, never a clock of ours.
class MainAudio
{
public:
    // Takes the player of the navigation bar of the home container, if there is one.
    void take();
    // Takes this player (tests, and callers that reach the player another way).
    void take(iwb::media::audioPlayer::IAudioPlayer *player);

    bool isTaken() const { return player() != nullptr; }
    iwb::media::audioPlayer::IAudioPlayer *player() const;

    // In use: the player's state is "isPlaying" or "isPaused"; idle otherwise and with no player.
    bool inUse() const;
    // The play position in milliseconds; not a number with no player.
    double position() const;
    // Stops the main audio when a player was taken.
    void stop() const;

private:
    iwb::media::audioPlayer::IAudioPlayer *_player = nullptr;
    // The player's lifetime: the handle forgets it once it is gone.
    QPointer<QObject> _guard;
};

} // namespace exercises::Karaoke
