#include "DisplayTestSupport.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <vector>

using namespace platform::display;
using display_test::DisplayTest;

namespace {

class DisplayTouchRest : public DisplayTest
{
};

// After a touch ends, the pointer rests where it ended: the object there is the one told when
// the pointer moves on, as if the pointer had hovered it.
TEST_F(DisplayTouchRest, WhatLiesWhereATouchEndedHearsWhenThePointerMovesOn)
{
    auto *button = new Quad(100, 100, Qt::red, stage.get());
    std::vector<bool> overButton;
    button->addEventListener(EventType::Touch, &overButton, [&overButton, button](Event &event) {
        overButton.push_back(static_cast<TouchEvent &>(event).interactsWith(button)
                             && static_cast<TouchEvent &>(event).touch().phase == TouchPhase::Hover);
    });
    TouchDispatcher &touches = stage->touches();

    touches.tap({50, 50});
    touches.hover({500, 500});
    ASSERT_EQ(overButton.size(), 3u) << "began, ended, then the pointer leaving";
    EXPECT_FALSE(overButton.back());
    EXPECT_EQ(touches.hoverTarget(), nullptr);

    touches.began({50, 50});
    touches.moved({400, 400});
    touches.ended({400, 400});
    overButton.clear();
    touches.hover({450, 450});
    EXPECT_TRUE(overButton.empty()) << "a touch that ended elsewhere leaves the pointer elsewhere";
}

} // namespace
