/*
 * A skin button that moves to a second set of four frames while captions are off.
 */
#include "components/videoPlayer/skins/button/CaptionButton.h"

namespace components::videoPlayer::skins::button {

CaptionButton::CaptionButton(SkinClip *clip, Action action, QObject *parent) : SkinButton(clip, {}, parent)
{
    // Passed on here because inside the base constructor frameOf would still be SkinButton's,
    // without the shift.
    setListener(std::move(action));
}

int CaptionButton::frameOf(const QString &state) const
{
    // The over look with captions off is 2 + 4 = 6.
    return SkinButton::frameOf(state) + (_subsEnabled ? 0 : 4);
}

} // namespace components::videoPlayer::skins::button
