/*
 * Checks the top bar from its build through its refreshes to taps on its link. Most refresh tests
 * build a bar, store a position with goTo, call handleTopBar and then read texts and visibility
 * back from the bar's parts. Without an argument the refresh works from the home container's
 * state, unit type and numbers; with a record it follows the record's flags and texts instead. The
 * exit button, the book's lists and the publisher address are static members of TopBar, so they
 * are reached through the class and not through one bar.
 */
#include "system/controls/TopBarFixture.h"
#include "support/CaseName.h"

#include "components/ExitToolTip.h"
#include "controls/MinimizeButton.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <optional>

using controls::TopBar;

namespace {

// Matched as whole lines by unitTypeLinesIn, so the wording and capitals must equal what the bar
// writes.
const QStringList unitTypeLines = {
    "Work Number error!",   "Celebration Number error!", "Poster Number error!",
    "Review Number error!", "ReviewWork Number error!",  "TopBar Default",
};

// Drops unrelated console output but keeps order and repeats, so a unit-type line written twice
// fails a comparison with a one-line list.
QStringList unitTypeLinesIn(const QStringList &lines)
{
    QStringList found;
    for (const QString &line : lines)
        if (unitTypeLines.contains(line))
            found.append(line);
    return found;
}

// ---- Building

class TopBarBuildTest : public TopBarFixture
{
};

TEST_F(TopBarBuildTest, PartsStandInTheTableOrderAndPlaces)
{
    TopBar &bar = makeBar();

    ASSERT_TRUE(bar.minimizeButton());
    ASSERT_TRUE(TopBar::exitButton);
    ASSERT_TRUE(bar.exitToolTip());
    // The whole child list is compared, so an extra, missing or swapped part fails here, not just
    // a wrong neighbour.
    const QList<platform::display::DisplayObject *> expectedOrder = {
        bar.background(), bar.logo(), bar.textLesson(), bar.unitTitle(), bar.unitDetails(), bar.objInfo1(),
        bar.objInfo2(),   bar.URL(),  bar.minimizeButton(), bar.exitToolTip(), TopBar::exitButton.data(),
    };
    EXPECT_EQ(bar.children(), expectedOrder);

    EXPECT_EQ(bar.background()->pos(), QPointF(0, 0));
    // Logo and link are compared by centre, which does not depend on their picture sizes. At scale
    // 1 the 200 by 44 link covers x 25 to 225 and y 16 to 60, which is why the link tests tap at
    // (125, 38).
    EXPECT_EQ(bar.logo()->bounds(&bar).center(), QPointF(510, 34));
    EXPECT_EQ(bar.URL()->bounds(&bar).center(), QPointF(125, 38));
    EXPECT_EQ(bar.minimizeButton()->pos(), QPointF(935, 16));
    EXPECT_DOUBLE_EQ(bar.minimizeButton()->scale(), 0.9);
    // The background is as wide as the stage: 1024 - 40 - 4, and centred in the 70 points.
    EXPECT_EQ(TopBar::exitButton->pos(), QPointF(980, 15));
    EXPECT_TRUE(TopBar::exitButton->useHandCursor());
    EXPECT_TRUE(bar.URL()->useHandCursor());

    EXPECT_EQ(bar.textLesson()->text(), "Lesson");
    for (const platform::display::TextField *field :
         {bar.textLesson(), bar.unitTitle(), bar.unitDetails(), bar.objInfo1(), bar.objInfo2()}) {
        EXPECT_FALSE(field->isVisible());
        EXPECT_TRUE(field->autoScale());
        EXPECT_FALSE(field->border());
    }
    EXPECT_TRUE(bar.logo()->isVisible());
    EXPECT_TRUE(bar.URL()->isVisible());
}

TEST_F(TopBarBuildTest, TextFieldsHaveTheBoxFontAndAlignmentOfTheirRow)
{
    TopBar &bar = makeBar();
    using Align = platform::display::HorizontalAlign;
    using VerticalAlign = platform::display::VerticalAlign;
    const struct
    {
        const char *label;
        const platform::display::TextField *field;
        QRectF box;
        const char *font;
        double size;
        Align align;
        VerticalAlign verticalAlign;
    } rows[] = {
        {"label", bar.textLesson(), {20, 12, 180, 45}, "unitTitleFont", 48, Align::Right, VerticalAlign::Center},
        {"number", bar.unitTitle(), {210, 0, 70, 70}, "unitTitleFont", 48, Align::Left, VerticalAlign::Top},
        {"title", bar.unitDetails(), {450, 13, 475, 45}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
        {"line 1", bar.objInfo1(), {450, 2, 475, 36}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
        {"line 2", bar.objInfo2(), {450, 35, 475, 30}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(row.field);
        EXPECT_EQ(QRectF(row.field->pos(), QSizeF(row.field->boxWidth(), row.field->boxHeight())), row.box);
        EXPECT_EQ(row.field->format().fontName, QString::fromLatin1(row.font));
        EXPECT_DOUBLE_EQ(row.field->format().size, row.size);
        // QColor ignores the alpha byte of a plain RGB number, so this is opaque white.
        EXPECT_EQ(row.field->format().color, QColor(0xFFFFFF));
        EXPECT_EQ(row.field->format().align, row.align);
        EXPECT_EQ(row.field->format().verticalAlign, row.verticalAlign);
        EXPECT_FALSE(row.field->touchable());
    }
    EXPECT_TRUE(bar.unitTitle()->text().isEmpty());
}

// A missing folder must not hold up isBuilt, or anything waiting for it would time out. The
// refresh afterwards shows that the parts exist and can be used without their pictures.
TEST_F(TopBarBuildTest, MissingFolderIsReportedAndTheBarStillBuilds)
{
    TopBar &bar = makeBar(false);

    EXPECT_TRUE(bar.isBuilt());
    EXPECT_TRUE(consoleContains("folder not found"));
    EXPECT_TRUE(consoleContains("assets/topBar"));
    ASSERT_TRUE(TopBar::exitButton);
    bar.handleTopBar();
    EXPECT_TRUE(bar.logo()->isVisible());
}

// The platform is set before makeBar because the buttons are created or left out while the bar is
// built. The tooltip belongs with the exit button and is absent along with it.
TEST_F(TopBarBuildTest, NoExitButtonOnIosAndNoMinimiseButtonOnTablets)
{
    runtime().setOsDescription("iPhone OS 16.1");
    runtime().setPlatformCode("IOS");
    TopBar &bar = makeBar();

    EXPECT_FALSE(TopBar::exitButton);
    EXPECT_FALSE(bar.exitToolTip());
    EXPECT_FALSE(bar.minimizeButton());
}

TEST_F(TopBarBuildTest, AndroidTabletHasAnExitButtonButNoMinimiseButton)
{
    runtime().setOsDescription("Linux 5.10 (Android)");
    runtime().setPlatformCode("AND");
    TopBar &bar = makeBar();

    EXPECT_TRUE(TopBar::exitButton);
    EXPECT_FALSE(bar.minimizeButton());
}

TEST_F(TopBarBuildTest, RefreshesBeforeTheFolderHasLoadedKeepTheirEffect)
{
    writeTopBarPictures();
    // makeBar is not used here, because it would wait for the build before the refresh could be
    // called. Unit 3 must still come out as COLOURS once the folder has loaded.
    auto *bar = new TopBar();
    stage().addChild(bar);
    goTo(4, "unit", 3);
    bar->handleTopBar();
    ASSERT_TRUE(waitUntil([bar] { return bar->isBuilt(); }));

    EXPECT_EQ(bar->unitDetails()->text(), "COLOURS");
    EXPECT_TRUE(bar->unitDetails()->isVisible());
    EXPECT_FALSE(bar->logo()->isVisible());
}

// ---- Refreshing without a record: states by unit type

struct PositionCase
{
    // States 4 to 9 count as inside a unit; the rows with 3 and 10 test both sides of that range.
    int state;
    const char *unitType;
    // Counted from 1, so 3 picks the third entry of a list.
    int unitNo;
    int objNo;
    const char *label;  // nullptr: the label is hidden
    // An empty number or title means empty text, not a hidden field: inside a unit both fields
    // stay visible.
    const char *number;
    const char *title;
    const char *line1;
    const char *line2;
    const char *consoleLine;  // the unit-type line written, or ""
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PositionCase. unitType is streamed as a C string and must not be null.
void PrintTo(const PositionCase &c, std::ostream *out)
{
    *out << "state " << c.state << " " << c.unitType << " unit " << c.unitNo << " obj " << c.objNo;
}

class TopBarPositionTest : public TopBarFixture, public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(TopBarPositionTest, ShowsTheRowOfTheUnitType)
{
    const PositionCase &c = GetParam();
    TopBar &bar = makeBar();
    // What an earlier page left behind.
    bar.setObjectDetailsTexts("old line 1", "old line 2", "old title");
    goTo(c.state, c.unitType, c.unitNo, c.objNo);

    bar.handleTopBar();

    // Logo and link show exactly when the number and title do not, so one flag gives the
    // expectation for all four.
    const bool insideUnit = c.state >= 4 && c.state <= 9;
    EXPECT_EQ(bar.logo()->isVisible(), !insideUnit);
    EXPECT_EQ(bar.URL()->isVisible(), !insideUnit);
    EXPECT_EQ(bar.textLesson()->isVisible(), c.label != nullptr);
    // A null label expects a hidden field and says nothing about its text, while an empty label,
    // as in the \"game\" rows, expects a visible field with no text.
    if (c.label) {
        EXPECT_EQ(bar.textLesson()->text(), c.label);
    }
    EXPECT_EQ(bar.unitTitle()->text(), c.number);
    EXPECT_EQ(bar.unitDetails()->text(), c.title);
    // Inside a unit the number and title fields stay shown, even empty.
    EXPECT_EQ(bar.unitTitle()->isVisible(), insideUnit);
    EXPECT_EQ(bar.unitDetails()->isVisible(), insideUnit);
    EXPECT_EQ(bar.objInfo1()->text(), c.line1);
    // An object line is visible exactly when it has text, so the old lines set above must be
    // cleared as well as hidden.
    EXPECT_EQ(bar.objInfo1()->isVisible(), QString(c.line1) != "");
    EXPECT_EQ(bar.objInfo2()->text(), c.line2);
    EXPECT_EQ(bar.objInfo2()->isVisible(), QString(c.line2) != "");

    // An empty consoleLine expects no unit-type line at all, so a row also fails if its type falls
    // through to a message it should not reach.
    const QStringList expectedLines = QString(c.consoleLine).isEmpty() ? QStringList() : QStringList{c.consoleLine};
    EXPECT_EQ(unitTypeLinesIn(consoleLines()), expectedLines);
}

// Numbers beyond a type's list behave differently by type: \"work\" 9 and \"game\" 9 report an
// error and leave the title empty, while \"poster\" 7 and \"singMake\" 5 report one and still show
// a title. For \"grammarVideo\" the object number is not the unit shown: object 3 gives Unit 3,
// but object 10 gives Unit 8.
INSTANTIATE_TEST_SUITE_P(
    UnitTypes, TopBarPositionTest,
    ::testing::Values(
        // Outside a unit: logo and link, nothing else.
        PositionCase{1, "", 0, 0, nullptr, "", "", "", "", ""},
        PositionCase{2, "", 0, 0, nullptr, "", "", "", "", ""},
        PositionCase{3, "unit", 2, 0, nullptr, "", "", "", "", ""},
        PositionCase{10, "unit", 2, 1, nullptr, "", "", "", "", ""},
        PositionCase{11, "", 0, 0, nullptr, "", "", "", "", ""},
        // The book's lists.
        PositionCase{4, "unit", 3, 0, "Unit", "3", "COLOURS", "", "", ""},
        PositionCase{9, "unit", 8, 2, "Unit", "8", "ANIMALS", "", "", ""},
        PositionCase{5, "work", 2, 0, "Unit", "2", "Activity Book", "", "", ""},
        PositionCase{5, "work", 9, 0, "Unit", "", "", "", "", "Work Number error!"},
        PositionCase{6, "game", 4, 1, "", "", "Unit 4", "", "", ""},
        PositionCase{4, "game", 9, 0, "", "", "", "", "", "Celebration Number error!"},
        PositionCase{4, "poster", 2, 0, "", "", "Colouring pages", "", "", ""},
        PositionCase{4, "poster", 5, 0, "", "", "Verbs & Actions", "", "", ""},
        PositionCase{4, "poster", 6, 0, "", "", "Jobs / Weather", "", "", ""},
        PositionCase{4, "poster", 7, 0, "", "", "FRUIT", "", "", "Poster Number error!"},
        PositionCase{4, "singMake", 3, 0, "", "", "Sing and Make 3", "", "", ""},
        PositionCase{4, "singMake", 5, 0, "", "", "MY BODY", "", "", "Poster Number error!"},
        PositionCase{5, "revision", 1, 0, "Welcome Unit", "", "", "", "", ""},
        PositionCase{5, "revision", 2, 0, "Welcome Unit", "2", "MY CLASSROOM", "", "", "Review Number error!"},
        PositionCase{5, "revisionWork", 1, 0, "Welcome Unit", "", "Activity Book", "", "", ""},
        PositionCase{5, "revisionWork", 3, 0, "Welcome Unit", "3", "COLOURS", "", "", "ReviewWork Number error!"},
        // Songs and grammar videos pick by object number on a page only.
        PositionCase{4, "song", 1, 3, "Songs", "", "", "", "", ""},
        PositionCase{6, "song", 1, 3, "Songs", "", "Unit 3", "", "", ""},
        PositionCase{7, "song", 1, 9, "Songs", "", "", "", "", "Celebration Number error!"},
        PositionCase{5, "grammarVideo", 1, 3, "Videos", "", "", "", "", ""},
        PositionCase{6, "grammarVideo", 1, 1, "Videos", "", "", "Starter Unit", "Hello", ""},
        PositionCase{6, "grammarVideo", 1, 3, "Videos", "", "", "Unit 3", "Look at the fence!", ""},
        PositionCase{8, "grammarVideo", 1, 10, "Videos", "", "", "Unit 8", "Look, a monkey!", ""},
        PositionCase{9, "grammarVideo", 1, 11, "Videos", "", "", "", "", "Celebration Number error!"},
        // An unknown type keeps the label's text and shows the lists.
        PositionCase{4, "hello", 2, 0, "Lesson", "2", "MY CLASSROOM", "", "", "TopBar Default"}),
    [](const auto &info) {
        // GoogleTest needs unique names within a suite, so two rows may not share state, type,
        // unit and object number.
        const PositionCase &c = info.param;
        return test_support::caseName({"state", std::to_string(c.state), c.unitType, std::to_string(c.unitNo), "obj",
                                       std::to_string(c.objNo)});
    });

class TopBarRefreshTest : public TopBarFixture
{
};

TEST_F(TopBarRefreshTest, PageLinesReplaceTheTitleAndKeepLabelAndNumber)
{
    TopBar &bar = makeBar();
    goTo(6, "unit", 1, 2);
    bar.handleTopBar();

    // The third argument is left out, and that empties the title the refresh had set.
    bar.setObjectDetailsTexts("Good morning", "Lesson 2");

    EXPECT_EQ(bar.objInfo1()->text(), "Good morning");
    EXPECT_EQ(bar.objInfo2()->text(), "Lesson 2");
    EXPECT_TRUE(bar.objInfo1()->isVisible());
    EXPECT_TRUE(bar.objInfo2()->isVisible());
    EXPECT_EQ(bar.unitDetails()->text(), "");
    EXPECT_EQ(bar.textLesson()->text(), "Unit");
    EXPECT_EQ(bar.unitTitle()->text(), "1");

    // Only the first line given: the second hides; the title takes the third text and keeps
    // its visibility.
    bar.topBarUnitDetailsTextVisible(false);
    bar.setObjectDetailsTexts("Only one", "", "A title");
    EXPECT_TRUE(bar.objInfo1()->isVisible());
    EXPECT_FALSE(bar.objInfo2()->isVisible());
    EXPECT_EQ(bar.unitDetails()->text(), "A title");
    EXPECT_FALSE(bar.unitDetails()->isVisible());
}

TEST_F(TopBarRefreshTest, BookListsComeFromTheSettableTable)
{
    TopBar &bar = makeBar();
    // The lists are replaced after the bar is built, so this passes only if they are read at each
    // refresh. Unit 2 takes the second entry, \"B\" and \"SECOND\".
    TopBar::bookUnitTitles = {"A", "B"};
    TopBar::bookUnitDetails = {"FIRST", "SECOND"};
    goTo(4, "unit", 2);

    bar.handleTopBar();

    EXPECT_EQ(bar.unitTitle()->text(), "B");
    EXPECT_EQ(bar.unitDetails()->text(), "SECOND");
}

TEST_F(TopBarRefreshTest, NoHomeContainerCountsAsTheHomeScreen)
{
    TopBar &bar = makeBar();
    // Hiding the logo first makes sure that it is the refresh which shows it. Only Main's pointer
    // is cleared below; the container itself stays on the stage.
    bar.topBarLogoVisible(false);
    Main::homeContainer.clear();

    bar.handleTopBar();

    EXPECT_TRUE(bar.logo()->isVisible());
    EXPECT_FALSE(bar.textLesson()->isVisible());
}

// ---- Refreshing with a section's record

struct RecordCase
{
    // The three texts stand in the order label, title, number, whereas the flags below run label,
    // number, title. Take care when adding rows.
    TopBar::Params params;
    bool labelShown, numberShown, titleShown;
};

class TopBarRecordTest : public TopBarFixture, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(TopBarRecordTest, FlagsAndTextsDecideWhatShows)
{
    const RecordCase &c = GetParam();
    TopBar &bar = makeBar();
    // The refresh for unit 3 fills label, number and title and hides the logo, so the record has a
    // state to override. The first row must hide all three fields again.
    goTo(4, "unit", 3);
    bar.handleTopBar();
    bar.setObjectDetailsTexts("line 1", "line 2");

    bar.handleTopBar(c.params);

    EXPECT_EQ(bar.URL()->isVisible(), c.params.url);
    EXPECT_EQ(bar.logo()->isVisible(), c.params.logo1);
    EXPECT_EQ(bar.textLesson()->isVisible(), c.labelShown);
    EXPECT_EQ(bar.unitTitle()->isVisible(), c.numberShown);
    EXPECT_EQ(bar.unitDetails()->isVisible(), c.titleShown);
    // Texts are compared only for shown fields; what a hidden field still holds is left open.
    if (c.labelShown) {
        EXPECT_EQ(bar.textLesson()->text(), c.params.textLesson);
    }
    if (c.numberShown) {
        EXPECT_EQ(bar.unitTitle()->text(), c.params.unitTitle);
    }
    if (c.titleShown) {
        EXPECT_EQ(bar.unitDetails()->text(), c.params.unitDetails);
    }
    // The object lines are not the record's business.
    EXPECT_EQ(bar.objInfo1()->text(), "line 1");
    EXPECT_TRUE(bar.objInfo2()->isVisible());
}

// A field shows when its text is not empty. The last two rows have the third flag false and still
// show fields, so that flag does not decide it.
INSTANTIATE_TEST_SUITE_P(
    Records, TopBarRecordTest,
    ::testing::Values(
        // What every section screen gives.
        RecordCase{{true, true, false, "", "", ""}, false, false, false},
        RecordCase{{false, false, true, "Lesson", "A title", "7"}, true, true, true},
        RecordCase{{true, false, false, "", "A title", ""}, false, false, true},
        RecordCase{{false, true, false, "Lesson", "", "7"}, true, true, false}),
    [](const auto &info) {
        // The name is made from the fields shown, so each row needs its own combination of them.
        const RecordCase &c = info.param;
        return test_support::caseName({"shows", c.labelShown ? "label" : "", c.numberShown ? "number" : "",
                                       c.titleShown ? "title" : "",
                                       c.labelShown || c.numberShown || c.titleShown ? "" : "nothing"});
    });

// ---- The link button

class TopBarLinkTest : public TopBarFixture
{
};

TEST_F(TopBarLinkTest, TapOpensThePublisherSite)
{
    TopBar &bar = makeBar();
    // Set after the bar is built, so the address must be read at the moment of the tap. The fake
    // runtime records it for openedUrls.
    TopBar::publisherSite = QUrl("https://publisher.example.org/books");

    tap(125, 38);

    EXPECT_TRUE(consoleContains("TopBar, Logo Clicked"));
    EXPECT_EQ(runtime().openedUrls(), QList<QUrl>{QUrl("https://publisher.example.org/books")});
    EXPECT_TRUE(bar.isBuilt());
}

TEST_F(TopBarLinkTest, DefaultSiteIsASecureAddress)
{
    makeBar();
    tap(125, 38);
    // An ASSERT, because first() on an empty list is undefined.
    ASSERT_EQ(runtime().openedUrls().size(), 1);
    EXPECT_EQ(runtime().openedUrls().first().scheme(), "https");
}

TEST_F(TopBarLinkTest, GrowsWhileThePointerIsOverIt)
{
    TopBar &bar = makeBar();

    hover(125, 38);
    // The link must grow about its centre: 200 * 1.05 = 210 wide, so its left edge moves from 25
    // to 20 while the centre stays at (125, 38).
    EXPECT_DOUBLE_EQ(bar.URL()->scale(), 1.05);
    EXPECT_EQ(bar.URL()->bounds(&bar).center(), QPointF(125, 38));
    hover(500, 300);
    EXPECT_DOUBLE_EQ(bar.URL()->scale(), 1.0);
}

TEST_F(TopBarLinkTest, PressDraggedOffTheLinkOpensNothing)
{
    makeBar();
    // The press starts on the link but ends at y 300, far below the 70 high bar, so it must not
    // count as a tap.
    touchBegin(125, 38);
    touchMove(600, 300);
    touchEnd(600, 300);
    EXPECT_TRUE(runtime().openedUrls().isEmpty());
}

TEST_F(TopBarLinkTest, HiddenLinkTakesNoTap)
{
    TopBar &bar = makeBar();
    // The refresh inside a unit hides the link. The tap goes to the same point that opens the site
    // when the link is shown.
    goTo(4, "unit", 1);
    bar.handleTopBar();

    tap(125, 38);

    EXPECT_TRUE(runtime().openedUrls().isEmpty());
}

} // namespace
