/*
 * Checks how a unit screen finds its asset folder, looks up its row of part buttons and then
 * behaves as a live screen. The folder and row tests call static functions with a unit type and
 * number, so they open no screen. The live tests write the assets, open section 18, load a unit
 * through it and wait until the unit is ready. From there they move time on with advance, send
 * taps or hovers, and read the outcome from the unit, from _home and from _bar. Several
 * expectations depend on exact milliseconds, so an extra advance in a shared step would shift
 * them.
 */
#include "system/screens/SectionFixture.h"
#include "support/CaseName.h"

#include "platform/assets/AssetQueue.h"
#include "platform/display/Image.h"
#include "screens/PartContainer.h"

#include <QPointer>

namespace {

using screens::UnitContainer;
using screens::Parameters::UnitContainerParams;

struct FolderCase
{
    const char *unitType;
    int unitNo;
    const char *folder;
};

class UnitContainerFolderTest : public ::testing::TestWithParam<FolderCase>
{
};

// Songs, grammar videos and content pages all live in unit folder 1.
TEST_P(UnitContainerFolderTest, ChoosesTheUnitsPartsFolder)
{
    const FolderCase &c = GetParam();
    // The leading 1 comes back as book1 in every expected path, so only type and number vary: game
    // 2 keeps its 2, while content 7 ends in content/1/parts.
    EXPECT_EQ(UnitContainer::folderFor(1, QString::fromLatin1(c.unitType), c.unitNo), QString::fromLatin1(c.folder));
}

INSTANTIATE_TEST_SUITE_P(
    FolderRules, UnitContainerFolderTest,
    ::testing::Values(FolderCase{"content", 7, "assets/books/book1/content/1/parts"},
                      FolderCase{"song", 5, "assets/books/book1/song/1/parts"},
                      FolderCase{"grammarVideo", 10, "assets/books/book1/grammarVideo/1/parts"},
                      FolderCase{"game", 2, "assets/books/book1/game/2/parts"},
                      FolderCase{"unit", 3, "assets/books/book1/unit/3/parts"},
                      FolderCase{"singMake", 2, "assets/books/book1/singMake/2/parts"}),
                         [](const auto &info) {
                             // GoogleTest needs a different name for each case of a suite, so type
                             // and number go in together; repeating a pair would clash.
                             return test_support::caseName({info.param.unitType, std::to_string(info.param.unitNo)});
                         });

struct RowCase
{
    const char *unitType;
    int unitNo;
    // Runs parallel to scales: entry i of both lists describes the same button, so they must have
    // equal lengths.
    QList<QPointF> centres;
    QList<double> scales;
};

class UnitContainerParamsTest : public harness::AppTest
{
};

// AppTest already brings the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class UnitContainerParamsRowTest : public harness::AppTest, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(UnitContainerParamsRowTest, GivesTheButtonsOfTheRow)
{
    const RowCase &c = GetParam();
    const auto record = UnitContainerParams::getParameters(QString::fromLatin1(c.unitType), c.unitNo);
    // The record's lists are optionals. An empty one compares unequal to a list, so a row that is
    // not found fails here without being dereferenced.
    EXPECT_EQ(record.partButtonsXY, c.centres);
    EXPECT_EQ(record.partButtonsScale, c.scales);
    EXPECT_EQ(record.inactiveParts, QList<int>{});
    EXPECT_EQ(record.delayTimer, 150);
    EXPECT_FALSE(record.loaderVisible);
    EXPECT_TRUE(consoleLines().isEmpty());
}

// Listed in part order: index 1 is part 2, at (282, 393). The live tests below rely on this order
// as well.
const QList<QPointF> threeParts{{512, 173}, {282, 393}, {742, 393}};
const QList<QPointF> oneCorner{{45, 130}};

INSTANTIATE_TEST_SUITE_P(
    Rows, UnitContainerParamsRowTest,
    ::testing::Values(RowCase{"unit", 3, threeParts, {0.4, 0.4, 0.4}}, RowCase{"work", 8, threeParts, {0.4, 0.4, 0.4}},
                      RowCase{"game", 2, {{512, 183}, {512, 279}, {512, 375}}, {1, 1, 1}},
                      RowCase{"hello", 1, {{275, 275}, {750, 275}}, {0.45, 0.45}},
                      RowCase{"revision", 6, oneCorner, {0.57}}, RowCase{"dictionary", 37, oneCorner, {0.57}},
                      RowCase{"poster", 4, oneCorner, {0.57}}, RowCase{"singMake", 99, oneCorner, {0.57}},
                      RowCase{"song", 1, {{0, 0}}, {0.8}}, RowCase{"content", 7, {{0, 0}}, {1}}),
                         [](const auto &info) {
                             return test_support::caseName({info.param.unitType, std::to_string(info.param.unitNo)});
                         });

TEST_F(UnitContainerParamsTest, MissingRowsSayWhichPartIsMissing)
{
    // These types are known but lack the given number, which is reported differently from an
    // unknown type such as "video" further down.
    const std::pair<const char *, int> unknownNumbers[] = {{"unit", 9}, {"starter", 30}, {"hello", 2}, {"game", 0}};
    for (const auto &[unitType, unitNo] : unknownNumbers) {
        // Cleared on each round because the check below compares the whole console, so a line left
        // by the previous pair would fail it.
        clearConsole();
        const auto record = UnitContainerParams::getParameters(QString::fromLatin1(unitType), unitNo);
        EXPECT_FALSE(record.partButtonsXY.has_value()) << unitType << unitNo;
        EXPECT_EQ(consoleLines(), QStringList{UnitContainerParams::MissingUnitLine}) << unitType << unitNo;
    }
    clearConsole();
    const auto record = UnitContainerParams::getParameters(QStringLiteral("video"), 1);
    EXPECT_FALSE(record.partButtonsScale.has_value());
    EXPECT_EQ(consoleLines(), QStringList{UnitContainerParams::MissingTypeLine});
}

// A unit screen opened from section 18, so that it sits in the program's chain.
class UnitContainerTest : public SectionFixture
{
protected:
    // Returns the unit ready for use, with no time advanced by this function after loading, so a
    // test can count milliseconds from its own first advance.
    UnitContainer *openUnit(const QString &unitType, int unitNo)
    {
        writeSection(18);
        writeUnit(unitType, unitNo);
        _section = openSection(18);
        advance(1000);
        // Forgets the calls made while the section opened, so the list holds just what loading the
        // unit causes.
        _bar->listenerCalls.clear();
        _section->loadUnit(unitType, unitNo);
        UnitContainer *unit = _section->unitContainer;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(waitForUnit(unit));
        return unit;
    }

