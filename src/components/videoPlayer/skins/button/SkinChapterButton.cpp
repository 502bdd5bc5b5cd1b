/*
 * Adapts a skin button to the chapter button interface by passing position, width, height and name
 * straight to the clip, and replaces the base enabling so that a disabled button stays on screen.
 */
#include "components/videoPlayer/skins/button/SkinChapterButton.h"

#include "components/videoPlayer/skins/button/VideoButtonState.h"

namespace components::videoPlayer::skins::button {

SkinChapterButton::SkinChapterButton(SkinClip *clip, Action clickListener, QObject *parent)
    : SkinButton(clip, {}, parent)
{
    // The base was given no action, and storing it here enables nothing, so the next call alone
    // decides the starting look: disabled but visible.
    setAction(std::move(clickListener));
    setEnabled(false);
}

void SkinChapterButton::setEnabled(bool enabled)
{
    listen(enabled);
    setState(enabled ? VideoButtonState::ENABLED : VideoButtonState::DISABLED);
    SkinButton::setVisible(true);
}

QString SkinChapterButton::name() const
{
    return source() ? source()->name() : QString();
}

// Without a clip this does nothing, and the value is not kept for later.
void SkinChapterButton::setX(double x)
{
    if (source())
        source()->setX(x);
}

void SkinChapterButton::setY(double y)
{
    if (source())
        source()->setY(y);
}

void SkinChapterButton::setWidth(double width)
{
    if (source())
        source()->setWidth(width);
}

void SkinChapterButton::setHeight(double height)
{
    if (source())
        source()->setHeight(height);
}

} // namespace components::videoPlayer::skins::button
