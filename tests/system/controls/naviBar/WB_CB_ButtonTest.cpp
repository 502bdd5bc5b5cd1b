/*
 * Checks the navigation bar's button that leads from one book half to the other. The tests put the
 * home screen at a state, unit type and section with goTo, give the button its own state, send a
 * touch to its picture and compare the recorded calls, whose order counts. The tapping tests
 * enable the button first, because the table of states expects it to listen in the enabled rows
 * but not in the disabled ones.
 */
#include "NaviBarFixture.h"

#include "components/ToolTip.h"

#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace {

class WB_CB_ButtonTest : public NaviBarFixture
{
protected:
    controls::naviBar::WB_CB_Button &bookSwitch() { return *bar().naviBar_wbcb; }

    // A touch that ends on the button's picture.
    void tapPicture()
    {
        platform::display::Touch touch;
        touch.phase = platform::display::TouchPhase::Ended;
        touch.target = bookSwitch().button();
        platform::display::TouchEvent event(touch);
        bookSwitch().button()->dispatchEvent(event);
    }

    QString toolTipText() { return bookSwitch().toolTip()->textField()->text(); }
};

// Enabled, the picture shows frame 2 where a tap leads to the Activity Book and frame 0 where it
// leads to the Pupil's Book. Disabled rows expect the frame one higher: 1 for work 12, 3 for unit
// 4. Sections 9 and 10 share state and unit type, so there the section alone decides.
TEST_F(WB_CB_ButtonTest, ItsStateNamesTheHalfATapLeadsTo)
{
    const struct
    {
        int state;
        const char *unitType;
        int section;
        const char *set;
        int frame;
        const char *toolTip;
    } rows[] = {
        {4, "unit", 4, "enabled", 2, "Activity Book"},  {6, "revisionWork", 24, "enabled", 0, "Pupil's Book"},
        {3, "unit", 9, "enabled", 2, "Activity Book"},  {3, "unit", 10, "enabled", 0, "Pupil's Book"},
        {5, "work", 12, "disabled", 1, "Pupil's Book"}, {5, "unit", 4, "disabled", 3, "Pupil's Book"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(row.state).arg(row.unitType).arg(row.section).toStdString());
        goTo(row.state, QString::fromLatin1(row.unitType), row.section);
        // One button serves the rows in turn. The last row, disabled at unit 4, expects the
        // tooltip of the rows before it, not the "Activity Book" that the first row gets there
        // when enabled.
        bookSwitch().setState(QString::fromLatin1(row.set));
        EXPECT_EQ(bookSwitch().button()->currentFrame(), row.frame);
        EXPECT_EQ(toolTipText(), QLatin1String(row.toolTip));
        EXPECT_EQ(bookSwitch().isListening(), row.set == QLatin1String("enabled"));
    }
    // Emptied so that the exact comparison below also shows that "pressed" logs nothing.
    clearConsole();
    bookSwitch().setState(QStringLiteral("pressed"));
    EXPECT_EQ(bookSwitch().state(), QLatin1String("pressed"));
    EXPECT_EQ(bookSwitch().button()->currentFrame(), 3);
    bookSwitch().setState(QStringLiteral("other"));
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("WB-CB Button, State does not exist.")});
}

TEST_F(WB_CB_ButtonTest, FromAUnitScreenItOpensTheTwinSectionAndUnit)
{
    // Section 4 of "unit" has its twin in section 12 of "work".
    goTo(4, QStringLiteral("unit"), 4);
    bookSwitch().setState(QStringLiteral("enabled"));

    tapPicture();

    EXPECT_EQ(calls, (QStringList{QStringLiteral("unloadUnit"), QStringLiteral("unloadSection"),
                                  QStringLiteral("loadSection 12 1"), QStringLiteral("loadUnit work 3"),
                                  QStringLiteral("hideSectionCover")}));
    EXPECT_EQ(home().state, screens::ScreenState::Unit);
    EXPECT_EQ(bookSwitch().button()->currentFrame(), 0);
}

TEST_F(WB_CB_ButtonTest, FromARevisionPageItUnloadsThePageFirst)
{
    // A QPointer turns null when the page is deleted, so the check after the tap accepts a page
    // that is gone or one that is still there but unloaded.
    const QPointer<UnitTypes::UnitTypeBase> page = makePage({});
    goTo(7, QStringLiteral("revision"), 23);
    bookSwitch().setState(QStringLiteral("enabled"));

    tapPicture();

    EXPECT_TRUE(!page || page->isUnloaded());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("unloadPart"), QStringLiteral("unloadUnit"),
                                  QStringLiteral("unloadSection"), QStringLiteral("loadSection 24 1"),
                                  QStringLiteral("loadUnit revisionWork 3"), QStringLiteral("hideSectionCover")}));
    EXPECT_TRUE(consoleContains(QStringLiteral("Object")));
}

TEST_F(WB_CB_ButtonTest, ASectionWithoutATwinOpensNothing)
{
    goTo(3, QStringLiteral("unit"), 4);
    bookSwitch().setState(QStringLiteral("enabled"));
    // Changed after the button was enabled for section 4, so the tap itself meets a section that
    // has no twin.
    home().sectionNo = 19;

    tapPicture();

    EXPECT_TRUE(consoleContains(QStringLiteral("WB-CB Button, loadSection error.")));
    // No loadSection or loadUnit may appear here, and the home screen ends in the Section state.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("showBookCover"), QStringLiteral("unloadSection"),
                                  QStringLiteral("hideSectionCover")}));
    EXPECT_EQ(home().state, screens::ScreenState::Section);
}

} // namespace
