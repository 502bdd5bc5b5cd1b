#include "system/UnitTypes/BookWalk.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/Tools.h"
#include "components/BravoBase.h"
#include "UnitTypes/UnitTypeBase.h"
#include "controls/naviBar/NaviBarButton.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "screens/BookContainer.h"
#include "screens/Parameters/BookContainerParams.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/PartContainerParams.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"
#include "system/screens/BookOneSections.h"

#include <functional>

// The real root display started offline on the demo book, walked by taps from the book menu down
// every section to a page and back up again, checking the position, the screen identifier, the
// chain of screens and the navigation bar at every step.
namespace {

using controls::naviBar::NaviBarButton;
using platform::display::DisplayObject;
using platform::display::Sprite;

const QString Song = QStringLiteral("song");
const QString GrammarVideo = QStringLiteral("grammarVideo");
const QString Game = QStringLiteral("game");
const QString Content = QStringLiteral("content");

bool isOneUnitOfObjects(const QString &type) { return type == Song || type == GrammarVideo; }
bool opensItsPage(const QString &type) { return isOneUnitOfObjects(type) || type == Game || type == Content; }
bool isRevision(const QString &type)
{
    return type == QStringLiteral("revision") || type == QStringLiteral("revisionWork");
}

// Where the walk stands: enough to predict the identifier and the bar of every level.
struct Place
{
    int section = 0;
    QString unitType;
    int unitNo = 0;
    int partNo = 0;
    int partsNo = 0;
    int objNo = 0;
    int objsNo = 0;
    bool hasPage = true;  // false for a unit that only the tables name: the page state without a page
};

Place atSection(int section)
{
    Place place;
    place.section = section;
    return place;
}

QString screenIdOf(int state, const Place &place)
{
    QString id = QStringLiteral("0|1");
    if (state >= 3)
        id += QStringLiteral("|%1").arg(place.section);
    if (state >= 4)
        id += QStringLiteral("|%1|%2").arg(place.unitType).arg(place.unitNo);
    if (state >= 5)
        id += QStringLiteral("|%1").arg(place.partNo);
    if (state >= 6)
        id += QStringLiteral("|%1").arg(place.objNo);
    return id;
}

// Which screens stand under the home container; one of each level down to the state's.
struct Chain
{
    int books = 0;
    int sections = 0;
    int units = 0;
    int parts = 0;
    int pages = 0;
    bool operator==(const Chain &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Chain &chain)
{
    return out << "{books " << chain.books << ", sections " << chain.sections << ", units " << chain.units
               << ", parts " << chain.parts << ", pages " << chain.pages << "}";
}

void countScreens(const DisplayObject *object, Chain &chain)
{
    if (qobject_cast<const screens::BookContainer *>(object))
        ++chain.books;
    else if (qobject_cast<const screens::SectionContainer *>(object))
        ++chain.sections;
    else if (qobject_cast<const screens::UnitContainer *>(object))
        ++chain.units;
    else if (qobject_cast<const screens::PartContainer *>(object))
        ++chain.parts;
    else if (qobject_cast<const UnitTypes::UnitTypeBase *>(object))
        ++chain.pages;
    if (const auto *sprite = qobject_cast<const Sprite *>(object))
        for (const DisplayObject *child : sprite->children())
            countScreens(child, chain);
}

class NavigationWalk : public book_walk::BookWalk, public ::testing::WithParamInterface<int>
{
protected:
    // The book menu also counts its screen identifier; a page level may stand without a page
    // where only the tables name the unit.
    bool isReady(int state) const override
    {
        if (state == 2)
            return BookWalk::isReady(2) && home().currentScreenID == QStringLiteral("0|1");
        if (state == 6)
            return Main::homeContainer && home().state == screens::ScreenState::Page && partScreen()
                   && (partScreen()->exerciseContainer || !_pageExpected) && barIsLive();
        return BookWalk::isReady(state);
    }

    bool _pageExpected = true;

