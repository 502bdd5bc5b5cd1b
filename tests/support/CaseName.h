#pragma once

#include <QString>

#include <initializer_list>
#include <string>

// Names for the cases of parameterised tests, so that each case can be picked by name. Pieces are
// joined with "_"; letters and digits stay, a minus sign reads "minus", anything else becomes "_".
namespace test_support {

inline std::string casePiece(double number)
{
    return QString::number(number).toStdString();
}

inline std::string caseName(std::initializer_list<std::string> pieces)
{
    std::string name;
    for (const std::string &piece : pieces) {
        if (piece.empty())
            continue;
        if (!name.empty())
            name += '_';
        for (const char c : piece) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                name += c;
            else if (c == '-')
                name += "minus";
            else
                name += '_';
        }
    }
    return name.empty() ? std::string("none") : name;
}

} // namespace test_support
