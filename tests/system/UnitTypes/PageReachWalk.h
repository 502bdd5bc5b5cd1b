#pragma once

#include "system/UnitTypes/BookWalk.h"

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

// Every page the page tables build, opened on the demo book from its part screen, one unit at a
// time: the walks that look at what a child can reach on each page.
namespace page_walk {

using platform::display::DisplayObject;

// One unit of the book as the page tables hold it: its pages by part, in table order.
struct UnitCase
{
    QString unitType;
    int unit = 0;
    QMap<int, QList<pagefolders::ObjectFolder>> parts;
};

inline QList<UnitCase> unitCases()
{
    QList<UnitCase> units;
    for (const pagefolders::ObjectFolder &folder : pagefolders::objectFolders()) {
        if (units.isEmpty() || units.constLast().unitType != folder.unitType || units.constLast().unit != folder.unit)
            units.append({folder.unitType, folder.unit, {}});
        units.last().parts[folder.part].append(folder);
    }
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
        book()->loadSection(2);
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
    }

    // Opens every page of the unit in turn and hands it, presented and with its pixel maps in,
    // to `visit`.
    void walkUnit(const UnitCase &unit,
                  const std::function<void(const pagefolders::ObjectFolder &, UnitTypes::UnitTypeBase &)> &visit)
    {
        section()->loadUnit(unit.unitType, unit.unit);
        // A unit of one part opens straight on its part screen.
        ASSERT_TRUE(settle([this] { return isReady(4) || isReady(5); })) << caseName(unit);
        advance(FadeTailMs);
        const bool onePart = home().state == screens::ScreenState::Part;
        for (auto part = unit.parts.cbegin(); part != unit.parts.cend(); ++part) {
            if (!onePart) {
                ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(part.key()))) << caseName(unit);
                ASSERT_NO_FATAL_FAILURE(settleAt(5)) << caseName(unit);
            }
            for (const pagefolders::ObjectFolder &page : part.value()) {
                ASSERT_NO_FATAL_FAILURE(openPage(page)) << pageName(page);
                visit(page, *partScreen()->exerciseContainer);
                ASSERT_NO_FATAL_FAILURE(tapBack()) << pageName(page);
                ASSERT_NO_FATAL_FAILURE(settleAt(5)) << pageName(page);
            }
            if (!onePart) {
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

    void openPage(const pagefolders::ObjectFolder &page)
    {
        ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QString::number(page.obj)));
        ASSERT_NO_FATAL_FAILURE(settleAt(6));
        UnitTypes::UnitTypeBase *opened = partScreen()->exerciseContainer;
        ASSERT_NE(opened, nullptr);
        // The classroom games build their own way, without the exercises' presenting.
        for (exercises::ExerciseBase *exercise : exercisesOf(*opened)) {
            if (!QString::fromLatin1(exercise->metaObject()->className()).startsWith(QStringLiteral("Games::"))) {
                ASSERT_TRUE(settle([exercise] { return exercise->isPresented(); }));
            }
        }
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
