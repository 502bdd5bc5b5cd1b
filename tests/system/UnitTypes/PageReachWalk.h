#pragma once

#include "system/UnitTypes/BookWalk.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "UnitTypes/Game/GamesBase.h"
#include "UnitTypes/UnitTypeBase.h"
#include "exercises/Color/ColorObject.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/ExerciseBase.h"
#include "page-folders/PageFolders.h"
#include "screens/PartContainer.h"
#include "screens/UnitContainer.h"

#include <QMap>
#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <optional>

// Every page of the book, opened on the demo book as a user opens it, one unit at a time: the
// pages of the page tables from their part screens, the game sections' games, the grammar videos
// and the songs. The walks that look at what a child can reach on each page.
namespace page_walk {

using platform::display::DisplayObject;

// One unit of the book: its pages by part, in table order.
struct UnitCase
{
    QString unitType;
    int unit = 0;  // as the section screen opens it: a video's number for the grammar videos and songs
    QMap<int, QList<pagefolders::ObjectFolder>> parts;
};

// The game sections' parts open their one game at once; a grammar video or song opens its unit,
// its only part and its page at once, and its player covers the page.
inline bool opensItsPageAtOnce(const QString &unitType)
{
    return unitType == QLatin1String("game");
}

inline bool isVideoUnit(const QString &unitType)
{
    return unitType == QLatin1String("grammarVideo") || unitType == QLatin1String("song");
}

inline UnitTypes::ExerciseSettings gameSettings(const UnitTypes::Game::GamesBase::Entry &entry)
{
    using Kind = UnitTypes::Game::GamesBase::Kind;
    switch (entry.kind) {
    case Kind::MemoryCards:
        return UnitTypes::MemoryCardsSettings{entry.words};
    case Kind::ChoosingGame:
        return UnitTypes::ChoosingGameSettings{};
    case Kind::SnakesAndLadders:
        return UnitTypes::SnakesAndLaddersSettings{entry.words};
    case Kind::Puzzle:
        break;
    }
    return UnitTypes::PuzzleSettings{};
}

inline pagefolders::ObjectFolder pageOf(const QString &unitType, int unit, int part, int obj,
                                        const UnitTypes::ExerciseSettings &settings)
{
    pagefolders::ObjectFolder page;
    page.unitType = unitType;
    page.unit = unit;
    page.part = part;
    page.obj = obj;
    page.exercises = {UnitTypes::ExerciseCase{settings, UnitTypes::Notification::None, {}, {}, false}};
    return page;
}

inline QList<UnitCase> unitCases()
{
    QList<UnitCase> units;
    for (const pagefolders::ObjectFolder &folder : pagefolders::objectFolders()) {
        if (units.isEmpty() || units.constLast().unitType != folder.unitType || units.constLast().unit != folder.unit)
            units.append({folder.unitType, folder.unit, {}});
        units.last().parts[folder.part].append(folder);
    }
    const QString game = QStringLiteral("game");
    const auto &games = UnitTypes::Game::GamesBase::table();
    for (int unit = 1; unit <= games.size(); ++unit) {
        UnitCase section{game, unit, {}};
        for (int part = 1; part <= games.at(unit - 1).size(); ++part)
            section.parts[part].append(pageOf(game, unit, part, 1, gameSettings(games.at(unit - 1).at(part - 1))));
        units.append(section);
    }
    constexpr int GrammarVideos = 10;
    constexpr int Songs = 8;
    for (const auto &[type, count] : {std::pair{QStringLiteral("grammarVideo"), GrammarVideos},
                                      std::pair{QStringLiteral("song"), Songs}})
        for (int video = 1; video <= count; ++video)
            units.append({type, video, {{1, {pageOf(type, 1, 1, video, UnitTypes::VideoSettings{})}}}});
    return units;
}

inline std::string caseName(const UnitCase &unit)
{
    return unit.unitType.toStdString() + std::to_string(unit.unit);
}

// Names the instances of a walk by their unit.
inline std::string paramName(const ::testing::TestParamInfo<UnitCase> &info)
{
    return caseName(info.param);
}

inline std::string pageName(const pagefolders::ObjectFolder &page)
{
    return page.unitType.toStdString() + " " + std::to_string(page.unit) + " part " + std::to_string(page.part) +
           " object " + std::to_string(page.obj);
}

// Shown along the whole parent chain.
inline bool isShown(const DisplayObject *object)
{
    for (; object; object = object->parentObject())
        if (!object->isVisible())
            return false;
    return true;
}

// The centre of the item's shape in stage coordinates: of the points of its bounds that its own hit
// test (the alpha of its picture, where it has one) takes, the one nearest to their middle.
inline std::optional<QPointF> shapeCentre(DisplayObject *item)
{
    constexpr int Samples = 24;
    const QRectF box = item->localBounds();
    QList<QPointF> taken;
    for (int row = 0; row < Samples; ++row)
        for (int column = 0; column < Samples; ++column) {
            const QPointF point(box.left() + box.width() * (column + 0.5) / Samples,
                                box.top() + box.height() * (row + 0.5) / Samples);
            if (item->hitTest(point))
                taken.append(point);
        }
    if (taken.isEmpty())
        return std::nullopt;
    QPointF middle;
    for (const QPointF &point : taken)
        middle += point / static_cast<double>(taken.size());
    const auto nearest = std::min_element(taken.cbegin(), taken.cend(), [&](const QPointF &one, const QPointF &other) {
        return QLineF(one, middle).length() < QLineF(other, middle).length();
    });
    return item->localToGlobal(*nearest);
}

// The colour regions that take taps (solution pictures never do).
inline void collectRegions(DisplayObject *object, QList<DisplayObject *> &found)
{
    if (auto *region = qobject_cast<exercises::Color::ColorObject *>(object);
        region && region->hasEventListener(QStringLiteral("touch")))
        found.append(region);
    if (auto *sprite = qobject_cast<platform::display::Sprite *>(object))
        for (DisplayObject *child : sprite->children())
            collectRegions(child, found);
}

class PageWalk : public book_walk::BookWalk
{
protected:
    void SetUp() override
    {
        BookWalk::SetUp();
        ASSERT_NO_FATAL_FAILURE(reachBookMenu());
        // The page videos play on for as long as a page is looked at.
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(PageVideoMs);
            return backend;
        });
        book()->loadSection(2);
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
    }

    // Opens every page of the unit in turn and hands it, presented and with its pixel maps in,
    // to `visit`.
    void walkUnit(const UnitCase &unit,
                  const std::function<void(const pagefolders::ObjectFolder &, UnitTypes::UnitTypeBase &)> &visit)
    {
        section()->loadUnit(unit.unitType, unit.unit);
        if (isVideoUnit(unit.unitType)) {
            ASSERT_NO_FATAL_FAILURE(settleAt(6)) << caseName(unit);
            const pagefolders::ObjectFolder &page = unit.parts.first().constFirst();
            ASSERT_NO_FATAL_FAILURE(awaitPage()) << pageName(page);
            ASSERT_TRUE(settle([] { return Application::videoPlayer() && Application::videoPlayer()->instance(); }))
                << pageName(page) << ": no player started";
            visit(page, *partScreen()->exerciseContainer);
            // The way back from a video page is the section screen of its videos.
            ASSERT_NO_FATAL_FAILURE(tapBack()) << pageName(page);
            ASSERT_NO_FATAL_FAILURE(settleAt(3)) << pageName(page);
            return;
        }
        // A unit of one part opens straight on its part screen.
        ASSERT_TRUE(settle([this] { return isReady(4) || isReady(5); })) << caseName(unit);
        advance(FadeTailMs);
        const bool onePart = home().state == screens::ScreenState::Part;
        const bool atOnce = opensItsPageAtOnce(unit.unitType);
        for (auto part = unit.parts.cbegin(); part != unit.parts.cend(); ++part) {
            if (!onePart) {
                ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(part.key()))) << caseName(unit);
                ASSERT_NO_FATAL_FAILURE(settleAt(atOnce ? 6 : 5)) << caseName(unit);
            }
            for (const pagefolders::ObjectFolder &page : part.value()) {
                if (!atOnce) {
                    ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QString::number(page.obj)))
                        << pageName(page);
                    ASSERT_NO_FATAL_FAILURE(settleAt(6)) << pageName(page);
                }
                ASSERT_NO_FATAL_FAILURE(awaitPage()) << pageName(page);
                visit(page, *partScreen()->exerciseContainer);
                ASSERT_NO_FATAL_FAILURE(tapBack()) << pageName(page);
                if (!atOnce) {
                    ASSERT_NO_FATAL_FAILURE(settleAt(5)) << pageName(page);
                }
            }
            // A game's page leads back to its unit screen.
            if (atOnce) {
                ASSERT_NO_FATAL_FAILURE(settleAt(4)) << caseName(unit);
            } else if (!onePart) {
                ASSERT_NO_FATAL_FAILURE(tapBack()) << caseName(unit);
                ASSERT_NO_FATAL_FAILURE(settleAt(4)) << caseName(unit);
            }
        }
    }

    static QList<exercises::ExerciseBase *> exercisesOf(UnitTypes::UnitTypeBase &page)
    {
        QList<exercises::ExerciseBase *> found;
        for (const auto &held : page.exercisesArray())
            if (auto *exercise = qobject_cast<exercises::ExerciseBase *>(held.data()))
                found.append(exercise);
        return found;
    }

