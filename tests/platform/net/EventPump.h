#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace nettest {

// Runs the event loop until `done` holds. The wall-clock limit only keeps a broken test from
// hanging; no test depends on how long anything takes.
inline bool pumpUntil(const std::function<bool()> &done, int wallLimitMs = 10000)
{
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > wallLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

} // namespace nettest
