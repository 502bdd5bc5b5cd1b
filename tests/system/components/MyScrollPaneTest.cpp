/*
 * Runs a MyScrollPane on the harness's stage and checks its defaults, its vertical layout, its
 * scroll value and how it is taken down. Most tests get their pane from columnPane(), whose fixed
 * sizes decide the scroll range. Each change of the scroll value is expected as one "value = ..."
 * line, so the captured console serves as a record of the changes. The unload tests hold
 * QPointers, which turn null when the object is deleted, and pump events before reading them.
 */
#include "harness/AppTest.h"
#include "support/CaseName.h"

#include "components/MyScrollPane.h"

#include "platform/console/Console.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchDispatcher.h"

#include <QPointer>

namespace {

using components::MyScrollPane;
using platform::display::Quad;

class MyScrollPaneTest : public harness::AppTest
{
protected:
    // A column of `count` rows of 100 by 50 in a vertical pane of 200 by 120 at the stage's origin.
    MyScrollPane *columnPane(int count, double gap = 20)
    {
        // Three rows with the default gap are 190 high, 70 more than the view. Six rows without a
        // gap are 300 high, so such a pane scrolls from 0 to 180.
        auto *pane = new MyScrollPane(0, 0, 200, 120, true, gap);
        stage().addChild(pane);
        for (int i = 0; i < count; ++i)
            pane->addToContainer(new Quad(100, 50, Qt::blue));
        return pane;
    }
};

TEST_F(MyScrollPaneTest, DefaultsGiveTheFlatBarBesideThePanelsView)
{
    MyScrollPane pane;
    EXPECT_EQ(pane.name(), QStringLiteral("components.MyScrollPane"));
    EXPECT_EQ(pane.pos(), QPointF(12, 6));
    EXPECT_EQ(pane.viewWidth(), 1000);
    EXPECT_EQ(pane.viewHeight(), 570);
    EXPECT_EQ(pane.layout(), MyScrollPane::Layout::None);
    EXPECT_EQ(pane.scrollBarPolicy(), MyScrollPane::ScrollBarPolicy::Always);

    const auto *bar = pane.scrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->x(), 990) << "beside the content, not over it";
    const auto *thumb = qobject_cast<const Quad *>(bar->thumb());
    const auto *track = qobject_cast<const Quad *>(bar->track());
    ASSERT_TRUE(thumb && track);
    EXPECT_EQ(thumb->width(), 10);
    EXPECT_EQ(thumb->color(), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(track->width(), 10);
    // rgb() leaves the alpha out, so the colour is compared apart from it. The alpha gets a
    // tolerance below because QColor stores it rounded.
    EXPECT_EQ(track->color().rgb(), QColor(0x99, 0x99, 0x99).rgb());
    EXPECT_NEAR(track->color().alphaF(), 0.2, 0.01);

    EXPECT_FALSE(pane.isScrollable()) << "reads false until written";
    EXPECT_TRUE(pane.scrollingEnabled()) << "though a new pane scrolls";
}

class MyScrollPaneGapTest : public MyScrollPaneTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(MyScrollPaneGapTest, VerticalLayoutStacksChildrenGapApart)
{
    const double gap = GetParam();
    MyScrollPane *pane = columnPane(3, gap);
    // With a gap of 20 the rows stand at 0, 70 and 140 and the content is 190 high: gaps lie
    // between rows, with none after the last.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(pane->itemAt(i)->y(), i * (50 + gap)) << "row " << i;
    EXPECT_DOUBLE_EQ(pane->contentHeight(), 150 + 2 * gap);
}

INSTANTIATE_TEST_SUITE_P(Gaps, MyScrollPaneGapTest, ::testing::Values(0.0, 20.0), [](const auto &info) {
    return test_support::caseName({"gap", test_support::casePiece(info.param)});
});

TEST_F(MyScrollPaneTest, ScrollValueBeforeLayoutReadsZeroAndAWriteIsKept)
{
    auto *pane = new MyScrollPane(0, 0, 200, 120, true, 0);
    stage().addChild(pane);
    EXPECT_EQ(pane->scrollValue(), 0);
    // An empty pane has no range that could hold 100, yet the value must be neither lost nor
    // written to the console at this point. The six rows added below give a range of 0 to 180,
    // into which it fits.
    pane->setScrollValue(100);
    EXPECT_TRUE(consoleLines().isEmpty());

    for (int i = 0; i < 6; ++i)
        pane->addToContainer(new Quad(100, 50, Qt::blue));
    EXPECT_EQ(pane->scrollValue(), 100);
    EXPECT_TRUE(consoleContains("value = 100"));
}

TEST_F(MyScrollPaneTest, EveryScrollChangeIsWrittenOnce)
{
    MyScrollPane *pane = columnPane(6, 0);
    pane->setScrollValue(42.5);
    // Setting the value it already has is no change, so it adds no second line.
    pane->setScrollValue(42.5);
    pane->setScrollValue(1000);  // clamped to the end
    // A change sent by content bubbles up without being the pane's own.
    pane->itemAt(0)->dispatchEventWith(platform::display::EventType::Change, true);
    EXPECT_EQ(consoleLines(), QStringList({"value = 42.5", "value = 180"}));
}

TEST_F(MyScrollPaneTest, IsScrollableSwitchesDragging)
{
    MyScrollPane *pane = columnPane(6, 0);
    pane->setScrollable(false);
    // The finger moves up by 60. The same drag scrolls the content by 60 further down, once
    // scrolling is switched on.
    stage().touches().drag({50, 100}, {50, 40});
    EXPECT_EQ(pane->scrollValue(), 0);

    pane->setScrollable(true);
    EXPECT_TRUE(pane->isScrollable());
    stage().touches().drag({50, 100}, {50, 40});
    EXPECT_EQ(pane->scrollValue(), 60);
}

TEST_F(MyScrollPaneTest, UnloadFreesItsContent)
{
    MyScrollPane *pane = columnPane(3);
    QPointer<MyScrollPane> guard(pane);
    QPointer<platform::display::DisplayObject> row(pane->itemAt(1));
    pane->setScrollValue(30);
    // Scrolling to 30 wrote a line of its own. It is dropped here so that the check at the end
    // sees just what unload writes.
    platform::console::Console::clearCaptured();

    pane->unload();
    // The second call uses the same pointer before events are pumped, so the pane must still
    // exist: its deletion has to wait for the event loop.
    pane->unload();
    EXPECT_EQ(stage().numChildren(), 0);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(row.isNull());
    EXPECT_TRUE(consoleLines().isEmpty()) << "taking the content out is no scroll";
}

TEST_F(MyScrollPaneTest, UnloadWithoutDisposingLeavesChildrenAliveAndUnparented)
{
    MyScrollPane *pane = columnPane(3);
    QPointer<MyScrollPane> guard(pane);
    QList<QPointer<platform::display::DisplayObject>> rows;
    // The rows are noted before unload, since the pane that lists them is gone once events have
    // been pumped.
    for (auto *row : pane->items())
        rows.append(row);

    pane->unload(false);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    for (const auto &row : rows) {
        // An ASSERT, because the next lines dereference the row.
        ASSERT_FALSE(row.isNull());
        EXPECT_EQ(row->parentItem(), nullptr);
        EXPECT_FALSE(row->isDisposed());
        stage().addChild(row);  // the owner may reuse it
    }
    EXPECT_EQ(stage().numChildren(), 3);
}

} // namespace
