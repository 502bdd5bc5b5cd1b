#include "system/UnitTypes/BookWalk.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/UnitTypeBase.h"
#include "UnitTypes/Work/WorkBase.h"
#include "components/BravoBase.h"
#include "components/Notification.h"
#include "components/ToolTip.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "controls/naviBar/WB_CB_Button.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Color/ColorObject.h"
#include "exercises/Color/ColorPalette.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/components/ClickBG.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/TextField.h"
#include "screens/Parameters/BookContainerParams.h"

#include <QPointer>

#include <variant>

// The real program on the demo book, walked by taps: each activity-book unit is reached from its
// course unit through the navigation bar's book-switch button, every object of every part opened
// from its part screen's button, its one exercise presented with its top-bar texts and
// notification, and left again by the bar's back button, which must leave nothing of the page
// behind; the switch then leads back to the course unit.
namespace {

using book_walk::countObjects;
using controls::naviBar::NaviBarButton;
using platform::display::DisplayObject;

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

QString lineOf(platform::display::TextField *field)
{
    return field && field->isVisible() ? field->text() : QStringLiteral("(hidden)");
}

class WorkPagesWalk : public book_walk::BookWalk
{
protected:
    void SetUp() override
    {
        BookWalk::SetUp();
        ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    }

    static controls::naviBar::WB_CB_Button *bookSwitch() { return bar()->naviBar_wbcb; }

    static QString bookSwitchTip()
    {
        const components::ToolTip *tip = bookSwitch()->toolTip();
        return tip && tip->textField() ? tip->textField()->text() : QString();
    }

    // The course unit's screen, reached by the book menu's button of its section where the menu has
    // one.
    void openCourseUnit(int unit)
    {
        const QString button = screens::Parameters::BookContainerParams::ButtonTexturePrefix +
                               QStringLiteral("section_") + QString::number(unit + 1);
        QList<DisplayObject *> found;
        book_walk::findNamed(book(), button, found);
        if (found.isEmpty()) {
            book()->loadSection(unit + 1);
        } else {
            ASSERT_NO_FATAL_FAILURE(tapNamed(button));
        }
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
        ASSERT_EQ(home().unitType, QStringLiteral("unit"));
        ASSERT_EQ(home().unitNo, unit);
    }

    // A tap on the bar's book-switch button, and the twin unit's screen once it has settled.
    void switchBook(const QString &landsOn, int section, int frame, const QString &tip)
    {
        const int unit = home().unitNo;
        ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("cb_wb")));
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
        EXPECT_EQ(home().unitType, landsOn);
        EXPECT_EQ(home().sectionNo, section);
        EXPECT_EQ(home().unitNo, unit);
        EXPECT_EQ(bookSwitch()->state(), NaviBarButton::Enabled);
        EXPECT_EQ(bookSwitch()->button()->currentFrame(), frame);
        EXPECT_EQ(bookSwitchTip(), tip);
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
        const UnitTypes::PageCase *row = UnitTypes::Work::WorkBase::find(walk.unit, part, obj);
        ASSERT_TRUE(row && row->exercises.size() == 1);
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
            const auto &settings = std::get<UnitTypes::DragAndDropSettings>(row->exercises.constFirst().settings);
            EXPECT_EQ(areas, settings.clickBackground ? 1 : 0) << at;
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

// From the course unit's screen the book switch, which names the activity book, opens the twin
// section (10 to 17), which opens its one "work" unit by itself; after the walk it names the
// pupil's book and leads back.
TEST_P(WorkPagesWalkByUnit, EveryObjectOpensThroughTheBookSwitchAndLeavesNothingBehind)
{
    const UnitWalk &walk = walks().at(GetParam() - 1);
    ASSERT_NO_FATAL_FAILURE(openCourseUnit(walk.unit));
    EXPECT_EQ(bookSwitch()->button()->currentFrame(), 2);
    EXPECT_EQ(bookSwitchTip(), QStringLiteral("Activity Book"));

    ASSERT_NO_FATAL_FAILURE(switchBook(QStringLiteral("work"), 9 + walk.unit, 0, QStringLiteral("Pupil's Book")));
    ASSERT_NO_FATAL_FAILURE(walkUnit(walk));

    ASSERT_NO_FATAL_FAILURE(switchBook(QStringLiteral("unit"), 1 + walk.unit, 2, QStringLiteral("Activity Book")));
}

INSTANTIATE_TEST_SUITE_P(Book, WorkPagesWalkByUnit, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Work" + std::to_string(info.param);
                         });

// From an activity-book page the switch unloads the page with its exercise and lands on the course
// unit's screen.
TEST_F(WorkPagesWalk, FromAnActivityBookPageTheSwitchLeadsBackToTheCourseUnit)
{
    ASSERT_NO_FATAL_FAILURE(openCourseUnit(3));
    ASSERT_NO_FATAL_FAILURE(switchBook(QStringLiteral("work"), 12, 0, QStringLiteral("Pupil's Book")));
    ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(1)));
    ASSERT_NO_FATAL_FAILURE(settleAt(5));
    ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QString::number(1)));
    ASSERT_NO_FATAL_FAILURE(settleAt(6));
    QPointer<UnitTypes::UnitTypeBase> page = partScreen()->exerciseContainer.data();
    ASSERT_NE(page, nullptr);

    ASSERT_NO_FATAL_FAILURE(switchBook(QStringLiteral("unit"), 4, 2, QStringLiteral("Activity Book")));
    pumpEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(audio().playingChannels().isEmpty());
    EXPECT_FALSE(consoleContains(QStringLiteral("WB-CB Button Error.")));
}

// The revision unit and the revision activity are twins too: from the revision's part screen the
// switch opens section 24's "revisionWork" 1, and from there leads back.
TEST_F(WorkPagesWalk, TheRevisionUnitAndItsActivityAreTwins)
{
    const auto opened = [this](int section, const QString &type) {
        return settle([this, section, type] {
            return home().sectionNo == section && home().unitType == type && (isReady(4) || isReady(5));
        });
    };
    ASSERT_NO_FATAL_FAILURE(tapNamed(screens::Parameters::BookContainerParams::ButtonTexturePrefix +
                                     QStringLiteral("section_23")));
    ASSERT_TRUE(opened(23, QStringLiteral("revision")));
    advance(FadeTailMs);
    EXPECT_EQ(bookSwitchTip(), QStringLiteral("Activity Book"));

    ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("cb_wb")));
    ASSERT_TRUE(opened(24, QStringLiteral("revisionWork"))) << screens::number(home().state);
    advance(FadeTailMs);
    EXPECT_EQ(home().unitNo, 1);
    EXPECT_EQ(bookSwitch()->button()->currentFrame(), 0);
    EXPECT_EQ(bookSwitchTip(), QStringLiteral("Pupil's Book"));

    ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("cb_wb")));
    ASSERT_TRUE(opened(23, QStringLiteral("revision")));
    EXPECT_EQ(bookSwitch()->button()->currentFrame(), 2);
    EXPECT_FALSE(consoleContains(QStringLiteral("WB-CB Button, loadSection error.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("WB-CB Button Error.")));
}

// Two pages whose answers the book spells out, played on the demo book by taps.
class WorkPagesPlay : public WorkPagesWalk
{
protected:
    template <typename Exercise>
    Exercise *openPage(int unit, int part, int obj)
    {
        openCourseUnit(unit);
        tapBar(QStringLiteral("cb_wb"));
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
    ASSERT_TRUE(waitForNotificationToLeave(points.at(2)->bounds(nullptr).center()));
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
