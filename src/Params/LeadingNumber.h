#pragma once

#include <QDomElement>
#include <QString>

#include <optional>

namespace Params {

// The leading-number readings of the parameter files: the number that starts the text ("364,55"
// gives 364), and the leading whole number, decimal or "0x" hexadecimal.
struct LeadingNumber
{
    // Not a number for an absent or non-numeric text.
    static double real(const QString &text);
    // 0 for an absent or non-numeric text; cut to 32 bits.
    static int integer(const QString &text);
    // The same reading, with nothing for an absent or non-numeric text.
    static std::optional<int> readInteger(const QString &text);

    // Places and sizes lie within this many points of the stage's origin; past it, a number is
    // damage, not a layout.
    static constexpr double MAX_PLACEMENT = 100000;
    // The real number of a placing attribute (position, size, scale, rotation, alpha) of
    // `element`: not a number when absent, unreadable or past `MAX_PLACEMENT`, that last with one
    // console line naming `reader` and the element's `name` or `textureName`.
    static double placement(const QDomElement &element, const QString &attribute, const QString &reader);
};

} // namespace Params
