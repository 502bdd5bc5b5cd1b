#pragma once

#include "components/videoPlayer/subtitles/SubtitleFormat.h"
#include "iwb/media/videoPlayer/subtitles/TimeObject.h"

#include <QList>
#include <QString>

#include <optional>

namespace components::videoPlayer::subtitles {

class Subtitle;
// Cues in file order; nothing sorts them or checks that they do not overlap.
using SubtitleList = QList<Subtitle>;

// One caption cue of an SRT file, and the conversion of an SRT text into the timed-text
// document that the progressive player's captioning reads.
class Subtitle
{
public:
    using TimeObject = iwb::media::videoPlayer::subtitles::TimeObject;

    // The times are read with `TimeObject::fromString`; an unreadable one is 0.
    Subtitle(QString text, const QString &begin, const QString &end, int id);
    Subtitle(QString text, TimeObject begin, TimeObject end, int id);

    // The cues of an SRT text, or nothing when any block cannot be read. Lines are cut at LF and
    // trimmed (so CR LF reads like LF); one blank line ends a block. Blocks are an index line,
    // a time line ("begin --> end") and any number of text lines, joined by LF. Blank lines at
    // the end and a last cue without a final line break are accepted; a blank line before the
    // first block or two in a row between blocks are not.
    static std::optional<SubtitleList> fromSRT(const QString &srt);

    // The timed-text document of an SRT text in the given style, line by line as the shipped
    // caption files are written, or nothing when the SRT text cannot be read.
    static std::optional<QString> createXMLfromSRT(const QString &srt, const SubtitleFormat &format);

    // The cue as one `p` element; its text is escaped as XML character data.
    QString toXMLString() const;

    const QString &text() const { return _text; }
    const TimeObject &begin() const { return _begin; }
    const TimeObject &end() const { return _end; }
    int id() const { return _id; }

    bool operator==(const Subtitle &other) const = default;

private:
    QString _text;
    TimeObject _begin;
    TimeObject _end;
    int _id;
};

} // namespace components::videoPlayer::subtitles
