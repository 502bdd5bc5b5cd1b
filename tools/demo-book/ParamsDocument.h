#pragma once

#include <QString>

namespace demobook {

// The program's configuration file as the book ships it, with a setting for Linux added so
// that the program picks its video players here too.
class ParamsDocument
{
public:
    static QString text();
};

} // namespace demobook