    static void expectButtons(const QString &type, const QString &state, bool shown, const QString &step)
    {
        const QList<NaviBarButton *> buttons = barButtons(type);
        EXPECT_FALSE(buttons.isEmpty()) << step.toStdString() << ": no " << type.toStdString();
        for (const NaviBarButton *button : buttons) {
            if (!state.isEmpty()) {
                EXPECT_EQ(button->state(), state) << step.toStdString() << ": " << type.toStdString();
            }
            EXPECT_EQ(button->pictureVisible(), shown) << step.toStdString() << ": " << type.toStdString();
        }
    }

    static QString enabledUnless(bool disabled)
    {
        return disabled ? NaviBarButton::Disabled : NaviBarButton::Enabled;
    }

    // The position, the identifier, the chain and the bar of one step of the walk.
    void expectStep(int state, const Place &place)
    {
        pumpEvents();  // the levels unloaded last are gone
        const QString id = screenIdOf(state, place);
        const std::string step = id.toStdString();
        ASSERT_EQ(screens::number(home().state), state) << step;
        EXPECT_EQ(home().getScreenID(), id);
        EXPECT_EQ(home().currentScreenID, id);

        Chain chain;
        countScreens(Main::homeContainer, chain);
        EXPECT_EQ(chain, (Chain{1, state >= 3, state >= 4, state >= 5, state >= 6 && place.hasPage})) << step;
        EXPECT_TRUE(state < 3 || section()) << step;
        EXPECT_TRUE(state < 4 || unitScreen()) << step;
        EXPECT_TRUE(state < 5 || partScreen()) << step;
        EXPECT_TRUE(state < 6 || partScreen()->exerciseContainer || !place.hasPage) << step;
        if (state >= 3) {
            EXPECT_EQ(home().sectionNo, place.section) << step;
        }
        if (state >= 4) {
            EXPECT_EQ(home().unitType, place.unitType) << step;
            EXPECT_EQ(home().unitNo, place.unitNo) << step;
        }
        if (state >= 5) {
            EXPECT_EQ(home().partNo, place.partNo) << step;
            EXPECT_EQ(home().partsNo, place.partsNo) << step;
        }
        if (state >= 6) {
            EXPECT_EQ(home().objsNo, place.objsNo) << step;
            EXPECT_EQ(home().objNo, place.objNo) << step;
        }

        // The level shown is not blanked by its white cover, and a game's part screen is back.
        const auto uncovered = [](const platform::display::Quad *cover) { return cover && !cover->isVisible(); };
        const platform::display::Quad *cover = state == 2   ? book()->bgShape.data()
                                               : state == 3 ? section()->bgShape.data()
                                               : state == 4 ? unitScreen()->bgShape.data()
                                                            : nullptr;
        EXPECT_TRUE(state > 4 || uncovered(cover)) << step;
        EXPECT_TRUE(state < 5 || (state == 6 && !place.hasPage) || partScreen()->isVisible()) << step;

        const QString where = QString::fromStdString(step);
        expectButtons(QStringLiteral("home"), enabledUnless(state == 2), true, where);
        expectButtons(QStringLiteral("back"), enabledUnless(state == 2), true, where);
        bool prevDisabled = true;
        bool nextDisabled = true;
        if (state == 5 && place.partsNo != 1) {
            prevDisabled = place.partNo == 1 || place.unitType == Game;
            nextDisabled = place.partNo == place.partsNo || place.unitType == Game;
        } else if (state == 6 && place.objsNo != 1) {
            prevDisabled = place.objNo == 1;
            nextDisabled = place.objNo == place.objsNo;
        }
        expectButtons(QStringLiteral("prev"), enabledUnless(prevDisabled), true, where);
        expectButtons(QStringLiteral("next"), enabledUnless(nextDisabled), true, where);
        const bool page = state == 6;
        expectButtons(QStringLiteral("reload"), page ? NaviBarButton::Enabled : QString(), page, where);
        expectButtons(QStringLiteral("check"), {}, page, where);
        expectButtons(QStringLiteral("grammar"), {}, page, where);
        expectButtons(QStringLiteral("video"), {}, page, where);
        expectButtons(QStringLiteral("previousInternal"), {}, false, where);

        // The book switch follows its own rule by section and by unit type.
        const controls::naviBar::WB_CB_Button *bookSwitch = bar()->naviBar_wbcb;
        ASSERT_NE(bookSwitch, nullptr);
        bool switchable = false;
        if (state == 3)
            switchable = (place.section >= 2 && place.section <= 17) || place.section == 23 || place.section == 24;
        else if (state >= 4)
            switchable = QStringList{QStringLiteral("work"), QStringLiteral("unit"), QStringLiteral("revision"),
                                     QStringLiteral("revisionWork")}
                             .contains(place.unitType);
        EXPECT_EQ(bookSwitch->pictureVisible(), switchable) << step;
        EXPECT_TRUE(state < 3 || bookSwitch->state() == enabledUnless(!switchable)) << step;
    }

