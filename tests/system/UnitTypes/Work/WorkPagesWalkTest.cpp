#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/UnitTypeBase.h"
#include "UnitTypes/Work/WorkBase.h"
#include "Utilities/AppParams.h"
#include "components/Notification.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "controls/naviBar/NaviBarButton.h"
#include "controls/naviBar/WB_CB_Button.h"
#include "components/BravoBase.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Color/ColorObject.h"
#include "exercises/Color/ColorPalette.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/ClickBG.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QDir>
#include <QPointer>

#include <functional>
#include <memory>

// The real program on the demo book, walked by taps: each activity-book unit is opened from its
// section, every object of every part from its part screen's button, its one exercise presented
// with its top-bar texts and notification, and left again by the navigation bar's back button,
// which must leave nothing of the page behind. The book-switch button leads from a course unit to
// its activity-book twin.
namespace {

using controls::naviBar::NaviBarButton;
using platform::display::DisplayObject;
using platform::display::Sprite;

constexpr double IntroMs = 200;
constexpr double FadeTailMs = 400;

// The object buttons of each unit's parts, the classes their pages build, and the pages that
// carry no top-bar texts or the audio-player notification, as the book lists them.
struct UnitWalk
{
    int unit;
    QList<QStringList> parts;  // per part, the exercise type of each object
    QStringList withoutTexts;  // "part/object"
    QStringList withNotification;
};

const QList<UnitWalk> &walks()
{
    const QString match = QStringLiteral("MatchingExercise"), colour = QStringLiteral("ColorClickExercise"),
                  circle = QStringLiteral("CircleExercise"), drag = QStringLiteral("DragAndDropPicturesExercise"),
                  answers = QStringLiteral("ShowAnswerPicturesExercise"), display = QStringLiteral("DisplayExercise"),
                  follow = QStringLiteral("FollowExercise"), karaoke = QStringLiteral("KaraokeImageExercise");
    static const QList<UnitWalk> units{
        {1, {{match, colour}, {colour, circle, colour}, {colour, drag, colour}}, {"1/2"}, {"2/2"}},
        {2, {{match, colour, answers, colour}, {colour, colour}, {colour}}, {}, {}},
        {3, {{colour}, {match, colour, colour}, {colour, drag, colour}}, {}, {}},
        {4, {{answers, colour, circle, colour}, {match, answers}, {colour}}, {"1/4", "2/2"}, {}},
        {5, {{match, colour}, {answers, colour, circle}, {colour, drag, colour}}, {"2/1"}, {"3/1"}},
        {6, {{match, colour, answers}, {match, answers}, {colour}}, {}, {}},
        {7, {{answers, colour}, {colour, colour}, {display, drag}}, {}, {"3/2"}},
        {8, {{answers, colour, colour}, {follow, answers, colour}, {colour, karaoke}}, {}, {"2/1", "3/2"}},
    };
    return units;
}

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

QString lineOf(platform::display::TextField *field)
{
    return field && field->isVisible() ? field->text() : QStringLiteral("(hidden)");
}

class WorkPagesWalk : public harness::AppTest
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
        ASSERT_TRUE(settle([] { return !Application::videoPlayer().isNull(); }));
        ASSERT_NO_FATAL_FAILURE(settleAt(2));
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

