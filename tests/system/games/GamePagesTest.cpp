/*
 * Opens a game page for a given unit and part, as the book's table lists them, and checks that the
 * right kind of game sits on it. SetUp puts a built top bar into Main::topBar, because the
 * parameterised test reads the unit and part lines from there. open then sets the numbers on home,
 * creates the page by class name and adds it to the stage. The parameterised test covers the
 * table, and GamePageEdgesTest reuses open for an object or part outside it.
 */
#include "system/games/GameFixture.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "Games/MemoryCard/MemoryCards.h"
#include "Games/Puzzle/Puzzle.h"
#include "Games/SnakesAndLadders/SnakesAndLadders.h"
#include "UnitTypes/Game/GamesBase.h"
#include "controls/TopBar.h"
#include "screens/ExerciseLoader.h"

#include "platform/display/TextField.h"

#include "platform/console/ClassRegistry.h"

namespace {

using Registry = platform::console::ClassRegistry<UnitTypes::UnitTypeBase>;

enum class Game { Memory, Quiz, Race, Jigsaw };

// words is compared for Race alone; the other kinds leave it empty.
struct PageCase
{
    int unit;
    int part;
    Game game;
    QStringList words;  // the memory game's and the board race's keys, as the pages pass them
};

class GamePagesTest : public GameFixture, public ::testing::WithParamInterface<PageCase>
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        auto *topBar = new controls::TopBar();
        stage().addChild(topBar);
        Main::topBar = topBar;
        ASSERT_TRUE(waitUntil([topBar] { return topBar->isBuilt(); }));
    }

    // Null and hidden both become (hidden), so a missing line fails the text comparison with a
    // readable value instead of a crash.
    static QString infoLine(platform::display::TextField *line)
    {
        return line && line->isVisible() ? line->text() : QStringLiteral("(hidden)");
    }

    UnitTypes::UnitTypeBase *open(int unit, int part, int obj = 1)
    {
        goTo(6, QStringLiteral("game"));
        // Set after goTo and before the page is created, so that these numbers and not those of
        // goTo are in place when it is built.
        home().unitNo = unit;
        home().partNo = part;
        home().objNo = obj;
        home().objsNo = 1;
        // Called for its effect, as the result is dropped, and ahead of the lookup by name; unit 3
        // then asks for UnitTypes.Game.Game3.
        screens::ExerciseLoader::registry();
        UnitTypes::UnitTypeBase *page =
            Registry::instance().create(QStringLiteral("UnitTypes.Game.Game%1").arg(unit));
        stage().addChild(page);
        return page;
    }
};

TEST_P(GamePagesTest, EachPartOfAGameSectionBuildsItsOneGame)
{
    const PageCase &c = GetParam();
    UnitTypes::UnitTypeBase *page = open(c.unit, c.part);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->childrenEx(), 1);
    QObject *game = page->exercise();
    // qobject_cast gives null for another type, so a page holding the wrong game fails its case.
    switch (c.game) {
    case Game::Memory:
        EXPECT_NE(qobject_cast<Games::MemoryCard::MemoryCards *>(game), nullptr);
        break;
    case Game::Quiz:
        EXPECT_NE(qobject_cast<Games::ChoosingGame::ChoosingGame *>(game), nullptr);
        break;
    case Game::Race: {
        auto *race = qobject_cast<Games::SnakesAndLadders::SnakesAndLadders *>(game);
        ASSERT_NE(race, nullptr);
        // The order of the keys is not fixed, so both lists are sorted first; a lost or doubled
        // word still shows up as a difference.
        QStringList shuffled = race->images();
        QStringList expected = c.words;
        shuffled.sort();
        expected.sort();
        EXPECT_EQ(shuffled, expected);
        break;
    }
    case Game::Jigsaw:
        EXPECT_NE(qobject_cast<Games::Puzzle::Puzzle *>(game), nullptr);
        break;
    }
    // The number after Game is the unit here but the part in the top bar: unit 3, part 2 logs Game
    // 3 and shows Unit 3 and Game 2.
    EXPECT_TRUE(consoleContains(QStringLiteral("Game %1, loading game : 1/1").arg(c.unit)));
    EXPECT_NE(page->bravo(), nullptr);
    EXPECT_EQ(infoLine(Main::topBar->objInfo1()), QStringLiteral("Unit %1").arg(c.unit));
    EXPECT_EQ(infoLine(Main::topBar->objInfo2()), QStringLiteral("Game %1").arg(c.part));
    page->unload();
    pumpEvents();
}