    // Compares by shared root, not by image object. A null image or a null texture gives false, so
    // a picture missing on both sides does not pass as a match.
    static bool sameTexture(const platform::display::Image *image, const platform::display::Texture &texture)
    {
        return image && !texture.isNull() && image->texture().sharesRootWith(texture);
    }

    QPointer<screens::SectionContainer> _section;
};

// Part n starts its fade at 150 * n ms, following the row's delayTimer. At 300 ms part 1 has
// therefore faded for 150 ms and stands at 0.5, while part 2 is just beginning.
TEST_F(UnitContainerTest, ThreePartsFadeInAt150300And450AndTakeTapsFromTheLastTick)
{
    UnitContainer *unit = openUnit(QStringLiteral("unit"), 3);
    ASSERT_EQ(unit->unitParts().size(), 3);
    EXPECT_EQ(_home->state, screens::ScreenState::Unit);
    EXPECT_EQ(unit->partContainer, nullptr);
    EXPECT_FALSE(unit->bgShape->isVisible());
    ASSERT_NE(unit->unitBG(), nullptr);
    EXPECT_EQ(unit->childIndex(unit->unitBG()), 0);
    const auto &parts = unit->unitParts();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parts.at(i).image->pos(), threeParts.at(i));
        EXPECT_DOUBLE_EQ(parts.at(i).image->scaleX(), 0.4);
        EXPECT_DOUBLE_EQ(parts.at(i).image->alpha(), 0.0);
    }

    advance(300);  // part 1 halfway, part 2 starting
    EXPECT_NEAR(parts.at(0).image->alpha(), 0.5, 0.02);
    EXPECT_NEAR(parts.at(1).image->alpha(), 0.0, 0.02);
    EXPECT_DOUBLE_EQ(parts.at(2).image->alpha(), 0.0);
    const QPointF second = threeParts.at(1);
    // Button positions are relative to the unit, which sits 70 lower on the stage, so (282, 393)
    // is tapped at (282, 463). The tap must do nothing yet, although the second button has started
    // to appear.
    tap(second.x(), second.y() + 70);
    EXPECT_EQ(unit->partContainer, nullptr);
    EXPECT_EQ(_bar->listenerCalls, QList<bool>{false});  // off since the unit screen was made

    // 449 ms in all, one short of the third tick, so the last button is still untouched. The next
    // single millisecond turns on the hand cursor and the bar's listening together.
    advance(149);
    EXPECT_DOUBLE_EQ(parts.at(2).image->alpha(), 0.0);
    EXPECT_FALSE(parts.at(2).image->useHandCursor());
    advance(1);  // 450 ms: the last tick
    EXPECT_EQ(_bar->listenerCalls, (QList<bool>{false, true}));
    EXPECT_TRUE(parts.at(2).image->useHandCursor());

    // With 2 as the third argument the tap opens nothing; the same point tapped without it opens
    // part 2.
    tap(second.x(), second.y() + 70, 2);
    EXPECT_EQ(unit->partContainer, nullptr);
    tap(second.x(), second.y() + 70);
    ASSERT_NE(unit->partContainer, nullptr);
    EXPECT_TRUE(consoleContains(QStringLiteral("UnitContainer, part 2 clicked")));
    EXPECT_EQ(_home->partNo, 2);
    EXPECT_EQ(_home->partsNo, 3);
}

