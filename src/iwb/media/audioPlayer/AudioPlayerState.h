#pragma once

#include <QString>

namespace iwb::media::audioPlayer {

// The words of the audio player's playback state and of its bar's display state; every
// comparison in the program uses these exact texts.
class AudioPlayerState
{
public:
    AudioPlayerState() = delete;

    static inline const QString PLAYING = QStringLiteral("isPlaying");
    static inline const QString PAUSED = QStringLiteral("isPaused");
    static inline const QString STOPPED = QStringLiteral("isStopped");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString MINIMIZED = QStringLiteral("minimized");
};

} // namespace iwb::media::audioPlayer
