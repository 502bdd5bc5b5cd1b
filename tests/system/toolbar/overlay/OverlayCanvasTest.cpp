/*
 * Drives the overlay's drawing canvas with simulated touches and checks the outcome in the history
 * entries, in the canvas's own tracking state and in the pixels of its render layer. A test first
 * selects a tool, which decides both the stroke's style and which layer takes the touch, and then
 * drags or taps. Strokes are read back by their place in the overlay's history, so the order in
 * which a test draws is part of its expectations. The drag and tap helpers shift by the layer's
 * top themselves, while raw touch calls have to add kLayerTop.
 */
#include "OverlayFixture.h"

#include "platform/display/RenderLayer.h"
#include "platform/display/SurfaceNotices.h"
#include "platform/display/VectorShape.h"

namespace {

using platform::display::BlendMode;
using platform::display::VectorShape;
using toolbar::overlay::Overlay;
using toolbar::overlay::OverlayCanvas;

class OverlayCanvasTest : public OverlayFixture
{
protected:
    // The index counts history entries of whatever kind, not just strokes, and must exist. The
    // result is null when the entry is not a vector shape or has been freed.
    static VectorShape *stroke(int index)
    {
        return qobject_cast<VectorShape *>(overlay()->objects.at(index).data());
    }
    static QColor colourAt(QPointF at)
    {
        return overlay()->canvas()->renderLayer()->composed().pixelColor(at.toPoint());
    }
};

TEST_F(OverlayCanvasTest, EachToolGivesItsStrokeTheStyleOfItsStartChoices)
{
    struct Row
    {
        const char *tool;
        double thickness;
        quint32 colour;
        double alpha;
        BlendMode blend;
    };
    // Start choices: pencil drawWeight1/drawColour12, markers drawWeight3/drawColour12, eraser drawWeight3.
    const Row table[] = {
        {"Pencil", 2, 0x292929, 1, BlendMode::Normal},
        {"Marker", 16, 0x292929, 0.7, BlendMode::Normal},
        {"Marker3", 16, 0x292929, 0.7, BlendMode::Normal},
        {"Eraser", 12, 0x000000, 1, BlendMode::Erase},
    };
    // No row clears the overlay, so the strokes pile up and index follows the history: Pencil is
    // entry 0, Eraser entry 3. After the increment below, the current row's entry is index - 1.
    int index = 0;
    for (const Row &row : table) {
        SCOPED_TRACE(row.tool);
        selectTool(QString::fromLatin1(row.tool));
        dragOnLayer({100, 100}, {300, 100});
        VectorShape *shape = stroke(index++);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->name(), QStringLiteral("graphic"));
        ASSERT_TRUE(shape->currentLineStyle().has_value());
        EXPECT_DOUBLE_EQ(shape->currentLineStyle()->thickness, row.thickness);
        // rgb() carries the alpha in its top byte, so the mask is needed for the markers, whose
        // alpha of 0.7 would otherwise spoil the comparison.
        EXPECT_EQ(shape->currentLineStyle()->color.rgb() & 0xFFFFFF, row.colour);
        // The colour keeps its alpha as an integer, so 0.7 need not come back exactly.
        EXPECT_NEAR(shape->currentLineStyle()->color.alphaF(), row.alpha, 0.01);
        EXPECT_EQ(shape->blendMode(), row.blend);
        EXPECT_EQ(overlay()->objectTypes.at(index - 1), Overlay::OBJECT_SHAPE);
    }
}

TEST_F(OverlayCanvasTest, ATapIsOneInvisibleEntryThatOneUndoTakesAway)
{
    selectTool(QStringLiteral("Pencil"));
    tapOnLayer({200, 200});
    ASSERT_EQ(overlay()->allObjectsAvailable, 1);
    // One vertex makes no segment and therefore no ink, yet the tap holds a place in the history
    // that undo has to take back.
    EXPECT_EQ(stroke(0)->vertices().size(), 1u);
    EXPECT_FALSE(inkAt({200, 200}));
    overlay()->command_Undo();
    EXPECT_EQ(overlay()->currentObjectsVisible, 0);
}

TEST_F(OverlayCanvasTest, TheMarkerStaysOnItsStartHeight)
{
    selectTool(QStringLiteral("Marker"));
    dragOnLayer({100, 100}, {300, 250});
    // The drag passes heights of 137.5, 175, 212.5 and 250; each is replaced by the start height,
    // while x still follows the finger to 300.
    for (const QPointF &vertex : stroke(0)->vertices())
        EXPECT_DOUBLE_EQ(vertex.y(), 100);
    EXPECT_TRUE(inkAt({300, 100}));
    EXPECT_FALSE(inkAt({300, 250}));
}

