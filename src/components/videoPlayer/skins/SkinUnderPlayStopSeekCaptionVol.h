#pragma once

#include "components/videoPlayer/skins/SkinBase.h"

namespace components::videoPlayer::skins {

// The plain skin: play, pause, stop and exit buttons, seek and volume bars and captions under
// the video.
class SkinUnderPlayStopSeekCaptionVol : public SkinBase
{
    Q_OBJECT
public:
    using SkinBase::SkinBase;

protected:
    QString className() const override { return QStringLiteral("SkinUnderPlayStopSeekCaptionVol"); }
};

} // namespace components::videoPlayer::skins
