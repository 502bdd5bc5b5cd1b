/*
 * Checks how a section opens from the book, shows its buttons or its only unit, and is unloaded
 * again. A typical test writes the pictures it needs, opens the section through the fixture's
 * loader helper, advances time past the fade and then taps, hovers or unloads. Results are read
 * from the section, the home container's state and unit fields, the calls the bar recorded and the
 * console. Pictures have to be written before the section opens, because opening waits for its
 * folder to load, and a tap before the last fade tick opens nothing.
 */
#include "system/screens/SectionFixture.h"

#include "platform/display/Image.h"
#include "system/screens/BookOneSections.h"

#include <QPointer>

namespace {

using screens::SectionContainer;

class SectionContainerTest : public SectionFixture
{
};

class SectionContainerRowTest : public SectionFixture, public ::testing::WithParamInterface<int>
{
};

// Every section of the book: sections 18 to 22 show their buttons where the book puts them and
// wait in state 3; all other sections open their only unit at once, over their background.
TEST_P(SectionContainerRowTest, ShowsButtonsOrOpensItsOnlyUnitAsTheBookSays)
{
    // The expectations come from the book_one table, while the fixture writes the pictures from
    // SectionTable, so a disagreement between the two tables shows up as a failure.
    const book_one::Section &expected = book_one::section(GetParam());
    writeSection(expected.number);
    const char *firstLink = expected.buttons.constFirst().link;
    // The unit's pictures must be in place before the section opens, because a section with a
    // single unit opens it without waiting for a tap.
    writeUnit(book_one::unitTypeOf(firstLink), book_one::unitNumberOf(firstLink));

    SectionContainer *section = openSection(expected.number);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(_book->sectionContainer, section);
    EXPECT_EQ(section->name(), QStringLiteral("screens.Parameters.Sections.Section%1").arg(expected.number));
    EXPECT_EQ(_home->sectionNo, expected.number);
    ASSERT_NE(section->background(), nullptr);
    // Index 0 is the lowest layer, so everything else in the section is drawn over the background.
    EXPECT_EQ(section->childIndex(section->background()), 0);

    if (expected.showsButtons) {
        EXPECT_EQ(section->unitContainer, nullptr);
        EXPECT_EQ(_home->state, screens::ScreenState::Section);
        ASSERT_EQ(section->sectionUnits().size(), expected.buttons.size());
        for (qsizetype i = 0; i < expected.buttons.size(); ++i) {
            const book_one::SectionButton &want = expected.buttons.at(i);
            const platform::display::Image *button = section->sectionUnits().at(i).image;
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->name(), QStringLiteral("section_") + QString::fromLatin1(want.link));
            EXPECT_EQ(button->pos(), want.centre) << want.link;
            // A lower index than bgShape keeps the button beneath the section's cover.
            EXPECT_LT(section->childIndex(button), section->childIndex(section->bgShape));
        }
    } else {
        ASSERT_NE(section->unitContainer, nullptr);
        EXPECT_EQ(_home->state, screens::ScreenState::Unit);
        EXPECT_EQ(_home->unitType, book_one::unitTypeOf(firstLink));
        EXPECT_EQ(_home->unitNo, book_one::unitNumberOf(firstLink));
        // A section that opens its unit at once still has an entry for it, but no button image.
        EXPECT_TRUE(section->sectionUnits().first().image.isNull());
        EXPECT_EQ(section->unitContainer->parentSprite(), section);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySection, SectionContainerRowTest, ::testing::ValuesIn(book_one::sectionNumbers()),
                         [](const auto &info) { return "Section" + std::to_string(info.param); });

// The loader reports an unknown number by throwing, and it must do so before the book is given a
// section. Both sides of the range are tried: 0 and 25.
TEST_F(SectionContainerTest, LoaderRejectsANumberWithoutAClass)
{
    EXPECT_ANY_THROW(screens::SectionLoader(_home, 25, false));
    EXPECT_ANY_THROW(screens::SectionLoader(_home, 0, false));
    EXPECT_EQ(_book->sectionContainer, nullptr);
}

// Through the menu the same unknown number ends in a console line instead of an exception, and the
// book stays open on the stage.
TEST_F(SectionContainerTest, TheMenuAskingForANumberWithoutAClassSaysSoAndStays)
{
    _book->loadSection(25);
    EXPECT_TRUE(consoleContains(QStringLiteral("Book, section 25 cannot be opened.")));
    EXPECT_EQ(_book->sectionContainer, nullptr);
    EXPECT_EQ(_home->bookContainer, _book);
    EXPECT_TRUE(_book->isOnStage());
}

struct ObjectUnitCase
{
    int section;
    int button;  // from 1
    const char *unitType;
};

class SectionContainerObjectUnitTest : public SectionFixture, public ::testing::WithParamInterface<ObjectUnitCase>
{
};

// All songs and all grammar videos are objects of unit 1: the button's number becomes the
// object override.
TEST_P(SectionContainerObjectUnitTest, TapOpensUnitOneWithTheChosenObject)
{
    const ObjectUnitCase &c = GetParam();
    writeSection(c.section);
    writeUnit(QString::fromLatin1(c.unitType), 1);
    SectionContainer *section = openSection(c.section);
    // Taps are ignored until the last fade tick. With one button per 150 ms, a tenth button starts
    // at 1500 ms, so the wait has to be longer than that.
    advance(2000);
    // Button numbers start at 1 and the list at 0: button 5 is read from index 4.
    const QPointF centre = book_one::section(c.section).buttons.at(c.button - 1).centre;
    tap(centre.x(), centre.y() + 70);

    ASSERT_NE(section->unitContainer, nullptr);
    EXPECT_EQ(_home->unitType, QString::fromLatin1(c.unitType));
    EXPECT_EQ(_home->unitNo, 1);
    // The button's number arrives here and not in unitNo: tapping song 5 gives unit 1 with object
    // 5.
    EXPECT_EQ(_home->objOverride, c.button);
    EXPECT_TRUE(consoleContains(QStringLiteral("Section No : %1, %2 %3 Clicked").arg(c.section).arg(c.unitType).arg(c.button)));
    EXPECT_TRUE(waitForUnit(section->unitContainer));
}

INSTANTIATE_TEST_SUITE_P(SongsAndGrammarVideos, SectionContainerObjectUnitTest,
                         ::testing::Values(ObjectUnitCase{20, 5, "song"}, ObjectUnitCase{22, 10, "grammarVideo"}),
                         [](const auto &info) {
                             // The type and number together make the test name, for example song5
                             // or grammarVideo10.
                             return std::string(info.param.unitType) + std::to_string(info.param.button);
                         });

TEST_F(SectionContainerTest, BarAndButtonsWaitForTheLastFadeTick)
{
    writeSection(19);
    writeUnit(QStringLiteral("game"), 3);
    SectionContainer *section = openSection(19);
    // Opening the section must switch the listeners exactly once, and off. The fixture emptied
    // this list after building the book, so earlier calls do not count.
    EXPECT_EQ(_bar->listenerCalls, QList<bool>{false});
    EXPECT_GE(_bar->handleCalls, 1);
    const platform::display::Image *third = section->sectionUnits().at(2).image;

    advance(450);  // the third button starts to fade in
    tap(third->x(), third->y() + 70);
    EXPECT_EQ(section->unitContainer, nullptr);
    EXPECT_FALSE(_bar->listening());
    EXPECT_FALSE(third->useHandCursor());

    // Section 19 fades in eight buttons, so the last tick falls at 8 * 150 = 1200 ms. This stops
    // at 1199, where the bar must still be off, and the next millisecond turns it on.
    advance(8 * 150 - 450 - 1);
    EXPECT_FALSE(_bar->listening());
    advance(1);
    EXPECT_TRUE(_bar->listening());
    EXPECT_TRUE(third->useHandCursor());

    // The rejected tap comes first, while no unit is open; the single tap after it then proves
    // that the button does work.
    tap(third->x(), third->y() + 70, 2);  // the second tap of a double tap
    EXPECT_EQ(section->unitContainer, nullptr);
    tap(third->x(), third->y() + 70);
    ASSERT_NE(section->unitContainer, nullptr);
    EXPECT_EQ(_home->unitType, QStringLiteral("game"));
    EXPECT_EQ(_home->unitNo, 3);
}

TEST_F(SectionContainerTest, ButtonsFadeOnePerTickAndGrowUnderThePointer)
{
    writeSection(18);
    SectionContainer *section = openSection(18);
    const auto &units = section->sectionUnits();
    advance(150);
    advance(150);  // first fade halfway, second just started
    // The first button started at 150 ms and is at half strength at 300, so a fade lasts 300 ms.
    // The second starts at 300 and the fourth not before 600.
    EXPECT_NEAR(units.at(0).image->alpha(), 0.5, 0.02);
    EXPECT_NEAR(units.at(1).image->alpha(), 0.0, 0.02);
    EXPECT_DOUBLE_EQ(units.at(3).image->alpha(), 0.0);
    advance(1000);
    for (const auto &unit : units)
        EXPECT_DOUBLE_EQ(unit.image->alpha(), 1.0);

    platform::display::Image *first = units.at(0).image;
    hover(first->x(), first->y() + 70);
    EXPECT_DOUBLE_EQ(first->scaleX(), 1.05);
    hover(5, 75);
    EXPECT_DOUBLE_EQ(first->scaleX(), 1.0);
}

TEST_F(SectionContainerTest, OpeningAnotherUnitUnloadsTheOldOne)
{
    writeSection(18);
    writeUnit(QStringLiteral("singMake"), 1);
    writeUnit(QStringLiteral("singMake"), 2);
    SectionContainer *section = openSection(18);
    advance(1000);
    const QPointF first = book_one::section(18).buttons.at(0).centre;
    tap(first.x(), first.y() + 70);
    QPointer<screens::UnitContainer> old = section->unitContainer;
    ASSERT_NE(old, nullptr);

    section->loadUnit(QStringLiteral("singMake"), 2);
    // The old unit may already be deleted or may still wait for its deferred deletion, so either
    // outcome is accepted.
    EXPECT_TRUE(old.isNull() || old->isUnloaded());
    ASSERT_NE(section->unitContainer, nullptr);
    EXPECT_NE(section->unitContainer, old);
    EXPECT_EQ(_home->unitNo, 2);
    EXPECT_EQ(_home->state, screens::ScreenState::Unit);
    EXPECT_TRUE(waitForUnit(section->unitContainer));
}

TEST_F(SectionContainerTest, UnderItsCoverHidesTheBookCoverOnceLoaded)
{
    writeSection(21);
    // The book's cover is made visible first, so that finding it hidden later proves the section
    // hid it.
    _book->bgShape->setVisible(true);
    SectionContainer *section = openSection(21, true);
    EXPECT_TRUE(section->bgShape->isVisible());
    EXPECT_FALSE(_book->bgShape->isVisible());
    EXPECT_GT(section->childIndex(section->bgShape), section->childIndex(section->sectionUnits().last().image));
}

// A missing folder or picture costs a console line, never the screen: it builds, its bar comes
// back and it can be left.
TEST_F(SectionContainerTest, WithoutItsFolderStillBuildsAndCanBeLeft)
{
    // One section of each kind: 19 shows buttons, 5 opens its only unit. No pictures are written
    // for either.
    for (const int number : {19, 5}) {
        // The console is emptied on each round, so that lines from section 19 cannot satisfy the
        // checks for section 5.
        clearConsole();
        QPointer<SectionContainer> section = openSection(number);
        EXPECT_TRUE(consoleContains(QStringLiteral("missing picture : section_BG"))) << number;
        EXPECT_EQ(section->background(), nullptr);
        if (number == 19) {
            EXPECT_TRUE(consoleContains(QStringLiteral("missing picture : section_game_8")));
            advance(2000);
            EXPECT_TRUE(_bar->listening());
        } else {
            // The unit, whose folder is missing too, opens all the same.
            ASSERT_NE(section->unitContainer, nullptr);
            EXPECT_TRUE(waitForUnit(section->unitContainer));
        }
        section->unload();
        // A second unload must be harmless: it may add no error line and must not stop the
        // deletion checked below.
        section->unload();
        EXPECT_FALSE(consoleContains(QStringLiteral(", unload error."))) << number;
        EXPECT_TRUE(deletedLater(section)) << number;
    }
}

TEST_F(SectionContainerTest, MissingButtonPictureLeavesTheOthersWorking)
{
    writeSection(18, {QStringLiteral("section_singMake_2")});
    // writeUnit() empties the console, so it has to run before the section opens or the line about
    // the missing picture would be lost.
    writeUnit(QStringLiteral("singMake"), 4);
    SectionContainer *section = openSection(18);
    EXPECT_TRUE(consoleContains(QStringLiteral("screens.Parameters.Sections.Section18, missing picture : section_singMake_2")));
    EXPECT_FALSE(consoleContains(QStringLiteral("section_singMake_4")));
    advance(1000);
    EXPECT_TRUE(_bar->listening());
    const QPointF fourth = book_one::section(18).buttons.at(3).centre;
    tap(fourth.x(), fourth.y() + 70);
    ASSERT_NE(section->unitContainer, nullptr);
    EXPECT_EQ(_home->unitNo, 4);
}

TEST_F(SectionContainerTest, UnloadTakesItsUnitAlong)
{
    writeSection(5);
    writeUnit(QStringLiteral("unit"), 4);
    QPointer<SectionContainer> section = openSection(5);
    QPointer<screens::UnitContainer> unit = section->unitContainer;
    ASSERT_TRUE(waitForUnit(unit));

    section->unload();
    EXPECT_TRUE(unit.isNull() || unit->isUnloaded());
    // The section leaves its parent at once but is deleted later, so it can still be called until
    // deletedLater() runs the pending deletions.
    EXPECT_EQ(section->parentSprite(), nullptr);
    section->loadUnit(QStringLiteral("unit"), 5);  // a late call on an unloaded section does nothing
    EXPECT_TRUE(deletedLater(section));
    EXPECT_FALSE(consoleContains(QStringLiteral(", unload error.")));
}

} // namespace
