#pragma once

#include <QString>

namespace components::videoPlayer {

// The player codes of the configuration's video player settings, compared in upper case.
class VideoPlayerType
{
public:
    static inline const QString MEDIA_FRAMEWORK_VIDEO_PLAYER = QStringLiteral("MEDIA");
    static inline const QString STAGE_VIDEO_PLAYER = QStringLiteral("STAGE");
    static inline const QString PROGRESSIVE_VIDEO_PLAYER = QStringLiteral("FLV");
    static inline const QString TEXTURE_VIDEO_PLAYER = QStringLiteral("TEXTURE");

    // One of the four codes.
    static bool isKnown(const QString &upperCaseCode)
    {
        return upperCaseCode == MEDIA_FRAMEWORK_VIDEO_PLAYER || upperCaseCode == STAGE_VIDEO_PLAYER
               || upperCaseCode == PROGRESSIVE_VIDEO_PLAYER || upperCaseCode == TEXTURE_VIDEO_PLAYER;
    }
    // The players that take the description's viewport as the touch blocker's rectangle.
    static bool blocksTheViewport(const QString &upperCaseCode)
    {
        return upperCaseCode == PROGRESSIVE_VIDEO_PLAYER || upperCaseCode == TEXTURE_VIDEO_PLAYER;
    }
};

} // namespace components::videoPlayer