TEST_F(UnitContainerTest, APartOpenedFromAButtonShowsThePartBackground)
{
    UnitContainer *unit = openUnit(QStringLiteral("unit"), 1);
    advance(1000);
    unit->loadPart(3);
    screens::PartContainer *part = unit->partContainer;
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->parentSprite(), unit);
    // The background arrives some time after loadPart returns, so the texture checks have to wait
    // for it.
    ASSERT_TRUE(waitUntil([part] { return part->partBG() != nullptr; }));
    EXPECT_TRUE(sameTexture(part->partBG(), unit->unitAssetManager().texture(UnitContainer::PartBackground)));
    EXPECT_TRUE(sameTexture(part->partImage(), unit->unitAssetManager().texture(UnitContainer::partPicture(3))));

    // Loading another part may delete this one at once or leave it unloaded for a while. The
    // QPointer turns null in the first case, which lets the check accept both; the raw part
    // pointer must not be used after the next call.
    QPointer<screens::PartContainer> old = part;
    unit->loadPart(1);
    EXPECT_TRUE(old.isNull() || old->isUnloaded());
    EXPECT_NE(unit->partContainer, old);
    EXPECT_EQ(_home->partNo, 1);
}

struct SinglePartCase
{
    const char *unitType;
    int unitNo;
};

class UnitContainerSinglePartTest : public UnitContainerTest, public ::testing::WithParamInterface<SinglePartCase>
{
};

// One part in the row: no buttons, and the part screen opens at once on the unit picture.
TEST_P(UnitContainerSinglePartTest, OpensItsPartAtOnceOnTheUnitPicture)
{
    UnitContainer *unit = openUnit(QString::fromLatin1(GetParam().unitType), GetParam().unitNo);
    screens::PartContainer *part = unit->partContainer;
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(_home->partNo, 1);
    EXPECT_EQ(_home->partsNo, 1);
    // The part keeps its entry in unitParts and lacks just the button image, so first() has
    // something to return.
    EXPECT_TRUE(unit->unitParts().first().image.isNull());
    ASSERT_TRUE(waitUntil([part] { return part->partBG() != nullptr; }));
    // A part of a multi-part unit shows PartBackground here, but a lone part takes over the unit's
    // own picture.
    EXPECT_TRUE(sameTexture(part->partBG(), unit->unitAssetManager().texture(UnitContainer::UnitPicture)));
    EXPECT_TRUE(sameTexture(part->partImage(), unit->unitAssetManager().texture(UnitContainer::partPicture(1))));
}

INSTANTIATE_TEST_SUITE_P(SinglePartUnits, UnitContainerSinglePartTest,
                         ::testing::Values(SinglePartCase{"revision", 1}, SinglePartCase{"poster", 4},
                                           SinglePartCase{"singMake", 2}),
                         [](const auto &info) {
                             return test_support::caseName({info.param.unitType, std::to_string(info.param.unitNo)});
                         });

