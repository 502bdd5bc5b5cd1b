#pragma once

#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/FileStore.h"
#include "platform/runtime/WindowState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace platform::runtime {

// The services of the application runtime that the system asks for: start-up words, exit, the
// window, folders, files, launching other programs and the browser, and what platform this is.
// The system reaches it through `instance()`, so tests can put a fake in its place.
//
// Callbacks that take an owner are dropped when the owner is destroyed before they run.
class Runtime
{
public:
    virtual ~Runtime();

    static Runtime &instance();
    static void setInstance(std::unique_ptr<Runtime> runtime);
    // Test-only: the next `instance()` is a fresh desktop runtime.
    static void resetInstance();

    // Start-up words, without the program's own name.
    virtual QStringList arguments() const = 0;
    // Calls back once, on a later turn of the event loop, with the start-up words. Every
    // registration gets its own delivery.
    virtual void onInvoke(QObject *owner, std::function<void(QStringList)> callback) = 0;

    virtual void exit(int code) = 0;

    virtual void setWindow(QWidget *window) = 0;
    virtual bool hasWindow() const = 0;
    virtual void enterFullScreen() = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;
    virtual WindowState windowState() const = 0;
    virtual void onWindowStateChanged(QObject *owner, std::function<void(const WindowStateChange &)> callback) = 0;

    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual bool keepAwake() const = 0;

    virtual QString documentsFolder() const = 0;
    virtual void setDocumentsFolder(const QString &folder) = 0;
    virtual QString programFolder() const = 0;
    virtual void setProgramFolder(const QString &folder) = 0;
    // Where the program keeps files it makes for itself, when the program folder cannot be
    // written (the usual case for an installed program): the user's cache folder for it.
    virtual QString cacheFolder() const;

    // Files, on the real file system unless a runtime says otherwise: a missing or unreadable
    // file reads as nothing; a write goes to a temporary file that is renamed into place, so a
    // failed write leaves the previous file whole.
    virtual std::optional<QByteArray> readFile(const QString &path) const;
    // A read for outside files that have a bound: a file larger than `maxBytes` is refused from
    // its size on disk, before any of it is read, so a huge file never reaches memory.
    virtual BoundedFile readFileWithin(const QString &path, qsizetype maxBytes) const;
    virtual bool writeFile(const QString &path, const QByteArray &bytes);
    virtual bool fileExists(const QString &path) const;
    virtual bool folderExists(const QString &path) const;
    // Makes the folder and its missing parents; true when it exists afterwards.
    virtual bool createFolder(const QString &path);

    virtual bool storagePermissionGranted() const = 0;
    // Answers on a later turn of the event loop.
    virtual void requestStoragePermission(QObject *owner, std::function<void(bool granted)> callback) = 0;

    virtual bool canLaunchNative() const = 0;
    // Starts the program detached, with its arguments handed over one by one (never through a
    // shell); true when it started.
    virtual bool launch(const QString &program, const QStringList &arguments) = 0;
    virtual bool openUrl(const QUrl &url) = 0;

    // "WIN", "MAC", "LNX", "AND", "IOS", "QNX" or "UNK".
    virtual QString platformCode() const = 0;
    // The runtime's version text; it begins with the platform code ("LNX 6.4.2").
    virtual QString runtimeVersion() const = 0;
    // The operating system's description, such as "Linux 6.1.0" or "Windows 10".
    virtual QString osDescription() const = 0;
    virtual bool isDebugBuild() const = 0;

    virtual ApplicationDescriptor descriptor() const = 0;
    virtual void setDescriptor(const ApplicationDescriptor &descriptor) = 0;
};

} // namespace platform::runtime
