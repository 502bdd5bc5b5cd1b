#pragma once

#include "iwb/updater/BookID.h"
#include "iwb/updater/gui/UpdaterGuiParams.h"
#include "platform/display/TextField.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform::net {
class HttpClient;
struct HttpResponse;
}

namespace iwb::updater {

namespace gui {
class UpdaterGUI;
}

// On desktops, before the book opens: loads the maker's update feed over HTTPS, finds the running
// book's entry and compares its version with the running one. A newer version that can be had
// (a download page for this platform, or the updater program and an address for it) opens the
// update dialog; every other outcome goes on with start-up through the continuation, exactly
// once. A feed that cannot be loaded or read (an I/O error, no answer within 15 s, an HTTP error
// status, a document that is no XML) writes a console line and goes on too. The checker deletes
// itself, and its dialog, once it has continued.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    using Continuation = std::function<void()>;

    static inline const QString VERSION = QStringLiteral("1.1");
    static inline const QString HTTP_NORMAL = QStringLiteral("http://");
    static inline const QString HTTP_SECURE = QStringLiteral("https://");
    static inline const QString UPDATER_URL_MAC = QStringLiteral("Updater.app/Contents/MacOS/Updater");
    static inline const QString UPDATER_URL_WIN = QStringLiteral("Updater.app/Contents/Resources/Updater.exe");
    // The scheme the connectivity probe succeeded with; start-up sets it.
    static inline QString HTTP_TYPE_ACTIVE = HTTP_SECURE;
    // The feed's address without a scheme: a setting, the shipped address unless changed.
    static inline const QString SHIPPED_URL = QStringLiteral("ebook-server.example/iwb/updates/updates.xml");
    static inline QString DEFAULT_URL = SHIPPED_URL;
    static constexpr double kFeedTimeoutMs = 15000;

    UpdateChecker(std::optional<BookID> running, Continuation continuation, gui::UpdaterGuiParams params,
                  const QString &applicationDirectory, bool tracable = false,
                  platform::display::TextField *overlayLog = nullptr, const QString &address = DEFAULT_URL,
                  QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The address the feed is fetched from: the address over HTTPS, whatever scheme the
    // connectivity probe succeeded with.
    static QUrl feedUrl(const QString &scheme, const QString &address);
    // Only such addresses of the feed are opened or handed to the updater program.
    static bool isSecureAddress(const QString &address);

    std::optional<BookID> hasUpdate(const BookID &identity) const;
    // The download page for the running platform, chosen once.
    QString setManualURL(const BookID &entry);
    // The updater program under the program folder, found once; empty when there is none.
    QString setUpdater();
    // Appends to the on-screen log field, when there is one.
    static void log(const QString &text, const QString &ending = QStringLiteral("\n"));
    // Gives up the check without continuing.
    void unload();

    static QString runningOS() { return _runningOS; }
    static QString manualURL() { return _manualURL; }
    static QString updater() { return _updater; }
    static QString applicationDirectory() { return _applicationDirectory; }
    static platform::display::TextField *overlayLog() { return _overlayLog.data(); }
    gui::UpdaterGUI *dialog() const { return _dialog; }
    const gui::UpdaterGuiParams &params() const { return _params; }

    // Test-only: the class-wide values back to their start.
    static void resetStatics();

private:
    void onResponse(const platform::net::HttpResponse &response);
    void onFeed(const QDomDocument &feed);
    void fail(const QString &description);
    void trace(const QString &line) const;
    void openDialog(const BookID &entry);
    void finish();

    static inline QString _runningOS;
    static inline QString _manualURL;
    static inline QString _updater;
    static inline QString _applicationDirectory;
    static inline QPointer<platform::display::TextField> _overlayLog;

    std::optional<BookID> _running;
    Continuation _continuation;
    gui::UpdaterGuiParams _params;
    bool _tracable;
    platform::net::HttpClient *_http;  // a child
    gui::UpdaterGUI *_dialog = nullptr;  // a child, once opened
    QList<BookID> _entries;
    bool _finished = false;
};

} // namespace iwb::updater
