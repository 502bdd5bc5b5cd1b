/*
 * Tests the part screen by itself, without a unit screen around it: how it lays out its buttons,
 * fades them in, opens a page on a tap or at once, and frees itself. The fixture writes the book
 * into a temporary folder, makes a home that is not on the stage, and lends two painted textures.
 * open sets the home's numbers first, then makes the screen and waits until its folder has loaded.
 * From there the tests move the clock for the fades and tap at the places held in exButtons.
 * Deletion is completed by pumpEvents, so checks for freed objects come after it.
 */
#include "harness/AppTest.h"
#include "support/CaseName.h"

#include "Application.h"
#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "controls/ExerciseButton.h"
#include "demo-book/DemoBookWriter.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"

#include "platform/display/Image.h"
#include "platform/runtime/FakeRuntime.h"

#include <QPointer>
#include <QTemporaryDir>

namespace demobook {
void partAssets(DemoBookWriter &writer);
}

using screens::PartContainer;

namespace {

// A part screen on the stage, on a program folder that holds the demo book's "exButtons" folder,
// with the two textures that the unit screen's queue would lend it.
class PartContainerTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        // The base fixture sets up the runtime and the stage, which the lines below use.
        AppTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(_folder.isValid());
        demobook::DemoBookWriter writer(_folder.path());
        demobook::partAssets(writer);
        runtime().setProgramFolder(_folder.path());
        Application::setApplicationDirectory(_folder.path());

        _home = new screens::HomeContainer();
        Main::homeContainer = _home;
        // These numbers reappear in the console line of an opened object, as "Book : 1, Section :
        // 4".
        _home->bookNo = 1;
        _home->sectionNo = 4;
        _home->partNo = 1;

        // The sizes give the numbers in the layout test: half of 582 is the picture's y of 291,
        // and half of 600 by 500 is its pivot of 300 and 250.
        _background = platform::display::Texture::fromImage(picture(1024, 582));
        _pagePicture = platform::display::Texture::fromImage(picture(600, 500));
    }
    void TearDown() override
    {
        // The part screen was given the home, so it goes first and pumpEvents finishes its
        // deletion before the home is deleted. Tests that have unloaded it already leave _part
        // null. The home is deleted by hand because it was not added to the stage.
        if (_part)
            _part->unload();
        pumpEvents();
        delete _home.data();
        AppTest::TearDown();
    }

    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // One plain colour, so that a later look at a single pixel tells whether the texture still
        // has its content.
        image.fill(Qt::darkCyan);
        return image;
    }

    // Opens the part screen of the unit and waits until its folder has loaded.
    PartContainer &open(const QString &unitType, int unitNo, int partNo = 1, int objOverride = 0)
    {
        // The numbers are set before the part screen is made, because it takes its unit and part
        // from the home.
        _home->unitType = unitType;
        _home->unitNo = unitNo;
        _home->partNo = partNo;
        _home->objOverride = objOverride;
        _part = new PartContainer(_home, _background, _pagePicture);
        stage().addChild(_part);
        // The state changes to Part while the folder is still loading, so this check stands before
        // the wait.
        EXPECT_EQ(_home->state, screens::ScreenState::Part);
        // partImage is null until the folder has loaded, which makes it the sign that the buttons
        // can be used.
        EXPECT_TRUE(waitUntil([this] { return _part && _part->partImage(); }));
        return *_part;
    }

    // Lets every button fade in.
    void fadeAllIn() { advance(PartContainer::delayTimer * (_part->exButtons.size() + 1) + 300); }

    void tapButton(int number, int tapCount = 1)
    {
        // Buttons are numbered from 1, as in their names part_obj_1 and onwards, while the list
        // counts from 0. The entry's position is used directly as a stage point.
        const PartContainer::ExButton &entry = _part->exButtons.at(number - 1);
        tap(entry.x, entry.y, tapCount);
    }

    // The class the page was created by, from its own name, its package and class
    // ("UnitTypes.Unit::Unit6").
    QString pageClass() const
    {
        const UnitTypes::UnitTypeBase *page = _part->exerciseContainer.data();
        // An empty string means that no page is open, which lets a row with an empty class name
        // expect just that.
        return page ? QString(page->name()).replace(QStringLiteral("::"), QStringLiteral(".")) : QString();
    }

    screens::HomeContainer &home() { return *_home; }

    // The temporary folder is removed with the fixture, after TearDown has released the screens
    // that load from it.
    QTemporaryDir _folder;
    // QPointers, because screens can be deleted during a test and TearDown has to notice it.
    QPointer<screens::HomeContainer> _home;
    QPointer<PartContainer> _part;
    // The fixture keeps its own handle on both textures, in the place of the unit screen's queue.
    platform::display::Texture _background;
    platform::display::Texture _pagePicture;
};

