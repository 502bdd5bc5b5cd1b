/*
 * Opens the sampler page's objects on a generated demo book and checks which exercises appear,
 * what the navigation bar shows and that pages can be unloaded. The fixture writes the book's
 * assets, then `open` sets the part and object numbers on the home container and lets
 * `ExerciseLoader` pick the page class from there. Most tests end with `unload()` followed by
 * `pumpEvents()`, so that deletions posted to the event loop take place before the test goes on.
 * Two tests build their own surroundings: a chain of screens for the top bar's hook, and a bare
 * page with hand-made children.
 */
#include "system/exercises/ExerciseFixture.h"

#include "UnitTypes/ExerciseSamplerPage.h"
#include "demo-book/DemoBookWriter.h"
#include "exercises/DisplayExercise.h"
#include "exercises/VideoExercise.h"
#include "exercises/components/ScoreBox/ScoreBox.h"
#include "controls/TopBar.h"
#include "screens/BookContainer.h"
#include "screens/ExerciseLoader.h"
#include "screens/NavigationHooks.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QPointer>

namespace demobook {
// Declared here by hand, so the signature must stay the same as that of the definition or the
// program will not link.
void exerciseAssets(DemoBookWriter &writer);
}

namespace {

using UnitTypes::ExerciseSamplerPage;

// The sampler page of the first unit on the demo book's object folders.
class ExerciseSamplerPageTest : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        // Comes first because `home()` and `runtime()` are used below.
        ExerciseFixture::SetUp();
        home().unitType = QStringLiteral("unit");
        home().unitNo = 1;
        home().partNo = 1;
        // The assets go into the program folder before a test calls `open`, so that the exercises
        // find their files when they load.
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::exerciseAssets(writer);
    }

    // `getClass()` takes no arguments and chooses from the home container's fields, so the numbers
    // must be set before it is called. The object comes first and the part second: `open(1, 2)` is
    // object 1 of part 2. The result is null if no page was created.
    UnitTypes::UnitTypeBase *open(int objNo, int partNo = 1)
    {
        home().partNo = partNo;
        home().objNo = objNo;
        UnitTypes::UnitTypeBase *page = screens::ExerciseLoader::getClass().create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }
};

// Which type each object of part 1 opens, and what the bar shows for it.
struct ObjectCase
{
    int partNo;
    int objNo;
    const char *type;  // qualified name of the exercise, or "" for a page without one
    // The expected state names of the bar's show-text and video buttons, compared as text.
    const char *showText;
    const char *videoButton;
    // True if the exercise has both a rubric and a background image, false if it has neither.
    bool pictures;
};

class ExerciseSamplerObjectTest : public ExerciseSamplerPageTest, public ::testing::WithParamInterface<ObjectCase>
{
};