// Every cell of the book's table of game pages.
INSTANTIATE_TEST_SUITE_P(
    Book, GamePagesTest,
    ::testing::Values(
        PageCase{1, 1, Game::Memory, {}}, PageCase{1, 2, Game::Quiz, {}},
        PageCase{1, 3, Game::Race, QStringLiteral("dad goodafternoon goodbye goodevening goodmorning goodnight grace hello jack lily mum tom").split(' ')},
        PageCase{2, 1, Game::Quiz, {}}, PageCase{2, 2, Game::Memory, {}},
        PageCase{2, 3, Game::Race, QStringLiteral("board book crayon desk goodafternoon goodbye hello pencil scissors").split(' ')},
        PageCase{3, 1, Game::Jigsaw, {}},
        PageCase{3, 2, Game::Race, QStringLiteral("black blue green purple red yellow").split(' ')},
        PageCase{3, 3, Game::Quiz, {}}, PageCase{4, 1, Game::Memory, {}}, PageCase{4, 2, Game::Jigsaw, {}},
        PageCase{4, 3, Game::Quiz, {}},
        PageCase{5, 1, Game::Race, QStringLiteral("ears eyes fingers mouth nose seven six ten toes").split(' ')},
        PageCase{5, 2, Game::Memory, {}}, PageCase{5, 3, Game::Quiz, {}}, PageCase{6, 1, Game::Memory, {}},
        PageCase{6, 2, Game::Race, QStringLiteral("bird cat rabbit fish turtle grace jack dad").split(' ')},
        PageCase{6, 3, Game::Jigsaw, {}}, PageCase{7, 1, Game::Quiz, {}}, PageCase{7, 2, Game::Memory, {}},
        PageCase{7, 3, Game::Jigsaw, {}},
        PageCase{8, 1, Game::Race, QStringLiteral("bird cat elephant fish lion monkey rabbit snake tiger turtle").split(' ')},
        PageCase{8, 2, Game::Quiz, {}}, PageCase{8, 3, Game::Jigsaw, {}}),
    [](const auto &info) { return "Game" + std::to_string(info.param.unit) + "Part" + std::to_string(info.param.part); });

// Uses plain TEST_F on a parameterised base, so GetParam has no value here and each test passes
// its own numbers to open.
class GamePageEdgesTest : public GamePagesTest
{
};

TEST_F(GamePageEdgesTest, AnObjectOtherThanOneOrAnUnknownPartGivesAnEmptyFinishedPage)
{
    UnitTypes::UnitTypeBase *other = open(5, 2, 2);
    EXPECT_EQ(other->childrenEx(), 0);
    EXPECT_EQ(other->exercise(), nullptr);
    EXPECT_NE(other->bravo(), nullptr);
    EXPECT_TRUE(consoleContains(QStringLiteral("Unit 5 Exercise Load Error !!!")));
    other->unload();
    other->unload();

    // The first half has left a load error line in the console, which would make the absence check
    // below fail.
    clearConsole();
    UnitTypes::UnitTypeBase *beyond = open(5, 4);
    EXPECT_EQ(beyond->childrenEx(), 0);
    EXPECT_FALSE(consoleContains(QStringLiteral("Exercise Load Error")));
    beyond->unload();
    pumpEvents();
}

TEST_F(GamePageEdgesTest, TheFirstGamePageKeepsTheUnitNumberAtOne)
{
    UnitTypes::UnitTypeBase *page = open(1, 1);
    EXPECT_EQ(home().unitNo, 1);
    page->unload();
    pumpEvents();
}

} // namespace
