/*
 * Drives the toolbar through button presses and checks the effect in four places: the bar itself,
 * the facade's window flags, the recorded overlay calls and routing in _log, and the console and
 * audio records. A table of cases covers what plain tool buttons do. The single tests cover the
 * presses whose result depends on state, such as a zoomed-in page, a lit spotlight or an open
 * dialog. Tests set the sounds and the platform code before start(), and flags such as zoomedIn
 * just before the press that reads them. Time moves on only through advance(), so a check on an
 * animated value belongs to an exact point on its timeline.
 */
#include "toolbar/core/Toolbar.h"

#include "system/toolbar/core/ToolbarBarFixture.h"
#include "toolbar/core/ToolbarGlow.h"
#include "toolbar/core/ToolbarPage.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/runtime/FakeRuntime.h"

namespace {

using platform::display::DisplayObject;
using toolbar::core::ActiveOverlay;
using toolbar::core::Toolbar;
using toolbar::core::ToolbarGlow;
using toolbar::core::ToolbarMain;
using toolbar::core::TouchRouting;

class ToolbarSelectionTest : public toolbar_bar_fixture::ToolbarBarTest
{
protected:
    static ToolbarMain &facade() { return ToolbarMain::instance(); }
    // get_if yields null when the filter is empty or of another kind, so a missing glow gives
    // false instead of an exception. The colour is built from an RGB number, where Qt ignores the
    // alpha bits and makes the colour opaque.
    bool mouseGlowsGreen() const
    {
        const auto *glow = std::get_if<platform::display::GlowFilter>(&element(QStringLiteral("Mouse"))->filter());
        return glow && glow->color == QColor(0x009900);
    }
};

// What a tool's button does: the tool, its cursor, which layers take touches, which bar is up.
struct ToolCase
{
    // The same string finds the button to press, is the value expected from selectedTool() and
    // ends the expected console line, so it must match the button's id exactly, case included.
    const char *button;
    // Not derived from the button: Marker3 and Marker2 share the cursor "marker2".
    const char *cursor;
    // The last member is optional. An empty one means that the tool gives no value for it, which
    // compares unequal to both true and false.
    TouchRouting routing;
    bool drawBar;
};

class ToolbarToolTest : public ToolbarSelectionTest, public ::testing::WithParamInterface<ToolCase>
{
};

// The 600 ms give the option bar time to reach its final place before y is read. A raised bar
// stands at minus its own height, a lowered one at 0, so the tools without a draw bar are also
// checked for not having moved it.
TEST_P(ToolbarToolTest, ItsButtonSelectsTheToolWithItsCursorTouchesAndBar)
{
    const ToolCase &tool = GetParam();
    const QString id = QString::fromLatin1(tool.button);
    start();
    press(id);
    advance(600);
    EXPECT_EQ(bar()->selectedTool(), id);
    EXPECT_EQ(bar()->mouseCursor(), QLatin1String(tool.cursor));
    EXPECT_EQ(_log->routing, tool.routing);
    EXPECT_EQ(bar()->drawbarRaised(), tool.drawBar);
    EXPECT_FALSE(bar()->fontbarRaised());
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), tool.drawBar ? -toolbar_bar_fixture::DrawnAssets::OptionBarHeight : 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("Selected Tool : ") + id));
}

// Written as a typed constant so that the cases below read as "left alone" and are not mistaken
// for false.
constexpr std::optional<bool> kUnchanged = std::nullopt;
// Two groups show in the routing: the first four tools turn on the first member and leave the
// third alone, the others turn on the second and third. Marker2 crosses the groups, since it
// routes like Text but still raises the draw bar. A new tool needs its own row here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolbarToolTest,
    ::testing::Values(ToolCase{"Pencil", "pencil", {true, false, kUnchanged}, true},
                      ToolCase{"Marker", "marker", {true, false, kUnchanged}, true},
                      ToolCase{"Marker3", "marker2", {true, false, kUnchanged}, true},
                      ToolCase{"Eraser", "eraser", {true, false, kUnchanged}, true},
                      ToolCase{"Marker2", "marker2", {false, true, true}, true},
                      ToolCase{"Text", "text", {false, true, true}, false},
                      ToolCase{"Url", "url", {false, true, true}, false},
                      ToolCase{"Zoom", "zoom", {false, true, true}, false},
                      ToolCase{"Hide", "hide", {false, true, true}, false},
                      ToolCase{"Show", "show", {false, true, true}, false}));

