#pragma once

#include "components/videoPlayer/skins/button/SkinButton.h"

#include "iwb/media/videoPlayer/chapters/IChapterButton.h"

namespace components::videoPlayer::skins::button {

// A chapter button of the chapters skin: a skin button that stays visible when disabled,
// showing its disabled look, and whose click listener is set without enabling it.
class SkinChapterButton : public SkinButton, public iwb::media::videoPlayer::chapters::IChapterButton
{
    Q_OBJECT
public:
    explicit SkinChapterButton(SkinClip *clip, Action clickListener = {}, QObject *parent = nullptr);

    void setEnabled(bool enabled) override;
    bool enabled() const override { return SkinButton::enabled(); }
    QString name() const override;
    void setX(double x) override;
    void setY(double y) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setVisible(bool visible) override { SkinButton::setVisible(visible); }
    void setClickListener(std::function<void()> listener) override { setAction(std::move(listener)); }
    QObject *object() override { return this; }
};

} // namespace components::videoPlayer::skins::button
