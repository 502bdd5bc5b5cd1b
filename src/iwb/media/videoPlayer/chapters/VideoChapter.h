#pragma once

#include "iwb/media/videoPlayer/subtitles/TimeObject.h"

#include <QDomDocument>
#include <QList>
#include <QString>

#include <optional>

namespace iwb::media::videoPlayer::chapters {

class VideoChapter;
using VideoChapterList = QList<VideoChapter>;

// One named start time in a video, from a `chapter` element of a video description. A
// "clickSkip" chapter is also the target of a click on the video picture.
class VideoChapter
{
public:
    using TimeObject = iwb::media::videoPlayer::subtitles::TimeObject;

    // The time is read with `TimeObject::fromString` ("0:00:07,500" is 7.5 seconds).
    VideoChapter(TimeObject time, QString name, QString type = QStringLiteral("navigation"));

    // Every `chapter` of every `chapters` element of the root, in document order, or nothing when
    // the root is neither `data` nor `videos` or holds no `chapters` element. Nothing either when a
    // chapter's time cannot be read (fewer than three ":" pieces): such a list plays no chapters.
    static std::optional<VideoChapterList> vectorFromXML(const QDomDocument &description);

    // The chapter starts at or after 0 and before the end of a video of `duration` seconds.
    bool validate(double duration) const;

    const QString &name() const { return _name; }
    const QString &type() const { return _type; }
    const TimeObject &time() const { return _time; }
    bool clickSkip() const { return _clickSkip; }

    bool operator==(const VideoChapter &other) const = default;

private:
    TimeObject _time;
    QString _name;
    QString _type;
    bool _clickSkip;
};

} // namespace iwb::media::videoPlayer::chapters
