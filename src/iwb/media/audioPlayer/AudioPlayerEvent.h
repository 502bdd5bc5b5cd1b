#pragma once

#include <QString>

namespace iwb::media::audioPlayer {

// The event that the audio player bar sends when a touch on its seek bar ends.
class AudioPlayerEvent
{
public:
    AudioPlayerEvent() = delete;

    static inline const QString SEEKBAR_TOUCH = QStringLiteral("seekBarTouch");
};

} // namespace iwb::media::audioPlayer
