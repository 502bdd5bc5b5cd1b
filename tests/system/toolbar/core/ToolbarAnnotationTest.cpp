/*
 * Checks the annotation window: making, turning, adding and removing pages, and closing. The
 * window is reached through the facade and driven by taps on its own buttons. Each action should
 * keep three things in step: the counter text, the overlay shown in the window and the active
 * overlay of the toolbar page. Hiding or closing the window hands the active role back to the
 * screen's own overlay, while the annotation pages remain.
 */
#include "toolbar/core/ToolbarAnnotation.h"

#include "ToolbarWindowsFixture.h"

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/overlay/Overlay.h"

namespace {

using toolbar::core::ToolbarAnnotation;
using toolbar::core::ToolbarPage;

class ToolbarAnnotationTest : public toolbar_windows_test::ToolbarTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the toolbar is started, because the helpers below
        // reach the window and the page through the facade.
        ToolbarTest::SetUp();
        startToolbar();
    }
    ToolbarAnnotation *window() { return facade().annotationWindow(); }
    ToolbarPage *page() { return facade().toolbarPage(); }
    QString counter() { return window()->counter()->text(); }
    void press(const QString &button) { tapOn(window()->button(button)); }
    // Opens the window on `count` pages and shows the one at `shown` (from 0).
    void openOn(int count, int shown)
    {
        facade().showAnnotationWindow();
        // Starts at 1 because the first show already makes a page: for a count of 3 the button is
        // pressed twice. This holds just while the screen has no annotation pages yet.
        for (int made = 1; made < count; ++made)
            press(ToolbarAnnotation::BUTTON_ADD);
        window()->selectAnnotation(shown);
    }
    toolbar::overlay::Overlay *shownOverlay()
    {
        // Gives null unless the container holds exactly one child, so a match also proves that the
        // previous page was taken out.
        return window()->annotationOverlayContainer()->numChildren() == 1
                   ? qobject_cast<toolbar::overlay::Overlay *>(window()->annotationOverlayContainer()->childAt(0))
                   : nullptr;
    }
};

TEST_F(ToolbarAnnotationTest, TheFirstShowMakesAPageAndTheToolsActOnIt)
{
    ASSERT_TRUE(page()->annotationOverlays().isEmpty());
    facade().showAnnotationWindow();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->name(), QStringLiteral("Toolbar Annotation"));
    EXPECT_EQ(page()->annotationOverlays().size(), 1);
    EXPECT_EQ(counter(), QStringLiteral("1 / 1"));
    EXPECT_EQ(page()->activeOverlay(), page()->annotationOverlays().first());
    EXPECT_EQ(shownOverlay(), page()->activeOverlay());
    EXPECT_EQ(window()->pos(), QPointF(51.2, 30.72));

    window()->hide();
    EXPECT_EQ(page()->activeOverlay(), page()->toolbarOverlay()) << "back on the screen overlay";
    facade().showAnnotationWindow();
    EXPECT_EQ(page()->annotationOverlays().size(), 1) << "the screen keeps its page";
}

TEST_F(ToolbarAnnotationTest, AddAppendsAtTheEndAndShowsIt)
{
    openOn(3, 0);
    ASSERT_EQ(counter(), QStringLiteral("1 / 3"));
    // Pressed while page 1 of 3 is shown, so "4 / 4" tells appending at the end from inserting
    // after the current page, which would give "2 / 4".
    press(ToolbarAnnotation::BUTTON_ADD);
    EXPECT_EQ(counter(), QStringLiteral("4 / 4"));
    EXPECT_EQ(shownOverlay(), page()->annotationOverlays().at(3));
}

TEST_F(ToolbarAnnotationTest, PreviousAndNextStopAtTheEnds)
{
    openOn(3, 1);
    EXPECT_EQ(counter(), QStringLiteral("2 / 3"));
    press(ToolbarAnnotation::BUTTON_PREVIOUS);
    // The first press reaches page 1 and this one goes past it, which must leave the counter
    // alone.
    press(ToolbarAnnotation::BUTTON_PREVIOUS);
    EXPECT_EQ(counter(), QStringLiteral("1 / 3"));
    EXPECT_EQ(shownOverlay(), page()->annotationOverlays().at(0));
    window()->selectAnnotation(2);
    press(ToolbarAnnotation::BUTTON_NEXT);
    EXPECT_EQ(counter(), QStringLiteral("3 / 3"));
    window()->selectAnnotation(7);
    EXPECT_EQ(counter(), QStringLiteral("3 / 3")) << "an index out of range changes nothing";
}

struct Removal
{
    int count;
    int shown;
    QString counterAfter;
    int shownAfter;  // index into the pages before the removal
};

class ToolbarAnnotationRemove : public ToolbarAnnotationTest, public ::testing::WithParamInterface<Removal>
{
};

TEST_P(ToolbarAnnotationRemove, TakesOutTheShownPageAndShowsItsNeighbour)
{
    const Removal &removal = GetParam();
    openOn(removal.count, removal.shown);
    // A copy of the list, so that shownAfter still refers to the old positions once a page is
    // gone.
    const QList<toolbar::overlay::Overlay *> before = page()->annotationOverlays();
    press(ToolbarAnnotation::BUTTON_REMOVE);
    EXPECT_EQ(counter(), removal.counterAfter);
    EXPECT_EQ(shownOverlay(), before.at(removal.shownAfter));
    EXPECT_EQ(page()->activeOverlay(), before.at(removal.shownAfter));
}

// Removing the middle of three shows the page that followed it, old index 2, now "2 / 2". Removing
// the last shows the one before it. A single page is not taken away: the same overlay stays at "1
// / 1".
INSTANTIATE_TEST_SUITE_P(Pages, ToolbarAnnotationRemove,
                         ::testing::Values(Removal{3, 1, QStringLiteral("2 / 2"), 2},
                                           Removal{3, 2, QStringLiteral("2 / 2"), 1},
                                           Removal{3, 0, QStringLiteral("1 / 2"), 1},
                                           Removal{1, 0, QStringLiteral("1 / 1"), 0}));

TEST_F(ToolbarAnnotationTest, TheExitButtonClosesTheWindowThroughTheFacade)
{
    facade().showAnnotationWindow();
    // Counts header clicks to show that a tap on the exit button is not reported as one too.
    int headerClicks = 0;
    window()->addEventListener(toolbar::core::ToolbarWindow::HEADER_CLICKED, &headerClicks,
                               [&headerClicks](platform::display::Event &) { ++headerClicks; });
    tapOn(window()->exitButton());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(facade().annotationsVisible);
    EXPECT_FALSE(facade().blockingLayer()->isVisible());
    EXPECT_EQ(page()->activeOverlay(), page()->toolbarOverlay());
    EXPECT_EQ(headerClicks, 0);
}

} // namespace
