/*
 * Reads single XML attributes as numbers, ignoring spaces around them and replacing a missing or
 * malformed text with a fixed value.
 */
#include "Games/Puzzle/PuzzleXmlReading.h"

#include <limits>

namespace Games::Puzzle {

double decimalAttribute(const QDomElement &element, const char *name)
{
    bool ok = false;
    const double value = element.attribute(QLatin1String(name)).trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

int wholeAttribute(const QDomElement &element, const char *name)
{
    bool ok = false;
    // The whole text must be an integer: " 7 " gives 7, but "3.5" gives 0.
    const int value = element.attribute(QLatin1String(name)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace Games::Puzzle
