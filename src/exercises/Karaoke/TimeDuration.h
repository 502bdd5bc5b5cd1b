#pragma once

#include <QList>
#include <QString>

#include <limits>

namespace exercises::Karaoke {

// One time window of the page's main audio, in milliseconds. A window holds a play position only
// strictly between its ends, so two windows that share a boundary never light together; an end
// that could not be read is not a number and makes the window hold nothing.
class TimeDuration
{
public:
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    TimeDuration() = default;
    TimeDuration(double from, double to) : _from(from), _to(to) {}
    // The text form "start-end". Each end reads as a decimal number with blanks allowed around it,
    // an empty end as 0; a missing end or one with other characters stays unset. Pieces after a
    // second "-" are ignored, so no end can be negative.
    explicit TimeDuration(const QString &text);

    // Windows separated by ",", in text order; the empty text gives one window from 0, end unset.
    static QList<TimeDuration> getVector(const QString &text);

    double from() const { return _from; }
    double to() const { return _to; }

    bool holds(double positionMs) const { return positionMs > _from && positionMs < _to; }
    // Whether any position at all lies inside: both ends read and the start below the end.
    bool canHold() const { return _from < _to; }

    // "from:7725, to:10785".
    QString toString() const;

    bool operator==(const TimeDuration &other) const;

private:
    double _from = Unset;
    double _to = Unset;
};

// The windows of one karaoke text, picture or object.
using TimeWindows = QList<TimeDuration>;
// Per text number (from 0), that text's windows.
using KaraokeTimes = QList<TimeWindows>;

// Whether any window of the list holds the position.
bool anyHolds(const TimeWindows &windows, double positionMs);

// Writes one console line per window of `windows` that can never hold a position (an end that is
// not a number, or a start not below its end), naming `owner`; such a window stays in the list
// and simply never lights anything.
void reportUnusableWindows(const QString &owner, const TimeWindows &windows);

} // namespace exercises::Karaoke
