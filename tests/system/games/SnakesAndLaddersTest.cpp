/*
 * Plays the board game through whole turns on a hand-advanced clock: choose the player count,
 * spin, let the pawn move, hear the number and the word, answer, and pass the turn. The steps
 * follow one another in time, so the helpers advance the clock step by step and must be called in
 * that order. The spin result and the word order are not fixed, so tests compute what they expect
 * from what the game reports, or set a pawn's cell by hand.
 */
#include "system/games/GameFixture.h"

#include "Games/SnakesAndLadders/SnakesAndLadders.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <cmath>

using Games::SnakesAndLadders::Pawn;
using Games::SnakesAndLadders::SnakesAndLadders;

namespace {

// These serve both as the words asked and as file names of pictures and sounds. Tests rely on
// there being six of them.
const QStringList Colours{QStringLiteral("black"), QStringLiteral("blue"), QStringLiteral("green"),
                          QStringLiteral("purple"), QStringLiteral("red"), QStringLiteral("yellow")};
constexpr double DiceMs = 100;
constexpr double WordMs = 400;

class SnakesAndLaddersTest : public GameFixture
{
protected:
    // Words in withoutPictures still get their sounds; only the picture file is left out.
    void writeFolder(const QStringList &words, const QStringList &withoutPictures = {})
    {
        QStringList pictures{QStringLiteral("background"), QStringLiteral("spinBG"), QStringLiteral("button"),
                             QStringLiteral("ab_button_1"), QStringLiteral("ab_button_2"), QStringLiteral("pawn_red"),
                             QStringLiteral("pawn_blue"), QStringLiteral("pawn_green"), QStringLiteral("pawn_purple"),
                             QStringLiteral("frame"), QStringLiteral("two"), QStringLiteral("three"),
                             QStringLiteral("four"), QStringLiteral("audio_off"), QStringLiteral("audio_on")};
        for (int number = 1; number <= 6; ++number)
            pictures.append(QStringLiteral("spin_%1").arg(number));
        const QHash<QString, QSize> sizes{{QStringLiteral("spinBG"), {150, 150}}, {QStringLiteral("frame"), {500, 250}},
                                          {QStringLiteral("two"), {110, 90}},     {QStringLiteral("three"), {110, 90}},
                                          {QStringLiteral("four"), {110, 90}},    {QStringLiteral("button"), {250, 150}},
                                          {QStringLiteral("background"), {1024, 582}}};
        // A name that is missing from the size table gets a 30 by 30 picture.
        for (const QString &name : pictures)
            writePicture(folder() + name + QStringLiteral(".png"), sizes.value(name, QSize(30, 30)));
        for (const QString &word : words) {
            if (!withoutPictures.contains(word))
                writePicture(folder() + word + QStringLiteral(".png"), QSize(250, 150));
        }
        // The song file belongs to the folder here, and the first test relies on it when it looks
        // for the song button.
        writeSounds(QStringList{QStringLiteral("song")} + words);
        for (int number = 1; number <= 6; ++number) {
            // The dice sounds go under the program's own assets, not into the exercise folder.
            writeSound(QStringLiteral("assets/dice/sounds/dice_%1.wav").arg(number));
            soundLasts(QStringLiteral("dice_%1").arg(number), DiceMs);
        }
        for (const QString &word : words)
            soundLasts(word, WordMs);
        soundLasts(QStringLiteral("correct"), 200);
        soundLasts(QStringLiteral("wrong"), 200);
    }

    // The words given here should be those passed to writeFolder, whose files carry their names.
    SnakesAndLadders *start(const QStringList &words)
    {
        auto *game = new SnakesAndLadders(words);
        pageWith({game});
        EXPECT_TRUE(presented(game));
        advance(320);  // the player-count panel drops in
        return game;
    }

    void choosePlayers(SnakesAndLadders *game, const QString &count)
    {
        tapOn(game->playersPanel()->childByName(count));
    }

    // A spin through to the question: 3 s of spin, 0.3 s of move, the dice sound, 0.3 s of slide.
    void spinToQuestion(SnakesAndLadders *game)
    {
        // Each wait is 20 ms longer than its step, so that the step has ended and the next has
        // begun. The spinner must be listening when this is called; afterwards the question is
        // open for an answer.
        tapOn(game->spinner());
        advance(SnakesAndLadders::SpinMs + 20);
        advance(SnakesAndLadders::SlideMs + 20);
        advance(DiceMs + 20);
        advance(SnakesAndLadders::SlideMs + 20);
    }

    // The correct word may be on either button, so the wrong one is found by comparing pointers.
    platform::display::Button *otherButton(SnakesAndLadders *game)
    {
        return game->correctButton() == game->upperButton() ? game->lowerButton() : game->upperButton();
    }

    // Answers and waits for the pawn and the panel to settle.
    void answer(SnakesAndLadders *game, bool right)
    {
        // Covers two slides of 0.3 s each with 40 ms to spare, after which the next spin can
        // start.
        tapOn(right ? game->correctButton() : otherButton(game));
        advance(2 * SnakesAndLadders::SlideMs + 40);
    }

