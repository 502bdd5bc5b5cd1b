#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QList>
#include <QStringList>

namespace UnitTypes::Game {

// The base of the game pages: each page holds one classroom game, chosen by the part of its
// unit's game section, and finishes like every page with its overlay layer and reward.
class GamesBase : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");

    enum class Kind { MemoryCards, ChoosingGame, SnakesAndLadders, Puzzle };
    // The game of one part: its kind and, for the memory game and the board race, its word keys.
    struct Entry
    {
        Kind kind;
        QStringList words;
    };
    // The three parts of each unit's game section, unit 1 first.
    static const QList<QList<Entry>> &table();

    void initGamesBase(bool hasWordlist = false, bool hasBravo = true);

    // Registers Game1 to Game8 under their qualified names.
    static void registerClasses();

protected:
    // Builds the game of the navigation position for the page of `unit`.
    explicit GamesBase(int unit);

private:
    void build(const Entry &entry);
};

// The game pages of the eight units; each is the family base for its unit.
class Game1 : public GamesBase { public: Game1(); };
class Game2 : public GamesBase { public: Game2(); };
class Game3 : public GamesBase { public: Game3(); };
class Game4 : public GamesBase { public: Game4(); };
class Game5 : public GamesBase { public: Game5(); };
class Game6 : public GamesBase { public: Game6(); };
class Game7 : public GamesBase { public: Game7(); };
class Game8 : public GamesBase { public: Game8(); };

} // namespace UnitTypes::Game