    // Opens the object from the part screen, checks its page against the book, and leaves it.
    void walkObject(const UnitWalk &walk, int part, int obj)
    {
        const QStringList &objects = walk.parts.at(part - 1);
        const QString key = QStringLiteral("%1/%2").arg(part).arg(obj);
        const std::string at = "unit " + std::to_string(walk.unit) + " part " + key.toStdString();
        const int objectsBefore = countObjects(&stage());
        clearConsole();

        ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QString::number(obj))) << at;
        ASSERT_NO_FATAL_FAILURE(settleAt(6)) << at;
        UnitTypes::UnitTypeBase *page = partScreen()->exerciseContainer;
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()),
                  QStringLiteral("UnitTypes::Work::Work%1").arg(walk.unit))
            << at;
        EXPECT_FALSE(consoleContains(UnitTypes::PageBuilder::LoadErrorSuffix)) << at;
        ASSERT_EQ(page->childrenEx(), 1) << at;
        auto *exercise = qobject_cast<exercises::ExerciseBase *>(page->exercise());
        ASSERT_NE(exercise, nullptr) << at;
        EXPECT_TRUE(QString::fromLatin1(exercise->metaObject()->className())
                        .endsWith(QStringLiteral("::") + objects.at(obj - 1)))
            << at << ": " << exercise->metaObject()->className();
        ASSERT_TRUE(waitUntil([exercise] { return exercise->isPresented(); })) << at;
        EXPECT_FALSE(consoleContains(QStringLiteral("missing"))) << at;
        QPointer<DisplayObject> exerciseGone = exercise;
        QPointer<DisplayObject> pageGone = page;

        const controls::TopBar *topBar = Main::topBar;
        const QStringList lines{lineOf(topBar->objInfo1()), lineOf(topBar->objInfo2()), lineOf(topBar->unitDetails())};
        const UnitTypes::Work::WorkPage *row = UnitTypes::Work::WorkBase::find(walk.unit, part, obj);
        ASSERT_NE(row, nullptr);
        if (walk.withoutTexts.contains(key)) {
            EXPECT_EQ(lines, (QStringList{QStringLiteral("(hidden)"), QStringLiteral("(hidden)"),
                                          QStringLiteral("Activity Book")}))
                << at;
        } else {
            EXPECT_EQ(lines.at(0), QStringLiteral("Activity book")) << at;
            EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Activity "))) << at;
            EXPECT_EQ(lines.at(2), QString()) << at;
        }
        components::Notification *notification = Main::onTopSprite ? Main::onTopSprite->notification() : nullptr;
        if (walk.withNotification.contains(key)) {
            ASSERT_NE(notification, nullptr) << at;
            ASSERT_TRUE(waitUntil([notification] { return notification->isBuilt(); })) << at;
            ASSERT_NE(notification->textField(), nullptr) << at;
            EXPECT_EQ(notification->textField()->text(), QStringLiteral("Use the audio controls to listen.")) << at;
        } else {
            EXPECT_EQ(notification, nullptr) << at;
        }
        if (auto *drag = qobject_cast<exercises::DragAndDropPictures::DragAndDropPicturesExercise *>(exercise)) {
            int areas = 0;
            for (DisplayObject *child : drag->children())
                areas += qobject_cast<exercises::components::ClickBG *>(child) ? 1 : 0;
            EXPECT_EQ(areas, row->dragClickBackground ? 1 : 0) << at;
        }

        ASSERT_NO_FATAL_FAILURE(tapBack()) << at;
        ASSERT_NO_FATAL_FAILURE(settleAt(5)) << at;
        pumpEvents();
        EXPECT_TRUE(exerciseGone.isNull()) << at;
        EXPECT_TRUE(pageGone.isNull()) << at;
        EXPECT_EQ(countObjects(&stage()), objectsBefore) << at;
        EXPECT_TRUE(audio().playingChannels().isEmpty()) << at;
        EXPECT_FALSE(consoleContains(QStringLiteral("error."))) << at;
    }

    void walkUnit(const UnitWalk &walk)
    {
        for (int part = 1; part <= walk.parts.size(); ++part) {
            ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(part)));
            ASSERT_NO_FATAL_FAILURE(settleAt(5));
            for (int obj = 1; obj <= walk.parts.at(part - 1).size(); ++obj)
                ASSERT_NO_FATAL_FAILURE(walkObject(walk, part, obj));
            ASSERT_NO_FATAL_FAILURE(tapBack());
            ASSERT_NO_FATAL_FAILURE(settleAt(4));
        }
    }
};

class WorkPagesWalkByUnit : public WorkPagesWalk, public ::testing::WithParamInterface<int>
{
};

// The activity-book sections 10 to 17 each open their one "work" unit by themselves.
TEST_P(WorkPagesWalkByUnit, EveryObjectOpensFromItsSectionAndLeavesNothingBehind)
{
    const UnitWalk &walk = walks().at(GetParam() - 1);
    book()->loadSection(9 + walk.unit);
    ASSERT_NO_FATAL_FAILURE(settleAt(4));
    EXPECT_EQ(home().unitType, QStringLiteral("work"));
    EXPECT_EQ(home().unitNo, walk.unit);
    ASSERT_NO_FATAL_FAILURE(walkUnit(walk));
}

INSTANTIATE_TEST_SUITE_P(Book, WorkPagesWalkByUnit, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Work" + std::to_string(info.param);
                         });

