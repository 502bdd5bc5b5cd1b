#pragma once

#include <QString>

namespace Utilities {

// The value of a decimal text (sign, digits, fraction, exponent: "-1.5e3") as the runtime reads
// it, out of range included: past a double's largest value an infinity of the text's sign, below
// its smallest step a zero of that sign.
double decimalValue(const QString &text);

} // namespace Utilities
