#pragma once

#include "toolbar/savesystem/interfaces/NotesFailure.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace toolbar::core {

// Everything the save and load dialog and its questions ask of the saved notes, in one place:
// the dialog never talks to the save system itself, and tests put a notes store of their own here.
class SaveLoadNotes
{
public:
    virtual ~SaveLoadNotes() = default;

    // The name of the notes book in memory: the one last saved or loaded.
    virtual QString currentBookName() const = 0;
    // Whether a saved notes file has exactly this name, listed for this screen or not.
    virtual bool hasBook(const QString &name) const = 0;
    // The names of the saved notes files that hold notes or annotation pages for the screen shown.
    virtual QStringList booksOfCurrentScreen() const = 0;
    // Whether the file system keeps the name as it is for a notes file's folder.
    virtual bool acceptsName(const QString &name) const = 0;
    // A new notes file, or the notes in memory merged into the file of that name.
    virtual void saveBook(const QString &name) = 0;
    virtual void loadBook(const QString &name) = 0;
    virtual void deleteBook(const QString &name) = 0;
    // Calls `handler` with every save or load that did not happen, for as long as `context` lives.
    using FailureHandler = std::function<void(const savesystem::interfaces::NotesFailure &)>;
    virtual void watchFailures(QObject *context, FailureHandler handler) = 0;
};

} // namespace toolbar::core
