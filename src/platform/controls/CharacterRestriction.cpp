/*
 * Parses a pattern once into an ordered list of ranges, then tests characters against it. Ranges
 * may overlap, and the last one that matches decides, so their order must be kept.
 */
#include "platform/controls/CharacterRestriction.h"

#include <algorithm>

namespace platform::controls {

CharacterRestriction::CharacterRestriction(const QString &pattern) : _pattern(pattern)
{
    if (pattern.isEmpty())
        return;
    // A leading caret makes unlisted characters allowed. It is not consumed here: the loop meets
    // it again and switches to excluding.
    _allowsByDefault = pattern.front() == QLatin1Char('^');
    bool including = true;
    const qsizetype length = pattern.size();
    for (qsizetype i = 0; i < length; ++i) {
        QChar first = pattern.at(i);
        if (first == QLatin1Char('^')) {
            // Each caret flips the mode, so in "^0-9^5" the digits are excluded but 5 is allowed
            // again.
            including = !including;
            continue;
        }
        // A backslash at the very end has nothing to escape and stands for itself.
        if (first == QLatin1Char('\\') && i + 1 < length)
            first = pattern.at(++i);
        QChar last = first;
        // "a-z": a dash between two characters makes a range; a dash at either end is itself.
        if (i + 2 < length && pattern.at(i + 1) == QLatin1Char('-')) {
            i += 2;
            last = pattern.at(i);
            if (last == QLatin1Char('\\') && i + 1 < length)
                last = pattern.at(++i);
        }
        // Ends given in reverse are put in order, so "z-a" equals "a-z".
        _ranges.push_back({std::min(first.unicode(), last.unicode()), std::max(first.unicode(), last.unicode()),
                           including});
    }
}

bool CharacterRestriction::allows(QChar character) const
{
    if (allowsAll())
        return true;
    bool allowed = _allowsByDefault;
    // No early exit: with "A-Z^Q", Q first matches the capitals and is then excluded by its own
    // range.
    for (const Range &range : _ranges)
        if (character.unicode() >= range.first && character.unicode() <= range.last)
            allowed = range.include;
    return allowed;
}

QString CharacterRestriction::filter(const QString &text) const
{
    if (allowsAll())
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text)
        if (allows(character))
            kept.append(character);
    return kept;
}

} // namespace platform::controls
