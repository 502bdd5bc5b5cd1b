/*
 * Drives the flash card screen through simulated taps and drags, and checks choosing cards,
 * scrolling the list, sound, picture loading and closing. A test first calls open(), which puts a
 * new window on the stage and keeps a guarded pointer to it; the other helpers work through that
 * pointer, so they need open() before them. Helpers that change the card also move the fake clock
 * on by ScrollMs, so that the checks after them see the list at rest.
 */
#include "components/FlashCards/FlashCardsWindow.h"

#include "WordToolsFixture.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using components::FlashCards::FlashCardsScrollButton;
using components::FlashCards::FlashCardsWindow;

// The built-in cards: 79, the first "Tilly", card 43 "Well done" the only one without a sound.
constexpr int kCards = 79;
constexpr int kSilentCard = 43;

class FlashCardsWindowTest : public wordtools::testing::WordToolsFixture
{
protected:
    // The guarded pointer _window turns null when the window is destroyed, which lets a test close
    // the window and then ask whether it is gone. The raw pointer returned here gives no such sign
    // and must not be used after a close.
    FlashCardsWindow *open()
    {
        auto *window = new FlashCardsWindow();
        stage().addChild(window);
        _window = window;
        return window;
    }

    void showList() { tapOn(_window->showHideButton()); }
    // Card ids start at 1 and row positions at 0, so card 43 is row 42. The list is scrolled to
    // the row first, because the tap goes to the row's centre on the stage and would miss a row
    // outside the view.
    void tapRow(int id)
    {
        FlashCardsScrollButton *row = _window->row(id - 1);
        ASSERT_NE(row, nullptr);
        _window->list()->scrollTo(row->y());
        tapOn(row);
        advance(FlashCardsWindow::ScrollMs);
    }
    void next()
    {
        tapOn(_window->nextButton());
        advance(FlashCardsWindow::ScrollMs);
    }
    void prev()
    {
        tapOn(_window->prevButton());
        advance(FlashCardsWindow::ScrollMs);
    }

    QPointer<FlashCardsWindow> _window;
};

TEST_F(FlashCardsWindowTest, OpensOnCardOneWithTheListHidden)
{
    FlashCardsWindow *window = open();
    EXPECT_EQ(window->containerWords(), kCards);
    EXPECT_EQ(window->counterText()->text(), QStringLiteral("1/79"));
    EXPECT_FALSE(window->prevButton()->enabled());
    EXPECT_TRUE(window->nextButton()->enabled());
    EXPECT_FALSE(window->list()->isVisible());
    EXPECT_FALSE(window->wordText()->isVisible());
    EXPECT_TRUE(window->showHideButton()->pressed()) << "shows hide_show_show";
    EXPECT_TRUE(window->soundButton()->isVisible());
    EXPECT_FALSE(window->videoButton()->isVisible()) << "no card of the book has a video";

    showList();
    EXPECT_TRUE(window->list()->isVisible());
    EXPECT_TRUE(window->wordText()->isVisible());
    EXPECT_FALSE(window->emptyList()->isVisible());
    EXPECT_FALSE(window->showHideButton()->pressed());
    EXPECT_EQ(window->wordText()->text(), QStringLiteral("1. Tilly"));
    EXPECT_EQ(window->row(0)->fontColor(), 0x018CC5u);
    EXPECT_EQ(window->row(1)->fontColor(), 0x000000u);

    showList();
    EXPECT_FALSE(window->list()->isVisible());
    EXPECT_FALSE(window->wordText()->isVisible());
    EXPECT_TRUE(window->emptyList()->isVisible()) << "the empty pane stands in the list's place";
}

TEST_F(FlashCardsWindowTest, PreviousAndNextStopAtTheEnds)
{
    FlashCardsWindow *window = open();
    showList();
    // Card 78 is one short of the end, so a single step reaches card 79 and the button's change
    // from enabled to disabled can be seen.
    tapRow(kCards - 1);
    EXPECT_TRUE(window->nextButton()->enabled());
    next();
    EXPECT_EQ(window->counterText()->text(), QStringLiteral("79/79"));
    EXPECT_FALSE(window->nextButton()->enabled());
    next();  // disabled: nothing
    EXPECT_EQ(window->counterText()->text(), QStringLiteral("79/79"));
    prev();
    EXPECT_EQ(window->counterText()->text(), QStringLiteral("78/79"));
    EXPECT_TRUE(window->nextButton()->enabled());
    EXPECT_EQ(window->row(kCards - 1)->fontColor(), 0x000000u) << "the old row turns black";
    EXPECT_EQ(window->row(kCards - 2)->fontColor(), 0x018CC5u);
}

TEST_F(FlashCardsWindowTest, ARowBelowTheViewBringsTheRowFivePlacesBeforeItToTheTop)
{
    FlashCardsWindow *window = open();
    showList();
    // Counting from 1 makes one step fewer than there are visible rows: with eleven rows, ten
    // steps lead from card 1 to card 11, whose row is the last that fits without scrolling.
    for (int i = 1; i < FlashCardsWindow::VisibleRows; ++i)
        next();
    EXPECT_EQ(window->list()->scrollValue(), 0) << "the first eleven rows are in view";
    next();  // card 12: its row lies just below the view
    // Card 12 is row 11, and five places before it is row 6, the row of card 7, whose y becomes
    // the scroll value.
    EXPECT_EQ(window->list()->scrollValue(), window->row(12 - 1 - 5)->y());
    while (window->currentItem()->id() > 3)
        prev();
    EXPECT_EQ(window->list()->scrollValue(), 0);
}