// The provider is given a cue for Mouse as well, so silence after start() comes from the selection
// itself and not from a sound that could not be found.
TEST_F(ToolbarSelectionTest, TheFacadeStartsOnMouseAndTappingTheSelectedToolDoesNothing)
{
    _assets->sounds = {QStringLiteral("audio_Mouse"), QStringLiteral("audio_Pencil")};
    start();
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));
    EXPECT_TRUE(audio().playedNames().isEmpty()) << "the first selection is silent";

    press(QStringLiteral("Mouse"));
    EXPECT_TRUE(_log->calls.isEmpty()) << "no second deselection";
    EXPECT_TRUE(consoleLines().isEmpty());
    EXPECT_TRUE(audio().playedNames().isEmpty());

    // Leaving Mouse and coming back proves that the silence above belonged to the repeated tap.
    // The played list was empty until now, so a size of 1 is Pencil's cue alone.
    press(QStringLiteral("Pencil"));
    EXPECT_EQ(audio().playedNames().size(), 1) << "a tool's cue plays when the provider has it";
    press(QStringLiteral("Mouse"));
    // Mouse sets the third member to false, where Pencil left it alone. The call list has not been
    // cleared since start(), so its one entry also shows that choosing Pencil logged no call.
    EXPECT_EQ(_log->routing, (TouchRouting{false, true, false}));
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("deselectGadget")}));
    EXPECT_EQ(bar()->mouseCursor(), QStringLiteral("auto"));
}

// The selection is marked in one of two ways. With an active picture the button swaps to it and
// grows to 1.2; without one it keeps scale 1.0 and gets a glow filter. Each change of tool must
// also undo the mark of the tool before it, whichever kind it was.
TEST_F(ToolbarSelectionTest, TheSelectedButtonShowsItsActivePictureLargerOrElseItsGlow)
{
    start();
    platform::display::Button *mouse = button(QStringLiteral("Mouse"));
    EXPECT_DOUBLE_EQ(mouse->scale(), 1.2);
    EXPECT_TRUE(showsActive(mouse));

    press(QStringLiteral("Pencil"));
    platform::display::Button *pencil = button(QStringLiteral("Pencil"));
    EXPECT_DOUBLE_EQ(pencil->scale(), 1.2);
    EXPECT_TRUE(showsActive(pencil));
    // The old button has to lose both the scale and the picture, or two tools would look selected
    // at once.
    EXPECT_DOUBLE_EQ(mouse->scale(), 1.0);
    EXPECT_FALSE(showsActive(mouse));

    // "Marker3" has no picture "button_marker3_active": it glows in its record's colour.
    press(QStringLiteral("Marker3"));
    DisplayObject *marker3 = element(QStringLiteral("Marker3"));
    EXPECT_DOUBLE_EQ(marker3->scale(), 1.0);
    // This must stop the test when it fails, because std::get on the next line throws if the
    // filter holds something other than a glow.
    ASSERT_TRUE(ToolbarGlow::has(*marker3));
    EXPECT_EQ(std::get<platform::display::GlowFilter>(marker3->filter()).color, QColor(0xFFAA00));
    EXPECT_DOUBLE_EQ(pencil->scale(), 1.0);

    press(QStringLiteral("Eraser"));
    EXPECT_FALSE(ToolbarGlow::has(*marker3));
}

// With the page zoomed in, Zoom does not become the selected tool as it does in the table of
// cases. It calls zoomOut and leaves the bar on GenericEdit, with Mouse glowing green to draw the
// eye there.
TEST_F(ToolbarSelectionTest, ZoomWhileZoomedInOnlyZoomsOutAndTheMousePulsesGreen)
{
    start();
    _log->zoomedIn = true;
    press(QStringLiteral("Zoom"));
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("zoomOut")}));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("GenericEdit"));
    EXPECT_TRUE(consoleContains(QStringLiteral("Mouse Notification")));
    ASSERT_TRUE(mouseGlowsGreen());
    // The glow is there at once but with no blur, because the pulse has not begun.
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*element(QStringLiteral("Mouse"))), 0);
    // Six plays from 0 to 2 after 0.5 s, each 0.5 s, 0.5 s apart.
    advance(1000);
    // At 1.0 s the first play, which runs from 0.5 s to 1.0 s, has just reached its end value of
    // 2.
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*element(QStringLiteral("Mouse"))), 2);
    advance(510);
    // At 1.51 s the gap is over and the second play has run for 10 ms, so the blur is back near 0.
    // A pulse that ran backwards on its second play would still be near 2 here.
    EXPECT_LT(ToolbarGlow::blurOf(*element(QStringLiteral("Mouse"))), 0.5);

    // A command meanwhile renews the glow without a new pulse.
    press(QStringLiteral("Undo"));
    EXPECT_TRUE(mouseGlowsGreen());
    // Six plays and five gaps of 0.5 s after the 0.5 s delay last 6 s, so a pulse started by Undo
    // would be over as well. The 0 is therefore a resting value and not a moment within a play.
    advance(10000);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*element(QStringLiteral("Mouse"))), 0);
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("GenericEdit"));
}

