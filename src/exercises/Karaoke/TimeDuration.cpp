/*
 * Reads time windows from text and tests play positions against them. getVector cuts the text at
 * commas, the constructor cuts each piece at the dash, and endOf turns each half into a number or
 * Unset; anyHolds and reportUnusableWindows then work on the finished list.
 */
#include "exercises/Karaoke/TimeDuration.h"

#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace exercises::Karaoke {

namespace {

double endOf(const QStringList &pieces, qsizetype index)
{
    if (index >= pieces.size())
        return TimeDuration::Unset;
    const std::optional<double> number = Utilities::XMLTools::readNumber(pieces.at(index));
    return number ? *number : TimeDuration::Unset;
}

} // namespace

TimeDuration::TimeDuration(const QString &text)
{
    // "7725-10785" gives 7725 and 10785, and "100-200-300" keeps 100 and 200. "-5" splits into an
    // empty piece and "5", so it runs from 0 to 5.
    const QStringList pieces = text.split(QLatin1Char('-'));
    _from = endOf(pieces, 0);
    _to = endOf(pieces, 1);
}

QList<TimeDuration> TimeDuration::getVector(const QString &text)
{
    QList<TimeDuration> windows;
    const QStringList pieces = text.split(QLatin1Char(','));
    windows.reserve(pieces.size());
    for (const QString &piece : pieces)
        windows.append(TimeDuration(piece));
    return windows;
}

QString TimeDuration::toString() const
{
    return QStringLiteral("from:") + Utilities::Tools::numberToString(_from) + QStringLiteral(", to:")
           + Utilities::Tools::numberToString(_to);
}

bool TimeDuration::operator==(const TimeDuration &other) const
{
    // Not a number never equals itself, so without the second test two windows with the same unset
    // end would differ.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(_from, other._from) && same(_to, other._to);
}

bool anyHolds(const TimeWindows &windows, double positionMs)
{
    // An empty list holds no position.
    return std::any_of(windows.begin(), windows.end(),
                       [positionMs](const TimeDuration &window) { return window.holds(positionMs); });
}

void reportUnusableWindows(const QString &owner, const TimeWindows &windows)
{
    for (const TimeDuration &window : windows) {
        // A window "500-500" is reported too, because holds() leaves out both ends.
        if (!window.canHold())
            platform::console::Console::line(owner + QStringLiteral(", time window ") + window.toString()
                                             + QStringLiteral(" never holds a position."));
    }
}

} // namespace exercises::Karaoke
