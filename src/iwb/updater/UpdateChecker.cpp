/*
 * Runs the start-up update check from the feed request to the moment start-up may go on. The
 * constructor stores the class-wide values and sends the request; the answer passes through
 * onResponse and onFeed, and either a dialog opens or finish() runs the continuation. Failures
 * take the same exit through fail(). The platform, download page and updater path are static
 * because BookID and the dialog read them without holding a checker. unload() is the other way out
 * and does not run the continuation.
 */
#include "iwb/updater/UpdateChecker.h"

#include "iwb/updater/gui/UpdaterGUI.h"
#include "iwb/updater/utils/OS.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QDir>

namespace iwb::updater {

namespace {
using platform::console::Console;
} // namespace

UpdateChecker::UpdateChecker(std::optional<BookID> running, Continuation continuation, gui::UpdaterGuiParams params,
                             const QString &applicationDirectory, bool tracable,
                             platform::display::TextField *overlayLog, const QString &address, QObject *parent)
    : QObject(parent), _running(std::move(running)), _continuation(std::move(continuation)),
      _params(std::move(params)), _tracable(tracable), _http(new platform::net::HttpClient(this))
{
    _runningOS = utils::OS::getOS();
    _overlayLog = overlayLog;
    // The member is passed because the `params` argument has already been moved from. It must be
    // set before a dialog is built, since the dialog takes its textures, font and container from
    // there.
    gui::UpdaterGUI::setParams(_params);
    _applicationDirectory = applicationDirectory;
    const QUrl url = feedUrl(HTTP_TYPE_ACTIVE, address);
    _http->get(
        url, this, [this](const platform::net::HttpResponse &response) { onResponse(response); }, kFeedTimeoutMs);
}

UpdateChecker::~UpdateChecker() = default;

QUrl UpdateChecker::feedUrl(const QString &scheme, const QString &address)
{
    QUrl url(scheme + address);
    url.setScheme(QStringLiteral("https"));
    return url;
}

bool UpdateChecker::isSecureAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::optional<BookID> UpdateChecker::hasUpdate(const BookID &identity) const
{
    return BookID::existsInVector(identity, _entries);
}

QString UpdateChecker::setManualURL(const BookID &entry)
{
    // The value is static, so the first page found outlasts this checker until resetStatics. An
    // empty result is not kept and the next call tries again.
    if (!_manualURL.isEmpty())
        return _manualURL;
    if (_runningOS == QLatin1String("WIN") && !entry.winURL().isEmpty())
        _manualURL = entry.winURL();
    else if (_runningOS == QLatin1String("MAC") && !entry.macURL().isEmpty())
        _manualURL = entry.macURL();
    return _manualURL;
}

QString UpdateChecker::setUpdater()
{
    if (!_updater.isEmpty())
        return _updater;
    QString candidate;
    if (_runningOS == QLatin1String("MAC"))
        candidate = UPDATER_URL_MAC;
    else if (_runningOS == QLatin1String("WIN"))
        candidate = UPDATER_URL_WIN;
    // On other platforms there is no candidate; joining an empty name would point at the program
    // folder itself.
    if (candidate.isEmpty())
        return {};
    const QString path = QDir(platform::runtime::Runtime::instance().programFolder()).filePath(candidate);
    // The path is remembered only if the file exists, so a non-empty `_updater` means it was there
    // at this moment. runApp looks again before launching, as the dialog may stay open for long.
    if (platform::runtime::Runtime::instance().fileExists(path))
        _updater = QDir::toNativeSeparators(path);
    return _updater;
}

void UpdateChecker::log(const QString &text, const QString &ending)
{
    // The QPointer turns null when the field is destroyed, so late messages are dropped.
    if (_overlayLog)
        _overlayLog->setText(_overlayLog->text() + text + ending);
}

void UpdateChecker::onResponse(const platform::net::HttpResponse &response)
{
    if (!response.ok()) {
        // A transport error has its own text; otherwise the status is reported, for example "HTTP
        // status 404".
        fail(response.error.isEmpty() ? QStringLiteral("HTTP status ") + QString::number(response.status)
                                      : response.error);
        return;
    }
    QDomDocument feed;
    QString parseError;
    if (!feed.setContent(response.body, &parseError)) {
        fail(QStringLiteral("the feed is not well-formed XML: ") + parseError);
        return;
    }
    trace(feed.toString());
    onFeed(feed);
}

void UpdateChecker::onFeed(const QDomDocument &feed)
{
    _entries = BookID::vectorFromXML(feed);
    // Without a running identity there is no entry either, which is why `_running` can be
    // dereferenced below this check.
    const std::optional<BookID> entry = _running ? hasUpdate(*_running) : std::nullopt;
    if (!entry) {
        trace(QStringLiteral("UpdateChecker, update entry NOT found."));
        finish();
        return;
    }
    trace(QStringLiteral("UpdateChecker, updated version found."));
    if (!_running->isNewerVersion(entry->version())) {
        trace(QStringLiteral("UpdateChecker, same or older version found."));
        finish();
        return;
    }
    trace(QStringLiteral("UpdateChecker, newer version was found."));
    // These two calls fill the static page and updater path that openDialog and the dialog read,
    // so they must come before openDialog.
    trace(setManualURL(*entry));
    const QString updaterFile = setUpdater();
    trace(updaterFile.isEmpty() ? QStringLiteral("Updater=null") : updaterFile);
    openDialog(*entry);
}

void UpdateChecker::openDialog(const BookID &entry)
{
    // An offer needs a usable address, and the automatic one also needs the updater program on
    // disk. If neither holds, the dialog's constructor calls finish() straight away and start-up
    // goes on.
    const bool manual = isSecureAddress(_manualURL);
    const bool automatic = !_updater.isEmpty() && isSecureAddress(entry.autoURL());
    if (!_manualURL.isEmpty() && !manual)
        Console::line(QStringLiteral("UpdateChecker, the download page is not an https address : ") + _manualURL);
    if (!_updater.isEmpty() && !entry.autoURL().isEmpty() && !automatic)
        Console::line(QStringLiteral("UpdateChecker, the update address is not an https address : ")
                      + entry.autoURL());
    _dialog = new gui::UpdaterGUI(*_running, entry, [this] { finish(); }, manual, automatic, this);
}

void UpdateChecker::fail(const QString &description)
{
    Console::line(QStringLiteral("Update xml not found, ") + description);
    finish();
}

void UpdateChecker::trace(const QString &line) const
{
    if (_tracable)
        Console::line(line);
}

void UpdateChecker::finish()
{
    // The dialog's continuation and the failure paths can all lead here; the flag keeps start-up
    // from being continued twice.
    if (_finished)
        return;
    _finished = true;
    gui::UpdaterGUI::setParams(std::nullopt);
    platform::anim::FrameClock::instance().cancelOwner(this);
    // Deletion is deferred to the event loop, so this object still exists while the continuation
    // runs, and also when finish() is called from inside the dialog's constructor.
    deleteLater();
    if (_continuation)
        _continuation();
}

void UpdateChecker::unload()
{
    // The dialog is closed even if the check has already finished. Setting the flag below also
    // stops a later finish() from continuing start-up.
    if (_dialog)
        _dialog->unload();
    if (_finished)
        return;
    _finished = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    deleteLater();
}

void UpdateChecker::resetStatics()
{
    HTTP_TYPE_ACTIVE = HTTP_SECURE;
    DEFAULT_URL = SHIPPED_URL;
    _runningOS.clear();
    _manualURL.clear();
    _updater.clear();
    _applicationDirectory.clear();
    // Only the pointer is dropped; the text field belongs to someone else.
    _overlayLog.clear();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("UpdateChecker"), &UpdateChecker::resetStatics);

} // namespace iwb::updater