// The edit tool is chosen directly through selectTool, before zoomedIn is set, so that the zoomOut
// found below can only come from pressing Mouse.
TEST_F(ToolbarSelectionTest, MouseWhileZoomedInZoomsOutThroughTheEditToolAndTheGlowGoes)
{
    start();
    bar()->selectTool(QStringLiteral("ZoomEdit"));
    EXPECT_EQ(bar()->mouseCursor(), QStringLiteral("zoomPan"));
    EXPECT_TRUE(mouseGlowsGreen());
    _log->zoomedIn = true;
    press(QStringLiteral("Mouse"));
    // Only the first call is fixed: the zoom must be undone before anything else that the change
    // of tool logs.
    EXPECT_EQ(_log->calls.first(), QStringLiteral("zoomOut"));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));
    // Mouse now carries the mark of a selected button, scale 1.2, in place of the green glow.
    // Keeping both would leave the notification on after it was answered.
    EXPECT_FALSE(ToolbarGlow::has(*element(QStringLiteral("Mouse"))));
    EXPECT_DOUBLE_EQ(element(QStringLiteral("Mouse"))->scale(), 1.2);
}

// While the spotlight is on, Show only switches it off and is not selected, unlike in the table of
// cases. ClearScreen switches it off first and then still clears.
TEST_F(ToolbarSelectionTest, WithTheSpotlightOnShowAndClearScreenSwitchItOffAndKeepTheTool)
{
    start();
    press(QStringLiteral("Pencil"));
    _log->calls.clear();
    _log->spotlightOn = true;
    press(QStringLiteral("Show"));
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("spotlightOff")}));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Pencil"));

    _log->calls.clear();
    // Set again so that the second half starts with the spotlight on, whatever the first press did
    // to the flag.
    _log->spotlightOn = true;
    press(QStringLiteral("ClearScreen"));
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("spotlightOff"), QStringLiteral("clearScreen")}));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Pencil"));
}

// Commands differ from tools in that they act once and select nothing: Eraser stays chosen and its
// draw bar stays up. The provider holds a cue for Undo alone, so three presses must give exactly
// one sound.
TEST_F(ToolbarSelectionTest, CommandsActOnTheOverlayAndKeepTheTool)
{
    _assets->sounds = {QStringLiteral("audio_Undo")};
    start();
    press(QStringLiteral("Eraser"));
    _log->calls.clear();
    // Pressing Eraser may have left sounds and console lines of its own. Without clearing them,
    // the cue count and the check for a missing cursor line would not speak of the commands alone.
    audio().clearRecords();
    clearConsole();
    press(QStringLiteral("Undo"));
    press(QStringLiteral("Redo"));
    press(QStringLiteral("ClearScreen"));
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("clearScreen")}));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Eraser"));
    EXPECT_TRUE(bar()->drawbarRaised());
    EXPECT_EQ(audio().playedNames().size(), 1) << "only the cue the provider holds";
    EXPECT_FALSE(consoleContains(QStringLiteral("Toolbar, cursor:")));
}

// Load and Save share one dialog with two modes, so at most one of the two flags is up. The other
// button switches the mode, and the button of the current mode closes the dialog and takes the
// blocking layer away. Every press of either ends on Mouse.
TEST_F(ToolbarSelectionTest, SaveAndLoadSwitchTheDialogsModeAndReturnToMouse)
{
    start();
    press(QStringLiteral("Pencil"));
    press(QStringLiteral("Load"));
    EXPECT_TRUE(facade().loadWindowVisible);
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));
    EXPECT_TRUE(facade().blockingLayer()->isVisible());

    // Pencil is chosen again with the dialog open, so that the return to Mouse after Save is a
    // real change and not left over from Load.
    press(QStringLiteral("Pencil"));
    press(QStringLiteral("Save"));
    EXPECT_TRUE(facade().saveWindowVisible);
    EXPECT_FALSE(facade().loadWindowVisible);
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));

    // The second Save finds its own mode already showing, so it closes the dialog and does not
    // reopen it.
    press(QStringLiteral("Save"));
    EXPECT_FALSE(facade().saveWindowVisible);
    EXPECT_FALSE(facade().loadWindowVisible);
    EXPECT_FALSE(facade().blockingLayer()->isVisible());
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));
}

