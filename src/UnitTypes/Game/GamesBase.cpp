/*
 * Builds the single game that a game page shows. The Game1 to Game8 constructors pass their unit
 * number to GamesBase, which reads the navigation position, picks the table entry for the part and
 * adds the matching game before the common page setup runs. The memory game and the board race
 * receive their words from the table, while the other two games are created without arguments.
 * Registration maps qualified names to factories, so pages can be created by name.
 */
#include "UnitTypes/Game/GamesBase.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "Games/MemoryCard/MemoryCards.h"
#include "Games/Puzzle/Puzzle.h"
#include "Games/SnakesAndLadders/SnakesAndLadders.h"
#include "UnitTypes/PageFamilies.h"
#include "exercises/PageNavigation.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

#include <functional>

namespace UnitTypes::Game {

namespace {

using Kind = GamesBase::Kind;

// Keys are separated by exactly one space: split keeps empty parts, so a doubled space would add
// an empty key to the game's words.
QStringList keys(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

// These entries need no words because build reads them only for the memory game and the board
// race.
const GamesBase::Entry Quiz{Kind::ChoosingGame, {}};
const GamesBase::Entry Jigsaw{Kind::Puzzle, {}};

} // namespace

// Row and column are the unit and part numbers less one, so the order is data: unit 3, part 2 is
// row 2, column 1, the board race with the six colours.
const QList<QList<GamesBase::Entry>> &GamesBase::table()
{
    // "grace", "jack", "lily" and "tom" are the course characters.
    static const QList<QList<Entry>> units{
        {{Kind::MemoryCards, keys("dad goodMorning grace jack lily mum")},
         Quiz,
         {Kind::SnakesAndLadders,
          keys("dad goodafternoon goodbye goodevening goodmorning goodnight grace hello jack lily mum tom")}},
        {Quiz,
         {Kind::MemoryCards, keys("board book crayon desk pencil scissors")},
         {Kind::SnakesAndLadders, keys("board book crayon desk goodafternoon goodbye hello pencil scissors")}},
        {Jigsaw, {Kind::SnakesAndLadders, keys("black blue green purple red yellow")}, Quiz},
        {{Kind::MemoryCards, keys("four five six seven eight nine")}, Jigsaw, Quiz},
        {{Kind::SnakesAndLadders, keys("ears eyes fingers mouth nose seven six ten toes")},
         {Kind::MemoryCards, keys("ears eyes fingers mouth nose toes")},
         Quiz},
        {{Kind::MemoryCards, keys("bird cat rabbit fish turtle tom")},
         {Kind::SnakesAndLadders, keys("bird cat rabbit fish turtle grace jack dad")},
         Jigsaw},
        {Quiz, {Kind::MemoryCards, keys("apple banana orange pear lemon cherry")}, Jigsaw},
        {{Kind::SnakesAndLadders, keys("bird cat elephant fish lion monkey rabbit snake tiger turtle")}, Quiz, Jigsaw},
    };
    return units;
}

GamesBase::GamesBase(int unit)
{
    exercises::PageNavigation &navigation = exercises::PageNavigation::current();
    // Unit 1 writes its number into the navigation before the position is read; the other pages
    // leave the navigation as they find it.
    if (unit == 1)
        navigation.setUnitNo(1);
    const exercises::BookPosition home = navigation.position().value_or(exercises::BookPosition{});
    const int partNo = home.partNo;
    const int objNo = home.objNo;
    const int objsNo = home.objsNo;
    platform::console::Console::line(QStringLiteral("Game ") + QString::number(unit) +
                                     QStringLiteral(", loading game : ") + QString::number(objNo) +
                                     QLatin1Char('/') + QString::number(objsNo));
    // value() gives an empty list for a unit outside the table, so the part check below then
    // rejects every part instead of reading out of range.
    const QList<Entry> parts = table().value(unit - 1);
    if (partNo >= 1 && partNo <= parts.size()) {
        // A part holds one game, so object 1 is the only one accepted. Another object number logs
        // the load error, while a part outside the list is passed over without a line.
        if (objNo == 1) {
            build(parts.at(partNo - 1));
            setNavibarObjectInfoTexts(QStringLiteral("Unit ") + QString::number(unit),
                                      QStringLiteral("Game ") + QString::number(partNo));
        } else {
            platform::console::Console::line(QStringLiteral("Unit ") + QString::number(unit) + LoadErrorSuffix);
        }
    }
    // Runs whether or not a game was built, so a page with no matching entry still gets the common
    // setup.
    initGamesBase();
    setName(QStringLiteral("UnitTypes.Game::Game") + QString::number(unit));
}

void GamesBase::build(const Entry &entry)
{
    switch (entry.kind) {
    case Kind::MemoryCards:
        addChild(new Games::MemoryCard::MemoryCards(entry.words));
        break;
    case Kind::ChoosingGame:
        addChild(new Games::ChoosingGame::ChoosingGame());
        break;
    case Kind::SnakesAndLadders:
        addChild(new Games::SnakesAndLadders::SnakesAndLadders(entry.words));
        break;
    case Kind::Puzzle:
        addChild(new Games::Puzzle::Puzzle());
        break;
    }
}

void GamesBase::initGamesBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

Game1::Game1() : GamesBase(1) {}
Game2::Game2() : GamesBase(2) {}
Game3::Game3() : GamesBase(3) {}
Game4::Game4() : GamesBase(4) {}
Game5::Game5() : GamesBase(5) {}
Game6::Game6() : GamesBase(6) {}
Game7::Game7() : GamesBase(7) {}
Game8::Game8() : GamesBase(8) {}

void GamesBase::registerClasses()
{
    using Factory = std::function<UnitTypeBase *()>;
    // The position fixes the unit: index 0 is registered under the name for unit 1, so a new page
    // must be appended in unit order.
    const QList<Factory> factories{
        [] { return new Game1(); }, [] { return new Game2(); }, [] { return new Game3(); },
        [] { return new Game4(); }, [] { return new Game5(); }, [] { return new Game6(); },
        [] { return new Game7(); }, [] { return new Game8(); },
    };
    auto &registry = platform::console::ClassRegistry<UnitTypeBase>::instance();
    for (int unit = 1; unit <= factories.size(); ++unit) {
        const QString name = PageFamilies::qualifiedName(QStringLiteral("Game"), unit);
        // A name already in the registry keeps its factory, so calling this again adds nothing.
        if (!registry.contains(name))
            registry.add(name, factories.at(unit - 1));
    }
}

} // namespace UnitTypes::Game
