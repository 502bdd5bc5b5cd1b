/*
 * Holds the one runtime that `instance()` hands out and gives the file methods their defaults by
 * passing them to `FileStore`. The first request makes a `DesktopRuntime` unless `setInstance` has
 * already put another in place. Replacing or resetting destroys the old runtime, so a reference
 * taken from `instance()` earlier must not be used afterwards.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/DesktopRuntime.h"
#include "platform/runtime/FileStore.h"
#include "platform/runtime/StaticResets.h"

#include <QStandardPaths>

namespace platform::runtime {

namespace {
std::unique_ptr<Runtime> &current()
{
    // Built on first call, so it is ready even for another source file's static initialiser.
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
} // namespace

Runtime::~Runtime() = default;

Runtime &Runtime::instance()
{
    std::unique_ptr<Runtime> &runtime = current();
    if (!runtime)
        runtime = std::make_unique<DesktopRuntime>();
    return *runtime;
}

void Runtime::setInstance(std::unique_ptr<Runtime> runtime)
{
    // A null pointer works like a reset: the next `instance()` makes a desktop runtime.
    current() = std::move(runtime);
}

void Runtime::resetInstance()
{
    current().reset();
}

std::optional<QByteArray> Runtime::readFile(const QString &path) const
{
    return FileStore::read(path);
}

BoundedFile Runtime::readFileWithin(const QString &path, qsizetype maxBytes) const
{
    return FileStore::readWithin(path, maxBytes);
}

bool Runtime::writeFile(const QString &path, const QByteArray &bytes)
{
    return FileStore::write(path, bytes);
}

QString Runtime::cacheFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

bool Runtime::fileExists(const QString &path) const
{
    return FileStore::fileExists(path);
}

bool Runtime::folderExists(const QString &path) const
{
    return FileStore::folderExists(path);
}

bool Runtime::createFolder(const QString &path)
{
    return FileStore::createFolder(path);
}

const StaticReset registeredReset(QStringLiteral("Runtime"), &Runtime::resetInstance, StaticResets::Layer::Platform);

} // namespace platform::runtime
