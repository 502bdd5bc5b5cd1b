/*
 * Converts between time texts, separate time parts and seconds. The parts are kept as given,
 * without carrying over: 90 seconds stay 90 in the text form and still count as 90 in `toSecs`.
 */
#include "iwb/media/videoPlayer/subtitles/TimeObject.h"

#include "components/videoPlayer/Tools/XMLTools.h"

#include <QStringList>

namespace iwb::media::videoPlayer::subtitles {

namespace {

// Fills with leading zeros and never cuts: 7 at width 2 gives "07", 1234 at width 3 stays "1234".
QString padded(int value, int width)
{
    const QString digits = QString::number(value);
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}

} // namespace

TimeObject::TimeObject(int hours, int minutes, int seconds, int milliseconds)
    : _hours(hours), _minutes(minutes), _seconds(seconds), _milliseconds(milliseconds)
{
}

std::optional<TimeObject> TimeObject::fromString(const QString &text, const QString &delimiter,
                                                 const QString &millisecondDelimiter)
{
    using components::videoPlayer::Tools::XMLTools;
    const QStringList pieces = text.split(delimiter);
    if (pieces.size() < 3)
        return std::nullopt;
    // Pieces after the third are ignored. "0:00:07,500" split at ":" and "," gives 7 seconds and
    // 500 milliseconds; without a millisecond part 0 is used.
    const QStringList secondPieces = pieces.at(2).split(millisecondDelimiter);
    const int milliseconds = secondPieces.size() > 1 ? XMLTools::toInt(secondPieces.at(1)) : 0;
    return TimeObject(XMLTools::toInt(pieces.at(0)), XMLTools::toInt(pieces.at(1)), XMLTools::toInt(secondPieces.at(0)),
                      milliseconds);
}

double TimeObject::toSecs() const
{
    // For 1:02:03 and 250 milliseconds this is 3600 + 120 + 3 + 0.25 = 3723.25.
    return _hours * 3600.0 + _minutes * 60.0 + _seconds + _milliseconds * 0.001;
}

QString TimeObject::toXMLString() const
{
    return padded(_hours, 2) + QLatin1Char(':') + padded(_minutes, 2) + QLatin1Char(':') + padded(_seconds, 2)
           + QLatin1Char('.') + padded(_milliseconds, 3);
}

} // namespace iwb::media::videoPlayer::subtitles
