/*
 * Writes lines to standard output as UTF-8 and, while capturing, keeps them in a list that can be
 * searched. All calls share one state with no lock, so they must not run at the same time on
 * several threads.
 */
#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"

#include <cstdio>

namespace platform::console {

namespace {
struct CaptureState
{
    bool capturing = false;
    bool print = true;
    QStringList lines;
};

// Created on first use, so a line can be written even while other static objects are being built.
CaptureState &state()
{
    static CaptureState instance;
    return instance;
}
} // namespace

void Console::line(const QString &text)
{
    CaptureState &s = state();
    if (s.capturing)
        s.lines.append(text);
    if (!s.capturing || s.print) {
        const QByteArray utf8 = text.toUtf8();
        std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
        std::fputc('\n', stdout);
        // Flushed after each line, so output sent to a pipe or file does not wait in the buffer.
        std::fflush(stdout);
    }
}

void Console::startCapture(bool alsoPrint)
{
    state().capturing = true;
    state().print = alsoPrint;
    state().lines.clear();
}

// The captured lines stay readable until the next capture, a clear or a reset.
void Console::stopCapture()
{
    state().capturing = false;
    state().print = true;
}

QStringList Console::captured()
{
    return state().lines;
}

void Console::clearCaptured()
{
    state().lines.clear();
}

bool Console::capturedContains(const QString &fragment)
{
    for (const QString &l : state().lines)
        if (l.contains(fragment))
            return true;
    return false;
}

void Console::reset()
{
    state() = CaptureState{};
}

const runtime::StaticReset registeredReset(QStringLiteral("Console"), &Console::reset, runtime::StaticResets::Layer::Platform);

} // namespace platform::console