TEST_F(UnitContainerTest, HoverEnlargesAButtonAndTheResetPutsItBack)
{
    UnitContainer *unit = openUnit(QStringLiteral("game"), 2);
    advance(1000);
    platform::display::Image *top = unit->unitParts().at(0).image;
    EXPECT_DOUBLE_EQ(top->scaleX(), 1.0);
    hover(512, 183 + 70);
    EXPECT_DOUBLE_EQ(top->scaleX(), 1.05);
    EXPECT_DOUBLE_EQ(top->scaleY(), 1.05);
    // A point well away from the buttons, which are centred on x = 512, so the hover ends.
    hover(20, 75);
    EXPECT_DOUBLE_EQ(top->scaleX(), 1.0);

    tap(512, 183 + 70);
    ASSERT_NE(unit->partContainer, nullptr);
    // The pointer has not left the button when the part screen opens, so the button stays at 1.05
    // until resetPartButtonsScale is called.
    EXPECT_DOUBLE_EQ(top->scaleX(), 1.05);
    unit->resetPartButtonsScale();
    EXPECT_DOUBLE_EQ(top->scaleX(), 1.0);
}

// A unit the table lacks cannot be laid out: like a unit of one part, it opens part 1.
TEST_F(UnitContainerTest, AUnitWithoutARowOpensItsFirstPart)
{
    UnitContainer *unit = openUnit(QStringLiteral("starter"), 30);
    EXPECT_TRUE(consoleContains(UnitContainerParams::MissingUnitLine));
    EXPECT_NE(unit->partContainer, nullptr);
    EXPECT_EQ(_home->partNo, 1);
    EXPECT_EQ(_home->partsNo, 1);
}

TEST_F(UnitContainerTest, MissingPicturesCostAConsoleLineAndTheScreenStillWorks)
{
    writeSection(18);
    // The third argument names the pictures to leave out. openUnit has no such argument, so its
    // steps are repeated here.
    writeUnit(QStringLiteral("unit"), 2, {UnitContainer::UnitPicture, UnitContainer::partPicture(2)});
    _section = openSection(18);
    advance(1000);
    _section->loadUnit(QStringLiteral("unit"), 2);
    UnitContainer *unit = _section->unitContainer;
    ASSERT_TRUE(waitForUnit(unit));
    EXPECT_TRUE(consoleContains(QStringLiteral("screens.UnitContainer, missing picture : parts_BG")));
    EXPECT_TRUE(consoleContains(QStringLiteral("screens.UnitContainer, missing picture : parts_part_2")));
    EXPECT_EQ(unit->unitBG(), nullptr);
    // Three ticks of 150 ms. The absent picture of part 2 must not stop the sequence, or the bar
    // would not listen and part 3 could not be tapped.
    advance(450);
    EXPECT_TRUE(_bar->listening());
    tap(742, 393 + 70);
    EXPECT_NE(unit->partContainer, nullptr);
    EXPECT_EQ(_home->partNo, 3);
}

TEST_F(UnitContainerTest, UnloadFreesThePartScreenAndTheFolderAndIsSafeToRepeat)
{
    QPointer<UnitContainer> unit = openUnit(QStringLiteral("hello"), 1);
    advance(1000);
    unit->loadPart(2);
    QPointer<screens::PartContainer> part = unit->partContainer;
    ASSERT_NE(part, nullptr);
    // Kept for comparison, because unload must leave the program's state as it found it.
    const screens::ScreenState state = _home->state;

    unit->unload();
    EXPECT_TRUE(part.isNull() || part->isUnloaded());
    EXPECT_FALSE(unit->unitAssetManager().hasTexture(UnitContainer::UnitPicture));
    EXPECT_EQ(unit->parentSprite(), nullptr);
    EXPECT_EQ(_home->state, state);
    unit->unload();
    // After unload this must create nothing: partContainer still equals the part seen before, or
    // both are null if that one has been deleted.
    unit->loadPart(1);
    EXPECT_EQ(unit->partContainer, part);
    EXPECT_FALSE(consoleContains(QStringLiteral(", unload error.")));
    // The unit is still called after unload, so its deletion has to come later and not inside
    // unload itself.
    EXPECT_TRUE(deletedLater(unit));
}

} // namespace
