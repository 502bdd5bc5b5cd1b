#pragma once

#include "platform/runtime/DeferredCalls.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowStateListeners.h"
#include "platform/runtime/WindowStateWatcher.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform::runtime {

// The runtime of the desktop program, on top of Qt: the real command line, window, file system,
// processes and browser.
class DesktopRuntime : public Runtime
{
public:
    DesktopRuntime();
    ~DesktopRuntime() override;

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

    // There is no portable way to keep a desktop awake; the wish is only kept.
    void setKeepAwake(bool keepAwake) override;
    bool keepAwake() const override;

    QString documentsFolder() const override;
    void setDocumentsFolder(const QString &folder) override;
    QString programFolder() const override;
    void setProgramFolder(const QString &folder) override;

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
    DeferredCalls _deferred;
    WindowStateListeners _windowListeners;
    QPointer<QWidget> _window;
    std::unique_ptr<WindowStateWatcher> _watcher;
    bool _keepAwake = false;
    QString _documentsFolder;  // empty: the user's documents folder
    QString _programFolder;    // empty: the folder of the executable
    ApplicationDescriptor _descriptor;
};

} // namespace platform::runtime
