#pragma once

#include "components/videoPlayer/skins/SkinBase.h"

namespace components::videoPlayer::skins {

namespace button {
class SkinChapterButton;
}

// The plain skin's controls with two chapter buttons and an area that a click skips through.
// Its chapter buttons start disabled and without a listener.
class SkinUnderPlayStopSeekCaptionVolChapters : public SkinBase
{
    Q_OBJECT
public:
    using SkinBase::SkinBase;

    button::SkinChapterButton *previousChapter() const { return _previous; }
    button::SkinChapterButton *nextChapter() const { return _next; }
    SkinClip *clickSkip() const { return _clickSkip.data(); }

protected:
    bool setComponent(platform::display::DisplayObject *child) override;
    QString className() const override { return QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters"); }

private:
    button::SkinChapterButton *_previous = nullptr;
    button::SkinChapterButton *_next = nullptr;
    QPointer<SkinClip> _clickSkip;
};

} // namespace components::videoPlayer::skins