// The bar holds the book-switch button without placing it; placed on the stage for the test, a tap
// on it leads from the course unit to its twin in the activity book.
TEST_F(WorkPagesWalk, TheBookSwitchButtonLeadsFromACourseUnitToItsActivityBookPages)
{
    book()->loadSection(4);
    ASSERT_NO_FATAL_FAILURE(settleAt(4));
    ASSERT_EQ(home().unitType, QStringLiteral("unit"));
    const int unit = home().unitNo;
    QPointer<controls::naviBar::WB_CB_Button> button = bar()->naviBar_wbcb;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->state(), NaviBarButton::Enabled);
    {
        // The bar keeps owning the button: it goes back off the stage however the tap ends.
        stage().addChild(button);
        const std::unique_ptr<void, std::function<void(void *)>> offStage(button.data(), [button](void *) {
            if (button)
                button->removeFromParent();
        });
        const QPointF centre = button->button()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
    }
    EXPECT_EQ(home().unitType, QStringLiteral("work"));
    EXPECT_EQ(home().unitNo, unit);
    ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(1)));
    ASSERT_NO_FATAL_FAILURE(settleAt(5));
    ASSERT_NO_FATAL_FAILURE(walkObject(walks().at(unit - 1), 1, 1));
}

// Two pages whose answers the book spells out, played on the demo book by taps.
class WorkPagesPlay : public WorkPagesWalk
{
protected:
    template <typename Exercise>
    Exercise *openPage(int unit, int part, int obj)
    {
        book()->loadSection(9 + unit);
        settleAt(4);
        tapNamed(screens::UnitContainer::partPicture(part));
        settleAt(5);
        tapNamed(screens::PartContainer::ButtonPrefix + QString::number(obj));
        settleAt(6);
        auto *exercise = qobject_cast<Exercise *>(partScreen()->exerciseContainer->exercise());
        if (exercise && !waitUntil([this, exercise] {
                advance(50);
                return exercise->isPresented();
            }))
            return nullptr;
        return exercise;
    }

    void tapCentre(const DisplayObject *object)
    {
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
        advance(50);
    }

    QString lastSound()
    {
        const QStringList names = audio().playedNames();
        return names.isEmpty() ? QString() : names.constLast();
    }
};

// The one right-colour page: with colour 3 chosen, region 1 (whose colour it is) takes it with the
// correct sound and region 2 refuses it with the wrong sound and stays uncoloured.
TEST_F(WorkPagesPlay, TheRightColourPageTakesOnlyEachRegionsOwnColour)
{
    auto *colour = openPage<exercises::Color::ColorClickExercise>(2, 1, 2);
    ASSERT_NE(colour, nullptr);
    const QList<exercises::Color::ColorObject *> regions = colour->colorObj();
    ASSERT_EQ(regions.size(), 13);
    ASSERT_NE(colour->palette(), nullptr);
    tapCentre(colour->palette()->colors().at(2));
    // The regions take taps once their pixel map has arrived.
    ASSERT_TRUE(waitUntil([this, &regions] {
        tapCentre(regions.at(0));
        return regions.at(0)->isColored();
    }));
    EXPECT_TRUE(lastSound().contains(QStringLiteral("correct"))) << lastSound().toStdString();
    tapCentre(regions.at(1));
    EXPECT_FALSE(regions.at(1)->isColored());
    EXPECT_TRUE(lastSound().contains(QStringLiteral("wrong"))) << lastSound().toStdString();
}

// Point 1 counts as reached; a tap on point 3 before its turn is wrong and shows nothing; points 2,
// 3 and 4 show the three arrows, and the page, which holds one exercise, plays its reward.
TEST_F(WorkPagesPlay, TheFollowPageIsSolvedByPointsTwoThreeAndFour)
{
    auto *follow = openPage<exercises::Follow::FollowExercise>(8, 2, 1);
    ASSERT_NE(follow, nullptr);
    const QList<platform::display::Image *> points = follow->points();
    ASSERT_EQ(points.size(), 4);
    // The audio-player notification lies over the points until it has faded.
    advance(components::Notification::FadeInMs + components::Notification::HoldMs +
            components::Notification::FadeOutMs + 100);
    tapCentre(points.at(2));
    EXPECT_EQ(follow->arrowCounter(), 0);
    EXPECT_TRUE(lastSound().contains(QStringLiteral("wrong"))) << lastSound().toStdString();
    for (int point : {1, 2, 3})
        tapCentre(points.at(point));
    EXPECT_EQ(follow->arrowCounter(), 3);
    EXPECT_TRUE(follow->isSolved);
    components::BravoBase *bravo = partScreen()->exerciseContainer->bravo();
    ASSERT_NE(bravo, nullptr);
    EXPECT_NE(bravo->state(), components::BravoBase::State::Idle);
}

} // namespace
