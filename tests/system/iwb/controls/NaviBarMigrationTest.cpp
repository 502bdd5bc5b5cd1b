/*
 * Keeps the two groups of navigation buttons in step. One test drives the bar through 60
 * pseudo-random rounds and compares the groups after each; the other taps the back button of
 * either group and expects the same single call and change of screen. Both end in expectMirrored,
 * which looks each button up by type and group number.
 */
#include "system/controls/naviBar/NaviBarFixture.h"

#include <QRandomGenerator>

namespace {

class NaviBarMigrationTest : public NaviBarFixture
{
protected:
    // Each button of the second group carries its twin's state and visibility.
    void expectMirrored(const std::string &after)
    {
        for (const char *type : {"home", "back", "prev", "next"}) {
            const Button *first = button(QString::fromLatin1(type), 1);
            const Button *second = button(QString::fromLatin1(type), 2);
            // Were both lookups to give the same button, the comparisons below would hold
            // trivially. The ASSERT leaves only this helper; the calling test runs on.
            ASSERT_NE(first, second);
            EXPECT_EQ(second->state(), first->state()) << type << " after " << after;
            EXPECT_EQ(second->pictureVisible(), first->pictureVisible()) << type << " after " << after;
            EXPECT_EQ(second->isListening(), first->isListening()) << type << " after " << after;
        }
    }
};

TEST_F(NaviBarMigrationTest, TheSecondGroupMirrorsTheFirstAfterEveryOperation)
{
    const QStringList types = {QStringLiteral("unit"), QStringLiteral("game"), QStringLiteral("song"),
                               QStringLiteral("revision")};
    // The fixed seed draws the same sequence in every run, so a failing round repeats. Adding,
    // removing or reordering a draw changes all the later ones.
    QRandomGenerator random(1234);
    expectMirrored("construction");
    for (int round = 0; round < 60; ++round) {
        // bounded() leaves out its upper limit: states run from 1 to 10, and partNo, drawn below
        // partsNo + 1, stays within 1 to partsNo.
        const int state = random.bounded(1, 11);
        goTo(state, types.at(random.bounded(types.size())), random.bounded(1, 25));
        home().partsNo = random.bounded(1, 4);
        home().partNo = random.bounded(1, home().partsNo + 1);
        home().objsNo = random.bounded(1, 4);
        home().objNo = random.bounded(1, home().objsNo + 1);
        std::string operation;
        switch (random.bounded(4)) {
        case 0:
            operation = "handleNaviBar";
            bar().handleNaviBar();
            break;
        case 1:
            operation = "disableNaviBar";
            bar().disableNaviBar();
            break;
        case 2:
            operation = "listenersActive(false)";
            bar().handleNaviBar();
            bar().listenersActive(false);
            break;
        default:
            operation = "listenersActive(true)";
            bar().listenersActive(true);
            break;
        }
        expectMirrored(operation + " in state " + std::to_string(state));
    }
}

TEST_F(NaviBarMigrationTest, ATapOnATwinDoesWhatATapOnTheFirstDoes)
{
    for (int group : {1, 2}) {
        SCOPED_TRACE(group);
        goTo(5, QStringLiteral("unit"));
        home().partsNo = 3;
        bar().handleNaviBar();
        // Empties the record after the refresh, because the exact comparison below must see
        // nothing but the tap's calls.
        calls.clear();
        tapButton(button(QStringLiteral("back"), group));
        EXPECT_EQ(calls, QStringList{QStringLiteral("unloadPart")});
        EXPECT_EQ(home().state, screens::ScreenState::Unit);
        expectMirrored("back");
    }
}

} // namespace
