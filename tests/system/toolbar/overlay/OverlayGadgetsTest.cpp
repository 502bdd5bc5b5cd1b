/*
 * Checks how the gadget layer turns drags and taps into boxes, selects and styles them, zooms and
 * pans the host's layers, and covers the page around a show box. A gesture's meaning depends on
 * the selected tool, and finishing one often switches that tool, so tests select it again before
 * the next gesture. New gadgets are looked up in the overlay's history, while the layer holds the
 * current selection that style calls work on. Zooming runs as a tween, so its results are read
 * only after the clock has been advanced.
 */
#include "OverlayFixture.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/VectorShape.h"

#include <QPainter>
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/gadgets/HideGadget.h"
#include "toolbar/gadgets/ShowGadget.h"
#include "toolbar/gadgets/TextGadget.h"
#include "toolbar/gadgets/TimerGadget.h"
#include "toolbar/gadgets/UrlGadget.h"

namespace {

using toolbar::gadgets::ABaseGadget;
using toolbar::overlay::Overlay;
using toolbar::overlay::OverlayGadgets;

class OverlayGadgetsTest : public OverlayFixture
{
protected:
    // The index is a place in the history and must exist; an entry that is not a gadget, such as a
    // pencil stroke, gives null.
    static ABaseGadget *gadget(int index)
    {
        return qobject_cast<ABaseGadget *>(overlay()->objects.at(index).data());
    }
    // Looks up one of the layers that the fixture named and put on the host, which are what a zoom
    // scales and moves.
    static platform::display::DisplayObject *hostChild(const char *name)
    {
        return toolbar::core::ToolbarMain::instance().main()->childByName(QString::fromLatin1(name));
    }
    // Drags a zoom rectangle and lets its tween end.
    void zoomOn(QPointF from, QPointF to)
    {
        selectTool(QStringLiteral("Zoom"));
        dragOnLayer(from, to);
        // Scale and position pass through values in between until the tween is over, so exact
        // comparisons have to wait for it.
        advance(600);
    }
};

TEST_F(OverlayGadgetsTest, ADraggedRectangleMakesAGadgetOnlyFromTheToolsMinimum)
{
    struct Row
    {
        const char *tool;
        QPointF from;
        QPointF to;
        const char *type; // none: nothing made
        const char *toolAfter;
    };
    // The rows sit on both sides of each limit: a Text drag 79 wide makes nothing and one of 80 by
    // 80 does, while Hide refuses a width of 32 and accepts 33. The last row has no width at all.
    const Row table[] = {
        {"Text", {100, 100}, {179, 300}, nullptr, "Text"},
        {"Text", {100, 100}, {180, 180}, "ObjectText", "TextEdit"},
        {"Hide", {100, 100}, {133, 120}, "ObjectHide", "GenericEdit"},
        {"Hide", {100, 100}, {132, 120}, nullptr, "Hide"},
        {"Marker2", {100, 100}, {124, 120}, "ObjectMarker", "GenericEdit"},
        {"Show", {100, 100}, {150, 150}, "ObjectShow", "GenericEdit"},
        {"Text", {100, 100}, {100, 300}, nullptr, "Text"},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(testing::Message() << row.tool << " to " << row.to.x() << "," << row.to.y());
        // Boxes from earlier rows stay in the history, so counts are compared with this value,
        // which is also the index of the box about to be made.
        const int before = overlay()->allObjectsAvailable;
        selectTool(QString::fromLatin1(row.tool));
        dragOnLayer(row.from, row.to);
        // The rubber band goes when the touch ends, whether or not a gadget came of it.
        EXPECT_EQ(layer()->rubberBand(), nullptr);
        EXPECT_EQ(tool(), QString::fromLatin1(row.toolAfter));
        // A drag that is too small leaves the history and the selected tool as they were.
        if (!row.type) {
            EXPECT_EQ(overlay()->allObjectsAvailable, before);
            continue;
        }
        ASSERT_EQ(overlay()->allObjectsAvailable, before + 1);
        EXPECT_EQ(overlay()->objectTypes.last(), QString::fromLatin1(row.type));
        ABaseGadget *made = gadget(before);
        // The box keeps the dragged corners exactly: from (100, 100) to (180, 180) it is 80 by 80.
        EXPECT_EQ(made->rect(), QRectF(row.from, row.to));
        EXPECT_EQ(made->parentSprite(), layer());
        EXPECT_EQ(layer()->selectedGadget(), made);
        EXPECT_TRUE(made->gadgetSelected);
    }
    // The first text box keeps its size when later ones are made.
    EXPECT_EQ(gadget(0)->rect().size(), QSizeF(80, 80));
}

TEST_F(OverlayGadgetsTest, TheRubberBandTurnsBlueAtTheMinimum)
{
    selectTool(QStringLiteral("Text"));
    touchBegin(100, 100 + kLayerTop);
    touchMove(179, 300 + kLayerTop);
    ASSERT_NE(layer()->rubberBand(), nullptr);
    // Painting the band alone onto a transparent picture keeps other layers out of the colour
    // test. The sampled point (100, 200) lies on its left edge, halfway down.
    const QImage small = [] {
        QImage picture(400, 400, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        layer()->rubberBand()->paintShape(painter);
        return picture;
    }();
    EXPECT_GT(qRed(small.pixel(100, 200)), qBlue(small.pixel(100, 200)));
    // One more point makes the width 80, the smallest that yields a text box, so the colour
    // changes during the same drag.
    touchMove(180, 300 + kLayerTop);
    QImage large(400, 400, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        // The block ends the painter before the picture's pixels are read.
        QPainter painter(&large);
        layer()->rubberBand()->paintShape(painter);
    }
    EXPECT_GT(qBlue(large.pixel(100, 200)), qRed(large.pixel(100, 200)));
    touchEnd(180, 300 + kLayerTop);
}

TEST_F(OverlayGadgetsTest, AReversedDragGivesTheSameRectangle)
{
    selectTool(QStringLiteral("Hide"));
    // The drag runs up and to the left, so the end point becomes the top left corner and the size
    // stays positive: 100 by 60.
    dragOnLayer({300, 260}, {200, 200});
    ASSERT_EQ(overlay()->allObjectsAvailable, 1);
    EXPECT_EQ(gadget(0)->rect(), QRectF(200, 200, 100, 60));
}

TEST_F(OverlayGadgetsTest, ALinkToolTapCentresALinkBoxOnTheTap)
{
    selectTool(QStringLiteral("Url"));
    tapOnLayer({500, 300});
    ASSERT_EQ(overlay()->objectTypes.value(0), Overlay::OBJECT_URL);
    // The box is 400 by 30, so its corner lies 200 left of the tap and 15 above it: 500 - 200 =
    // 300 and 300 - 15 = 285.
    EXPECT_EQ(gadget(0)->rect(), QRectF(300, 285, 400, 30));
    EXPECT_EQ(tool(), QStringLiteral("GenericEdit"));
}

TEST_F(OverlayGadgetsTest, SelectionSwitchesToTheGadgetsEditingToolAndStylesReachOnlyTextBoxes)
{
    selectTool(QStringLiteral("Text"));
    dragOnLayer({100, 100}, {300, 300});
    auto *text = qobject_cast<toolbar::gadgets::TextGadget *>(gadget(0));
    ASSERT_NE(text, nullptr);
    // The text box was selected when it was made, so the style reaches it without another tap.
    layer()->setFontBackgroundColour(QStringLiteral("fontBackgroundColour1"), true);
    EXPECT_EQ(text->backgroundColor, QStringLiteral("fontBackgroundColour1"));
    selectTool(QStringLiteral("Hide"));
    dragOnLayer({400, 100}, {500, 200});
    EXPECT_FALSE(text->gadgetSelected);
    EXPECT_EQ(tool(), QStringLiteral("GenericEdit"));
    // The hide cover is now the selected gadget. The style call must neither change it nor fall
    // back to the text box, which keeps its first colour.
    layer()->setFontBackgroundColour(QStringLiteral("fontBackgroundColour2"), true);
    EXPECT_EQ(text->backgroundColor, QStringLiteral("fontBackgroundColour1"));
    // A tap on empty drawing area with an editing tool deselects.
    tapOnLayer({700, 400});
    EXPECT_EQ(layer()->selectedGadget(), nullptr);
}

TEST_F(OverlayGadgetsTest, AFloatingGadgetTouchedLastIsSelectedByTheNextTapOnThePage)
{
    toolbar::core::ToolbarMain::instance().showTimer(true);
    toolbar::gadgets::TimerGadget *timer = toolbar::core::ToolbarMain::instance().timerGadget();
    // Deselecting the timer first makes sure that the selection seen at the end comes from the tap
    // on the page.
    timer->selectGadget(false);
    selectTool(QStringLiteral("GenericEdit"));
    // The timer stands outside the layer: the tap on it alone selects nothing.
    tap(850, 150);
    EXPECT_FALSE(timer->gadgetSelected);
    // This spot is empty page. The tap selects the timer because that was the gadget touched last,
    // even though it does not lie on this layer.
    tapOnLayer({300, 300});
    EXPECT_TRUE(timer->gadgetSelected);
    EXPECT_EQ(layer()->selectedGadget(), timer);
}

TEST_F(OverlayGadgetsTest, ColourIdsAndValuesLookEachOtherUp)
{
    // The second argument is the family of ids to search, and the answer is that prefix with a
    // number.
    EXPECT_EQ(OverlayGadgets::value2id(0x000000, QStringLiteral("fontBackgroundColour")),
              QStringLiteral("fontBackgroundColour0"));
    EXPECT_EQ(OverlayGadgets::value2id(0x292929, QStringLiteral("fontColour")), QStringLiteral("fontColour12"));
    // A value without an id in the family gives an empty optional, not the nearest colour.
    EXPECT_EQ(OverlayGadgets::value2id(0x123456, QStringLiteral("fontColour")), std::nullopt);
    EXPECT_EQ(OverlayGadgets::value2id(0x3AACE2, QStringLiteral("fontColour")), std::nullopt);
    EXPECT_EQ(OverlayGadgets::colorID2Value(QStringLiteral("fontColour8"), QStringLiteral("fontColour")), 0xF9ED41u);
    // This lookup answers 0, which is also the value of fontBackgroundColour0, so a result of 0
    // does not by itself tell black from an id without a colour.
    EXPECT_EQ(OverlayGadgets::colorID2Value(QStringLiteral("fontColour3"), QStringLiteral("fontColour")), 0u);
}

TEST_F(OverlayGadgetsTest, ZoomMapsTheSelectionIntoTheHostAndZoomOutRestoresEachChild)
{
    platform::display::DisplayObject *screens = hostChild("mainContainer");
    platform::display::DisplayObject *topLayer = hostChild("OnTopSprite");
    // Moving this layer off the origin shows that zooming out restores each child's own place; a
    // plain reset to (0, 0) would fail below.
    topLayer->setXY(800, 100);
    // 256 wide: factor 4. The layer lies 70 below the host's top, so the selection's top is at 120.
    zoomOn({100, 50}, {356, 150});
    EXPECT_TRUE(layer()->zoomedIn());
    EXPECT_EQ(tool(), QStringLiteral("ZoomEdit"));
    EXPECT_DOUBLE_EQ(screens->scaleX(), 4);
    EXPECT_DOUBLE_EQ(screens->scaleY(), 4);
    // The selection's corner comes to the origin at the new scale: -100 * 4 = -400 across and -(50
    // + 70) * 4 = -480 down.
    EXPECT_DOUBLE_EQ(screens->x(), -400);
    EXPECT_DOUBLE_EQ(screens->y(), -480);
    // The tool bar stays where it is.
    EXPECT_DOUBLE_EQ(toolbar::core::ToolbarMain::instance().toolbar()->scaleX(), 1);

    // Zooming out is a tween as well, so the clock has to run again before the places are
    // compared.
    layer()->onZoom(false);
    advance(600);
    EXPECT_FALSE(layer()->zoomedIn());
    EXPECT_EQ(tool(), QStringLiteral("GenericEdit"));
    EXPECT_DOUBLE_EQ(screens->scaleX(), 1);
    EXPECT_EQ(QPointF(topLayer->x(), topLayer->y()), QPointF(800, 100));
    EXPECT_EQ(QPointF(screens->x(), screens->y()), QPointF(0, 0));
}

TEST_F(OverlayGadgetsTest, OnlyTheSelectionsWidthSetsTheZoomFactor)
{
    zoomOn({0, 0}, {80, 500});
    // The host is 1024 wide, so a selection 80 wide gives 1024 / 80 = 12.8. Its height of 500
    // would allow only about 1.5 if it counted.
    EXPECT_DOUBLE_EQ(hostChild("mainContainer")->scaleX(), 12.8);
}

TEST_F(OverlayGadgetsTest, AZoomOnAnAnnotationPageUsesWhereThatPageLiesOnTheHost)
{
    toolbar::core::ToolbarPage *page = toolbar::core::ToolbarMain::instance().toolbarPage();
    // From here on overlay() returns the annotation overlay, and selectTool routes touches on that
    // one.
    page->selectAnnotationOverlay(page->createAnnotationOverlay());
    Overlay *annotation = overlay();
    // Where the annotation window would hold it.
    _host->addChild(annotation);
    annotation->setXY(50, 30);
    selectTool(QStringLiteral("Zoom"));
    // Raw touches are used because dragOnLayer adds 70 for the screen overlay's place, while this
    // page lies at (50, 30).
    touchBegin(50 + 10, 30 + 20);
    touchMove(50 + 266, 30 + 120);
    touchEnd(50 + 266, 30 + 120);
    advance(600);
    platform::display::DisplayObject *screens = hostChild("mainContainer");
    EXPECT_DOUBLE_EQ(screens->scaleX(), 4);
    // The selection's left edge on the host is 50 + 10 = 60 and its top 30 + 20 = 50; its width of
    // 256 again gives factor 4.
    EXPECT_DOUBLE_EQ(screens->x(), -60 * 4);
    EXPECT_DOUBLE_EQ(screens->y(), -50 * 4);
    annotation->removeFromParent();
}

TEST_F(OverlayGadgetsTest, PanningStopsAtTheEdgesOfTheSavedPlace)
{
    platform::display::DisplayObject *screens = hostChild("mainContainer");
    // The content gives the container a width of 1024. It has to be there before the zoom, which
    // saves the place that panning is held to.
    auto *content = new platform::display::Quad(1024, 768);
    static_cast<platform::display::Sprite *>(screens)->addChild(content);
    zoomOn({0, 0}, {256, 100}); // factor 4: x 0, y -280
    ASSERT_EQ(tool(), QStringLiteral("ZoomEdit"));
    // To the right: never past the saved x of 0.
    dragOnLayer({300, 300}, {500, 300});
    EXPECT_DOUBLE_EQ(screens->x(), 0);
    // To the left: until the right edge reaches the saved width.
    dragOnLayer({500, 300}, {0, 300});
    // Seven drags of 500 points ask for 3500, more than the 3072 between x 0 and the limit of 1024
    // - 4096; six would ask for only 3000.
    dragOnLayer({500, 300}, {0, 300});
    dragOnLayer({500, 300}, {0, 300});
    dragOnLayer({500, 300}, {0, 300});
    dragOnLayer({500, 300}, {0, 300});
    dragOnLayer({500, 300}, {0, 300});
    dragOnLayer({500, 300}, {0, 300});
    EXPECT_DOUBLE_EQ(screens->x(), 1024 - 4 * 1024);
}

TEST_F(OverlayGadgetsTest, TheSpotlightCoversAllButTheShowBoxAndGoesWithItsWindow)
{
    selectTool(QStringLiteral("Show"));
    dragOnLayer({200, 200}, {300, 260});
    auto *show = qobject_cast<toolbar::gadgets::ShowGadget *>(gadget(0));
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(layer()->showToolActivated);
    EXPECT_EQ(layer()->showGadget(), show);
    const QImage cover = layer()->renderTextureContainer()->composed();
    // (100, 100) lies outside the show box and is covered; (250, 230) is the middle of the box,
    // where the cover has its hole.
    EXPECT_EQ(cover.pixelColor(100, 100), QColor::fromRgb(0x6E6E6E));
    EXPECT_EQ(cover.pixelColor(250, 230).alpha(), 0);
    // The cover lies just below the show box.
    EXPECT_EQ(layer()->childIndex(layer()->renderTextureContainer()), layer()->childIndex(show) - 1);

    // Dragging the box moves the hole.
    selectTool(QStringLiteral("GenericEdit"));
    touchBegin(250, 230 + kLayerTop);
    // The box moves 100 to the right and now spans x 300 to 400. The point at 380 becomes clear,
    // and 250, the old middle, is covered again.
    touchMove(350, 230 + kLayerTop);
    touchEnd(350, 230 + kLayerTop);
    const QImage moved = layer()->renderTextureContainer()->composed();
    EXPECT_EQ(moved.pixelColor(380, 230).alpha(), 0);
    EXPECT_EQ(moved.pixelColor(250, 230), QColor::fromRgb(0x6E6E6E));

    // The event is sent straight to the box's window, which reports a click on its header in this
    // way.
    platform::display::Event clicked(toolbar::core::ToolbarWindow::HEADER_CLICKED);
    show->window()->dispatchEvent(clicked);
    EXPECT_FALSE(layer()->showToolActivated);
    EXPECT_FALSE(show->isVisible());
    EXPECT_EQ(layer()->renderTextureContainer()->composed().pixelColor(100, 100).alpha(), 0);
    // The cover is emptied and put back at the bottom of the layer, so it no longer lies above
    // other gadgets.
    EXPECT_EQ(layer()->childIndex(layer()->renderTextureContainer()), 0);
}

} // namespace