    // A null object counts as not glowing.
    static bool glows(const platform::display::DisplayObject *object)
    {
        return object && std::get_if<platform::display::GlowFilter>(&object->filter()) != nullptr;
    }

    static QPointF at(const Pawn *pawn) { return {pawn->x(), pawn->y()}; }
};

TEST_F(SnakesAndLaddersTest, AMoveGoesByTheSpunNumberWithItsDiceSoundAndAWrongAnswerSendsThePawnHome)
{
    writeFolder(Colours);
    SnakesAndLadders *game = start(Colours);
    tapOn(game->spinner());
    advance(SnakesAndLadders::SpinMs + 20);
    EXPECT_DOUBLE_EQ(game->spinner()->rotation(), 0) << "no spin before the players are chosen";

    ASSERT_NE(game->song().button(), nullptr);
    EXPECT_EQ(QPointF(game->song().button()->x(), game->song().button()->y()), QPointF(950, 10));
    EXPECT_EQ(game->childAt(game->numChildren() - 1), game->song().button()) << "the song button lies on top";
    choosePlayers(game, QStringLiteral("two"));
    ASSERT_EQ(game->numPlayers(), 2);
    EXPECT_EQ(game->currentPlayer(), 1);
    EXPECT_TRUE(glows(game->pawn(1)) && glows(game->homeMarker(1)));

    // The second tap comes 1 s into the spin and the clock then runs only to 20 ms past the first
    // spin's end. Had the tap started the spin anew, the wheel would still be turning at the
    // checks below.
    tapOn(game->spinner());
    advance(1000);
    tapOn(game->spinner());  // ignored while it turns
    advance(SnakesAndLadders::SpinMs - 1000 + 20);
    const int spun = game->placesToMove();
    ASSERT_GE(spun, 1);
    ASSERT_LE(spun, 6);
    // At rest the drawn number stands at the top: turned by -60 degrees for each step past 1.
    const double degrees = std::fmod(game->spinner()->rotation() * 180 / M_PI + 3600, 360);
    // A 3 rests at 360 - 120 = 240 degrees. For a 1 the sum is 360, which the outer remainder
    // turns into 0.
    EXPECT_NEAR(degrees, std::fmod(360 - 60.0 * (spun - 1), 360), 1e-6);
    // Only the spun number is white. The mask drops the alpha part before the colours are
    // compared.
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(game->spinNumbers().at(number - 1)->color().rgb() & 0xFFFFFF,
                  number == spun ? 0xFFFFFFu : SnakesAndLadders::DeactivatedColor)
            << number;

    advance(SnakesAndLadders::SlideMs + 20);
    Pawn *red = game->pawn(1);
    // Cells count from 0 and home is -1, so a 4 from home gives cell 3.
    EXPECT_EQ(red->currentCell, spun - 1) << "from home, a 1 lands on the first cell";
    const QPointF cell = SnakesAndLadders::positions().at(spun - 1);
    EXPECT_EQ(at(red), cell + QPointF(-3, -3));
    // The dice sound is the last one played until its length has passed; only then does the word
    // follow.
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("dice_%1").arg(spun));
    advance(DiceMs + 20);
    EXPECT_EQ(audio().playedNames().last(), game->rightWord());
    advance(SnakesAndLadders::SlideMs + 20);
    EXPECT_DOUBLE_EQ(game->questionPanel()->x(), 0);
    EXPECT_EQ(game->correctButton()->name(), game->rightWord());
    EXPECT_EQ(otherButton(game)->name(), game->wrongWord());
    EXPECT_NE(game->wrongWord(), game->rightWord());

    tapOn(otherButton(game));
    EXPECT_EQ(game->currentPlayer(), 2) << "the next turn starts at once";
    EXPECT_TRUE(glows(game->pawn(2)));
    EXPECT_FALSE(glows(red));
    tapOn(game->correctButton());  // a second answer during the slide back counts for nothing
    // The turn has already changed, but the spinner stays deaf until the pawn and the panel have
    // moved back.
    EXPECT_FALSE(game->spinnerListens());
    advance(2 * SnakesAndLadders::SlideMs + 40);
    EXPECT_EQ(red->currentCell, -1);
    EXPECT_EQ(at(red), QPointF(451, 98));
    EXPECT_EQ(game->currentPlayer(), 2);
    // Still zero, although the correct button was tapped after the wrong one.
    EXPECT_EQ(playCount(QStringLiteral("correct")), 0);
    EXPECT_TRUE(game->spinnerListens());
    EXPECT_DOUBLE_EQ(game->questionPanel()->x(), SnakesAndLadders::PanelOutX);
}

