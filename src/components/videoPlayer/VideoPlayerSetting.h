#pragma once

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>

namespace components::videoPlayer {

class VideoPlayerSetting;
// The settings of the configuration by platform code.
using VideoPlayerSettings = QMap<QString, VideoPlayerSetting>;

// Which video player a platform uses for ordinary videos and for the intro, and whether it
// forbids hardware stage video. One `setting` element of the configuration's `videoPlayer`.
class VideoPlayerSetting
{
public:
    VideoPlayerSetting() = default;
    VideoPlayerSetting(QString os, QString player, QString intro, bool disableStageVideo = false);

    // As written in the file (not trimmed).
    const QString &os() const { return _os; }
    const QString &player() const { return _player; }
    const QString &intro() const { return _intro; }
    bool disableStageVideo() const { return _disableStageVideo; }

    QString toString() const;

    // The `setting` children of the elements, in document order, keyed by their `os` attribute
    // without surrounding blanks; a later setting of a key replaces an earlier one.
    // `disableStageVideo` is false when absent, empty, "false" or 0, and true otherwise.
    static VideoPlayerSettings dictionaryOSFromXMLList(const QList<QDomElement> &videoPlayerElements);

    bool operator==(const VideoPlayerSetting &other) const = default;

private:
    QString _os;
    QString _player;
    QString _intro;
    bool _disableStageVideo = false;
};

} // namespace components::videoPlayer