    void backTo(int state, const Place &place)
    {
        ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("back")));
        ASSERT_NO_FATAL_FAILURE(settleAt(state));
        expectStep(state, place);
    }

    static int objectsOf(const QString &type, int unitNo, int partNo)
    {
        return static_cast<int>(
            screens::Parameters::PartContainerParams::getParameters(type, unitNo, partNo).exButtonsXY.size());
    }

    // Where back leaves a part screen.
    static int stateAfterPart(const Place &place)
    {
        if (isRevision(place.unitType))
            return 2;
        return place.partsNo == 1 ? 3 : 4;
    }

    // From a part just opened (or opened by its unit) to its first page and back to the level
    // above the part. `number` is the unit button's number, which songs and videos take as page.
    void walkPart(Place place, int number, int stateAbove)
    {
        place.hasPage = _pageExpected = screens::ExerciseLoader::registry().contains(
            screens::ExerciseLoader::qualifiedName(place.unitType, place.unitNo));
        if (opensItsPage(place.unitType)) {
            place.objsNo = objectsOf(place.unitType, place.unitNo, place.partNo);
            place.objNo = isOneUnitOfObjects(place.unitType) ? number : place.unitType == Game ? 1 : place.unitNo;
            ASSERT_NO_FATAL_FAILURE(settleAt(6));
            ASSERT_NO_FATAL_FAILURE(expectStep(6, place));
            backTo(place.unitType == Game ? 4 : 3, place);
            return;
        }
        ASSERT_NO_FATAL_FAILURE(settleAt(5));
        ASSERT_NO_FATAL_FAILURE(expectStep(5, place));
        place.objsNo = objectsOf(place.unitType, place.unitNo, place.partNo);
        if (place.objsNo > 0) {
            place.objNo = 1;
            ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QStringLiteral("1")));
            ASSERT_NO_FATAL_FAILURE(settleAt(6));
            ASSERT_NO_FATAL_FAILURE(expectStep(6, place));
            ASSERT_NO_FATAL_FAILURE(backTo(5, place));
        }
        backTo(stateAbove, place);
    }

    // A unit, opened by its button or by its section, through every part and back up.
    void walkUnit(const book_one::Section &row, const QString &link, bool byButton)
    {
        const QStringList pieces = link.split(QLatin1Char('_'));
        const QString type = pieces.value(0);
        const int number = pieces.value(1).toInt();
        Place place{row.number, type, isOneUnitOfObjects(type) ? 1 : number};
        if (byButton) {
            ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("section_") + link));
        }
        const int parts = book_one::partsOf(type);
        if (parts <= 1) {
            place.partNo = place.partsNo = 1;
            walkPart(place, number, stateAfterPart(place));
            return;
        }
        place.partsNo = parts;
        ASSERT_NO_FATAL_FAILURE(settleAt(4));
        ASSERT_NO_FATAL_FAILURE(expectStep(4, place));
        for (int partNo = 1; partNo <= parts; ++partNo) {
            place.partNo = partNo;
            ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(partNo)));
            ASSERT_NO_FATAL_FAILURE(walkPart(place, number, stateAfterPart(place)));
        }
        backTo(row.number >= 2 && row.number <= 17 ? 2 : 3, place);
    }

    // Opens a section from the book menu: by its button, or as the book switch does for the
    // sections the menu has no button for.
    void openSection(const book_one::Section &row)
    {
        const QString button = screens::Parameters::BookContainerParams::ButtonTexturePrefix
                               + QStringLiteral("section_") + QString::number(row.number);
        QList<DisplayObject *> found;
        book_walk::findNamed(book(), button, found);
        if (found.isEmpty()) {
            book()->loadSection(row.number);
        } else {
            ASSERT_NO_FATAL_FAILURE(tapNamed(button));
        }
        EXPECT_EQ(home().state, screens::ScreenState::Section);
        EXPECT_EQ(home().getScreenID(), QStringLiteral("0|1|%1").arg(row.number));
    }

    // Down the first unit of the section to its deepest screen, without the checks of the walk.
    void descend(const book_one::Section &row)
    {
        ASSERT_NO_FATAL_FAILURE(openSection(row));
        const QString link = QString::fromLatin1(row.buttons.constFirst().link);
        const QString type = link.section(QLatin1Char('_'), 0, 0);
        if (row.showsButtons) {
            ASSERT_NO_FATAL_FAILURE(settleAt(3));
            ASSERT_NO_FATAL_FAILURE(tapNamed(QStringLiteral("section_") + link));
        }
        const int unitNo = isOneUnitOfObjects(type) ? 1 : link.section(QLatin1Char('_'), 1, 1).toInt();
        if (book_one::partsOf(type) > 1) {
            ASSERT_NO_FATAL_FAILURE(settleAt(4));
            ASSERT_NO_FATAL_FAILURE(tapNamed(screens::UnitContainer::partPicture(1)));
        }
        if (!opensItsPage(type)) {
            ASSERT_NO_FATAL_FAILURE(settleAt(5));
            if (objectsOf(type, unitNo, 1) == 0)
                return;
            ASSERT_NO_FATAL_FAILURE(tapNamed(screens::PartContainer::ButtonPrefix + QStringLiteral("1")));
        }
        _pageExpected = screens::ExerciseLoader::registry().contains(screens::ExerciseLoader::qualifiedName(type, unitNo));
        ASSERT_NO_FATAL_FAILURE(settleAt(6));
    }
};

