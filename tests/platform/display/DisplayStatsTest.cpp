/*
 * Puts a statistics box on a stage beside one quad, advances the shared frame clock by hand, then
 * checks the text the box shows and that a touch passes through it to the quad.
 */
#include "platform/anim/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::display;

TEST(DisplayStats, ShowsFrameRateAndObjectCountAndTakesNoTouches)
{
    platform::anim::FrameClock::instance().reset();
    Stage stage(1024, 768);
    stage.addChild(new Quad(10, 10));
    auto *stats = new StatsDisplay();
    stage.addChild(stats);
    // Steps of 20 ms make 1000 / 20 = 50 frames a second, the rate expected below.
    platform::anim::FrameClock::instance().setFrameStepMs(20);
    platform::anim::FrameClock::instance().advance(500);

    QString shown;
    for (DisplayObject *child : stats->children())
        if (auto *text = dynamic_cast<TextField *>(child))
            shown = text->text();
    // stage, quad, stats box, its background and its text
    EXPECT_EQ(shown, QStringLiteral("FPS: 50\nOBJ: 5"));
    // Child 0 is the quad, which was added first.
    EXPECT_EQ(stage.hitTest({5, 5}), stage.childAt(0));
    platform::anim::FrameClock::instance().reset();
}

} // namespace