TEST_P(ExerciseSamplerObjectTest, EachObjectOpensItsTypeAndCanBeLeft)
{
    const ObjectCase &c = GetParam();
    UnitTypes::UnitTypeBase *page = open(c.objNo, c.partNo);
    ASSERT_NE(qobject_cast<ExerciseSamplerPage *>(page), nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.Unit::Unit1"));
    const QString type = QString::fromLatin1(c.type);
    // An object without an exercise still gets a page of the sampler's class; it is empty and
    // leaves an error line in the console. The part 3 row takes this branch.
    if (type.isEmpty()) {
        EXPECT_EQ(page->childrenEx(), 0);
        EXPECT_TRUE(consoleContains(QStringLiteral("UnitTypes.Unit.Unit1 Exercise Load Error !!!")));
    } else {
        ASSERT_EQ(page->childrenEx(), 1);
        auto *exercise = qobject_cast<exercises::ExerciseBase *>(page->exercise());
        ASSERT_NE(exercise, nullptr);
        EXPECT_EQ(exercise->name(), type);
        // The button states and pictures are read only after the exercise has been presented,
        // since they are not settled before that.
        ASSERT_TRUE(presented(exercise));
        EXPECT_EQ(stateOf(bar().naviBar_showText), QString::fromLatin1(c.showText));
        EXPECT_EQ(stateOf(bar().naviBar_video), QString::fromLatin1(c.videoButton));
        EXPECT_EQ(exercise->rubrik() != nullptr, c.pictures);
        EXPECT_EQ(exercise->backgroundImage() != nullptr, c.pictures);
    }
    // The guard turns null when the page is destroyed. Checking it after the events have run
    // covers both an immediate and a posted deletion; `page` itself must not be used after that.
    const QPointer<UnitTypes::UnitTypeBase> guard(page);
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

// The test names come from the numbers, such as `part1obj4`, so no two rows may share the same
// part and object.
INSTANTIATE_TEST_SUITE_P(Table, ExerciseSamplerObjectTest,
                         ::testing::Values(ObjectCase{1, 1, "exercises::VideoExercise", "enabled", "disabled", false},
                                           ObjectCase{1, 2, "exercises::DisplayExercise", "enabled", "enabled", true},
                                           ObjectCase{1, 3, "exercises::DisplayExercise", "disabled", "disabled", true},
                                           ObjectCase{1, 4, "exercises::DisplayExercise", "disabled", "disabled", false},
                                           ObjectCase{1, 5, "exercises::VideoExercise", "disabled", "disabled", false},
                                           ObjectCase{1, 6, "exercises.Write::WriteExercise", "enabled", "enabled", false},
                                           ObjectCase{3, 1, "", "", "", false}),
                         [](const ::testing::TestParamInfo<ObjectCase> &info) {
                             return "part" + std::to_string(info.param.partNo) + "obj" + std::to_string(info.param.objNo);
                         });

TEST_F(ExerciseSamplerPageTest, TheWritePairSharesOneScoreBox)
{
    UnitTypes::UnitTypeBase *page = open(1, 2);
    // `childrenEx()` counts the two exercises but not the score box, which is why the box is
    // looked for among all children.
    ASSERT_EQ(page->childrenEx(), 2);
    exercises::components::ScoreBox *box = nullptr;
    for (platform::display::DisplayObject *child : page->children()) {
        if (auto *found = qobject_cast<exercises::components::ScoreBox *>(child))
            box = found;
    }
    ASSERT_NE(box, nullptr);
    // Both exercises have to be presented before the box is awaited, because its total covers the
    // two together: 3 + 1 = 4.
    for (const QPointer<platform::display::DisplayObject> &exercise : page->exercisesArray())
        ASSERT_TRUE(presented(qobject_cast<exercises::ExerciseBase *>(exercise.data())));
    ASSERT_TRUE(waitUntil([box] { return box->isReady(); }));
    EXPECT_EQ(box->text(), QStringLiteral("0 / 4")) << "three sentences and one, the free one counted";
    page->unload();
    pumpEvents();
}

TEST_F(ExerciseSamplerPageTest, TheTopBarKnowsWhenThePageOfThePartScreenShowsAVideoExercise)
{
    // The chain of screens down to the part screen, whose page the hook looks at.
    auto *book = new screens::BookContainer(1);
    auto *section = new screens::SectionContainer(2);
    auto *unit = new screens::UnitContainer(QStringLiteral("unit"), 1);
    auto *part = new screens::PartContainer({}, {});
    // Each screen is both added to its parent and stored in the parent's pointer field. Adding it
    // alone would not set the fields through which the part screen is reached.
    home().addChild(book);
    book->addChild(section);
    section->addChild(unit);
    unit->addChild(part);
    home().bookContainer = book;
    book->sectionContainer = section;
    section->unitContainer = unit;
    unit->partContainer = part;
    // Must run before the hook is tested below, as it is what fills it in.
    screens::NavigationHooks::install();
    const auto &showsVideo = controls::TopBar::exitHooks.pageShowsVideoExercise;
    ASSERT_TRUE(showsVideo);

    struct Expectation
    {
        int objNo;
        bool video;
    };
    for (const Expectation &row : {Expectation{1, true}, Expectation{2, false}, Expectation{6, false}}) {
        UnitTypes::UnitTypeBase *page = open(row.objNo);
        // `open` puts the page on the stage, not into the part screen, so the link is made by
        // hand.
        part->exerciseContainer = page;
        EXPECT_EQ(showsVideo(), row.video) << "object " << row.objNo;
        page->unload();
        pumpEvents();
    }
    // Nothing here clears `exerciseContainer` after the last page is unloaded; the hook has to
    // answer false by itself.
    EXPECT_FALSE(showsVideo()) << "no page";
    book->unload();
    pumpEvents();
}

TEST_F(ExerciseSamplerPageTest, ThePageListsOnlyItsExercisesAndUnloadsThemInOrder)
{
    auto *page = new UnitTypes::UnitTypeBase();
    auto *first = new exercises::DisplayExercise();
    auto *second = new exercises::VideoExercise();
    page->addChild(first);
    // A plain sprite between the exercises shows that the list leaves out other children and still
    // keeps the order.
    page->addChild(new platform::display::Sprite());
    page->addChild(second);
    page->initUnitTypeBase(false, false);
    stage().addChild(page);
    ASSERT_EQ(page->exercisesArray().size(), 2);
    EXPECT_EQ(page->exercisesArray().at(0), first);
    EXPECT_EQ(page->exercisesArray().at(1), second);
    // Empties the console so that the lines found below can only come from `unload()`.
    clearConsole();
    page->unload();
    const QStringList lines = consoleLines();
    const qsizetype displayLine = lines.indexOf(QStringLiteral("Unloading exercises::DisplayExercise"));
    const qsizetype videoLine = lines.indexOf(QStringLiteral("Unloading exercises::VideoExercise"));
    // `indexOf` gives -1 for a missing line. With the first index known to be 0 or more, the next
    // check proves both that the second line exists and that it comes later.
    ASSERT_GE(displayLine, 0);
    EXPECT_GT(videoLine, displayLine);
    pumpEvents();
}

} // namespace
