/*
 * Keeps one notes book in step with the screen shown, driven by a polled screen identifier. When
 * the identifier changes, the overlays of the old screen go into the book, the toolbar page is
 * replaced, and the new screen is rebuilt from the same book. Saving first stores the screen shown
 * and then hands the book to the notes files. Saving and loading report a failure until `init` has
 * run. The current book, the host and the page name are shared by all these paths and can be
 * replaced from outside through setters.
 */
#include "toolbar/savesystem/core/SaveSystem.h"

#include "toolbar/savesystem/core/SaveDataFactory.h"
#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/core/UserData.h"
#include "toolbar/savesystem/interfaces/INotesHost.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/StaticResets.h"

namespace toolbar::savesystem::core {

namespace {
// Held through a pointer, so that `resetInstance` can destroy the save system and callers can ask
// whether one exists without making it.
std::unique_ptr<SaveSystem> &singleton()
{
    static std::unique_ptr<SaveSystem> instance;
    return instance;
}

// Lives outside the instance, so a source can be set before the save system is made.
std::function<QString()> &screenIdSource()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

SaveSystem &SaveSystem::instance()
{
    std::unique_ptr<SaveSystem> &instance = singleton();
    if (!instance)
        instance.reset(new SaveSystem());
    return *instance;
}

bool SaveSystem::isRunning()
{
    const std::unique_ptr<SaveSystem> &instance = singleton();
    return instance && instance->_running;
}

SaveSystem::SaveSystem() = default;
// Defined here because the header only declares the factory, file and index classes, and
// `unique_ptr` needs their full types to delete them.
SaveSystem::~SaveSystem() = default;

interfaces::ISaveDataFactory *SaveSystem::factory() const
{
    return _factory.get();
}

interfaces::ISaveFile *SaveSystem::file() const
{
    return _file.get();
}

platform::display::Sprite *SaveSystem::main() const
{
    return _main.data();
}

interfaces::IUserData *SaveSystem::userData() const
{
    return _userData.get();
}

void SaveSystem::init(const QString &bookTitle, const QString &companyTitle, platform::display::Sprite *main)
{
    if (_running) {
        platform::console::Console::line(QStringLiteral("SaveSystem, already started."));
        return;
    }
    _main = main;
    _bookTitle = bookTitle;
    _companyTitle = companyTitle;
    // Both callbacks read the members when called, so a book or host set later is the one the
    // factory sees.
    _factory = std::make_unique<SaveDataFactory>([this] { return _currentBook; }, [this] { return _host; });
    _file = std::make_unique<SaveFile>(*this);
    _userData = std::make_unique<UserData>();
    // Named by the prompt of the name input in the language texts; without the toolbar there are
    // no texts to name it by.
    _currentBook = _factory->createBook(_host ? _host->filenamePrompt() : QString());
    _currentPageName.reset();
    platform::anim::FrameClock::instance().repeat(this, POLLING_DELAY, 0, [this](int) { poll(); });
    _file->init(bookTitle, companyTitle);
    // Set last: while the notes files are being started, `isRunning` still answers false.
    _running = true;
}

void SaveSystem::storeScreen(const QString &screenId)
{
    if (!_host)
        return;
    updatePageFromScreen(screenId, _host->screenOverlay());
    updateAnotationsFromScreen(screenId);
}

void SaveSystem::poll()
{
    if (!screenIdSource())
        return;
    // Moving from A to B stores A, replaces the page, builds B and then records B as current. On
    // the first identifier there is no old page, so nothing is stored.
    const QString screenId = screenIdSource()();
    // A state without an identifier changes nothing.
    if (screenId.isEmpty() || _currentPageName == screenId)
        return;
    if (_host) {
        _host->clearKeyboardInput();
        if (_currentPageName)
            storeScreen(*_currentPageName);
        // Comes after storing, which reads the old page's overlay; the overlay is then asked for
        // again for the new page.
        _host->replaceToolbarPage();
        constructScreenFromPage(screenId, _host->screenOverlay());
        constructScreenFromAnnotations(screenId);
    }
    // Moves on even without a host, so the index of saved books still follows the screen.
    _currentPageName = screenId;
    _userData->update(screenId);
    if (_host) {
        _host->highlightNotesExist(!_userData->getBooksThatContainCurrentPage().value_or(QList<data::interfaces::BookPointer>()).isEmpty());
        _host->highlightAnnotationsExist(
            !_userData->getBooksThatContainCurrentPageAnnotations().value_or(QList<data::interfaces::BookPointer>()).isEmpty());
    }
}

void SaveSystem::saveBook(const QString &name)
{
    if (!_running) {
        reportFailure({interfaces::NotesFailure::Kind::SaveNotStarted, name});
        return;
    }
    // Polling stores a screen only when it is left, so the latest drawing on the screen shown is
    // not in the book yet.
    if (_currentPageName)
        storeScreen(*_currentPageName);
    _currentBook->setBookName(name);
    _file->saveBook(_currentBook, name);
}

void SaveSystem::loadBook(const QString &name)
{
    if (_running)
        _file->loadBook(name);
    else
        reportFailure({interfaces::NotesFailure::Kind::LoadNotStarted, name});
}

void SaveSystem::updateAnotationsFromScreen(const QString &screenId)
{
    if (_currentBook && _factory)
        _currentBook->updateAnnotations(screenId, *_factory);
}

void SaveSystem::updatePageFromScreen(const QString &screenId, interfaces::INotesOverlay *overlay)
{
    if (_currentBook && _factory)
        _currentBook->updatePage(screenId, overlay, *_factory);
}

void SaveSystem::constructScreenFromPage(const QString &screenId, interfaces::INotesOverlay *overlay)
{
    if (_currentBook && _factory)
        _currentBook->constructScreenFromPage(screenId, overlay, *_factory);
}

void SaveSystem::constructScreenFromAnnotations(const QString &screenId)
{
    if (_currentBook && _factory)
        _currentBook->constructAnnotations(screenId, *_factory);
}

void SaveSystem::releaseNotesHost(const interfaces::INotesHost *host)
{
    // Uses the holder rather than `instance`, which would create a save system just to release a
    // host. A host that has since been replaced leaves its successor in place.
    const std::unique_ptr<SaveSystem> &instance = singleton();
    if (instance && host && instance->_host == host)
        instance->_host = nullptr;
}

void SaveSystem::setScreenIdSource(std::function<QString()> source)
{
    screenIdSource() = std::move(source);
}

void SaveSystem::resetInstance()
{
    singleton().reset();
    screenIdSource() = {};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("SaveSystem"), &SaveSystem::resetInstance);

} // namespace toolbar::savesystem::core
