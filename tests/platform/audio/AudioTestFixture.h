#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/console/Console.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace platform::audio::testing {

inline QString audioFixture(const QString &fileName)
{
    return QStringLiteral(EBOOK_FIXTURES_DIR "/audio/") + fileName;
}

// Runs the event loop until `done` holds or `timeoutMs` of real time have passed.
inline bool pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh clock, a fresh fake backend and captured console lines for every test.
class AudioTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        anim::FrameClock::instance().reset();
        Audio::reset();
        console::Console::startCapture();
    }
    void TearDown() override
    {
        Audio::reset();
        runDeferredDeletes();
        console::Console::reset();
        anim::FrameClock::instance().reset();
    }

    static anim::FrameClock &clock() { return anim::FrameClock::instance(); }
};

} // namespace platform::audio::testing