TEST_F(OverlayCanvasTest, TheStraightMarkerDecidesItsAxisBeyondFourPoints)
{
    selectTool(QStringLiteral("Marker3"));
    // Never out of the square of 4 points around the start: nothing drawn.
    touchBegin(100, 100 + kLayerTop);
    // The offsets are (3, 4) and then (-4, -3). Reaching 4 exactly does not yet count as leaving
    // the square.
    touchMove(103, 104 + kLayerTop);
    touchMove(96, 97 + kLayerTop);
    EXPECT_EQ(overlay()->canvas()->axisMove(), OverlayCanvas::MOVE_UNDEFINED);
    touchEnd(96, 97 + kLayerTop);
    EXPECT_EQ(stroke(0)->vertices().size(), 1u);

    // 5 right and 5 down is a tie, which goes to the vertical axis; the deciding move draws nothing.
    touchBegin(200, 100 + kLayerTop);
    touchMove(205, 105 + kLayerTop);
    EXPECT_EQ(overlay()->canvas()->axisMove(), OverlayCanvas::MOVE_VERTICAL);
    EXPECT_EQ(stroke(1)->vertices().size(), 1u);
    // With the vertical axis chosen, x stays at the start's 200 and y follows the finger, so (260,
    // 180) is stored as (200, 180).
    touchMove(260, 180 + kLayerTop);
    touchEnd(260, 180 + kLayerTop);
    ASSERT_EQ(stroke(1)->vertices().size(), 2u);
    EXPECT_EQ(stroke(1)->vertices().back(), QPointF(200, 180));
    // Ending the touch resets the axis, so that the next stroke decides afresh.
    EXPECT_EQ(overlay()->canvas()->axisMove(), OverlayCanvas::MOVE_UNDEFINED);
}

TEST_F(OverlayCanvasTest, AnEraserClearsOnlyWhatCameBeforeItAndUndoBringsItBack)
{
    selectTool(QStringLiteral("Pencil"));
    dragOnLayer({100, 100}, {300, 100});
    selectTool(QStringLiteral("Eraser"));
    dragOnLayer({200, 50}, {200, 150});
    EXPECT_FALSE(inkAt({200, 100}));
    EXPECT_TRUE(inkAt({150, 100}));
    selectTool(QStringLiteral("Pencil"));
    // This line runs through the gap just erased. Its ink at y 120 shows that the eraser acts by
    // its place in the history and not as a lasting mask.
    dragOnLayer({200, 60}, {200, 140});
    EXPECT_TRUE(inkAt({200, 120}));
    // The first undo takes the second pencil line, the next one the eraser, which closes the gap
    // at (200, 100).
    overlay()->command_Undo();
    overlay()->command_Undo();
    EXPECT_TRUE(inkAt({200, 100}));
    EXPECT_FALSE(inkAt({200, 120}));
}

TEST_F(OverlayCanvasTest, AStrokeUnderWayIsLiveAndRepaintsOnlyAroundItsNewSegment)
{
    selectTool(QStringLiteral("Pencil"));
    // These long lines fill entries 0 to 2, so the live stroke is entry 3. Repainting them whole
    // would give a region nearly 1000 wide, which the limits further down would catch.
    for (int i = 0; i < 3; ++i)
        dragOnLayer({20, 20.0 + 10 * i}, {1000, 20.0 + 10 * i});
    touchBegin(500, 300 + kLayerTop);
    touchMove(510, 305 + kLayerTop);
    touchMove(520, 312 + kLayerTop);
    const platform::display::RenderLayer *render = overlay()->canvas()->renderLayer();
    EXPECT_EQ(render->liveShape(), stroke(3));
    const QRectF region = render->lastRepaintRegion();
    EXPECT_TRUE(region.contains(QPointF(520, 312)));
    // The newest segment spans 10 by 7 points; 40 leaves room for the line's thickness and a
    // margin.
    EXPECT_LT(region.width(), 40);
    EXPECT_LT(region.height(), 40);
    // The picture itself gains the stroke only when the touch ends; the screen shows it before.
    EXPECT_EQ(qAlpha(render->picture().pixel(515, 308)), 0);
    EXPECT_TRUE(inkAt({515, 308}));
    touchEnd(520, 312 + kLayerTop);
    EXPECT_EQ(render->liveShape(), nullptr);
    EXPECT_GT(qAlpha(render->picture().pixel(515, 308)), 0);
}

TEST_F(OverlayCanvasTest, HiddenAndUndoneStrokesAreNotDrawn)
{
    selectTool(QStringLiteral("Pencil"));
    dragOnLayer({100, 100}, {300, 100});
    dragOnLayer({100, 200}, {300, 200});
    overlay()->command_Undo();
    EXPECT_TRUE(inkAt({200, 100}));
    EXPECT_FALSE(inkAt({200, 200}));
    overlay()->command_ClearScreen();
    EXPECT_FALSE(inkAt({200, 100}));
    EXPECT_EQ(colourAt({200, 100}).alpha(), 0);
}

// The picture is gone with the surface; the strokes come back one redraw, 100 ms after the notice.
TEST_F(OverlayCanvasTest, AfterARestoredSurfaceTheStrokesComeBackAHundredMillisecondsLater)
{
    selectTool(QStringLiteral("Pencil"));
    dragOnLayer({100, 100}, {300, 100});
    // Redrawing with no shapes empties the picture but leaves the history alone, just as losing
    // the surface would.
    overlay()->canvas()->renderLayer()->redraw({});
    ASSERT_FALSE(inkAt({200, 100}));

    platform::display::SurfaceNotices::instance().announceContextRestored();
    advance(99);
    EXPECT_FALSE(inkAt({200, 100}));
    advance(1);
    EXPECT_TRUE(inkAt({200, 100}));

    // A page replaced before the redraw is due leaves nothing behind that would draw.
    platform::display::SurfaceNotices::instance().announceContextRestored();
    // The guarded pointer lets the test ask about the old canvas after its page is destroyed: it
    // may be freed already or merely disposed, and both are accepted.
    QPointer<OverlayCanvas> canvas = overlay()->canvas();
    toolbar::core::ToolbarMain::instance().destroyCurrentToolbarPage();
    toolbar::core::ToolbarMain::instance().createNewToolbarPage();
    advance(200);
    EXPECT_TRUE(canvas.isNull() || canvas->isDisposed());
}

} // namespace
