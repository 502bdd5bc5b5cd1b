#pragma once

#include <QString>

#include <optional>

namespace iwb::media::videoPlayer::subtitles {

// A clock time as caption cues and video chapters write it. No field is normalised: 90 seconds
// stays 90 seconds, so a time reads back exactly as it was written.
class TimeObject
{
public:
    explicit TimeObject(int hours = 0, int minutes = 0, int seconds = 0, int milliseconds = 0);

    // Hours, minutes and seconds cut at `delimiter`, the seconds' piece cut again at
    // `millisecondDelimiter` ("0:00:07,500"). Each piece is read as a number cut to a whole
    // 32-bit integer (0 when it is none); the milliseconds are a plain count, so ",5" is 5 ms.
    // Nothing when the text has fewer than three pieces.
    static std::optional<TimeObject> fromString(const QString &text, const QString &delimiter = QStringLiteral(":"),
                                                const QString &millisecondDelimiter = QStringLiteral(","));

    double toSecs() const;
    // "00:00:07.862": at least two digits for hours, minutes and seconds, three for milliseconds.
    QString toXMLString() const;

    int hours() const { return _hours; }
    int minutes() const { return _minutes; }
    int seconds() const { return _seconds; }
    int milliseconds() const { return _milliseconds; }

    bool operator==(const TimeObject &other) const = default;

private:
    int _hours;
    int _minutes;
    int _seconds;
    int _milliseconds;
};

} // namespace iwb::media::videoPlayer::subtitles
