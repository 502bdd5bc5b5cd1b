#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"
#include "toolbar/savesystem/interfaces/NotesFailure.h"

#include <optional>

namespace platform::display {
class Sprite;
}

namespace toolbar::savesystem::interfaces {

class INotesOverlay;
class ISaveDataFactory;
class ISaveFile;
class IUserData;

// The notes of every screen for the whole run: they follow the screen shown, and are saved under
// a name or loaded from one.
class ISaveSystem
{
public:
    virtual ~ISaveSystem() = default;

    virtual void init(const QString &bookTitle, const QString &companyTitle, platform::display::Sprite *main) = 0;
    virtual void saveBook(const QString &name) = 0;
    virtual void loadBook(const QString &name) = 0;
    virtual void saveUserData() = 0;
    virtual void updateAnotationsFromScreen(const QString &screenId) = 0;
    virtual void updatePageFromScreen(const QString &screenId, INotesOverlay *overlay) = 0;
    virtual void constructScreenFromPage(const QString &screenId, INotesOverlay *overlay) = 0;

    virtual data::interfaces::BookPointer currentBook() const = 0;
    virtual void setCurrentBook(const data::interfaces::BookPointer &book) = 0;
    virtual ISaveDataFactory *factory() const = 0;
    virtual ISaveFile *file() const = 0;
    virtual platform::display::Sprite *main() const = 0;
    virtual std::optional<QString> currentPageName() const = 0;
    virtual void setCurrentPageName(const std::optional<QString> &name) = 0;
    virtual IUserData *userData() const = 0;
    // Tells whoever shows the notes' troubles that a save or a load did not happen.
    virtual void reportFailure(const NotesFailure &failure) = 0;
};

} // namespace toolbar::savesystem::interfaces
