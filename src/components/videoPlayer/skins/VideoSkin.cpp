/*
 * Picks the skin class by an exact match of the name, then creates and builds it.
 */
#include "components/videoPlayer/skins/VideoSkin.h"

#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVol.h"
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"

namespace components::videoPlayer::skins {

SkinBase *VideoSkin::getSkin(const QString &name, SkinClip *main, platform::video::VideoBackend *media,
                             SkinBase::MediaKind kind, std::shared_ptr<const VideoPlayerParams> params,
                             std::optional<subtitles::SubtitleList> cues, QObject *parent)
{
    SkinBase *skin = nullptr;
    if (name == PLAIN)
        skin = new SkinUnderPlayStopSeekCaptionVol(main, media, kind, std::move(params), std::move(cues), parent);
    else if (name == CHAPTERS)
        skin = new SkinUnderPlayStopSeekCaptionVolChapters(main, media, kind, std::move(params), std::move(cues), parent);
    // build waits until the object is complete: during the base constructor a virtual call would
    // not yet reach the subclass's setComponent or className.
    if (skin)
        skin->build();
    return skin;
}

} // namespace components::videoPlayer::skins
