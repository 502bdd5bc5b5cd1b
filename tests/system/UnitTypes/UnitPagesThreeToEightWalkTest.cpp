#include "system/UnitTypes/BookWalk.h"
#include "system/UnitTypes/UnitsThreeToEightBook.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/UnitTypeBase.h"
#include "controls/TopBar.h"
#include "exercises/ExerciseBase.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/TextField.h"
#include "screens/Parameters/BookContainerParams.h"
#include "screens/PartContainer.h"

#include <QPointer>

// The real program on the demo book, walked by taps: for each of course units 3 to 8, every
// object of every part is opened from its part screen's button, checked against the course
// book's tables, and left again by the navigation bar's back button, which must leave nothing of
// the page behind.
namespace {

using namespace units_three_to_eight;
using book_walk::countObjects;
using book_walk::findNamed;
using platform::display::DisplayObject;

class UnitPagesWalk : public book_walk::BookWalk, public ::testing::WithParamInterface<int>
{
protected:
    // Opens the object from the part screen, checks the page against the book, and leaves it.
    void walkObject(const PartInventory &row, int obj, const QStringList &built, const QString &label, int objects)
    {
        const std::string at = "unit " + std::to_string(row.unit) + " part " + std::to_string(row.part) + " object "
                               + std::to_string(obj);
        const int objectsBefore = countObjects(&stage());
        clearConsole();

        ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QString::number(obj))) << at;
        ASSERT_NO_FATAL_FAILURE(settleAt(6)) << at;
        UnitTypes::UnitTypeBase *page = partScreen()->exerciseContainer;
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()),
                  QStringLiteral("UnitTypes::Unit::Unit%1").arg(row.unit))
            << at;
        EXPECT_TRUE(consoleContains(QStringLiteral("Unit %1%2%3/%4")
                                        .arg(row.unit)
                                        .arg(UnitTypes::PageBuilder::EntryVerb)
                                        .arg(obj)
                                        .arg(objects)))
            << at;
        EXPECT_FALSE(consoleContains(UnitTypes::PageBuilder::LoadErrorSuffix)) << at;

        // The exercises in the order of the book, each presented on its folder; the classroom games
        // build their own way, with their own tests of what they read.
        const QStringList games{QStringLiteral("MemoryCards"), QStringLiteral("ChoosingGame"),
                                QStringLiteral("SnakesAndLadders"), QStringLiteral("Puzzle")};
        QStringList expected;
        for (QString shortName : built) {
            if (shortName.endsWith(QLatin1Char('v')))
                shortName.chop(1);
            expected.append(typeNames().value(shortName));
        }
        QList<QPointer<DisplayObject>> parts{page};
        ASSERT_EQ(page->exercisesArray().size(), expected.size()) << at;
        EXPECT_EQ(page->childrenEx(), expected.size()) << at;
        for (int k = 0; k < expected.size(); ++k) {
            auto *exercise = qobject_cast<exercises::ExerciseBase *>(page->exercisesArray().at(k).data());
            ASSERT_NE(exercise, nullptr) << at;
            EXPECT_TRUE(QString::fromLatin1(exercise->metaObject()->className())
                            .endsWith(QStringLiteral("::") + expected.at(k)))
                << at << ": " << exercise->metaObject()->className();
            if (!games.contains(expected.at(k))) {
                EXPECT_TRUE(waitUntil([exercise] { return exercise->isPresented(); })) << at << " exercise " << k + 1;
            }
            parts.append(exercise);
        }
        EXPECT_EQ(page->exercise(), page->exercisesArray().constLast().data()) << at;
        if (!games.contains(expected.constFirst())) {
            EXPECT_FALSE(consoleContains(QStringLiteral("not found :")))
                << at << ", the demo book holds what the page reads:\n"
                << consoleLines().join(QLatin1Char('\n')).toStdString();
        }

        const controls::TopBar *topBar = Main::topBar;
        ASSERT_NE(topBar, nullptr);
        EXPECT_EQ(topBar->objInfo1()->text(), Topics.value(row.unit)) << at;
        EXPECT_EQ(topBar->objInfo2()->text(), label) << at;
        EXPECT_TRUE(topBar->unitDetails()->text().isEmpty()) << at;

        ASSERT_NO_FATAL_FAILURE(tapBack()) << at;
        ASSERT_NO_FATAL_FAILURE(settleAt(5)) << at;
        pumpEvents();
        for (const QPointer<DisplayObject> &part : parts)
            EXPECT_TRUE(part.isNull()) << at;
        EXPECT_EQ(countObjects(&stage()), objectsBefore) << at;
        EXPECT_TRUE(audio().playingChannels().isEmpty()) << at;
        // Nothing of the page still runs on the clock: no sound starts once it is gone.
        const std::size_t plays = audio().plays().size();
        advance(3000);
        EXPECT_EQ(audio().plays().size(), plays) << at;
        EXPECT_FALSE(consoleContains(QStringLiteral("error."))) << at;
    }
};

TEST_P(UnitPagesWalk, EveryObjectOpensFromItsPartScreenAndLeavesNothingBehind)
{
    const int unit = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    // The course units open from sections 4 to 9 of the book menu, each at once; the menu's button
    // is tapped where it has one.
    const QString button = screens::Parameters::BookContainerParams::ButtonTexturePrefix + QStringLiteral("section_")
                           + QString::number(unit + 1);
    QList<DisplayObject *> found;
    findNamed(book(), button, found);
    if (found.isEmpty()) {
        book()->loadSection(unit + 1);
    } else {
        ASSERT_NO_FATAL_FAILURE(tapNamed(button));
    }
    ASSERT_NO_FATAL_FAILURE(settleAt(4));

    for (const PartInventory &row : Inventory) {
        if (row.unit != unit)
            continue;
        ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(row.part)));
        ASSERT_NO_FATAL_FAILURE(settleAt(5));
        const QList<QStringList> objects = objectsOf(row);
        const QStringList labels = labelsOf(row);
        for (int obj = 1; obj <= objects.size(); ++obj) {
            ASSERT_NO_FATAL_FAILURE(
                walkObject(row, obj, objects.at(obj - 1), labels.at(obj - 1), static_cast<int>(objects.size())));
        }
        ASSERT_NO_FATAL_FAILURE(tapBack());
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
    }
}

INSTANTIATE_TEST_SUITE_P(Book, UnitPagesWalk, ::testing::Range(3, 9),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Unit" + std::to_string(info.param);
                         });

} // namespace
