/*
 * Colours regions of a drawing by tapping a swatch and then a point, and checks which region takes
 * the colour, which sound answers and when the reward plays. The fixture stacks two regions at the
 * same place, the upper one with transparent pixels, so the tapped point alone decides which is
 * hit. Hits need pixel maps that arrive after the exercise is presented, so most tests wait for
 * them, and a few act before that on purpose. Cases with several inputs run as parameter tables.
 */
#include "system/exercises/Color/ColorFixture.h"

#include "controls/naviBar/ShowAllButton.h"

#include "platform/display/Image.h"

#include <QPointer>

namespace {

using exercises::Color::ColorClickExercise;
using exercises::Color::ColorObject;
using exercises::Color::ColorPaletteItem;

// Both folders are complete here. Tests that need a part missing start from ColorFixture instead
// and write the folders themselves.
class ColorClickExerciseTest : public ColorFixture
{
protected:
    void SetUp() override
    {
        ColorFixture::SetUp();
        writeSharedFolder();
        writeObjectFolder(1);
    }
};

// Where a tap lands on the two stacked regions (points in the top region's own pixels).
struct HitCase
{
    const char *name;
    double x, y;
    int colouredId;  // 0: none
    // Opacity of the regions before they are coloured; 0 makes them invisible but must not change
    // what a tap hits.
    double initialAlpha;
};

class ColorHitTest : public ColorClickExerciseTest, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(ColorHitTest, ATapColoursTheTopmostRegionWhoseOwnPixelIsOpaqueThere)
{
    const HitCase &c = GetParam();
    ColorClickExercise *exercise = makeExercise();
    // In free mode every swatch is accepted, so only the tapped pixel decides the result.
    exercise->setFree(true);
    exercise->setInitialObjAlpha(c.initialAlpha);
    presentedAlone(exercise);
    EXPECT_DOUBLE_EQ(region(exercise, 1)->alpha(), c.initialAlpha);

    tapSwatch(2);
    tapRegionAt(c.x, c.y);

