#include "platform/anim/FrameClock.h"
#include "support/CaseName.h"
#include "platform/console/Console.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::anim::FrameClock;
using platform::controls::ScrollBar;
using platform::controls::ScrollContainer;

namespace {

constexpr double kRowHeight = 50;

// A pane of 300 by 200 at (100, 50) on the stage, laid out top to bottom.
class ControlsScrollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        pane = new ScrollContainer(300, 200);
        pane->setXY(100, 50);
        pane->setLayout(ScrollContainer::Layout::Vertical);
        stage.addChild(pane);
        pane->addEventListener(EventType::Change, this, [this](Event &) { ++changes; });
    }
    void TearDown() override { FrameClock::instance().reset(); }

    // Rows of 290 by 50, coloured by their index.
    void addRows(int count)
    {
        for (int i = 0; i < count; ++i)
            pane->addItem(new Quad(290, kRowHeight, QColor::fromHsv((i * 36) % 360, 255, 255)));
    }
    // A point on the stage `y` points below the pane's top, in the middle of the content.
    static QPointF inPane(double y) { return {100 + 145, 50 + y}; }

    Stage stage{1024, 768};
    ScrollContainer *pane = nullptr;
    int changes = 0;
};

TEST_F(ControlsScrollTest, ScrollValueClampsToZeroAndTheMaximum)
{
    addRows(10);  // 500 high in a view of 200
    ASSERT_EQ(pane->maxScrollValue(), 300);
    const std::pair<double, double> cases[] = {{-40, 0}, {120, 120}, {300, 300}, {1000, 300}, {0, 0}};
    for (const auto &[asked, expected] : cases) {
        pane->setScrollValue(asked);
        EXPECT_EQ(pane->scrollValue(), expected) << "asked " << asked;
        EXPECT_EQ(pane->itemAt(0)->bounds(nullptr).top(), 50 - expected);
    }
    EXPECT_EQ(changes, 3) << "only real moves are reported";

    // Content shorter than the view cannot scroll at all.
    pane->removeAllItems(true);
    addRows(2);
    EXPECT_EQ(pane->maxScrollValue(), 0);
    pane->setScrollValue(50);
    EXPECT_EQ(pane->scrollValue(), 0);
}

class ControlsScrollGapTest : public ControlsScrollTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(ControlsScrollGapTest, VerticalLayoutStacksItemsGapApart)
{
    const double gap = GetParam();
    pane->setGap(gap);
    addRows(6);
    for (int i = 0; i < pane->numItems(); ++i)
        EXPECT_EQ(pane->itemAt(i)->y(), i * (kRowHeight + gap)) << "item " << i;
    EXPECT_EQ(pane->contentHeight(), 6 * kRowHeight + 5 * gap);
    EXPECT_EQ(pane->maxScrollValue(), 6 * kRowHeight + 5 * gap - 200);

    // Inserting and removing moves the others up and down.
    auto *inserted = pane->insertItemAt(new Quad(290, 10), 1);
    EXPECT_EQ(inserted->y(), kRowHeight + gap);
    EXPECT_EQ(pane->itemAt(2)->y(), kRowHeight + 10 + 2 * gap);
    pane->removeItem(inserted, true);
    EXPECT_EQ(pane->itemAt(1)->y(), kRowHeight + gap);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlsScrollGapTest, ::testing::Values(0.0, 20.0), [](const auto &info) {
    return test_support::caseName({"gap", test_support::casePiece(info.param)});
});

TEST_F(ControlsScrollTest, PaddingOffsetsTheContentAndAddsToItsHeight)
{
    pane->setPadding(10, 0, 30, 5);
    addRows(4);
    EXPECT_EQ(pane->itemAt(0)->bounds(pane), QRectF(5, 10, 290, kRowHeight));
    EXPECT_EQ(pane->contentHeight(), 10 + 4 * kRowHeight + 30);
}

TEST_F(ControlsScrollTest, DraggingScrollsTheContentWithTheFinger)
{
    addRows(10);
    stage.touches().drag(inPane(150), inPane(50));
    EXPECT_EQ(pane->scrollValue(), 100);
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(pane->isDragging());

    // Down past the top, and a fresh drag from where it stopped.
    stage.touches().drag(inPane(20), inPane(180));
    EXPECT_EQ(pane->scrollValue(), 0);
    stage.touches().drag(inPane(190), inPane(10));
    stage.touches().drag(inPane(190), inPane(10));
    EXPECT_EQ(pane->scrollValue(), 300);

    pane->setScrollingEnabled(false);
    stage.touches().drag(inPane(20), inPane(180));
    EXPECT_EQ(pane->scrollValue(), 300);
}

