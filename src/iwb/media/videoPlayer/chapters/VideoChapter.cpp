/*
 * Builds chapters from a video description and checks them against a duration. Reading is all or
 * nothing: one unreadable time discards the whole list, while times outside the video are left for
 * `validate` to judge later, once the duration is known.
 */
#include "iwb/media/videoPlayer/chapters/VideoChapter.h"

#include <QDomElement>

namespace iwb::media::videoPlayer::chapters {

// `_clickSkip` is computed from the member `_type`, as the parameter has been moved from by then;
// `_type` must therefore stay declared before it.
VideoChapter::VideoChapter(TimeObject time, QString name, QString type)
    : _time(time), _name(std::move(name)), _type(std::move(type)), _clickSkip(_type == QLatin1String("clickSkip"))
{
}

std::optional<VideoChapterList> VideoChapter::vectorFromXML(const QDomDocument &description)
{
    const QDomElement root = description.documentElement();
    if (root.tagName() != QLatin1String("data") && root.tagName() != QLatin1String("videos"))
        return std::nullopt;
    if (root.firstChildElement(QStringLiteral("chapters")).isNull())
        return std::nullopt;
    VideoChapterList chapters;
    for (QDomElement list = root.firstChildElement(QStringLiteral("chapters")); !list.isNull();
         list = list.nextSiblingElement(QStringLiteral("chapters"))) {
        for (QDomElement chapter = list.firstChildElement(QStringLiteral("chapter")); !chapter.isNull();
             chapter = chapter.nextSiblingElement(QStringLiteral("chapter"))) {
            const std::optional<TimeObject> time = TimeObject::fromString(chapter.text());
            if (!time)
                return std::nullopt;
            chapters.append(VideoChapter(*time, chapter.attribute(QStringLiteral("name")),
                                         chapter.attribute(QStringLiteral("type"))));
        }
    }
    // May be empty when the `chapters` elements hold no `chapter`; `ChapterManager` treats that
    // like no list.
    return chapters;
}

bool VideoChapter::validate(double duration) const
{
    // For a duration of 60, a start at 59.999 passes and one at 60 does not.
    const double seconds = _time.toSecs();
    return seconds >= 0 && seconds < duration;
}

} // namespace iwb::media::videoPlayer::chapters
