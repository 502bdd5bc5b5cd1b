#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace platform::controls {

// Which characters a text input takes, written as a pattern: single characters and ranges
// ("a-zA-Z0-9 "); a caret switches to excluding what follows ("^0-9" is anything but digits,
// "A-Z^Q" the capitals but Q); a backslash takes the next character literally ("\\-", "\\^").
// The empty pattern allows everything.
class CharacterRestriction
{
public:
    CharacterRestriction() = default;
    explicit CharacterRestriction(const QString &pattern);

    const QString &pattern() const { return _pattern; }
    bool allowsAll() const { return _pattern.isEmpty(); }
    bool allows(QChar character) const;
    // The text with every character that is not allowed left out.
    QString filter(const QString &text) const;

private:
    struct Range
    {
        char16_t first;
        char16_t last;
        bool include;
    };
    QString _pattern;
    bool _allowsByDefault = false;
    std::vector<Range> _ranges;
};

} // namespace platform::controls