TEST_F(SnakesAndLaddersTest, ThreePlayersHidePurpleAndTakeTurnsInOrderAndTheFirstCountTapCounts)
{
    writeFolder(Colours);
    SnakesAndLadders *game = start(Colours);
    choosePlayers(game, QStringLiteral("three"));
    choosePlayers(game, QStringLiteral("four"));  // during the panel's exit
    EXPECT_EQ(game->numPlayers(), 3);
    EXPECT_FALSE(game->pawn(4)->isVisible());
    EXPECT_FALSE(game->homeMarker(4)->isVisible());
    QList<int> turns;
    // Player 1 moves twice in these four turns and gets no further than cell 11, so the race
    // cannot end early.
    for (int turn = 0; turn < 4; ++turn) {
        turns.append(game->currentPlayer());
        spinToQuestion(game);
        answer(game, true);
    }
    EXPECT_EQ(turns, (QList<int>{1, 2, 3, 1}));
}

TEST_F(SnakesAndLaddersTest, WordsAreAskedFromTheEndOfTheShuffledListAndTheSeventhRepeatsTheFirst)
{
    writeFolder(Colours);
    SnakesAndLadders *game = start(Colours);
    // The set comparison below ignores order: shuffling must neither lose nor add a word.
    const QStringList shuffled = game->images();
    EXPECT_EQ(QSet<QString>(shuffled.begin(), shuffled.end()), QSet<QString>(Colours.begin(), Colours.end()));
    choosePlayers(game, QStringLiteral("two"));
    QStringList asked;
    for (int turn = 0; turn < 7; ++turn) {
        // Keep the pawns off the last cell so the race goes on.
        game->pawn(game->currentPlayer())->currentCell = -1;
        spinToQuestion(game);
        asked.append(game->rightWord());
        EXPECT_TRUE(shuffled.contains(game->wrongWord()));
        answer(game, true);
    }
    // With six words, turn 0 asks the one at index 5 and turn 5 the one at index 0; turn 6 begins
    // again at index 5.
    for (int turn = 0; turn < 6; ++turn)
        EXPECT_EQ(asked.at(turn), shuffled.at(5 - turn)) << turn;
    EXPECT_EQ(asked.at(6), asked.at(0));
}

TEST_F(SnakesAndLaddersTest, ARightAnswerOnTheLastCellWinsAWrongOneGoesBack)
{
    writeFolder(Colours);
    SnakesAndLadders *game = start(Colours);
    choosePlayers(game, QStringLiteral("two"));
    Pawn *red = game->pawn(1);
    // Sets only the cell number. Even a 1 reaches cell 19, and a larger number is cut to it.
    red->currentCell = 18;  // any spin reaches the last cell and stops there
    spinToQuestion(game);
    EXPECT_EQ(red->currentCell, 19);
    answer(game, false);
    // A wrong answer takes back just this move, so the pawn returns to 18 and not to its home.
    EXPECT_EQ(red->currentCell, 18);
    EXPECT_EQ(at(red), SnakesAndLadders::positions().at(18) + QPointF(-3, -3));

    Pawn *blue = game->pawn(2);
    blue->currentCell = 16;
    spinToQuestion(game);
    // From 16 a 1 gives 17, a 2 gives 18 and anything higher stops at 19.
    EXPECT_EQ(blue->currentCell, std::min(16 + game->placesToMove(), 19));
    // Put on the last cell by hand, so that the right answer wins whatever was spun.
    blue->currentCell = 19;
    tapOn(game->correctButton());
    EXPECT_TRUE(game->isOver());
    EXPECT_EQ(bravoRequests, 1);
    // After the win, another answer and another spin are tried, with time for each to take effect;
    // neither may ask for a second reward.
    tapOn(game->correctButton());
    advance(SnakesAndLadders::SpinMs);
    tapOn(game->spinner());
    advance(SnakesAndLadders::SpinMs);
    EXPECT_EQ(bravoRequests, 1);
    EXPECT_DOUBLE_EQ(game->questionPanel()->x(), 0) << "the question stays in view";
    EXPECT_FALSE(game->spinnerListens());
}

TEST_F(SnakesAndLaddersTest, AWordWithoutAPictureWritesALineAndThePageCanBeLeftMidSpin)
{
    writeFolder(Colours, {QStringLiteral("red")});
    SnakesAndLadders *game = start(Colours);
    choosePlayers(game, QStringLiteral("four"));
    // Six turns go once through the six words, so the one without a picture is certain to come up.
    // Sending the pawn home each time keeps the race from ending first.
    for (int turn = 0; turn < 6; ++turn) {
        game->pawn(game->currentPlayer())->currentCell = -1;
        spinToQuestion(game);
        answer(game, true);
    }
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : red")));
    tapOn(game->spinner());
    // Stops 0.5 s into a 3 s spin, so the page is left while the wheel turns.
    advance(500);
    UnitTypes::UnitTypeBase *page = game->pageObject();
    page->unload();
    // The second unload checks that leaving twice raises no error.
    page->unload();
    // Runs past the moment the spin would have ended, so that a callback left on the clock would
    // fire before the console is read.
    advance(SnakesAndLadders::SpinMs);
    pumpEvents();
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
