/*
 * Checks a button that minimises the window and brings it back to full screen when it is restored.
 * The button follows window state changes from the moment it is placed on a stage with a window,
 * so the tests place it first and then tap it or simulate a state change on the fake runtime. That
 * runtime logs the changes, which lets the tests compare whole sequences of states. The remaining
 * tests cover what the button passes on to its inner picture: scale, listeners and the hand
 * cursor.
 */
#include "controls/MinimizeButton.h"

#include "components/ExitToolTip.h"
#include "platform/display/Event.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/WindowState.h"
#include "system/Application/ApplicationFixture.h"

#include <QImage>

#include <gtest/gtest.h>

using controls::MinimizeButton;
using platform::runtime::WindowState;

namespace {

platform::display::Texture square(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::darkGray);
    return platform::display::Texture::fromImage(picture);
}

class MinimizeButtonTest : public ApplicationFixture
{
protected:
    // A 40-point picture at (900, 10), placed on the stage.
    MinimizeButton &placeButton()
    {
        auto *button = new MinimizeButton(square(40), square(30));
        button->setXY(900, 10);
        stage().addChild(button);
        return *button;
    }

    // Reduces the change log to the state after each change, in order. The cast is needed because
    // the fixture's runtime() accessor is not const; nothing is modified through it.
    QList<WindowState> statesAfterEachChange() const
    {
        QList<WindowState> states;
        for (const auto &change : const_cast<MinimizeButtonTest *>(this)->runtime().windowStateChanges())
            states.append(change.after);
        return states;
    }
};

TEST_F(MinimizeButtonTest, TapMinimisesTheWindow)
{
    placeButton();

    // The centre of the 40-point picture placed at (900, 10).
    tap(920, 30);

    EXPECT_TRUE(consoleContains("minimize clicked"));
    EXPECT_EQ(runtime().windowState(), WindowState::Minimized);
}

TEST_F(MinimizeButtonTest, RestoringFromTheTaskBarReturnsToFullScreen)
{
    placeButton();
    runtime().enterFullScreen();
    tap(920, 30);

    // Stands in for the user's click on the task bar. The button must answer this change with one
    // of its own, so the log ends with Normal followed by FullScreen.
    runtime().simulateWindowState(WindowState::Normal);

    EXPECT_EQ(runtime().windowState(), WindowState::FullScreen);
    EXPECT_EQ(statesAfterEachChange(), QList<WindowState>({WindowState::FullScreen, WindowState::Minimized,
                                                            WindowState::Normal, WindowState::FullScreen}));
    const QStringList lines = consoleLines();
    EXPECT_TRUE(lines.contains("Native Window : before state = minimized"));
    EXPECT_TRUE(lines.contains("Native Window : after state = normal"));
}

TEST_F(MinimizeButtonTest, MaximisingAlsoReturnsToFullScreenButOtherChangesDoNot)
{
    placeButton();

    runtime().simulateWindowState(WindowState::Maximized);
    EXPECT_EQ(runtime().windowState(), WindowState::FullScreen);

    // Normal leads back to full screen only when the window was minimised before. Here it was in
    // full screen, so the change stands.
    runtime().simulateWindowState(WindowState::Normal);
    EXPECT_EQ(runtime().windowState(), WindowState::Normal);
}

TEST_F(MinimizeButtonTest, WithoutAWindowItWaitsForTheNextPlacement)
{
    // The button looks for a window when it is placed. Finding none, it listens to nothing, and a
    // window that appears later does not change that.
    runtime().setHasWindow(false);
    MinimizeButton &button = placeButton();
    runtime().setHasWindow(true);
    runtime().simulateWindowState(WindowState::Minimized);
    runtime().simulateWindowState(WindowState::Normal);
    EXPECT_EQ(runtime().windowState(), WindowState::Normal);

    // Taking the button off and adding it again repeats the placement, now with a window to listen
    // to.
    button.removeFromParent();
    stage().addChild(&button);
    runtime().simulateWindowState(WindowState::Minimized);
    runtime().simulateWindowState(WindowState::Normal);
    EXPECT_EQ(runtime().windowState(), WindowState::FullScreen);

    // Placed again: it does not listen twice.
    button.removeFromParent();
    stage().addChild(&button);
    runtime().simulateWindowState(WindowState::Maximized);
    // Each listener would log the change once, so a count of 1 proves that the earlier listener
    // was not doubled.
    EXPECT_EQ(consoleLines().count("Native Window : after state = maximized"), 1);
}

TEST_F(MinimizeButtonTest, ScaleGoesToThePictureAndTheTooltipStaysCentredOnIt)
{
    MinimizeButton &button = placeButton();
    ASSERT_TRUE(button.toolTip());
    // The tooltip lies below the picture in the child order, so the picture is drawn over it.
    EXPECT_EQ(button.childIndex(button.toolTip()), 0);
    EXPECT_EQ(button.childIndex(button.button()), 1);

    button.setScale(0.9);

    EXPECT_DOUBLE_EQ(button.button()->scale(), 0.9);
    // The container keeps its own scale at 1; otherwise the picture would be scaled twice and the
    // tooltip along with it.
    EXPECT_DOUBLE_EQ(button.scaleX(), 1.0);
    // Half of the scaled picture's height: 40 * 0.9 / 2 = 18.
    EXPECT_DOUBLE_EQ(button.toolTip()->y(), 18);
    EXPECT_DOUBLE_EQ(button.scale(), 0.9);
}

TEST_F(MinimizeButtonTest, ListenersAndHandCursorBelongToThePicture)
{
    MinimizeButton &button = placeButton();
    int triggered = 0;
    // Only the address matters: it identifies the listener, so the same address must be used to
    // remove it.
    const int key = 0;

    button.addEventListener(platform::display::EventType::Triggered, &key,
                            [&triggered](platform::display::Event &) { ++triggered; });
    EXPECT_TRUE(button.button()->hasEventListener(platform::display::EventType::Triggered));
    // Dispatched on the picture itself, which shows that the listener added through the button was
    // registered there.
    button.button()->dispatchEventWith(platform::display::EventType::Triggered);
    EXPECT_EQ(triggered, 1);
    button.removeEventListener(platform::display::EventType::Triggered, &key);
    EXPECT_FALSE(button.button()->hasEventListener(platform::display::EventType::Triggered));

    EXPECT_TRUE(button.button()->useHandCursor());
    button.setUseHandCursor(false);
    EXPECT_FALSE(button.button()->useHandCursor());
}

} // namespace
