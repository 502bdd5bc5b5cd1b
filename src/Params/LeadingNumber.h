#pragma once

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
};

} // namespace Params
