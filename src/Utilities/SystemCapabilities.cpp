/*
 * Gathers label and value pairs about the running system and prints them as a framed list. Some
 * values are fixed answers; the others are asked of Qt or the runtime at each call, so nothing is
 * cached here. values() alone decides the labels and their order, and writeToConsole() only adds
 * the frame, so a new entry needs no change there.
 */
#include "Utilities/SystemCapabilities.h"

#include "platform/console/Console.h"
#include "platform/runtime/Runtime.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QScreen>
#include <QSslSocket>
#include <QSysInfo>

namespace Utilities {

namespace {

// Flags are spelt out because the list holds only text.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool hasTouchscreen()
{
    // Asks the devices Qt knows at this moment: one touch screen among them is enough, and an
    // empty list gives false.
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.cbegin(), devices.cend(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

QList<QPair<QString, QString>> SystemCapabilities::values()
{
    const platform::runtime::Runtime &runtime = platform::runtime::Runtime::instance();
    // There may be no primary screen. The density then reads "n/a", while the default QSize gives
    // -1 for both screenResolution values.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    const QString unknown = QStringLiteral("n/a");

    // Ordered pairs rather than a map, so that the labels keep this order when written. The
    // language is the first two letters of the locale name: "en_US" gives "en". The two process
    // flags follow the word size this program was built with, so a 64-bit build answers false to
    // the first and true to the second.
    return {
        {QStringLiteral("avHardwareDisable"), flag(false)},
        {QStringLiteral("hasAccessibility"), flag(true)},
        {QStringLiteral("hasAudio"), flag(true)},
        {QStringLiteral("hasAudioEncoder"), flag(false)},
        {QStringLiteral("hasEmbeddedVideo"), flag(true)},
        {QStringLiteral("hasIME"), flag(true)},
        {QStringLiteral("hasMP3"), flag(true)},
        {QStringLiteral("hasPrinting"), flag(true)},
        {QStringLiteral("hasScreenBroadcast"), flag(false)},
        {QStringLiteral("hasScreenPlayback"), flag(false)},
        {QStringLiteral("hasStreamingAudio"), flag(true)},
        {QStringLiteral("hasStreamingVideo"), flag(true)},
        {QStringLiteral("hasTLS"), flag(QSslSocket::supportsSsl())},
        {QStringLiteral("hasVideoEncoder"), flag(false)},
        {QStringLiteral("isDebugger"), flag(runtime.isDebugBuild())},
        {QStringLiteral("isEmbeddedInAcrobat"), flag(false)},
        {QStringLiteral("language"), QLocale::system().name().left(2)},
        {QStringLiteral("localFileReadDisable"), flag(false)},
        {QStringLiteral("manufacturer"), QSysInfo::productType()},
        {QStringLiteral("maxLevelIDC"), unknown},
        {QStringLiteral("os"), runtime.osDescription()},
        {QStringLiteral("pixelAspectRatio"), QStringLiteral("1")},
        {QStringLiteral("playerType"), QStringLiteral("Desktop")},
        {QStringLiteral("screenColor"), QStringLiteral("color")},
        {QStringLiteral("screenDPI"), screen ? QString::number(qRound(screen->logicalDotsPerInch())) : unknown},
        {QStringLiteral("screenResolutionX"), QString::number(screenSize.width())},
        {QStringLiteral("screenResolutionY"), QString::number(screenSize.height())},
        {QStringLiteral("serverString"), unknown},
        {QStringLiteral("touchscreenType"), hasTouchscreen() ? QStringLiteral("finger") : QStringLiteral("none")},
        {QStringLiteral("cpuArchitecture"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("languages"), QLocale::system().uiLanguages().join(QLatin1Char(','))},
        {QStringLiteral("supports32BitProcesses"), flag(QSysInfo::WordSize == 32)},
        {QStringLiteral("supports64BitProcesses"), flag(QSysInfo::WordSize == 64)},
        {QStringLiteral("version"), runtime.runtimeVersion()},
    };
}

void SystemCapabilities::writeToConsole()
{
    using platform::console::Console;
    const QString rule(73, QLatin1Char('-'));
    Console::line(rule);
    Console::line(QStringLiteral("------------------------- System Capabilities ---------------------------"));
    Console::line(rule);
    for (const auto &[label, value] : values())
        Console::line(label + QStringLiteral(": ") + value);
    Console::line(rule);
    // The empty line sets the block apart from whatever is written next.
    Console::line(QString());
}

} // namespace Utilities