TEST_F(ToolbarSelectionTest, WithTheAnnotationWindowOpenTheToolsActOnTheAnnotationPage)
{
    start();
    _log->zoomedIn = true;
    press(QStringLiteral("Annotations"));
    EXPECT_EQ(_log->calls.first(), QStringLiteral("zoomOut")) << "the zoom goes before the window opens";
    EXPECT_TRUE(facade().annotationsVisible);
    EXPECT_TRUE(facade().blockingLayer()->isVisible());

    toolbar::core::ToolbarPage *page = facade().toolbarPage();
    // Stops the test on an empty list, since the next line takes its first entry.
    ASSERT_FALSE(page->annotationOverlays().isEmpty()) << "the window opens on the screen's first annotation page";
    EXPECT_EQ(ActiveOverlay::current(), page->annotationOverlays().first());

    // The bar lies above the blocking layer and stays usable.
    press(QStringLiteral("Pencil"));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Pencil"));
    press(QStringLiteral("Annotations"));
    EXPECT_FALSE(facade().annotationsVisible);
    // ActiveOverlay is what tools and commands act on; this call points it back at the page's own
    // overlay.
    page->selectToolbarOverlay();
    EXPECT_EQ(ActiveOverlay::current(), page->toolbarOverlay());
}

// Hiding moves only the bar. The selected tool and its raised draw bar are kept, so bringing the
// bar back needs no new selection. The 600 ms after each step let the slide finish before
// visibility and position are read.
TEST_F(ToolbarSelectionTest, HidingTheBarKeepsTheToolAndItsOptionBar)
{
    start();
    press(QStringLiteral("Pencil"));
    press(QStringLiteral("HideToolbar"));
    advance(600);
    EXPECT_FALSE(bar()->isVisible());
    // Whatever its name suggests, this call with false brings the bar back: it ends with its lower
    // edge on the bottom of the 768-point stage.
    facade().lowerToolbar(false);
    advance(600);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_DOUBLE_EQ(bar()->y(), 768 - toolbar_bar_fixture::DrawnAssets::BarHeight);
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Pencil"));
    EXPECT_TRUE(bar()->drawbarRaised());
}

TEST_F(ToolbarSelectionTest, GadgetButtonsToggleTheirGadgetWithoutTouchingTheTool)
{
    _assets->sounds = {QStringLiteral("audio_Keyboard")};
    // Stands for a platform that is not a desktop, which is why the Keyboard button below opens
    // nothing.
    runtime().setPlatformCode(QStringLiteral("AND"));
    start();
    // The three share one place in the fixture's file only if told; here each has its own.
    press(QStringLiteral("Timer"));
    EXPECT_TRUE(facade().timerVisible);
    press(QStringLiteral("Score"));
    EXPECT_TRUE(facade().scoreVisible);
    // Score did not close the timer: if it had, this toggle would open the timer again and the
    // check would fail.
    press(QStringLiteral("Timer"));
    EXPECT_FALSE(facade().timerVisible);
    audio().clearRecords();
    press(QStringLiteral("Keyboard"));
    EXPECT_FALSE(facade().keyboardVisible) << "no keyboard off the desktop";
    EXPECT_EQ(audio().playedNames().size(), 1) << "but its cue still plays";
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));
    EXPECT_FALSE(consoleContains(QStringLiteral("Selected Tool")));
}

} // namespace

namespace {

// A command that finds no drawing layers reports its own name on the console instead of acting.
// Choosing a tool does not depend on the layers and still works.
TEST_F(ToolbarSelectionTest, WithoutDrawingLayersACommandSaysItReachedNone)
{
    start();
    bar()->setActiveOverlay(nullptr);  // back to the facade's page
    press(QStringLiteral("Undo"));
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar, the overlay has no drawing layers yet: Undo")));
    press(QStringLiteral("Pencil"));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Pencil"));
}

} // namespace
