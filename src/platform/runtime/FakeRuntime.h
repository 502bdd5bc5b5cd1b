#pragma once

#include "platform/runtime/DeferredCalls.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowStateListeners.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

namespace platform::runtime {

// A runtime for tests: it records what the system asks of it (exits, launches, opened pages,
// window changes, keep-awake) instead of doing it, and answers as the test sets it up. Files are
// real, under a documents folder and a program folder that start as fresh temporary folders.
class FakeRuntime : public Runtime
{
public:
    enum class PermissionAnswer { Grant, Refuse, NeverAnswer };

    struct Launch
    {
        QString program;
        QStringList arguments;
        bool started = false;
    };

    FakeRuntime();
    ~FakeRuntime() override;

    // --- set up by the test
    void setArguments(const QStringList &words);
    void setPlatformCode(const QString &code);
    void setOsDescription(const QString &description);
    void setDebugBuild(bool debug);
    void setHasWindow(bool hasWindow);
    void setCanLaunchNative(bool canLaunch);
    // Whether a launch that may happen really starts (as a missing program would not).
    void setLaunchSucceeds(bool succeeds);
    // Launches start the program for real (detached, with the argument list), as on a desktop.
    void setLaunchesForReal(bool forReal);
    void setOpenUrlSucceeds(bool succeeds);
    void setStoragePermissionGranted(bool granted);
    void setPermissionAnswer(PermissionAnswer answer);
    // A change the user makes outside the program, such as restoring it from the task bar.
    void simulateWindowState(WindowState state);
    // A further start-up event, as a second launch of the running program brings: it goes to
    // every start-up listener whose owner still lives.
    void simulateInvoke(const QStringList &words);

    // --- recorded
    QList<int> exitCodes() const { return _exitCodes; }
    QList<Launch> launches() const { return _launches; }
    QList<QUrl> openedUrls() const { return _openedUrls; }
    QList<WindowStateChange> windowStateChanges() const { return _windowStateChanges; }
    QList<bool> keepAwakeRequests() const { return _keepAwakeRequests; }
    int permissionRequestCount() const { return _permissionRequests; }
    QWidget *window() const { return _window; }

    // --- Runtime
    QStringList arguments() const override;
    void onInvoke(QObject *owner, std::function<void(QStringList)> callback) override;

    void exit(int code) override;

    void setWindow(QWidget *window) override;
    bool hasWindow() const override;
    void enterFullScreen() override;
    void minimize() override;
    void restore() override;
    WindowState windowState() const override;
    void onWindowStateChanged(QObject *owner, std::function<void(const WindowStateChange &)> callback) override;

    void setKeepAwake(bool keepAwake) override;
    bool keepAwake() const override;

    QString documentsFolder() const override;
    void setDocumentsFolder(const QString &folder) override;
    QString programFolder() const override;
    void setProgramFolder(const QString &folder) override;
    // A folder of its own inside the fake's temporary root.
    QString cacheFolder() const override;

    // Granted on every platform but "AND", where it takes a granting answer.
    bool storagePermissionGranted() const override;
    void requestStoragePermission(QObject *owner, std::function<void(bool)> callback) override;

    bool canLaunchNative() const override;
    bool launch(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;

    QString platformCode() const override;
    QString runtimeVersion() const override;
    QString osDescription() const override;
    bool isDebugBuild() const override;

    ApplicationDescriptor descriptor() const override;
    void setDescriptor(const ApplicationDescriptor &descriptor) override;

private:
    void changeWindowState(WindowState state);

    DeferredCalls _deferred;
    struct InvokeListener
    {
        QPointer<QObject> owner;
        bool owned = false;
        std::function<void(QStringList)> callback;
    };
    QList<InvokeListener> _invokeListeners;
    WindowStateListeners _windowListeners;
    QTemporaryDir _root;
    QStringList _arguments;
    QString _platformCode = QStringLiteral("LNX");
    QString _osDescription = QStringLiteral("Linux 6.1.0");
    bool _debugBuild = false;
    bool _hasWindow = true;
    QPointer<QWidget> _window;
    WindowState _windowState = WindowState::Normal;
    bool _keepAwake = false;
    QString _documentsFolder;
    QString _programFolder;
    QString _cacheFolder;
    bool _canLaunchNative = true;
    bool _launchSucceeds = true;
    bool _launchesForReal = false;
    bool _openUrlSucceeds = true;
    bool _permissionGranted = false;
    PermissionAnswer _permissionAnswer = PermissionAnswer::Grant;
    ApplicationDescriptor _descriptor;

    QList<int> _exitCodes;
    QList<Launch> _launches;
    QList<QUrl> _openedUrls;
    QList<WindowStateChange> _windowStateChanges;
    QList<bool> _keepAwakeRequests;
    int _permissionRequests = 0;
};

} // namespace platform::runtime
