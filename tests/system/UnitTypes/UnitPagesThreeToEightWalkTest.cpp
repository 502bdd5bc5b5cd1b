#include "harness/AppTest.h"
#include "system/UnitTypes/UnitsThreeToEightBook.h"

#include "Application.h"
#include "Main.h"
#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/AppParams.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/TopBar.h"
#include "controls/naviBar/NaviBarButton.h"
#include "exercises/ExerciseBase.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/BookContainerParams.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QDir>
#include <QPointer>

#include <functional>

// The real program on the demo book, walked by taps: for each of course units 3 to 8, every
// object of every part is opened from its part screen's button, checked against the course
// book's tables, and left again by the navigation bar's back button, which must leave nothing of
// the page behind.
namespace {

using namespace units_three_to_eight;
using controls::naviBar::NaviBarButton;
using platform::display::DisplayObject;
using platform::display::Sprite;

constexpr double IntroMs = 200;
constexpr double FadeTailMs = 400;

int countObjects(const DisplayObject *object)
{
    int count = 1;
    if (const auto *sprite = qobject_cast<const Sprite *>(object))
        for (const DisplayObject *child : sprite->children())
            count += countObjects(child);
    return count;
}

void findNamed(DisplayObject *object, const QString &name, QList<DisplayObject *> &found)
{
    if (object->name() == name && object->isVisible())
        found.append(object);
    if (auto *sprite = qobject_cast<Sprite *>(object))
        for (DisplayObject *child : sprite->children())
            findNamed(child, name, found);
}

class UnitPagesWalk : public harness::AppTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(static_cast<qint64>(IntroMs));
            return backend;
        });
        runtime().setArguments({QStringLiteral("offline")});
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
        bool loaded = false;
        Application::setParams(std::make_unique<Utilities::AppParams>(
            QDir(folder).filePath(QStringLiteral("params.xml")), [&] { loaded = true; }, false));
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        stage().addChild(new Main());
        pumpEvents();
        advance(0);
    }

    static screens::HomeContainer &home() { return *Main::homeContainer; }
    static iwb::controls::navibar::NaviBarMigration *bar() { return home().naviBar; }
    static screens::BookContainer *book() { return home().bookContainer; }
    static screens::SectionContainer *section() { return book() ? book()->sectionContainer.data() : nullptr; }
    static screens::UnitContainer *unitScreen() { return section() ? section()->unitContainer.data() : nullptr; }
    static screens::PartContainer *partScreen() { return unitScreen() ? unitScreen()->partContainer.data() : nullptr; }

    bool settle(const std::function<bool()> &ready)
    {
        return waitUntil([&] {
            advance(50);
            return ready();
        });
    }

    static QList<NaviBarButton *> barButtons(const QString &type)
    {
        QList<NaviBarButton *> found;
        if (bar())
            for (DisplayObject *child : bar()->children())
                if (auto *button = qobject_cast<NaviBarButton *>(child); button && button->buttonType() == type)
                    found.append(button);
        return found;
    }

    static bool barIsLive()
    {
        const QList<NaviBarButton *> homeButtons = barButtons(QStringLiteral("home"));
        return !homeButtons.isEmpty() && homeButtons.constFirst()->isListening();
    }

    static bool isReady(int state)
    {
        if (!Main::homeContainer || home().state != state)
            return false;
        switch (state) {
        case 2:
            return book() && book()->isReady() && bar() && bar()->isBuilt();
        case 4:
            return unitScreen() && unitScreen()->isBuilt() && barIsLive();
        case 5:
            return partScreen() && partScreen()->partImage() && barIsLive();
        case 6:
            return partScreen() && partScreen()->exerciseContainer && barIsLive();
        default:
            return false;
        }
    }

    void settleAt(int state)
    {
        ASSERT_TRUE(settle([state] { return isReady(state); }))
            << "state " << home().state << ", waiting for " << state << "; console:\n"
            << consoleLines().mid(consoleLines().size() - 8).join(QLatin1Char('\n')).toStdString();
        advance(FadeTailMs);
    }

    void tapNamed(const QString &name)
    {
        QList<DisplayObject *> found;
        findNamed(Main::homeContainer, name, found);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        const QPointF centre = found.constFirst()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    void tapBack()
    {
        const QList<NaviBarButton *> buttons = barButtons(QStringLiteral("back"));
        ASSERT_FALSE(buttons.isEmpty());
        const QPointF centre = buttons.constFirst()->button()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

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
    ASSERT_TRUE(settle([] { return !Application::videoPlayer().isNull(); }));
    ASSERT_NO_FATAL_FAILURE(settleAt(2));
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
