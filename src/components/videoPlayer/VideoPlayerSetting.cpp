/*
 * Turns the "setting" elements of an XML list into a table keyed by operating system code, in
 * which VideoPlayerSelector::build looks up the running platform.
 */
#include "components/videoPlayer/VideoPlayerSetting.h"

#include "Utilities/XMLTools.h"

namespace components::videoPlayer {

VideoPlayerSetting::VideoPlayerSetting(QString os, QString player, QString intro, bool disableStageVideo)
    : _os(std::move(os)), _player(std::move(player)), _intro(std::move(intro)), _disableStageVideo(disableStageVideo)
{
}

QString VideoPlayerSetting::toString() const
{
    // One arg call fills all four places at once, so a "%2" inside a value is not replaced.
    return QStringLiteral("[VideoPlayerSetting os:%1, player:%2, intro:%3, disableStageVideo:%4]")
        .arg(_os, _player, _intro, _disableStageVideo ? QStringLiteral("true") : QStringLiteral("false"));
}

VideoPlayerSettings VideoPlayerSetting::dictionaryOSFromXMLList(const QList<QDomElement> &videoPlayerElements)
{
    using Utilities::XMLTools;
    VideoPlayerSettings settings;
    for (const QDomElement &videoPlayer : videoPlayerElements) {
        for (const QDomElement &setting : XMLTools::childElements(videoPlayer, QStringLiteral("setting"))) {
            const QString os = setting.attribute(QStringLiteral("os"));
            const bool disableStageVideo =
                XMLTools::isTrue(XMLTools::convertAttribute(setting.attribute(QStringLiteral("disableStageVideo"))));
            // The key is trimmed while the setting keeps the text as written: " UNK " is found
            // under "UNK". A later element with the same key replaces the earlier one, across all
            // the elements passed in.
            settings.insert(os.trimmed(), VideoPlayerSetting(os, setting.attribute(QStringLiteral("player")),
                                                             setting.attribute(QStringLiteral("intro")),
                                                             disableStageVideo));
        }
    }
    return settings;
}

} // namespace components::videoPlayer
