#include "toolbar/savesystem/core/NotesName.h"

#include <QRegularExpression>

namespace toolbar::savesystem::core {

bool NotesName::isAcceptable(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar character : name) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(character))
            return false;
    }
    // Trailing dots and blanks are dropped by some file systems, which would make two names one.
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return !reserved.match(name).hasMatch();
}

} // namespace toolbar::savesystem::core