// One part with the number of buttons its table row gives and the x of its page picture. The
// picture is at 442 for the types whose rows use the side column, and at 512, the middle of the
// 1024 wide stage, for the others.
struct LayoutCase
{
    const char *unitType;
    int unitNo;
    int partNo;
    int buttons;
    double pictureX;
};

void PrintTo(const LayoutCase &row, std::ostream *out)
{
    *out << row.unitType << ' ' << row.unitNo << " part " << row.partNo;
}

class PartContainerLayoutTest : public PartContainerTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(PartContainerLayoutTest, ShowsThePageWithOneButtonPerTablePlace)
{
    const LayoutCase &row = GetParam();
    PartContainer &part = open(QString::fromLatin1(row.unitType), row.unitNo, row.partNo);
    EXPECT_DOUBLE_EQ(part.partImage()->x(), row.pictureX);
    EXPECT_DOUBLE_EQ(part.partImage()->y(), 291);
    EXPECT_DOUBLE_EQ(part.partImage()->pivotX(), 300);
    EXPECT_DOUBLE_EQ(part.partImage()->pivotY(), 250);
    // The background is the lowest child, and further down the buttons must lie above the page
    // picture, or they would be covered.
    EXPECT_EQ(part.childIndex(part.partBG()), 0);
    // Fatal, because the loop below would read past the end of a list that is too short.
    ASSERT_EQ(part.exButtons.size(), row.buttons);
    for (int i = 0; i < row.buttons; ++i) {
        controls::ExerciseButton *button = part.exButtons[i].button;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->name(), QStringLiteral("part_obj_%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(button->x(), part.exButtons[i].x);
        EXPECT_FALSE(button->texture().isNull()) << button->kind().toStdString();
        EXPECT_GT(part.childIndex(button), part.childIndex(part.partImage()));
    }
    // A button whose picture was not found would have left this line on the console.
    EXPECT_FALSE(consoleContains(QStringLiteral("missing button texture")));
}

INSTANTIATE_TEST_SUITE_P(Rows, PartContainerLayoutTest,
                         ::testing::Values(LayoutCase{"unit", 1, 1, 6, 442}, LayoutCase{"unit", 6, 1, 7, 442},
                                           LayoutCase{"revision", 1, 1, 3, 442}, LayoutCase{"work", 2, 3, 1, 512},
                                           LayoutCase{"poster", 3, 1, 1, 512}, LayoutCase{"singMake", 5, 1, 2, 512}),
                         [](const auto &info) {
                             return test_support::caseName({info.param.unitType, std::to_string(info.param.unitNo),
                                                            "part", std::to_string(info.param.partNo)});
                         });

// Unit 1 part 2 has two buttons of its own and three at the side. Their fades start 150 ms apart
// and last 300 ms, and a button takes taps from the start of its fade.
TEST_F(PartContainerTest, ButtonsFadeInOneByOneAndTakeTapsOnceTheirFadeHasBegun)
{
    PartContainer &part = open(QStringLiteral("unit"), 1, 2);
    ASSERT_EQ(part.exButtons.size(), 5);
    controls::ExerciseButton *first = part.exButtons[0].button;
    controls::ExerciseButton *second = part.exButtons[1].button;
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    // Unseen, the first button opens nothing.
    tapButton(1);
    EXPECT_EQ(part.exerciseContainer, nullptr);
    EXPECT_EQ(home().state, screens::ScreenState::Part);

    advance(150);
    EXPECT_TRUE(first->touchable());
    EXPECT_FALSE(second->touchable());
    advance(150);
    // At 300 ms the first button is half way through the fade it began at 150 ms, while the second
    // is just starting and still at 0. At 450 ms the first is done.
    EXPECT_NEAR(first->alpha(), 0.5, 0.05);
    EXPECT_DOUBLE_EQ(second->alpha(), 0);
    advance(150);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    fadeAllIn();
    for (const PartContainer::ExButton &entry : part.exButtons)
        EXPECT_DOUBLE_EQ(entry.button->alpha(), 1);
}

TEST_F(PartContainerTest, ATapOpensItsObjectAndSaysWhereItIs)
{
    // Unit 6 part 1 has four buttons on the page, so the fifth is the first one of the side
    // column.
    PartContainer &part = open(QStringLiteral("unit"), 6, 1);
    fadeAllIn();
    // Emptied so that the loading line found below can come just from the taps that follow.
    clearConsole();
    tapButton(5, 2);
    EXPECT_EQ(part.exerciseContainer, nullptr) << "the second tap of a double tap opens nothing";

    tapButton(5);
    EXPECT_EQ(home().objNo, 5);
    EXPECT_EQ(home().objsNo, 7);
    EXPECT_EQ(home().state, screens::ScreenState::Page);
    EXPECT_TRUE(consoleLines().contains(
        QStringLiteral("Loading, Book : 1, Section : 4, Unit Type_No : unit_6, Part : 1, obj : 5")));
    EXPECT_EQ(pageClass(), QStringLiteral("UnitTypes.Unit.Unit6"));
    // The last child is drawn on top, so the page lies above the buttons and takes their taps.
    EXPECT_EQ(part.childIndex(part.exerciseContainer), part.numChildren() - 1);

    // The page covers the buttons: a further tap reaches the page, not a button.
    clearConsole();
    tapButton(1);
    EXPECT_FALSE(consoleContains(QStringLiteral("Loading, Book")));
}

TEST_F(PartContainerTest, LoadExerciseReplacesThePageObject)
{
    PartContainer &part = open(QStringLiteral("poster"), 3);
    fadeAllIn();
    tapButton(1);
    EXPECT_EQ(home().objNo, 1);
    EXPECT_EQ(home().objsNo, 1);
    // Watched through a QPointer, since the reload deletes this page while the test still asks
    // about it.
    QPointer<UnitTypes::UnitTypeBase> first = part.exerciseContainer;
    ASSERT_TRUE(first);
    EXPECT_EQ(pageClass(), QStringLiteral("UnitTypes.Poster.Poster3"));

    // The navigation bar's reload: the old page was unloaded already, and is again.
    first->unload();
    part.loadExercise();
    // Whether the old page is already deleted at this point is left open; it must at least be
    // unloaded. After pumpEvents it must be gone.
    EXPECT_TRUE(first.isNull() || first->isUnloaded());
    ASSERT_TRUE(part.exerciseContainer);
    EXPECT_NE(part.exerciseContainer.data(), first.data());
    pumpEvents();
    EXPECT_TRUE(first.isNull());
}

// Part types whose page opens without a tap on a button. An objOverride of 0 means that no object
// was chosen beforehand, and objsNo is the number of buttons in the table row: 10 for grammarVideo
// and 0 for content, which has no row.
struct OpenAtOnceCase
{
    const char *unitType;
    int unitNo;
    int objOverride;
    int objNo;
    int objsNo;
    const char *pageClass;  // empty: none
};

void PrintTo(const OpenAtOnceCase &row, std::ostream *out) { *out << row.unitType; }

class PartContainerOpenAtOnceTest : public PartContainerTest, public ::testing::WithParamInterface<OpenAtOnceCase>
{
};

TEST_P(PartContainerOpenAtOnceTest, OpensThePageWithoutButtons)
{
    const OpenAtOnceCase &row = GetParam();
    PartContainer &part = open(QString::fromLatin1(row.unitType), row.unitNo, 2, row.objOverride);
    EXPECT_EQ(pageClass(), QString::fromLatin1(row.pageClass));
    EXPECT_EQ(home().objsNo, row.objsNo);
    EXPECT_EQ(home().state, screens::ScreenState::Page);
    EXPECT_EQ(pageClass(), QString::fromLatin1(row.pageClass));
    // The line about a missing class must appear exactly for the rows that expect no page, so both
    // directions are checked.
    EXPECT_EQ(consoleContains(screens::ExerciseLoader::MissingClassLine), QString::fromLatin1(row.pageClass).isEmpty());
    // Longer than the slowest row would need: ten buttons take 11 * 150 + 300 = 1950 ms. Buttons
    // that are still unseen after 3000 ms are not going to fade in.
    advance(3000);
    for (const PartContainer::ExButton &entry : part.exButtons) {
        EXPECT_DOUBLE_EQ(entry.button->alpha(), 0);
        EXPECT_FALSE(entry.button->touchable());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, PartContainerOpenAtOnceTest,
                         ::testing::Values(OpenAtOnceCase{"content", 3, 0, 3, 0, ""},
                                           OpenAtOnceCase{"game", 4, 0, 1, 1, "UnitTypes.Game.Game4"},
                                           OpenAtOnceCase{"grammarVideo", 1, 7, 7, 10,
                                                          "UnitTypes.GrammarVideo.GrammarVideo1"},
                                           OpenAtOnceCase{"song", 1, 3, 3, 1, "UnitTypes.Song.Song1"}),
                         [](const auto &info) { return std::string(info.param.unitType); });

// The lookup reports the unknown type and gives empty lists. The part screen carries on without
// buttons and, with no object chosen, without a page.
TEST_F(PartContainerTest, ATypeWithoutARowHasNoButtons)
{
    PartContainer &part = open(QStringLiteral("content"), 2);
    EXPECT_TRUE(consoleContains(QStringLiteral("Parts Unit Type Parameters Error !!!")));
    EXPECT_TRUE(part.exButtons.isEmpty());
    EXPECT_EQ(part.exerciseContainer, nullptr);
}

TEST_F(PartContainerTest, UnloadFreesItsOwnPartsButNeverTheBorrowedTextures)
{
    // The unit screen shows the same textures and keeps them in its queue.
    auto *unitPicture = new platform::display::Image(_background);
    stage().addChild(unitPicture);
    // The baseline is taken after the unit picture has its handle and before the part screen
    // exists. Equal counts at the end mean that the part screen gave back the handles it took and
    // no others.
    const long backgroundHandles = _background.useCount();
    const long pictureHandles = _pagePicture.useCount();

    PartContainer &part = open(QStringLiteral("unit"), 1, 1);
    fadeAllIn();
    tapButton(1);
    QPointer<UnitTypes::UnitTypeBase> page = part.exerciseContainer;
    QPointer<controls::ExerciseButton> button = part.exButtons[0].button;
    ASSERT_TRUE(page);
    // Sets a known object number, so that a change made by unload would show. The home's state and
    // numbers belong to the chain of screens and must stay as they are.
    home().objNo = 1;
    const screens::ScreenState stateBefore = home().state;

    clearConsole();
    part.unload();
    // The reference is still valid for the second call, because the deletion waits for pumpEvents.
    part.unload();
    // The page's own disposal may speak; the part screen's steps all succeed in silence.
    for (const QString &line : consoleLines())
        EXPECT_FALSE(line.contains(PartContainer::DisplayName) || line.contains(QStringLiteral("error")))
            << line.toStdString();
    EXPECT_EQ(home().state, stateBefore);
    EXPECT_EQ(home().objNo, 1);
    // As after a reload, the page may be deleted or just unloaded here, and is gone for certain
    // after pumpEvents.
    EXPECT_TRUE(page.isNull() || page->isUnloaded());
    pumpEvents();
    EXPECT_TRUE(_part.isNull());
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(button.isNull());

    EXPECT_EQ(_background.useCount(), backgroundHandles);
    EXPECT_EQ(_pagePicture.useCount(), pictureHandles);
    EXPECT_FALSE(unitPicture->texture().isNull());
    EXPECT_FALSE(_background.toImage().isNull());
    // The handle count alone would not show a texture emptied while still held, so the content is
    // checked too.
    EXPECT_EQ(_background.toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
}

TEST_F(PartContainerTest, UnloadWhileTheFolderLoadsEndsTheLoad)
{
    // Done without open, which would wait for the load to end. Here unload has to come while the
    // load is running.
    home().unitType = QStringLiteral("unit");
    home().unitNo = 1;
    _part = new PartContainer(_home, _background, _pagePicture);
    stage().addChild(_part);
    _part->unload();
    _part->unload();
    pumpEvents();
    // Gives a load or timer that was left running the time to come back to the deleted screen.
    advance(2000);
    pumpEvents();
    EXPECT_TRUE(_part.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

TEST_F(PartContainerTest, AMissingButtonPictureIsNamedOnTheConsole)
{
    // The picture is removed before the part opens, because the folder is read at that time.
    // Revision 1 uses exButton4 for its third button, so that is the one affected.
    QDir(_folder.path()).remove(QStringLiteral("assets/books/book1/exButtons/exButton4.png"));
    PartContainer &part = open(QStringLiteral("revision"), 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("screens.PartContainer, missing button texture : exButton4")));
    ASSERT_EQ(part.exButtons.size(), 3);
    // The button is still made and keeps its place, just without a texture, so the numbering of
    // the others does not shift.
    EXPECT_TRUE(part.exButtons[2].button->texture().isNull());
    fadeAllIn();
    // The remaining buttons fade in and open their pages as usual.
    tapButton(1);
    EXPECT_EQ(pageClass(), QStringLiteral("UnitTypes.Revision.Revision1"));
}

} // namespace
