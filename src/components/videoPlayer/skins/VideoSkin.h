#pragma once

#include "components/videoPlayer/skins/SkinBase.h"

namespace components::videoPlayer::skins {

// Makes the skin of a skin name over the main clip of its movie.
class VideoSkin
{
public:
    static inline const QString PLAIN = QStringLiteral("SkinUnderPlayStopSeekCaptionVol");
    static inline const QString CHAPTERS = QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters");

    // The built skin, owned by `parent`, or none for a name that is neither skin's.
    static SkinBase *getSkin(const QString &name, SkinClip *main, platform::video::VideoBackend *media,
                             SkinBase::MediaKind kind, std::shared_ptr<const VideoPlayerParams> params,
                             std::optional<subtitles::SubtitleList> cues, QObject *parent);
};

} // namespace components::videoPlayer::skins
