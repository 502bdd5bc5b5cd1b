#include "iwb/updater/UpdateChecker.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QDir>
#include <QHostAddress>

namespace iwb::updater {

namespace {
using platform::console::Console;

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

UpdateChecker::UpdateChecker(std::optional<BookID> running, Continuation continuation, gui::UpdaterGuiParams params,
                             const QString &applicationDirectory, bool tracable,
                             platform::display::TextField *overlayLog, const QString &address, QObject *parent)
    : QObject(parent), _running(std::move(running)), _continuation(std::move(continuation)),
      _params(std::move(params)), _tracable(tracable), _overlayLog(overlayLog),
      _http(new platform::net::HttpClient(this))
{
    _runningOS = getOS();
    _applicationDirectory = applicationDirectory;
    const QUrl url = feedUrl(HTTP_TYPE_ACTIVE, address);
    _http->get(
        url, this, [this](const platform::net::HttpResponse &response) { onResponse(response); }, kFeedTimeoutMs);
}

UpdateChecker::~UpdateChecker() = default;

QUrl UpdateChecker::feedUrl(const QString &scheme, const QString &address)
{
    QUrl url(scheme + address);
    if (url.scheme() != QLatin1String("https") && !isLoopback(url.host()))
        url.setScheme(QStringLiteral("https"));
    return url;
}

QString UpdateChecker::getOS()
{
    const QString start = platform::runtime::Runtime::instance().runtimeVersion().left(3);
    for (const char *code : {"WIN", "MAC", "AND", "IOS"})
        if (start == QLatin1String(code))
            return start;
    return QStringLiteral("UNK");
}

std::optional<BookID> UpdateChecker::hasUpdate(const BookID &identity) const
{
    return BookID::existsInVector(identity, _entries);
}

QString UpdateChecker::setManualURL(const BookID &entry)
{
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
    if (candidate.isEmpty())
        return {};
    const QString path = QDir(platform::runtime::Runtime::instance().programFolder()).filePath(candidate);
    if (platform::runtime::Runtime::instance().fileExists(path))
        _updater = QDir::toNativeSeparators(path);
    return _updater;
}

void UpdateChecker::log(const QString &text, const QString &ending)
{
    if (_overlayLog)
        _overlayLog->setText(_overlayLog->text() + text + ending);
}

void UpdateChecker::onResponse(const platform::net::HttpResponse &response)
{
    if (!response.ok()) {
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
    trace(setManualURL(*entry));
    const QString updaterFile = setUpdater();
    trace(updaterFile.isEmpty() ? QStringLiteral("Updater=null") : updaterFile);
    Console::line(QStringLiteral("UpdateChecker, version ") + entry->version()
                  + QStringLiteral(" is available, start-up goes on."));
    finish();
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
    if (_finished)
        return;
    _finished = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    deleteLater();
    if (_continuation)
        _continuation();
}

void UpdateChecker::unload()
{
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
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("UpdateChecker"), &UpdateChecker::resetStatics);

} // namespace iwb::updater
