#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace platform::display {
class Sprite;
}

namespace toolbar::savesystem::core {

// Keeps the whiteboard notes of every screen and makes them follow the screen shown: from `init`
// on, it asks the home container for the screen identifier every 5 ms and acts on each change.
// For now it only follows the identifier into `currentPageName`.
class SaveSystem : public QObject
{
    Q_OBJECT
public:
    static constexpr double POLLING_DELAY = 5;

    static SaveSystem &instance();
    static bool isRunning();

    // Starts the poll. Called once; a second call changes nothing.
    void init(const QString &bookTitle, const QString &companyTitle, platform::display::Sprite *main);

    // The identifier whose notes the toolbar page shows; none until the first poll.
    const std::optional<QString> &currentPageName() const { return _currentPageName; }
    void setCurrentPageName(const std::optional<QString> &name) { _currentPageName = name; }
    platform::display::Sprite *main() const { return _main.data(); }
    const QString &bookTitle() const { return _bookTitle; }
    const QString &companyTitle() const { return _companyTitle; }

    // Test-only: a fresh save system on the next `instance`, not running.
    static void resetInstance();

private:
    SaveSystem() = default;
    void poll();

    QPointer<platform::display::Sprite> _main;
    QString _bookTitle;
    QString _companyTitle;
    std::optional<QString> _currentPageName;
    bool _running = false;
};

} // namespace toolbar::savesystem::core
