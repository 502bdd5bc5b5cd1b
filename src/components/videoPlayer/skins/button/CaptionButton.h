#pragma once

#include "components/videoPlayer/skins/button/SkinButton.h"

namespace components::videoPlayer::skins::button {

// The caption on/off button: frames 1 to 4 show its looks while captions are on, 5 to 8 while
// they are off. Changing `subsEnabled` shows at the next change of look.
class CaptionButton : public SkinButton
{
    Q_OBJECT
public:
    explicit CaptionButton(SkinClip *clip, Action action = {}, QObject *parent = nullptr);

    bool subsEnabled() const { return _subsEnabled; }
    void setSubsEnabled(bool enabled) { _subsEnabled = enabled; }

protected:
    int frameOf(const QString &state) const override;

private:
    bool _subsEnabled = false;
};

} // namespace components::videoPlayer::skins::button
