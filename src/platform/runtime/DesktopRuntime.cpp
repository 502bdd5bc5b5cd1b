/*
 * Answers the Runtime interface from Qt and the running system. The window is set from outside and
 * watched: its state changes go from the watcher to the listener list, while a missing or
 * destroyed window turns the window requests into no-ops. Answers to callbacks go through the
 * deferred queue, so they arrive after the asking call has returned. Folder overrides, the
 * keep-awake wish and the descriptor are plain stored values.
 */
#include "platform/runtime/DesktopRuntime.h"


#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

namespace platform::runtime {

namespace {
QString compiledPlatformCode()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("AND");
#elif defined(Q_OS_IOS)
    return QStringLiteral("IOS");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MAC");
#elif defined(Q_OS_WIN)
    return QStringLiteral("WIN");
#elif defined(Q_OS_QNX)
    return QStringLiteral("QNX");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("LNX");
#else
    return QStringLiteral("UNK");
#endif
}

// The kernel's release up to its first non-numeric part: "6.1.0-18-amd64" gives "6.1.0".
QString numericRelease(const QString &release)
{
    qsizetype end = 0;
    while (end < release.size() && (release.at(end).isDigit() || release.at(end) == u'.'))
        ++end;
    const QString numeric = release.left(end);
    // A release that starts with something other than a digit or a dot has no numeric part and is
    // given whole.
    return numeric.isEmpty() ? release : numeric;
}
} // namespace

DesktopRuntime::DesktopRuntime() = default;

DesktopRuntime::~DesktopRuntime() = default;

QStringList DesktopRuntime::arguments() const
{
    QStringList words = QCoreApplication::arguments();
    // Qt puts the program itself first. The list is empty when no application object exists, and
    // removeFirst must not be called on it then.
    if (!words.isEmpty())
        words.removeFirst();
    return words;
}

void DesktopRuntime::onInvoke(QObject *owner, std::function<void(QStringList)> callback)
{
    if (!callback)
        return;
    // The arguments are read when the call runs, not when it is posted. Capturing this holds
    // because _deferred is a member: calls still waiting are dropped when the runtime is
    // destroyed.
    _deferred.post(owner, [this, callback = std::move(callback)] { callback(arguments()); });
}

void DesktopRuntime::exit(int code)
{
    QCoreApplication::exit(code);
}

void DesktopRuntime::setWindow(QWidget *window)
{
    // The old watcher goes before the new window is taken, so changes of the former window no
    // longer reach the listeners. A null window just ends the watching.
    _watcher.reset();
    _window = window;
    // _watcher is declared after _windowListeners and so destroyed before it; the callback relies
    // on that order.
    if (window)
        _watcher = std::make_unique<WindowStateWatcher>(
            window, [this](const WindowStateChange &change) { _windowListeners.notify(change); });
}

bool DesktopRuntime::hasWindow() const
{
    return !_window.isNull();
}

void DesktopRuntime::enterFullScreen()
{
    if (!_window)
        return;
    // Without a window manager the full-screen request is not honoured: cover the screen anyway.
    if (const QScreen *screen = _window->screen())
        _window->setGeometry(screen->geometry());
    _window->showFullScreen();
}

void DesktopRuntime::minimize()
{
    if (_window)
        _window->showMinimized();
}

void DesktopRuntime::restore()
{
    if (_window)
        _window->showNormal();
}

WindowState DesktopRuntime::windowState() const
{
    // Without a window the state reads as Normal, so callers need no check of their own.
    return _window ? WindowStateWatcher::stateOf(_window->windowState()) : WindowState::Normal;
}

void DesktopRuntime::onWindowStateChanged(QObject *owner, std::function<void(const WindowStateChange &)> callback)
{
    _windowListeners.add(owner, std::move(callback));
}

void DesktopRuntime::setKeepAwake(bool keepAwake)
{
    _keepAwake = keepAwake;
}

bool DesktopRuntime::keepAwake() const
{
    return _keepAwake;
}

QString DesktopRuntime::documentsFolder() const
{
    // Setting an empty folder therefore brings the system's own back.
    return _documentsFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                      : _documentsFolder;
}

void DesktopRuntime::setDocumentsFolder(const QString &folder)
{
    _documentsFolder = folder;
}

QString DesktopRuntime::programFolder() const
{
    return _programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : _programFolder;
}

void DesktopRuntime::setProgramFolder(const QString &folder)
{
    _programFolder = folder;
}

bool DesktopRuntime::storagePermissionGranted() const
{
    return true;
}

void DesktopRuntime::requestStoragePermission(QObject *owner, std::function<void(bool)> callback)
{
    // The answer is known at once but still posted, so callers see the same order of events as
    // where the user has to be asked.
    if (callback)
        _deferred.post(owner, [callback = std::move(callback)] { callback(true); });
}

bool DesktopRuntime::canLaunchNative() const
{
    return true;
}

bool DesktopRuntime::launch(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    // The program runs on its own and outlives this one; true means only that it started, not how
    // it ended.
    return QProcess::startDetached(program, arguments);
}

bool DesktopRuntime::openUrl(const QUrl &url)
{
    // A relative address such as "help/index.html" names no scheme to open, so it is refused
    // before the desktop is asked.
    return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

QString DesktopRuntime::platformCode() const
{
    return compiledPlatformCode();
}

QString DesktopRuntime::runtimeVersion() const
{
    // qVersion gives the Qt library loaded at run time, which may be newer than the one compiled
    // against.
    return platformCode() + u' ' + QString::fromLatin1(qVersion());
}

QString DesktopRuntime::osDescription() const
{
    const QString code = platformCode();
    if (code == u"WIN")
        return QStringLiteral("Windows ") + QSysInfo::productVersion();
    if (code == u"MAC")
        return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
    if (code == u"IOS")
        return QStringLiteral("iPhone OS ") + QSysInfo::productVersion();
    // Android reports its kernel too, as the Linux it runs on.
    if (code == u"LNX" || code == u"AND")
        return QStringLiteral("Linux ") + numericRelease(QSysInfo::kernelVersion());
    // Only the codes without a branch above, such as "QNX" and "UNK", come this far.
    return QSysInfo::prettyProductName();
}

bool DesktopRuntime::isDebugBuild() const
{
#ifdef NDEBUG
    // Settled when this file is compiled: defining NDEBUG makes it a release build.
    return false;
#else
    return true;
#endif
}

ApplicationDescriptor DesktopRuntime::descriptor() const
{
    return _descriptor;
}

void DesktopRuntime::setDescriptor(const ApplicationDescriptor &descriptor)
{
    _descriptor = descriptor;
}

} // namespace platform::runtime
