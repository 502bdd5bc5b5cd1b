#pragma once

#include "toolbar/savesystem/interfaces/ISaveSystem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace toolbar::savesystem::interfaces {
class INotesHost;
}

namespace toolbar::savesystem::core {

class SaveDataFactory;
class SaveFile;
class UserData;

// Keeps the whiteboard notes of every screen for the whole run and makes them follow the screen
// shown: from `init` on it asks for the screen identifier every 5 ms, and at
// each change stores the toolbar page's overlays into the notes book under the old identifier and
// rebuilds the new screen's notes on a fresh toolbar page. It owns the book, the factory, the
// notes files and the index of saved books.
class SaveSystem : public QObject, public interfaces::ISaveSystem
{
    Q_OBJECT
public:
    static constexpr double POLLING_DELAY = 5;

    static SaveSystem &instance();
    static bool isRunning();

    ~SaveSystem() override;

    // Called once; a second call changes nothing.
    void init(const QString &bookTitle, const QString &companyTitle, platform::display::Sprite *main) override;
    void saveBook(const QString &name) override;
    void loadBook(const QString &name) override;
    void saveUserData() override {}
    void updateAnotationsFromScreen(const QString &screenId) override;
    void updatePageFromScreen(const QString &screenId, interfaces::INotesOverlay *overlay) override;
    void constructScreenFromPage(const QString &screenId, interfaces::INotesOverlay *overlay) override;
    void constructScreenFromAnnotations(const QString &screenId);

    data::interfaces::BookPointer currentBook() const override { return _currentBook; }
    void setCurrentBook(const data::interfaces::BookPointer &book) override { _currentBook = book; }
    interfaces::ISaveDataFactory *factory() const override;
    interfaces::ISaveFile *file() const override;
    platform::display::Sprite *main() const override;
    std::optional<QString> currentPageName() const override { return _currentPageName; }
    void setCurrentPageName(const std::optional<QString> &name) override { _currentPageName = name; }
    interfaces::IUserData *userData() const override;
    void reportFailure(const interfaces::NotesFailure &failure) override { emit failed(failure); }

    // The toolbar around the notes: its page with the overlays, the marks and the keyboard. It
    // must outlive the save system or be taken back (null) before it goes.
    void setNotesHost(interfaces::INotesHost *host) { _host = host; }
    // Takes the host back from the save system, if there is one and it holds that host.
    static void releaseNotesHost(const interfaces::INotesHost *host);
    const QString &bookTitle() const { return _bookTitle; }
    const QString &companyTitle() const { return _companyTitle; }

    // The identifier of the screen shown, from the navigation above the toolbar; empty, or no
    // source, when no screen is shown. Reset with the instance.
    static void setScreenIdSource(std::function<QString()> source);

    // Test-only: a fresh save system on the next `instance`, not running, and no screen source.
    static void resetInstance();

signals:
    void failed(const toolbar::savesystem::interfaces::NotesFailure &failure);

private:
    SaveSystem();
    void poll();
    // Stores the toolbar page's overlays into the book under the page shown.
    void storeScreen(const QString &screenId);

    QPointer<platform::display::Sprite> _main;
    QString _bookTitle;
    QString _companyTitle;
    std::optional<QString> _currentPageName;
    data::interfaces::BookPointer _currentBook;
    std::unique_ptr<SaveDataFactory> _factory;
    std::unique_ptr<SaveFile> _file;
    std::unique_ptr<UserData> _userData;
    interfaces::INotesHost *_host = nullptr;
    bool _running = false;
};

} // namespace toolbar::savesystem::core
