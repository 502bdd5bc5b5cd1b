/*
 * Sorts the named children of the skin's clip: the base class gets the first try at each child,
 * and this class keeps the chapter controls that are left.
 */
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"

#include "components/videoPlayer/skins/button/SkinChapterButton.h"

#include "platform/console/Console.h"

namespace components::videoPlayer::skins {

bool SkinUnderPlayStopSeekCaptionVolChapters::setComponent(platform::display::DisplayObject *child)
{
    if (SkinBase::setComponent(child))
        return true;
    // Null for a child that is no SkinClip; such a child is reported below even when its name is
    // one of the three.
    auto *clip = qobject_cast<SkinClip *>(child);
    const QString name = child->name();
    if (clip && name == QLatin1String("clickSkip_mc")) {
        _clickSkip = clip;
    } else if (clip && name == QLatin1String("previous_mc")) {
        _previous = new button::SkinChapterButton(clip, {}, this);
    } else if (clip && name == QLatin1String("next_mc")) {
        _next = new button::SkinChapterButton(clip, {}, this);
    } else {
        platform::console::Console::line(className() + QStringLiteral(", ") + name
                                         + QStringLiteral(", component name not found."));
        return false;
    }
    return true;
}

} // namespace components::videoPlayer::skins