TEST_P(NavigationWalk, EveryUnitAndPartDownToAPageThenBackUpAndHome)
{
    const book_one::Section &row = book_one::section(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    expectStep(2, Place{});

    ASSERT_NO_FATAL_FAILURE(openSection(row));
    if (row.showsButtons) {
        ASSERT_NO_FATAL_FAILURE(settleAt(3));
        ASSERT_NO_FATAL_FAILURE(expectStep(3, atSection(row.number)));
        for (const book_one::SectionButton &button : row.buttons) {
            ASSERT_NO_FATAL_FAILURE(walkUnit(row, QString::fromLatin1(button.link), true)) << button.link;
        }
    } else {
        ASSERT_NO_FATAL_FAILURE(walkUnit(row, QString::fromLatin1(row.buttons.constFirst().link), false));
    }
    if (home().state == screens::ScreenState::Section) {
        ASSERT_NO_FATAL_FAILURE(backTo(2, atSection(row.number)));
    }
    expectStep(2, Place{});

    // Home unwinds every level at once, from the deepest screen of the section.
    ASSERT_NO_FATAL_FAILURE(descend(row));
    ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("home")));
    ASSERT_NO_FATAL_FAILURE(settleAt(2));
    expectStep(2, Place{});
}

// The shared reward helper reaches the reward of the page now open, which silences the bar while
// it shows and gives it back when a tap ends it.
TEST_F(NavigationWalk, RewardHelperShowsTheOpenPagesRewardAndHoldsTheBar)
{
    ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    ASSERT_NO_FATAL_FAILURE(descend(book_one::section(2)));
    ASSERT_NO_FATAL_FAILURE(settleAt(6));
    auto *page = partScreen()->exerciseContainer.data();
    ASSERT_TRUE(page && page->bravo());
    ASSERT_TRUE(waitForNotificationToLeave(QPointF(512, 300)));

    Utilities::Tools::playBravo();
    advance(components::BravoBase::DefaultDelayMs);
    EXPECT_EQ(page->bravo()->state(), components::BravoBase::State::Shown);
    EXPECT_FALSE(barIsLive());

    tap(512, 300);
    advance(20);
    EXPECT_NE(page->bravo()->state(), components::BravoBase::State::Shown);
    EXPECT_TRUE(barIsLive());

    // A reward dismissed, then the next object: its own reward shows, and holds the bar again.
    const QPointer<UnitTypes::UnitTypeBase> first = page;
    ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("next")));
    ASSERT_TRUE(settle([&] { return isReady(6) && partScreen()->exerciseContainer && partScreen()->exerciseContainer != first; }));
    advance(FadeTailMs);
    auto *next = partScreen()->exerciseContainer.data();
    ASSERT_TRUE(next->bravo());
    // The page shows once its exercise has loaded; its reward can only be seen from then on.
    ASSERT_TRUE(settle([&] { return next->isVisible(); }));
    ASSERT_TRUE(waitForNotificationToLeave(QPointF(512, 300)));

    Utilities::Tools::playBravo();
    EXPECT_FALSE(barIsLive());
    advance(components::BravoBase::DefaultDelayMs);
    EXPECT_EQ(next->bravo()->state(), components::BravoBase::State::Shown);
    EXPECT_TRUE(next->bravo()->isVisible());
    tap(512, 300);
    advance(20);
    EXPECT_EQ(next->bravo()->state(), components::BravoBase::State::Idle);
    EXPECT_TRUE(barIsLive());
}

