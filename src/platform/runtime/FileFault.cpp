/*
 * Examines the path afresh, after the failed read, and names the first cause that fits.
 */
#include "platform/runtime/FileFault.h"

#include <QFile>
#include <QFileInfo>

namespace platform::runtime {

QString whyNotRead(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("is missing");
    if (info.isDir())
        return QStringLiteral("is a folder, not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read (%1)").arg(file.errorString());
    // Opening works now, so there is no error text to quote.
    return QStringLiteral("cannot be read");
}

} // namespace platform::runtime