TEST_F(ControlsScrollTest, ADragDoesNotTapTheItemItBeganOn)
{
    QImage picture(290, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    auto *button = new Button(Texture::fromImage(picture));
    pane->addItem(button);
    addRows(9);
    int triggered = 0;
    button->addEventListener(EventType::Triggered, this, [&](Event &) { ++triggered; });
    int bubbledPastThePane = 0;
    stage.addEventListener(EventType::Touch, this, [&](Event &) { ++bubbledPastThePane; });

    stage.touches().tap(inPane(25));
    EXPECT_EQ(triggered, 1);

    // A wobble below the threshold is still a tap.
    stage.touches().drag(inPane(25), inPane(25 + ScrollContainer::DragThreshold - 3));
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(pane->scrollValue(), 0);

    bubbledPastThePane = 0;
    stage.touches().drag(inPane(40), inPane(10), 6);
    EXPECT_EQ(triggered, 2);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(pane->scrollValue(), 30);
    // Above the pane the drag looks as it was: its begin, six moves and its end, with neither the
    // item's early end nor the touch begun again on the view.
    EXPECT_EQ(bubbledPastThePane, 1 + 6 + 1);

    // The next touch goes to the item again.
    pane->setScrollValue(0);
    stage.touches().tap(inPane(25));
    EXPECT_EQ(triggered, 3);
}

TEST_F(ControlsScrollTest, ItemsOutsideTheViewAreClippedAndUntouchable)
{
    addRows(10);
    const QRgb firstRow = QColor::fromHsv(0, 255, 255).rgb();
    const QRgb fifthRow = QColor::fromHsv(4 * 36, 255, 255).rgb();
    const QRgb white = QColor(Qt::white).rgb();
    QImage shown = stage.render();
    EXPECT_EQ(shown.pixel(inPane(25).toPoint()), firstRow);
    EXPECT_EQ(shown.pixel(inPane(225).toPoint()), white) << "row 5 lies below the view";
    EXPECT_EQ(shown.pixel(QPoint(400 - 5, 100)), qRgb(0x66, 0x66, 0x66)) << "the bar's thumb";
    EXPECT_EQ(stage.hitTest(inPane(225)), nullptr);

    pane->setScrollValue(200);
    shown = stage.render();
    EXPECT_EQ(shown.pixel(inPane(25).toPoint()), fifthRow);
    EXPECT_EQ(shown.pixel(QPoint(245, 45)), white) << "rows scrolled above the view";
    EXPECT_EQ(stage.hitTest(inPane(25)), pane->itemAt(4));
    EXPECT_EQ(stage.hitTest(QPointF(245, 45)), nullptr);
}

TEST_F(ControlsScrollTest, ScrollValueSetBeforeTheFirstLayoutHolds)
{
    pane->setScrollValue(120);
    EXPECT_EQ(pane->scrollValue(), 120);
    EXPECT_EQ(changes, 0);
    // Rows come one by one; the value waits until the content allows it.
    addRows(10);
    EXPECT_EQ(pane->scrollValue(), 120);
    EXPECT_EQ(pane->itemAt(0)->bounds(pane).top(), -120);

    // Once laid out, a value beyond the end is clamped and stays clamped.
    pane->setScrollValue(900);
    addRows(2);
    EXPECT_EQ(pane->scrollValue(), 300);
}

TEST_F(ControlsScrollTest, ScrollBarFollowsTheValueAndMovesIt)
{
    addRows(10);
    ScrollBar *bar = pane->scrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->x(), 290);
    const double thumbLength = bar->thumb()->height();
    EXPECT_NEAR(thumbLength, 200 * 200 / 500.0, 0.01);

    pane->setScrollValue(300);
    EXPECT_NEAR(bar->thumb()->y(), 200 - thumbLength, 0.01);

    // Dragging the thumb by its whole travel goes from one end to the other.
    const QPointF onThumb(100 + 295, 50 + 200 - thumbLength / 2);
    stage.touches().drag(onThumb, onThumb - QPointF(0, 200 - thumbLength));
    EXPECT_NEAR(pane->scrollValue(), 0, 0.01);
    // A tap on the track below the thumb moves one view down.
    stage.touches().tap(QPointF(100 + 295, 50 + 190));
    EXPECT_EQ(pane->scrollValue(), 200);

    pane->setScrollBarPolicy(ScrollContainer::ScrollBarPolicy::Never);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pane->itemAt(0)->bounds(nullptr).right(), 100 + 290);
}

TEST_F(ControlsScrollTest, ScrollToItemAndTweensMoveOverTime)
{
    addRows(10);
    pane->scrollToItem(pane->itemAt(7));  // 350..400
    EXPECT_EQ(pane->scrollValue(), 200);
    pane->scrollToItem(pane->itemAt(6));  // already in view
    EXPECT_EQ(pane->scrollValue(), 200);
    pane->scrollToItem(pane->itemAt(1), 500);
    FrameClock::instance().advance(250);
    EXPECT_NEAR(pane->scrollValue(), 125, 10);
    FrameClock::instance().advance(300);
    EXPECT_EQ(pane->scrollValue(), 50);

    FrameClock::instance().tween(pane, 400, {{"scrollValue", 300}});
    FrameClock::instance().advance(500);
    EXPECT_EQ(pane->scrollValue(), 300);
}

} // namespace