    // Both regions are checked, so a tap that coloured the wrong one, or both, fails as well.
    for (int id : {1, 2}) {
        ColorObject *object = region(exercise, id);
        const bool coloured = id == c.colouredId;
        EXPECT_EQ(object->isColored(), coloured) << id;
        if (coloured) {
            // The mask drops the alpha byte of the QRgb value and leaves red, green and blue.
            EXPECT_EQ(object->color().rgb() & 0xFFFFFF, Green);
            EXPECT_DOUBLE_EQ(object->alpha(), 1) << "a coloured region shows at full opacity";
        }
    }
    page->unload();
}

// The boundary lies between alpha 10 and 11: (20.5, 5.5) falls in pixel (20, 5) of alpha 10 and
// goes through to region 2, while (21.5, 5.5) falls in the alpha 11 pixel and stops at region 1.
// The regions are 40 by 40, so (45, 45) misses both.
INSTANTIATE_TEST_SUITE_P(Pixels, ColorHitTest,
                         ::testing::Values(HitCase{"opaque", 30, 30, 1, 1}, HitCase{"transparentCorner", 5, 5, 2, 1},
                                           HitCase{"alpha10", 20.5, 5.5, 2, 1}, HitCase{"alpha11", 21.5, 5.5, 1, 1},
                                           HitCase{"outsideBoth", 45, 45, 0, 1},
                                           HitCase{"invisibleRegion", 30, 30, 1, 0},
                                           HitCase{"invisibleCorner", 5, 5, 2, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// The two modes against an accepted and a refused colour.
struct ModeCase
{
    const char *name;
    bool free;
    int swatch;
    bool coloured;
    const char *sound;
};

class ColorModeTest : public ColorClickExerciseTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ColorModeTest, ARegionTakesOnlyTheColoursItsModeAccepts)
{
    const ModeCase &c = GetParam();
    // The upper region accepts only swatch 3 and the lower one only swatch 1. With swatch 1 in the
    // strict mode the upper region must still answer "wrong" itself.
    ColorClickExercise *exercise = makeExercise({3}, {1});
    exercise->setFree(c.free);
    presentedAlone(exercise);
    ColorObject *top = region(exercise, 1);

    tapSwatch(c.swatch);
    // Cleared after the swatch tap, so only the region's answer is compared.
    audio().clearRecords();
    tapRegionAt(30, 30);

    EXPECT_EQ(top->isColored(), c.coloured);
    // Coloured and solved differ in free mode: swatch 1 colours the region but is not in its
    // answer, so it stays unsolved.
    EXPECT_EQ(top->solved(), c.coloured && c.swatch == 3) << "solved only by an accepted colour";
    EXPECT_EQ(audio().playedNames(), QStringList{QString::fromLatin1(c.sound)});
    EXPECT_EQ(top->useHandCursor(), !c.coloured) << "a coloured region stops listening";

    // A coloured region keeps its first colour; a refused one still takes an accepted colour.
    tapSwatch(3);
    tapRegionAt(30, 30);
    EXPECT_TRUE(top->isColored());
    // With freeAnyColour the first tap gave swatch 1 and the later tap with 3 changes nothing, so
    // the id stays 1. With wrongColour the first tap was refused, so the second one gives 3.
    EXPECT_EQ(top->currColor()->id(), c.coloured ? c.swatch : 3);
    page->unload();
}

INSTANTIATE_TEST_SUITE_P(Modes, ColorModeTest,
                         ::testing::Values(ModeCase{"freeAnyColour", true, 1, true, "correct"},
                                           ModeCase{"freeListedColour", true, 3, true, "correct"},
                                           ModeCase{"rightColour", false, 3, true, "correct"},
                                           ModeCase{"wrongColour", false, 1, false, "wrong"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ColorClickExerciseTest, WithoutAChosenSwatchATapOnARegionDoesNothingAndIsSilent)
{
    ColorClickExercise *exercise = presentedAlone(makeExercise());
    // Cleared after presenting, so the empty list below speaks only of the tap on the region.
    audio().clearRecords();
    tapRegionAt(30, 30);
    EXPECT_FALSE(region(exercise, 1)->isColored());
    EXPECT_TRUE(audio().playedNames().isEmpty());
    EXPECT_EQ(bravos, 0);
    page->unload();
}

TEST_F(ColorClickExerciseTest, ExactlyOneSwatchGlowsInItsOwnColourAndSwatchesCountByPlace)
{
    ColorClickExercise *exercise = presentedAlone(makeExercise());
    const QList<ColorPaletteItem *> swatches = exercise->palette()->colors();
    ASSERT_EQ(swatches.size(), 3);
    EXPECT_EQ(swatches.at(0)->id(), 1) << "the listed id 9 is not read";
    EXPECT_EQ(exercise->palette()->currColor(), nullptr);

    // Two swatches are chosen in turn, so the first must lose its glow when the second gets one.
    tapSwatch(2);
    tapSwatch(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(swatches.at(i)->hasGlow(), i == 2) << i;
    // std::get throws if the filter is of another kind, so this line also checks the type.
    const auto glow = std::get<platform::display::GlowFilter>(swatches.at(2)->filter());
    EXPECT_EQ(glow.color.rgb() & 0xFFFFFF, Blue);
    EXPECT_DOUBLE_EQ(glow.blur, 15);
    EXPECT_EQ(exercise->palette()->currColor(), swatches.at(2));
    page->unload();
}

// The reward by the page's exercise count and forceBravo; it plays once, on the last region.
struct CompletionCase
{
    const char *name;
    bool secondExercise;
    bool forceBravo;
    // In free mode the test picks a swatch that neither region lists, so the reward must depend on
    // colouring alone.
    bool free;
    int rewards;
};

class ColorCompletionTest : public ColorClickExerciseTest, public ::testing::WithParamInterface<CompletionCase>
{
};

TEST_P(ColorCompletionTest, TheLastColouredRegionPlaysTheRewardWhereThePageAllowsIt)
{
    const CompletionCase &c = GetParam();
    ColorClickExercise *exercise = makeExercise({2}, {2});
    exercise->setFree(c.free);
    exercise->setForceBravo(c.forceBravo);
    QList<exercises::ExerciseBase *> list{exercise};
    if (c.secondExercise)
        list.append(new CountedExercise(1, 0));
    page = pageWith(list);
    ASSERT_TRUE(presented(exercise));
    // The wait is needed because the page is built here without presentedAlone(); until the maps
    // arrive, taps on regions have no effect.
    ASSERT_TRUE(waitUntil([exercise] { return exercise->hasPixelMaps(); }));
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));

    tapSwatch(c.free ? 1 : 2);
    tapRegionAt(30, 30);
    EXPECT_EQ(bravos, 0) << "one region is still uncoloured";
    // Shown before the last region is coloured, so the next taps must pass through the visible
    // solutions.
    exercise->showAll();
    tapRegionAt(5, 5);  // through the solutions and the hole, onto the bottom region
    // Both regions are coloured by now. These repeated taps would raise the count above 1 if the
    // reward could play again.
    tapRegionAt(30, 30);
    tapRegionAt(5, 5);

    EXPECT_EQ(bravos, c.rewards);
    EXPECT_EQ(bar().naviBar_showAll->state(), c.rewards ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    for (ColorObject *picture : exercise->solution())
        EXPECT_TRUE(picture->isVisible()) << "the solutions stay shown";
    exercise->checkAll();
    exercise->uncheckAll();
    // After colouring and checking, the exercise still adds nothing to the page's totals.
    EXPECT_EQ(exercise->activeNum() + exercise->checkedNum() + exercise->correctNum() + exercise->totalNum(), 0);
    EXPECT_FALSE(exercise->isCheckable());
    page->unload();
}

// A lone exercise is rewarded in either mode. A second exercise on the page brings the count to 0,
// and forceBravo brings it back to 1.
INSTANTIATE_TEST_SUITE_P(Pages, ColorCompletionTest,
                         ::testing::Values(CompletionCase{"alone", false, false, false, 1},
                                           CompletionCase{"aloneFree", false, false, true, 1},
                                           CompletionCase{"twoExercises", true, false, false, 0},
                                           CompletionCase{"twoExercisesForced", true, true, false, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ColorClickExerciseTest, ShowAllLaysColouredSolutionsOverTheDrawingThatStillTakesTaps)
{
    // The solutions come in the order of adding. Answer 7 is the id listed for the green swatch,
    // but swatches count by place from 1 to 3, so it matches none and gives white, as the empty
    // answer does. Answer 3 gives blue.
    auto *exercise = new ColorClickExercise();
    exercise->addColorItem({2, RegionX, RegionY, 1, {7}});  // names no swatch: the picture's own colours
    exercise->addColorItem({1, RegionX, RegionY, 1, {3}});
    exercise->addColorItem({1, 200, 100, 1, {}});
    exercise->setColorPalette({900, 100, 60, 160}, threeSwatches());
    presentedAlone(exercise);
    const QList<ColorObject *> solution = exercise->solution();
    ASSERT_EQ(solution.size(), 3);
    for (ColorObject *picture : solution)
        EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(solution.at(0)->color().rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(solution.at(1)->color().rgb() & 0xFFFFFF, Blue);
    EXPECT_EQ(solution.at(2)->color().rgb() & 0xFFFFFF, 0xFFFFFFu);

    exercise->showAll();
    for (ColorObject *picture : solution)
        EXPECT_TRUE(picture->isVisible());
    tapSwatch(3);
    tapRegionAt(30, 30);
    // Two items have id 1; region() returns the first match, which is the one at (100, 100) that
    // the tap hit.
    EXPECT_TRUE(region(exercise, 1)->isColored()) << "solution pictures never take a tap";

    exercise->hideAll();
    for (ColorObject *picture : solution)
        EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(region(exercise, 1)->isColored()) << "hide-all keeps the child's work";
    page->unload();
}

TEST_F(ColorClickExerciseTest, RegionsShowTheirTextureNumberedOneBelowTheirIdAtTheirScaleRounded)
{
    auto *exercise = new ColorClickExercise();
    exercise->addColorItem({2, 10, 20, 1.26, {1}});
    exercise->setColorPalette({900, 100, 60, 160}, threeSwatches());
    presentedAlone(exercise);
    // value(0) gives a null pointer for an empty list, so the check below fails cleanly instead of
    // reading a missing entry.
    ColorObject *object = exercise->colorObj().value(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), QStringLiteral("color_item_1"));
    EXPECT_DOUBLE_EQ(object->width(), 50);  // 40 * 1.26 = 50.4
    EXPECT_DOUBLE_EQ(object->height(), 50);
    EXPECT_DOUBLE_EQ(object->x(), 10);
    page->unload();
}

// Runs a test's taps right after presenting, before the pixel maps can have arrived: their load
// reports on a later turn of the event loop.
class TappedAtPresentation : public ColorClickExercise
{
public:
    std::function<void()> onPresented;
    // The base class runs first, so the palette and regions are there when the callback taps them.
    // An empty std::function would throw when called, hence the test.
    void presentExercise() override
    {
        ColorClickExercise::presentExercise();
        if (onPresented)
            onPresented();
    }
};

TEST_F(ColorClickExerciseTest, BeforeThePixelMapsArriveNoRegionTakesATap)
{
    auto *exercise = new TappedAtPresentation();
    exercise->addColorItem({1, RegionX, RegionY, 1, {1}});
    exercise->setColorPalette({900, 100, 60, 160}, threeSwatches());
    exercise->setFree(true);
    // Starts as true, so the test also fails if the callback does not run.
    bool colouredEarly = true;
    // Capturing by reference works because the callback runs inside presentedAlone(), while these
    // locals still exist.
    exercise->onPresented = [&] {
        EXPECT_FALSE(exercise->hasPixelMaps());
        tapSwatch(1);
        tapRegionAt(30, 30);
        colouredEarly = region(exercise, 1)->isColored();
    };
    presentedAlone(exercise);
    EXPECT_FALSE(colouredEarly);
    EXPECT_TRUE(exercise->palette()->currColor()) << "swatches take taps at once";
    // The same tap works once the maps are there, using the swatch that was chosen before they
    // arrived.
    tapRegionAt(30, 30);
    EXPECT_TRUE(region(exercise, 1)->isColored());
    page->unload();
}

// Bad input: the page opens, writes its lines and can be left.
struct BadInputCase
{
    const char *name;
    bool sharedFolder;
    bool objectAtlas;
    bool colours;
    // Console lines the case must produce; they may appear in any order.
    QStringList lines;
};

class ColorBadInputTest : public ColorFixture, public ::testing::WithParamInterface<BadInputCase>
{
};

TEST_P(ColorBadInputTest, MissingPartsWriteALineAndTheExerciseCanBeLeft)
{
    const BadInputCase &c = GetParam();
    if (c.sharedFolder)
        writeSharedFolder();
    writeObjectFolder(1, false, c.objectAtlas);
    auto *exercise = new ColorClickExercise();
    exercise->addColorItem({1, RegionX, RegionY, 1, {1}});
    exercise->setColorPalette({900, 100, 60, 160},
                              c.colours ? threeSwatches() : QList<exercises::Color::ColorSwatchParams>{});
    exercise->setFree(true);
    // presentedAlone() is not used because it insists on pixel maps, which these inputs need not
    // provide.
    page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    pumpEvents();
    // A load may report after presenting, so each line is waited for rather than looked up once.
    for (const QString &line : c.lines)
        EXPECT_TRUE(waitUntil([&line] { return consoleContains(line); }, 2000)) << line.toStdString();
    tapSwatch(1);
    tapRegionAt(30, 30);
    EXPECT_EQ(exercise->colorObjLength(), 1);
    // The page has one region in free mode, so a single successful colouring would have completed
    // it; 0 shows that the taps coloured nothing.
    EXPECT_EQ(bravos, 0);
    const QPointer<ColorClickExercise> guard = exercise;
    page->unload();
    // Unloading a second time must do no harm and write no error line.
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload Error")));
}

// Each case leaves out one part. A missing object atlas is noticed in three places, by the atlas,
// the region's texture and the pixel map load, so it expects three lines.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ColorBadInputTest,
    ::testing::Values(BadInputCase{"noSharedFolder", false, true, true, {"atlas not found : Color"}},
                      BadInputCase{"noObjectAtlas", true, false, true,
                                   {"atlas not found : color_atlas", "texture not found : color_item_0",
                                    "loadAtlasAsBitmap atlas not found"}},
                      BadInputCase{"noColours", true, true, false, {"color palette has no colors"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Leaves at two moments: first while the folder loads, then after presenting but before the pixel
// maps are waited for.
TEST_F(ColorClickExerciseTest, UnloadWhileLoadingOrBeforeThePixelMapsBuildsNothingLater)
{
    auto *loading = makeExercise();
    page = pageWith({loading});
    const QPointer<ColorClickExercise> first = loading;
    page->unload();
    pumpEvents();
    EXPECT_TRUE(first.isNull());

    auto *presentedOne = makeExercise();
    page = pageWith({presentedOne});
    ASSERT_TRUE(presented(presentedOne));
    const QPointer<ColorClickExercise> second = presentedOne;
    page->unload();
    page->unload();
    pumpEvents();
    waitUntil([] { return false; }, 200);  // give a late pixel map the chance to arrive
    EXPECT_TRUE(second.isNull());
}

} // namespace
