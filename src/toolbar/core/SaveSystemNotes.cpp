#include "toolbar/core/SaveSystemNotes.h"

#include "platform/console/Console.h"
#include "toolbar/core/ToolbarMain.h"

#include <QRegularExpression>

namespace toolbar::core {

using platform::console::Console;

namespace {
// The notes name of the first book: the name input's prompt.
QString firstBookName()
{
    const params::LanguageParams *language = ToolbarMain::language();
    const params::TextInputParams *input = language ? language->getTextInput(QStringLiteral("FilenameInput")) : nullptr;
    return input ? input->prompt() : QStringLiteral("new");
}
} // namespace

// The save system keeps no notes files yet: the dialog's calls end here, each with a console line.

QString SaveSystemNotes::currentBookName() const
{
    return firstBookName();
}

bool SaveSystemNotes::hasBook(const QString &name) const
{
    Q_UNUSED(name);
    return false;
}

QStringList SaveSystemNotes::booksOfCurrentScreen() const
{
    return {};
}

bool SaveSystemNotes::acceptsName(const QString &name) const
{
    // Names that some file system refuses or changes: a folder of that name would not be found again.
    static const QRegularExpression refusedCharacters(QStringLiteral(R"([\\/:*?"<>|\x00-\x1F\x7F])"));
    static const QRegularExpression deviceNames(QStringLiteral(R"(^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\..*)?$)"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    return !refusedCharacters.match(name).hasMatch() && !deviceNames.match(name.trimmed()).hasMatch();
}

void SaveSystemNotes::saveBook(const QString &name)
{
    Console::line(QStringLiteral("SaveSystemNotes, no notes file store to save ") + name);
}

void SaveSystemNotes::loadBook(const QString &name)
{
    Console::line(QStringLiteral("SaveSystemNotes, no notes file store to load ") + name);
}

void SaveSystemNotes::deleteBook(const QString &name)
{
    Console::line(QStringLiteral("SaveSystemNotes, no notes file store to delete ") + name);
}

} // namespace toolbar::core
