/*
 * Stands in for the system with stored answers and lists of what was asked. Window requests and
 * simulated changes share changeWindowState, which keeps the state, the record and the listeners
 * in step. Start-up and permission callbacks go through the deferred queue, so a test has to let
 * the event loop turn before it sees them. The folders start in a temporary root that is removed
 * with the object.
 */
#include "platform/runtime/FakeRuntime.h"


#include <QDir>
#include <QProcess>

namespace platform::runtime {

FakeRuntime::FakeRuntime()
{
    // If the temporary folder could not be made, all three paths stay empty.
    if (_root.isValid()) {
        const QDir root(_root.path());
        root.mkpath(QStringLiteral("documents"));
        root.mkpath(QStringLiteral("program"));
        _documentsFolder = root.filePath(QStringLiteral("documents"));
        _programFolder = root.filePath(QStringLiteral("program"));
        // Only the path is set here; unlike the other two, this folder is not created.
        _cacheFolder = root.filePath(QStringLiteral("cache"));
    }
}

FakeRuntime::~FakeRuntime() = default;

void FakeRuntime::setArguments(const QStringList &words)
{
    _arguments = words;
}

void FakeRuntime::setPlatformCode(const QString &code)
{
    _platformCode = code;
}

void FakeRuntime::setOsDescription(const QString &description)
{
    _osDescription = description;
}

void FakeRuntime::setDebugBuild(bool debug)
{
    _debugBuild = debug;
}

void FakeRuntime::setHasWindow(bool hasWindow)
{
    _hasWindow = hasWindow;
}

void FakeRuntime::setCanLaunchNative(bool canLaunch)
{
    _canLaunchNative = canLaunch;
}

void FakeRuntime::setLaunchSucceeds(bool succeeds)
{
    _launchSucceeds = succeeds;
}

void FakeRuntime::setOpenUrlSucceeds(bool succeeds)
{
    _openUrlSucceeds = succeeds;
}

void FakeRuntime::setStoragePermissionGranted(bool granted)
{
    _permissionGranted = granted;
}

void FakeRuntime::setPermissionAnswer(PermissionAnswer answer)
{
    _permissionAnswer = answer;
}

void FakeRuntime::simulateWindowState(WindowState state)
{
    changeWindowState(state);
}

QStringList FakeRuntime::arguments() const
{
    return _arguments;
}

void FakeRuntime::onInvoke(QObject *owner, std::function<void(QStringList)> callback)
{
    if (!callback)
        return;
    // Kept for later simulateInvoke calls. The callback is copied here because the next line moves
    // it away.
    _invokeListeners.append({owner, owner != nullptr, callback});
    _deferred.post(owner, [this, callback = std::move(callback)] { callback(_arguments); });
}

void FakeRuntime::simulateInvoke(const QStringList &words)
{
    for (const InvokeListener &listener : std::as_const(_invokeListeners))
        if (!listener.owned || listener.owner)
            _deferred.post(listener.owner, [callback = listener.callback, words] { callback(words); });
}

void FakeRuntime::exit(int code)
{
    // Only noted: the call returns and the code after it goes on running.
    _exitCodes.append(code);
}

void FakeRuntime::setWindow(QWidget *window)
{
    _window = window;
}

bool FakeRuntime::hasWindow() const
{
    // Either source is enough: with a live widget set, setHasWindow(false) still leaves a window.
    return _hasWindow || !_window.isNull();
}

void FakeRuntime::enterFullScreen()
{
    changeWindowState(WindowState::FullScreen);
}

void FakeRuntime::minimize()
{
    changeWindowState(WindowState::Minimized);
}

void FakeRuntime::restore()
{
    changeWindowState(WindowState::Normal);
}

WindowState FakeRuntime::windowState() const
{
    return _windowState;
}

void FakeRuntime::onWindowStateChanged(QObject *owner, std::function<void(const WindowStateChange &)> callback)
{
    _windowListeners.add(owner, std::move(callback));
}

void FakeRuntime::changeWindowState(WindowState state)
{
    // Minimizing twice in a row gives one record and one notice. Without a window nothing changes
    // at all, simulated changes included.
    if (!hasWindow() || state == _windowState)
        return;
    const WindowStateChange change{_windowState, state};
    // Stored before the listeners are told, so one that asks for windowState gets the new state.
    _windowState = state;
    _windowStateChanges.append(change);
    _windowListeners.notify(change);
}

void FakeRuntime::setKeepAwake(bool keepAwake)
{
    _keepAwake = keepAwake;
    // Repeated requests are recorded too, even when the value stays the same.
    _keepAwakeRequests.append(keepAwake);
}

bool FakeRuntime::keepAwake() const
{
    return _keepAwake;
}

QString FakeRuntime::documentsFolder() const
{
    return _documentsFolder;
}

void FakeRuntime::setDocumentsFolder(const QString &folder)
{
    _documentsFolder = folder;
}

QString FakeRuntime::programFolder() const
{
    return _programFolder;
}

QString FakeRuntime::cacheFolder() const
{
    return _cacheFolder;
}

void FakeRuntime::setProgramFolder(const QString &folder)
{
    _programFolder = folder;
}

bool FakeRuntime::storagePermissionGranted() const
{
    return _platformCode != u"AND" || _permissionGranted;
}

void FakeRuntime::requestStoragePermission(QObject *owner, std::function<void(bool)> callback)
{
    // Counted before any way out, so requests without a callback or an answer show up as well.
    ++_permissionRequests;
    if (!callback)
        return;
    if (storagePermissionGranted()) {
        _deferred.post(owner, [callback = std::move(callback)] { callback(true); });
        return;
    }
    // The callback is dropped for good; changing the answer later does not bring it back.
    if (_permissionAnswer == PermissionAnswer::NeverAnswer)
        return;
    const bool granted = _permissionAnswer == PermissionAnswer::Grant;
    _deferred.post(owner, [this, granted, callback = std::move(callback)] {
        // The permission changes only when the answer is delivered. If the owner is destroyed
        // before that, the call is dropped and storagePermissionGranted keeps saying no.
        if (granted)
            _permissionGranted = true;
        callback(granted);
    });
}

bool FakeRuntime::canLaunchNative() const
{
    return _canLaunchNative;
}

void FakeRuntime::setLaunchesForReal(bool forReal)
{
    _launchesForReal = forReal;
}

bool FakeRuntime::launch(const QString &program, const QStringList &arguments)
{
    bool started = _canLaunchNative && _launchSucceeds && !program.isEmpty();
    // A real start can still fail, and its outcome then replaces the one the test set up.
    if (started && _launchesForReal)
        started = QProcess::startDetached(program, arguments);
    // Refused launches are recorded as well, with started false.
    _launches.append({program, arguments, started});
    return started;
}

bool FakeRuntime::openUrl(const QUrl &url)
{
    // Recorded before the check, so the list also holds addresses that were refused.
    _openedUrls.append(url);
    return _openUrlSucceeds && url.isValid() && !url.isRelative();
}

QString FakeRuntime::platformCode() const
{
    return _platformCode;
}

QString FakeRuntime::runtimeVersion() const
{
    return _platformCode + QStringLiteral(" 6.4.2");
}

QString FakeRuntime::osDescription() const
{
    return _osDescription;
}

bool FakeRuntime::isDebugBuild() const
{
    return _debugBuild;
}

ApplicationDescriptor FakeRuntime::descriptor() const
{
    return _descriptor;
}

void FakeRuntime::setDescriptor(const ApplicationDescriptor &descriptor)
{
    _descriptor = descriptor;
}

} // namespace platform::runtime
