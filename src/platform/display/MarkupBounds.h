#pragma once

#include <QString>
#include <QStringView>

namespace platform::display {

// What the text layout is given as HTML. Its import takes time that grows steeply with nesting
// and length (200,000 nested tags stall it for minutes), so markup past these bounds is laid
// out as its plain text instead, cut to the length bound.
class MarkupBounds
{
public:
    static constexpr int MAX_DEPTH = 64;
    static constexpr qsizetype MAX_LENGTH = 64 * 1024;

    enum class Fault { None, TooDeep, TooLong };

    static Fault faultOf(QStringView html);
    // "nested deeper than 64 elements", "longer than 65536 characters"; empty for no fault.
    static QString describe(Fault fault);
    // The text between the tags, as written, at most `MAX_LENGTH` characters.
    static QString plainTextOf(QStringView html);
};

} // namespace platform::display