// The video of a song or grammar-video page is the page itself: when its player closes, by a
// call or at the video's end, both give their section screen back. Reloading a song page ends its
// video too, and nothing opens inside the screens it took away.
TEST_F(NavigationWalk, AnEndedVideoExerciseLeavesASongOrAGrammarVideoForItsSection)
{
    ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    const auto pageVideoStarted = [] { return !Application::videoPlayer().isNull(); };
    struct Case
    {
        int section;
        int stateAfter;
        QString screenId;
        bool byReload = false;
    };
    for (const Case &each : {Case{20, 3, QStringLiteral("0|1|20")}, Case{20, 3, QStringLiteral("0|1|20"), true},
                             Case{22, 3, QStringLiteral("0|1|22")}}) {
        const std::string label = each.screenId.toStdString();
        ASSERT_NO_FATAL_FAILURE(descend(book_one::section(each.section))) << label;
        ASSERT_TRUE(settle(pageVideoStarted)) << label;

        if (each.byReload) {
            clearConsole();
            ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("reload")));
            EXPECT_FALSE(consoleContains(QStringLiteral(", loading exercise :"))) << "no page opens in a part screen gone";
        } else {
            Application::videoPlayer()->unload();
        }
        pumpEvents();
        EXPECT_EQ(screens::number(home().state), each.stateAfter) << label;
        EXPECT_EQ(home().currentScreenID, each.screenId) << label;
        Chain chain;
        countScreens(Main::homeContainer, chain);
        EXPECT_EQ(chain, (Chain{1, 1, each.stateAfter == 5, each.stateAfter == 5, each.stateAfter == 5})) << label;

        ASSERT_NO_FATAL_FAILURE(tapBar(QStringLiteral("home")));
        ASSERT_NO_FATAL_FAILURE(settleAt(2));
        expectStep(2, Place{});
    }
}

INSTANTIATE_TEST_SUITE_P(BookOne, NavigationWalk, ::testing::ValuesIn(book_one::sectionNumbers()),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Section" + std::to_string(info.param);
                         });

} // namespace
