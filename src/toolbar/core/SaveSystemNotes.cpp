/*
 * Carries the dialog's requests to the single save system and turns its answers into plain names
 * and flags. Nothing is stored here, so each answer reflects the save system at the moment of the
 * call. Where the index or the current book is missing, the answer is false or empty.
 */
#include "toolbar/core/SaveSystemNotes.h"

#include "platform/console/Console.h"
#include "toolbar/savesystem/core/NotesName.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/interfaces/ISaveFile.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

namespace toolbar::core {

using platform::console::Console;

namespace {
savesystem::core::SaveSystem &saveSystem()
{
    return savesystem::core::SaveSystem::instance();
}
} // namespace

QString SaveSystemNotes::currentBookName() const
{
    const auto book = saveSystem().currentBook();
    return book ? book->bookName() : QString();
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
    // The list itself may be absent and so may single entries; both are skipped, so the result may
    // be shorter than the list.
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
    // Deleting goes to the file store directly, unlike saving and loading, and a missing store is
    // reported on the console.
    if (savesystem::interfaces::ISaveFile *file = saveSystem().file())
        file->deleteBook(name);
    else
        Console::line(QStringLiteral("SaveSystemNotes, no notes file store to delete ") + name);
}

void SaveSystemNotes::watchFailures(QObject *context, FailureHandler handler)
{
    // The context is the receiver, so Qt drops the connection when it is destroyed. Each call adds
    // a connection: watching twice runs a handler twice per failure.
    QObject::connect(&saveSystem(), &savesystem::core::SaveSystem::failed, context, std::move(handler));
}

} // namespace toolbar::core