private:
    static constexpr double GameBuildMs = 1000;

    // The quiz builds without the exercises' presenting: it is built once it asks its first question.
    static bool isBuilt(const exercises::ExerciseBase &exercise)
    {
        if (const auto *quiz = qobject_cast<const Games::ChoosingGame::ChoosingGame *>(&exercise))
            return quiz->currentQuestion().has_value();
        return exercise.isPresented();
    }

    static constexpr qint64 PageVideoMs = 600000;

    // The page just opened: presented, its games built and its regions' pixel maps in.
    void awaitPage()
    {
        UnitTypes::UnitTypeBase *opened = partScreen()->exerciseContainer;
        ASSERT_NE(opened, nullptr);
        for (exercises::ExerciseBase *exercise : exercisesOf(*opened))
            ASSERT_TRUE(settle([exercise] { return isBuilt(*exercise); })) << exercise->metaObject()->className();
        // The page shows once its exercises have presented, or after a bound.
        ASSERT_TRUE(settle([opened] { return isShown(opened); }));
        advance(GameBuildMs);
        // The regions' pixel maps arrive on later turns of the loop.
        ASSERT_TRUE(settle([opened] {
            QList<DisplayObject *> regions;
            collectRegions(opened, regions);
            return std::all_of(regions.cbegin(), regions.cend(), [](DisplayObject *region) {
                return !static_cast<exercises::Color::ColorObject *>(region)->bitmapData().isNull();
            });
        }));
        ASSERT_TRUE(waitForNotificationToLeave({512, 384}));
    }
};

} // namespace page_walk
