#include "FuzzApplication.h"

#include "platform/console/Console.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>

namespace fuzz {

using platform::console::Console;

void startApplication(ApplicationKind kind)
{
    // Qt keeps a reference to the argument count: both live as long as the run.
    static int argumentCount = 1;
    static char programName[] = "fuzz";
    static char *arguments[] = {programName, nullptr};
    // Never destroyed: the fuzzer ends the run with exit(), and by the time static destructors
    // run, Qt's own globals that the application's destructor needs are gone.
    static const QCoreApplication *const application = [&]() -> QCoreApplication * {
        if (kind == ApplicationKind::Core)
            return new QCoreApplication(argumentCount, arguments);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argumentCount, arguments);
    }();
    Q_UNUSED(application);
    Console::startCapture(false);
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

void turnEventLoopUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done())
            QThread::yieldCurrentThread();
    }
}

qsizetype endInput()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qsizetype characters = 0;
    for (const QString &line : Console::captured())
        characters += line.size();
    Console::clearCaptured();
    return characters;
}

void keep(qsizetype value)
{
    static volatile qsizetype sink = 0;
    sink = sink + value;
}

} // namespace fuzz
