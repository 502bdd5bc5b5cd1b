#pragma once

#include "platform/display/Stage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace platform::runtime {
class FakeRuntime;
}
namespace platform::audio {
class FakeAudioBackend;
}

namespace harness {

// Returns every static and singleton of the program to its start value (each class registers its
// reset with platform::runtime::StaticResets) and puts a fresh fake runtime in place.
void resetGlobalState();

// A fresh application state for each test: the offscreen platform, the frame clock in manual
// mode, a fake runtime and a fake sound backend, the console captured, and a new stage.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    platform::display::Stage &stage() { return *_stage; }
    platform::runtime::FakeRuntime &runtime();
    platform::audio::FakeAudioBackend &audio();

    // Moves the frame clock on and lets queued events run.
    void advance(double ms);
    // Runs pending events (posted calls, loaded assets) without moving the clock.
    static void pumpEvents();
    // Pumps events until the condition holds or real time runs out; returns the condition.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

    // Touches in stage coordinates.
    void tap(double x, double y, int tapCount = 1);
    void touchBegin(double x, double y, int tapCount = 1);
    void touchMove(double x, double y);
    void touchEnd(double x, double y);
    void hover(double x, double y);

    static QStringList consoleLines();
    static bool consoleContains(const QString &fragment);
    static void clearConsole();

private:
    std::unique_ptr<platform::display::Stage> _stage;
};

} // namespace harness
