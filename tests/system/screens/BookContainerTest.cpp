/*
 * Follows the book menu through its life: loading its folder, building and fading in buttons,
 * taking hovers and taps, opening flash cards or a section, and unloading. The tests enter at
 * different stages: openBook returns without waiting, builtBook waits for the first button, and
 * readyBook also runs the clock past the fade. Time is stepped by hand, so a check can sit one
 * millisecond before a limit. Results are read from the console, the home container's fields and
 * the book's own pointers.
 */
#include "screens/BookContainer.h"

#include "BookContainerFixture.h"
#include "Utilities/TapGuard.h"
#include "components/FlashCards/FlashCardsWindow.h"
#include "controls/TopBar.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "screens/SectionContainer.h"

namespace {

using screens::BookContainer;
using BookContainerTest = screens::testing::BookContainerFixture;

// Page-area points that must agree with the positions in book 1's table, or the taps miss; the
// first is also checked below as the place of unit button 0.
const QPointF kUnitOne(302, 100);
const QPointF kUnitTwo(525, 100);
const QPointF kFlashCards(429, 515);
// After the nine unit buttons (150 ms apart) the six work buttons follow.
constexpr double kLastTickMs = 15 * BookContainer::FadeStepMs;

TEST_F(BookContainerTest, BuildsBookOneAndTellsTheTopBarItsUnits)
{
    // Hidden beforehand, so that finding it visible later proves that the book showed it.
    _home->setVisible(false);
    BookContainer *book = openBook(1, bookOneTable());
    // Nothing has been waited for yet: the state and the top bar's texts must be set by opening
    // the book, not by the loaded pictures. The index counts from 0, so entry 2 is unit 3.
    EXPECT_EQ(_home->state, screens::ScreenState::BookMenu);
    EXPECT_EQ(controls::TopBar::bookUnitTitles.value(2), QStringLiteral("3"));
    EXPECT_EQ(controls::TopBar::bookUnitDetails.value(2), QStringLiteral("COLOURS"));
    ASSERT_TRUE(book->bgShape);
    EXPECT_FALSE(book->bgShape->isVisible());

    ASSERT_TRUE(waitUntil([book] { return book->unitButton(0) != nullptr; }));
    EXPECT_TRUE(_home->isVisible()) << "a book opened from the intro shows the home container";
    ASSERT_NE(book->background(), nullptr);
    platform::display::Image *first = book->unitButton(0);
    EXPECT_EQ(first->name(), QStringLiteral("book_section_23"));
    EXPECT_EQ(first->x(), 302);
    EXPECT_EQ(first->y(), 100);
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    // The child order has to be background, button, cover.
    EXPECT_LT(book->childIndex(book->background()), book->childIndex(first));
    EXPECT_LT(book->childIndex(first), book->childIndex(book->bgShape));
    EXPECT_EQ(book->workButton(0), nullptr) << "the work group follows the unit group";
}

TEST_F(BookContainerTest, TheCoverShowsFromTheStartWhenAsked)
{
    // No wait before these checks: the cover must be visible and at full size as soon as the book
    // is open.
    BookContainer *book = openBook(1, bookOneTable(), true);
    EXPECT_TRUE(book->bgShape->isVisible());
    EXPECT_EQ(book->bgShape->quadWidth(), 1024);
    EXPECT_EQ(book->bgShape->quadHeight(), 582);
}

TEST_F(BookContainerTest, ButtonsFadeInOneByOneAndTakeTapsOnlyAfterTheLastTick)
{
    BookContainer *book = builtBook(1, bookOneTable());
    // The first button starts after one step, so a step plus one fade brings it exactly to full
    // alpha.
    advance(BookContainer::FadeStepMs + BookContainer::FadeMs);
    EXPECT_DOUBLE_EQ(book->unitButton(0)->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(book->unitButton(2)->alpha(), 0.0) << "the third starts at 450 ms";
    // The last tick is at 15 x 150 = 2250 ms. With step and fade adding up to 450 ms, this stops
    // at 2249, one millisecond short. A change to either constant has to be carried into the 451.
    advance(kLastTickMs - 451);
    ASSERT_NE(book->workButton(5), nullptr);
    // The button is fully visible by now, yet the tap must be ignored because the menu becomes
    // ready as a whole, not button by button.
    tapPage(kUnitOne);
    EXPECT_FALSE(book->isReady());
    EXPECT_FALSE(consoleContains(QStringLiteral("Book, section 23 Clicked")));
    EXPECT_FALSE(book->unitButton(0)->useHandCursor());

    advance(1);
    EXPECT_TRUE(book->isReady());
    EXPECT_TRUE(book->unitButton(0)->useHandCursor());
    tapPage(kUnitOne);
    EXPECT_TRUE(consoleContains(QStringLiteral("Book, section 23 Clicked")));
    EXPECT_EQ(_home->sectionNo, 23);
    EXPECT_TRUE(book->sectionContainer);
}

TEST_F(BookContainerTest, AButtonGrowsWhileTheMouseIsOverItAndADoubleTapOpensNothing)
{
    BookContainer *book = readyBook(1, bookOneTable());
    // hover takes stage points, so the 70 points that tapPage adds by itself are added here by
    // hand.
    hover(kUnitOne.x(), kUnitOne.y() + 70);
    EXPECT_DOUBLE_EQ(book->unitButton(0)->scale(), BookContainer::HoverScale);
    hover(kUnitTwo.x(), kUnitTwo.y() + 70);
    EXPECT_DOUBLE_EQ(book->unitButton(0)->scale(), 1.0);
    EXPECT_DOUBLE_EQ(book->unitButton(1)->scale(), BookContainer::HoverScale);

    // The section number must stay 0, which shows that not even the first tap of the pair opened
    // the section.
    tapPage(kUnitOne, 2);
    EXPECT_EQ(_home->sectionNo, 0);
    EXPECT_FALSE(book->sectionContainer);
}

TEST_F(BookContainerTest, InactiveButtonsAreTintedAndTakeNoTaps)
{
    BookContainer::Table table = bookOneTable();
    // The list counts from 1 while unitButton counts from 0, so the entry 2 turns off
    // unitButton(1).
    table.unitButtons.inactive = {2};
    BookContainer *book = readyBook(1, table);
    EXPECT_EQ(book->unitButton(1)->color(), QColor::fromRgb(BookContainer::InactiveTint));
    EXPECT_FALSE(book->unitButton(1)->useHandCursor());
    EXPECT_EQ(book->unitButton(0)->color(), QColor(Qt::white));
    EXPECT_TRUE(book->unitButton(0)->useHandCursor());
    // On an active button this tap opens section 2, so the missing console line does show that the
    // tap was refused.
    tapPage(kUnitTwo);
    EXPECT_FALSE(consoleContains(QStringLiteral("Book, section 2 Clicked")));
}

TEST_F(BookContainerTest, OneFlashCardWindowAtATime)
{
    BookContainer *book = readyBook(1, bookOneTable());
    tapPage(kFlashCards);
    ASSERT_TRUE(book->flashCards);
    const QPointer<components::FlashCards::FlashCardsWindow> window = book->flashCards;
    EXPECT_EQ(_home->state, screens::ScreenState::BookMenu) << "the flash cards leave the state alone";
    // The window must be the same object and its entry line must still occur once; a replaced
    // window would fail both checks.
    tapPage(kFlashCards);
    EXPECT_EQ(book->flashCards, window);
    EXPECT_EQ(consoleCount(QStringLiteral("Flashcards screen entered.")), 1);

    const auto exit = window->exitButton()->bounds(nullptr).center();
    tap(exit.x(), exit.y());
    EXPECT_FALSE(book->flashCards);
    EXPECT_TRUE(consoleContains(QStringLiteral("FlashCards, unloaded.")));
    advance(Utilities::TapGuard::IntervalMs);  // past the double-tap guard
    tapPage(kFlashCards);
    EXPECT_TRUE(book->flashCards);
    EXPECT_EQ(consoleCount(QStringLiteral("Flashcards screen entered.")), 2);
}

TEST_F(BookContainerTest, ASecondSectionReplacesOneStillLoading)
{
    BookContainer *book = readyBook(1, bookOneTable());
    tapPage(kUnitOne);
    // A QPointer turns null when its object is deleted, which is how the replacement is detected
    // below.
    const QPointer<screens::SectionContainer> first = book->sectionContainer;
    ASSERT_TRUE(first);
    // Past the double-tap guard, with the first section's folder still on its way.
    platform::anim::FrameClock::instance().advance(Utilities::TapGuard::IntervalMs);
    tapPage(kUnitTwo);
    // Lets a deletion queued in the event loop take place before the old section is checked.
    pumpEvents();
    EXPECT_FALSE(first);
    EXPECT_TRUE(book->sectionContainer);
    EXPECT_EQ(_home->sectionNo, 2);
}

TEST_F(BookContainerTest, AMissingFolderStillBuildsAndCanBeLeft)
{
    // Book 4 gets a valid table but has no folder here, so only the pictures are missing: the
    // buttons still follow the usual fade schedule and the menu still becomes ready.
    BookContainer *book = builtBook(4, bookOneTable());
    EXPECT_TRUE(consoleContains(QStringLiteral("AssetQueue: folder not found")));
    EXPECT_EQ(book->background(), nullptr);
    advance(kLastTickMs);
    EXPECT_TRUE(book->isReady());

    QPointer<BookContainer> guard(book);
    book->unload();
    // A repeated unload must be harmless. This call relies on the book outliving the first one,
    // with the deletion done by the time the events have been pumped.
    book->unload();
    pumpEvents();
    EXPECT_FALSE(guard);
}

TEST_F(BookContainerTest, ABookWithoutATableSaysSoAndIsReadyAtOnce)
{
    // Made directly because openBook requires a table; leaving it out makes the book look up its
    // own, and number 3 has none.
    auto *book = new BookContainer(_home, 3);
    _home->addChild(book);
    EXPECT_TRUE(consoleContains(QStringLiteral("Book Parameters Error !!!")));
    ASSERT_TRUE(waitUntil([book] { return book->isReady(); })) << "empty groups finish at once";
}

TEST_F(BookContainerTest, UnloadDuringTheFadeAndWithAWindowOpen)
{
    BookContainer *fading = builtBook(1, bookOneTable());
    // 500 ms is well inside the 2250 ms fade, so ticks are still due when the book is unloaded.
    advance(500);
    QPointer<BookContainer> fadingGuard(fading);
    fading->unload();
    pumpEvents();
    // Runs the clock past the last tick once the book is gone; a fade that was still running would
    // reach a deleted object here.
    advance(kLastTickMs);
    EXPECT_FALSE(fadingGuard);

    BookContainer *book = readyBook(1, bookOneTable());
    tapPage(kFlashCards);
    tapPage(kUnitOne);  // lands on the window: nothing
    const QPointer<components::FlashCards::FlashCardsWindow> window = book->flashCards;
    ASSERT_TRUE(window);
    // Unloading the book must take the open window with it, including the window's own unload
    // line, and must not log an error.
    book->unload();
    pumpEvents();
    EXPECT_FALSE(window);
    EXPECT_TRUE(consoleContains(QStringLiteral("FlashCards, unloaded.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("screens.BookContainer, unload error.")));
}

} // namespace
