#include "Utilities/AppParams.h"

#include "Utilities/SystemCapabilities.h"
#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"
#include "platform/console/Console.h"
#include "platform/runtime/FileFault.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QDomDocument>
#include <QUrl>

#include <cmath>

namespace Utilities {

using platform::console::Console;

namespace {

QString resolvedPath(const QString &location)
{
    const QUrl url(location);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (QDir::isAbsolutePath(location))
        return location;
    return QDir(platform::runtime::Runtime::instance().programFolder()).filePath(location);
}

// The runtime's conversion of a number to an unsigned 32-bit integer.
quint32 toUint32(double value)
{
    if (!std::isfinite(value))
        return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<quint32>(wrapped);
}

QString attributeOfChild(const QDomElement &root, const QString &tagName, const QString &attribute)
{
    return root.firstChildElement(tagName).attribute(attribute);
}

} // namespace

AppParams::AppParams(QObject *parent) : QObject(parent) {}

AppParams::AppParams(const QString &location, std::function<void()> onComplete, bool dumpCapabilities,
                     QObject *parent)
    : QObject(parent)
{
    if (dumpCapabilities && platform::runtime::Runtime::instance().isDebugBuild())
        SystemCapabilities::writeToConsole();
    _deferred.post(this, [this, path = resolvedPath(location), onComplete = std::move(onComplete)] {
        load(path, onComplete);
    });
}

void AppParams::load(const QString &path, const std::function<void()> &onComplete)
{
    using platform::runtime::FileReading;
    // A file past the bound is refused from its size on disk, before any of it is read.
    const platform::runtime::BoundedFile file = platform::runtime::Runtime::instance().readFileWithin(path, MaxBytes);
    if (file.reading == FileReading::Missing) {
        Console::line(QStringLiteral("AppParams, IOError : %1 %2; the defaults are used.")
                          .arg(path, platform::runtime::whyNotRead(path)));
    } else {
        if (file.size > 0)
            Console::line(QStringLiteral("AppParams, loading xml : ") + Tools::numberToString(100.0));
        if (file.reading == FileReading::TooLarge)
            Console::line(QStringLiteral("AppParams, IOError : %1 %2").arg(path, XMLTools::tooLargeProblem(file.size, MaxBytes)));
        else
            readFrom(file.bytes, path);
    }
    if (onComplete)
        onComplete();
}

bool AppParams::readFrom(const QByteArray &bytes, const QString &path)
{
    QDomDocument document;
    QString problem;
    // The bytes go to the reader as they are, so that a byte-order mark or the declared
    // encoding decides how they read. A file that is not well-formed counts as unreadable,
    // so start-up goes on with the defaults.
    const XMLReading reading = XMLTools::parseWithin(bytes, XMLBounds{MaxBytes, MaxDepth}, document, &problem);
    if (reading == XMLReading::NotWellFormed) {
        Console::line(QStringLiteral("AppParams, IOError : %1 %2; the defaults are used.")
                          .arg(path, bytes.isEmpty() ? QStringLiteral("is empty") : QStringLiteral("is not well-formed XML")));
        return false;
    }
    if (reading != XMLReading::Read) {
        Console::line(QStringLiteral("AppParams, IOError : %1 %2").arg(path, problem));
        return false;
    }
    Console::line(QStringLiteral("XML Loaded"));
    Console::line(XMLTools::toXMLString(document));
    takeValues(document);
    return true;
}

void AppParams::takeValues(const QDomDocument &document)
{
    const QDomElement root = document.documentElement();

    // An absent colour reads as 0 (black); a text that is no number keeps white.
    const QVariant color = XMLTools::convertAttribute(attributeOfChild(root, QStringLiteral("stage"), QStringLiteral("color")));
    if (color.typeId() == QMetaType::Double)
        _stageColor = toUint32(color.toDouble());

    _help = XMLTools::isTrue(XMLTools::convertAttribute(attributeOfChild(root, QStringLiteral("help"), QStringLiteral("value"))));
    _showStats = XMLTools::isTrue(
        XMLTools::convertAttribute(attributeOfChild(root, QStringLiteral("showStats"), QStringLiteral("value"))));

    _videoPlayerSettings = components::videoPlayer::VideoPlayerSetting::dictionaryOSFromXMLList(
        XMLTools::childElements(root, QStringLiteral("videoPlayer")));
    _hasVideoPlayerSettings = true;
}

} // namespace Utilities
