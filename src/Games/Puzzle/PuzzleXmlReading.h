#pragma once

#include <QDomElement>

namespace Games::Puzzle {

// The direct reading of the jigsaw file's attributes: a decimal that is missing or unreadable is
// not-a-number, a whole number that is missing or unreadable is 0.
double decimalAttribute(const QDomElement &element, const char *name);
int wholeAttribute(const QDomElement &element, const char *name);

} // namespace Games::Puzzle
