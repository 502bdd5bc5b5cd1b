/*
 * Covers the widget that shows a stage: where it places and scales the stage, how mouse events on
 * it become touches, and which cursor it displays. The fixture records the stage's touches in
 * seen, and the tests send mouse events to the viewport and read that record. Positions are
 * written in stage coordinates and converted by widgetPoint, which holds only for the rectangle
 * set in SetUp. The view and the stage may go in either order, and the last test tries both.
 */
#include "DisplayTestSupport.h"

#include "platform/display/NativeCursors.h"
#include "platform/display/Quad.h"
#include "platform/display/StageView.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <vector>

using namespace platform::display;
using display_test::DisplayTest;
using display_test::closeTo;

namespace {

// One touch as a listener saw it.
struct Seen
{
    TouchPhase phase;
    QPointF position;
    int tapCount;
    DisplayObject *target;
    // Compares all four fields, which lets whole sequences of touches be compared as vectors.
    bool operator==(const Seen &) const = default;
};

class DisplayStageView : public DisplayTest
{
protected:
    // A 1000 by 600 widget showing the stage at 800 by 600 (scale 0.78125) from x 100.
    void SetUp() override
    {
        DisplayTest::SetUp();
        // A 200 by 200 quad placed so that its centre is the centre of the stage, 512, 384.
        target = new Quad(200, 200, Qt::red, stage.get());
        target->setXY(412, 284);
        stage->addEventListener(EventType::Touch, &seen, [this](Event &event) {
            const Touch &touch = static_cast<TouchEvent &>(event).touch();
            seen.push_back({touch.phase, touch.globalPosition, touch.tapCount, touch.target.data()});
        });
        view = std::make_unique<StageView>(*stage);
        view->resize(1000, 600);
        view->show();
        // Lets the pending show and resize events reach the widget before the rectangle is set.
        QCoreApplication::processEvents();
        // The scale is 800 / 1024, the same as 600 / 768, so the stage fills the rectangle exactly
        // and leaves 100 on either side of the widget.
        view->setViewportRectangle(QRect(100, 0, 800, 600));
    }
    void TearDown() override
    {
        // The view works on the stage, so it goes before the base class tears down.
        view.reset();
        DisplayTest::TearDown();
    }
    // button is the one that changed and held the state after the event, so a left release passes
    // no held button and a plain move passes no button at all.
    void send(QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    void press(const QPointF &at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void release(const QPointF &at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // The widget point that shows a stage point.
    static QPointF widgetPoint(const QPointF &stagePoint) { return stagePoint * 0.78125 + QPointF(100, 0); }

    Quad *target = nullptr;
    std::unique_ptr<StageView> view;
    std::vector<Seen> seen;
};

TEST_F(DisplayStageView, StageFillsTheViewportRectangleAndTheRestIsBlack)
{
    EXPECT_DOUBLE_EQ(view->stageScale(), 0.78125);
    EXPECT_EQ(view->stageRectangleInView(), QRectF(100, 0, 800, 600));
    EXPECT_EQ(view->mapFromScene(QPointF(0, 0)), QPoint(100, 0));
    EXPECT_EQ(view->mapFromScene(QPointF(1024, 768)), QPoint(900, 600));
    // The way back: (500 - 100) / 0.78125 = 512 and 300 / 0.78125 = 384.
    EXPECT_EQ(view->toStage({500, 300}), QPointF(512, 384));

    stage->setColor(Qt::white);
    // Half of this quad lies left of the stage. In the widget it would span about x 22 to 178, so
    // it reaches into the black bar unless it is cut off at x 100.
    auto *overhang = new Quad(200, 100, Qt::blue, stage.get());
    overhang->setXY(-100, 0);
    const QImage shown = view->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1000, 600));
    EXPECT_TRUE(closeTo(shown.pixelColor(50, 300), Qt::black));
    EXPECT_TRUE(closeTo(shown.pixelColor(950, 300), Qt::black));
    // This is 256, 640 on the stage, clear of both quads, so it shows the background.
    EXPECT_TRUE(closeTo(shown.pixelColor(300, 500), Qt::white));
    EXPECT_TRUE(closeTo(shown.pixelColor(500, 300), Qt::red));
    // Both points lie within the overhanging quad, on either side of the stage's left edge: the
    // first must stay black, the second is blue.
    EXPECT_TRUE(closeTo(shown.pixelColor(90, 40), Qt::black));
    EXPECT_TRUE(closeTo(shown.pixelColor(110, 40), Qt::blue));
}

TEST_F(DisplayStageView, WithoutARectangleTheStageFitsTheWidgetCentred)
{
    StageView plain(*stage);
    plain.resize(1200, 768);
    plain.show();
    QCoreApplication::processEvents();
    // At full height the scale is 1, and the spare width is split evenly: (1200 - 1024) / 2 = 88.
    EXPECT_EQ(plain.stageRectangleInView(), QRectF(88, 0, 1024, 768));
    EXPECT_EQ(plain.mapFromScene(QPointF(0, 0)), QPoint(88, 0));
}

TEST_F(DisplayStageView, MouseEventsBecomeTheSameTouchesAsInjectedOnes)
{
    press(widgetPoint({450, 300}));
    // The press is on the quad and this move ends outside it, so the comparison also covers a
    // touch dragged off its target.
    send(QEvent::MouseMove, widgetPoint({800, 700}), Qt::NoButton, Qt::LeftButton);
    release(widgetPoint({800, 700}));
    const std::vector<Seen> fromMouse = seen;

    seen.clear();
    // The tap count is part of the comparison, so the clock moves on a second to keep the injected
    // press apart from the one just made.
    platform::anim::FrameClock::instance().advance(1000);
    stage->touches().began({450, 300}, 0);
    stage->touches().moved({800, 700});
    stage->touches().ended({800, 700});
    ASSERT_EQ(fromMouse.size(), 3u);
    EXPECT_EQ(fromMouse, seen);
    EXPECT_EQ(fromMouse.front().target, target);
    EXPECT_EQ(fromMouse.front().phase, TouchPhase::Began);
    EXPECT_EQ(fromMouse.back().phase, TouchPhase::Ended);
}

TEST_F(DisplayStageView, DoubleClickIsASecondTapAndOtherButtonsAreIgnored)
{
    const QPointF at = widgetPoint({500, 400});
    press(at);
    release(at);
    // Qt sends a double click in place of the second press, so the view has to treat it as a press
    // for the second tap to begin.
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(at);
    ASSERT_EQ(seen.size(), 4u);
    // The four records are began, ended, began, ended, so index 2 is the start of the second tap.
    EXPECT_EQ(seen[0].tapCount, 1);
    EXPECT_EQ(seen[2].tapCount, 2);
    EXPECT_EQ(seen[2].phase, TouchPhase::Began);

    seen.clear();
    send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(seen.empty());
}

TEST_F(DisplayStageView, HoverMovesTheHandCursorOverObjectsThatWantIt)
{
    target->setUseHandCursor(true);
    // No button is held, so the move is reported as a hover and not as a drag.
    send(QEvent::MouseMove, widgetPoint({500, 400}), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Hover);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
    send(QEvent::MouseMove, widgetPoint({50, 50}), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(stage->touches().hoverTarget(), nullptr);
}

TEST_F(DisplayStageView, ARegisteredAutoCursorShowsAwayFromHandsUntilItIsRemoved)
{
    // The registry is a single shared object, so what is registered here would carry over into
    // later tests without the reset at the end.
    NativeCursors &cursors = NativeCursors::instance();
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    cursors.registerCursor(NativeCursors::AUTO, {picture, QPoint(2, 31)});

    // The mouse has not moved since the registration, so the view must have picked up the new
    // cursor by itself.
    const QCursor shown = view->viewport()->cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), QPoint(2, 31));
    EXPECT_EQ(shown.pixmap().size(), QSize(32, 32));

    target->setUseHandCursor(true);
    send(QEvent::MouseMove, widgetPoint({500, 400}), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor) << "buttons keep their hand";
    send(QEvent::MouseMove, widgetPoint({50, 50}), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BitmapCursor);

    // Removal also takes effect at once, and the view falls back to the arrow.
    cursors.unregisterCursor(NativeCursors::AUTO);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    cursors.reset();
}

TEST_F(DisplayStageView, ViewOutlivedByItsStageOrOutlivingItStaysSafe)
{
    view.reset();
    target->setUseHandCursor(true);
    stage->touches().hover({500, 400});  // the handler of the gone view must not run

    // The opposite order: the stage goes first, and the view must notice, report a null stage and
    // still accept a rectangle.
    StageView orphan(*stage);
    stage.reset();
    orphan.setViewportRectangle(QRect(0, 0, 10, 10));
    EXPECT_EQ(orphan.stage(), nullptr);
}

} // namespace