TEST_F(FlashCardsWindowTest, DraggingTheListScrollsItWithoutChoosingACard)
{
    FlashCardsWindow *window = open();
    showList();
    const QPointF start = window->row(8)->bounds(nullptr).center();
    touchBegin(start.x(), start.y());
    // Ten moves of 10 each carry the touch 100 upwards, and it ends where the last move left it,
    // so the release adds no further movement.
    for (int step = 1; step <= 10; ++step)
        touchMove(start.x(), start.y() - 10 * step);
    touchEnd(start.x(), start.y() - 100);
    EXPECT_GT(window->list()->scrollValue(), 0);
    EXPECT_EQ(window->counterText()->text(), QStringLiteral("1/79"));
    EXPECT_EQ(playsOf(QStringLiteral("button")), 1) << "only the show/hide button's sound";
}

TEST_F(FlashCardsWindowTest, TheSoundButtonPlaysTheCardAndAChangeStopsItOnlyForACardWithSound)
{
    // A length of one minute keeps the sound running while the row taps below move the clock on; a
    // short sound could end by itself and hide whether the card change stopped it.
    audio().setLengthMs(QStringLiteral("Tilly"), 60000);
    FlashCardsWindow *window = open();
    showList();
    tapOn(window->soundButton());
    EXPECT_EQ(playsOf(QStringLiteral("assets/flashcards/audio/Tilly.mp3")), 1);
    // The channel may be destroyed once it stops, so it is held by a guarded pointer, and the
    // later checks count a null pointer as not playing.
    QPointer<platform::audio::SoundChannel> tilly = window->soundChannel();
    ASSERT_TRUE(tilly && tilly->isPlaying());

    tapRow(kSilentCard);
    EXPECT_FALSE(window->soundButton()->isVisible());
    EXPECT_TRUE(tilly && tilly->isPlaying()) << "a card without a sound leaves the sound playing";

    tapRow(2);
    EXPECT_TRUE(window->soundButton()->isVisible());
    EXPECT_FALSE(tilly && tilly->isPlaying());
    EXPECT_EQ(playsOf(QStringLiteral("assets/flashcards/audio/Tilly.mp3")), 1) << "a new card's sound is only prepared";
}

TEST_F(FlashCardsWindowTest, ThePictureOfTheLatestCardWinsAndKeepsThePlaceholdersBox)
{
    FlashCardsWindow *window = open();
    // The box is measured before the first card change, so the loaded picture can be compared with
    // it at the end.
    const QSizeF box = window->picture()->contentSize();
    next();
    next();  // card 3, while card 2's picture may still be on its way
    ASSERT_TRUE(waitUntil([&] { return !window->cardPictures().isLoading(); }));
    pumpEvents();
    const QImage expected(QDir(QStringLiteral(EBOOK_PROGRAM_DIR)).filePath(QStringLiteral("assets/flashcards/images/3.png")));
    // Two null images compare equal, so a missing expected file must end the test here instead of
    // letting the comparison below pass on nothing.
    ASSERT_FALSE(expected.isNull());
    // Both sides are brought to one pixel format, since images that show the same picture in
    // different formats would not compare equal.
    EXPECT_EQ(window->picture()->texture().toImage().convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(window->picture()->contentSize(), box);
    EXPECT_EQ(window->cardPictures().heldCount(), 1);
}

TEST_F(FlashCardsWindowTest, ClosingFreesTheScreenAndAReopeningStartsAfresh)
{
    FlashCardsWindow *window = open();
    showList();
    next();
    tapOn(window->exitButton());
    pumpEvents();
    // From here on only the guarded pointer may be asked, as window no longer points to a living
    // object.
    EXPECT_FALSE(_window);
    EXPECT_TRUE(consoleContains(QStringLiteral("FlashCards, unloaded.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("FlashCards, unload error.")));

    FlashCardsWindow *again = open();
    EXPECT_EQ(again->counterText()->text(), QStringLiteral("1/79"));
    EXPECT_FALSE(again->list()->isVisible());
    // Position 1 of the items holds id 2, so the reopened screen has its cards in their starting
    // order.
    EXPECT_EQ(again->items().at(1).id(), 2);
}

TEST_F(FlashCardsWindowTest, WithoutTheMediaTheScreenBrowsesAndCanBeLeft)
{
    // The folder is removed when this object goes out of scope, so it is declared first and lasts
    // for the whole test. It replaces the program folder set in SetUp(), and does so before
    // open(), so the window meets the missing media from its start.
    QTemporaryDir empty;
    useProgramFolder(empty.path());
    FlashCardsWindow *window = open();
    next();
    ASSERT_TRUE(waitUntil([&] { return !window->cardPictures().isLoading(); }));
    EXPECT_TRUE(window->picture()->texture().sharesRootWith(window->placeholder())) << "the box stays transparent";
    tapOn(window->soundButton());  // a missing sound plays nothing
    tapOn(window->exitButton());
    pumpEvents();
    EXPECT_FALSE(_window);
}

} // namespace
