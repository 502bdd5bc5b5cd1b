#include "toolbar/core/SaveSystemNotes.h"

#include "platform/console/Console.h"
#include "toolbar/core/ToolbarMain.h"
// Included whatever the build holds, so that this file is compiled again when the save system changes.
#include "toolbar/savesystem/core/SaveSystem.h"

#include <QRegularExpression>

// The save system's notes files come with its interfaces; a build without them keeps the dialog
// working on the names alone.
#if __has_include("toolbar/savesystem/interfaces/ISaveFile.h")
#define EBOOK_NOTES_FILES 1
#include "toolbar/savesystem/core/NotesName.h"
#include "toolbar/savesystem/interfaces/ISaveFile.h"
#include "toolbar/savesystem/interfaces/IUserData.h"
#else
#define EBOOK_NOTES_FILES 0
#endif

namespace toolbar::core {

using platform::console::Console;

#if EBOOK_NOTES_FILES

namespace {
savesystem::core::SaveSystem &saveSystem()
{
    return savesystem::core::SaveSystem::instance();
}
} // namespace

QString SaveSystemNotes::currentBookName() const
{
    const auto book = saveSystem().currentBook();
    return book ? book->bookName() : savesystem::core::SaveSystem::DEFAULT_BOOK_NAME;
}

bool SaveSystemNotes::hasBook(const QString &name) const
{
    const savesystem::interfaces::IUserData *index = saveSystem().userData();
    return index && index->getBook(name) != nullptr;
}

QStringList SaveSystemNotes::booksOfCurrentScreen() const
{
    QStringList names;
    const savesystem::interfaces::IUserData *index = saveSystem().userData();
    if (!index)
        return names;
    if (const auto books = index->getBooksThatContainCurrentPageBoth())
        for (const auto &book : *books)
            if (book)
                names.append(book->bookName());
    return names;
}

bool SaveSystemNotes::acceptsName(const QString &name) const
{
    return savesystem::core::NotesName::isAcceptable(name);
}

void SaveSystemNotes::saveBook(const QString &name)
{
    saveSystem().saveBook(name);
}

void SaveSystemNotes::loadBook(const QString &name)
{
    saveSystem().loadBook(name);
}

void SaveSystemNotes::deleteBook(const QString &name)
{
    if (savesystem::interfaces::ISaveFile *file = saveSystem().file())
        file->deleteBook(name);
    else
        Console::line(QStringLiteral("SaveSystemNotes, no notes file store to delete ") + name);
}

#else

namespace {
// The notes name of the first book: the name input's prompt.
QString firstBookName()
{
    const params::LanguageParams *language = ToolbarMain::language();
    const params::TextInputParams *input = language ? language->getTextInput(QStringLiteral("FilenameInput")) : nullptr;
    return input ? input->prompt() : QStringLiteral("new");
}
} // namespace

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
    static const QRegularExpression deviceNames(QStringLiteral(R"(^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\..*)?$)"),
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

#endif

} // namespace toolbar::core
