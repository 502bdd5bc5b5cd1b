/*
 * Builds the toolbar through the shared bar fixture and checks what a user would see and hear:
 * where the bars and buttons lie, which button reacts, how pictures grow, and how the notes and
 * annotation indicators glow and sound. Each test that needs special assets changes _assets first
 * and then calls start(), because the bar is built from them at that moment. After that the tests
 * look elements up by id, send taps or pointer moves in stage coordinates, and move the clock on
 * with advance(), so animation values can be checked at exact times. The pivot test alone works on
 * a bare Image and needs no bar.
 */
#include "toolbar/core/Toolbar.h"

#include "system/toolbar/core/ToolbarBarFixture.h"
#include "toolbar/core/ToolbarGlow.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"

#include <QPointer>

namespace {

using platform::display::DisplayObject;
using platform::display::FrameClip;
using toolbar::core::Toolbar;
using toolbar::core::ToolbarGlow;
using toolbar::core::ToolbarMain;
using toolbar_bar_fixture::DrawnAssets;

// Adds nothing to the fixture; it gives these tests their own suite name and a base for the
// placement tests.
class ToolbarLayoutTest : public toolbar_bar_fixture::ToolbarBarTest
{
};

TEST_F(ToolbarLayoutTest, TheMainBarLiesOnTheStagesLowerEdgeInFrontOfBothOptionBars)
{
    start();
    EXPECT_EQ(bar()->name(), QStringLiteral("Toolbar"));
    EXPECT_EQ(bar()->barHeight(), DrawnAssets::BarHeight);
    EXPECT_DOUBLE_EQ(bar()->y(), 768 - DrawnAssets::BarHeight);
    EXPECT_DOUBLE_EQ(bar()->x(), 0);
    // Child order is drawing order, so the main bar as last child covers both option bars, which
    // rest at (0, 0) behind it.
    ASSERT_EQ(bar()->numChildren(), 3);
    EXPECT_EQ(bar()->childAt(0), bar()->drawBar());
    EXPECT_EQ(bar()->childAt(1), bar()->fontBar());
    EXPECT_EQ(bar()->childAt(2), bar()->mainBar());
    for (const DisplayObject *optionBar : {bar()->drawBar(), bar()->fontBar()})
        EXPECT_EQ(optionBar->pos(), QPointF(0, 0));
}

// Where elements lie on their bars: x from the record, centred vertically on the bar.
struct Placement
{
    // Printed and looked up as Latin-1; a const char pointer keeps the table below short.
    const char *id;
    double left;
    double top;
};

// Runs one test body per Placement, each with a bar built afresh.
class ToolbarPlacementTest : public ToolbarLayoutTest, public ::testing::WithParamInterface<Placement>
{
};

TEST_P(ToolbarPlacementTest, AnElementLiesAtItsRecordsXCentredOnItsBar)
{
    start();
    const Placement &placement = GetParam();
    DisplayObject *shown = element(QString::fromLatin1(placement.id));
    ASSERT_TRUE(shown);
    // Bounds are taken in the parent's coordinates and not from x and y, since an aligned element
    // has its pivot away from its corner. For option buttons inside a group, the parent is the
    // group, so left is measured from there.
    const QRectF bounds = shown->bounds(shown->parentSprite());
    EXPECT_DOUBLE_EQ(bounds.left(), placement.left);
    // The top is half the height left over: (60 - 40) / 2 = 10 for a button, (50 - 40) / 2 = 5 for
    // an option button, (60 - 30) / 2 = 15 for the notes frame.
    EXPECT_DOUBLE_EQ(bounds.top(), placement.top);
}

// The fixture's file puts the n-th button at 40 n (the selected Mouse is larger, so not here); buttons are 40 high on a bar of 60, option
// buttons 40 on a bar of 50, the notes frames 30.
INSTANTIATE_TEST_SUITE_P(
    Elements, ToolbarPlacementTest,
    ::testing::Values(Placement{"SaveExists", 9, 15}, Placement{"Pencil", 80, 10}, Placement{"Marker3", 200, 10},
                      Placement{"HideToolbar", 880, 10}, Placement{"drawWeight1", 13, 5},
                      Placement{"drawColour12", 985, 5}, Placement{"fontColour12", 103, 5},
                      Placement{"fontBackgroundColour0", 440, 5}, Placement{"fontWeightIncrease", 897, 5}));

TEST_F(ToolbarLayoutTest, OptionButtonsGoIntoTheirGroupsAndIdsWithoutAnElementGiveNone)
{
    start();
    // The weight and colour buttons sit in groups of their own, while the bold button lies
    // directly on the font bar.
    EXPECT_EQ(element(QStringLiteral("drawWeight3"))->parentSprite(), bar()->weightGroup());
    EXPECT_EQ(element(QStringLiteral("drawColour7"))->parentSprite(), bar()->coloursGroup());
    EXPECT_EQ(element(QStringLiteral("fontWeightBold"))->parentSprite(), bar()->fontBar());
    // These ids give a null pointer from element(), so code that looks up an id has to be ready
    // for null.
    for (const char *id : {"TextEdit", "ZoomEdit", "GenericEdit", "RestoreToolbar", "fontWeightUnderline"})
        EXPECT_EQ(element(QString::fromLatin1(id)), nullptr) << id;
}

TEST_F(ToolbarLayoutTest, AHiddenButtonIsBuiltAndHighlightedButNeverTriggered)
{
    // Only Pencil's record is replaced; it keeps x 80, so the tap below still hits the place where
    // the button would be.
    _assets->languages = toolbar_bar_fixture::languagesFile(
        {{QStringLiteral("Pencil"),
          QStringLiteral(R"(<toolTip name="Pencil" x="80" visible="false" tooltip="Pencil" align="center_center"/>)")}});
    start();
    DisplayObject *pencil = element(QStringLiteral("Pencil"));
    ASSERT_TRUE(pencil);
    EXPECT_FALSE(pencil->isVisible());
    // The middle of the hidden button: 80 + 40 / 2 = 100 across, and half the bar height of 60
    // above the stage's lower edge.
    tap(100, 768 - 30);
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse"));

    // Selecting by code does not look at visibility, unlike a tap, so the hidden button still
    // takes the selected scale of 1.2.
    bar()->selectTool(QStringLiteral("Pencil"));
    EXPECT_DOUBLE_EQ(pencil->scale(), 1.2) << "selected like any other";
}

TEST_F(ToolbarLayoutTest, AMainBarIdWithoutARecordIsHiddenAndSaysSo)
{
    // No built-in record either: the languages file alone describes "Marker3".
    _assets->languages = toolbar_bar_fixture::languagesFile({{QStringLiteral("Marker3"), QString()}});
    start(true);
    // The element exists though no record describes it, so callers may still look it up; it is
    // merely not shown.
    ASSERT_TRUE(element(QStringLiteral("Marker3")));
    EXPECT_FALSE(element(QStringLiteral("Marker3"))->isVisible());
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar, no button record: Marker3")));
}

TEST_F(ToolbarLayoutTest, APivotWordPairKeepsTheObjectWhereItWasAndScalesItAboutThatPoint)
{
    struct Case
    {
        QString align;
        QPointF pivot;
        // Growing 40 by 20 to 48 by 24 adds 8 and 4. A central pivot takes half of that to the
        // left and top, a pivot at the lower right takes all of it, and a pivot at (0, 0) takes
        // none.
        QRectF scaledBounds;  // at scale 1.2
    };
    // The empty word pair stands for no alignment and leaves the pivot at the object's own corner.
    const QList<Case> cases{
        {QStringLiteral("center_center"), {20, 10}, {100 - 4, 50 - 2, 48, 24}},
        {QString(), {0, 0}, {100, 50, 48, 24}},
        {QStringLiteral("right_bottom"), {40, 20}, {100 - 8, 50 - 4, 48, 24}},
    };
    for (const Case &c : cases) {
        QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        platform::display::Image image(platform::display::Texture::fromImage(picture));
        image.setXY(100, 50);
        // Moving the pivot alone would shift the picture, so x and y have to move with it: for the
        // centre case, from (100, 50) to (120, 60).
        Toolbar::alignAndKeepXY(&image, c.align);
        EXPECT_EQ(QPointF(image.pivotX(), image.pivotY()), c.pivot) << c.align.toStdString();
        EXPECT_EQ(image.bounds(nullptr), QRectF(100, 50, 40, 20)) << c.align.toStdString();
        image.setScale(1.2);
        const QRectF scaled = image.bounds(nullptr);
        // Compared with a tolerance because 1.2 has no exact binary value.
        EXPECT_NEAR(scaled.left(), c.scaledBounds.left(), 1e-9) << c.align.toStdString();
        EXPECT_NEAR(scaled.top(), c.scaledBounds.top(), 1e-9) << c.align.toStdString();
    }
}

TEST_F(ToolbarLayoutTest, HoveringShowsTheActivePictureLargerUntilThePointerLeaves)
{
    start();
    platform::display::Button *pencil = button(QStringLiteral("Pencil"));
    // Read before hovering, as the bounds grow with the scale; nullptr asks for them in stage
    // coordinates.
    const QPointF centre = pencil->bounds(nullptr).center();
    hover(centre.x(), centre.y());
    EXPECT_DOUBLE_EQ(pencil->scale(), 1.1);
    EXPECT_TRUE(showsActive(pencil));
    EXPECT_DOUBLE_EQ(pencil->scaleWhenDown(), 0.9);
    // Height 300 is far above the bar, which begins at 768 - 60 = 708, so the pointer has left the
    // button.
    hover(centre.x(), 300);
    EXPECT_DOUBLE_EQ(pencil->scale(), 1.0);
    EXPECT_FALSE(showsActive(pencil));
}

TEST_F(ToolbarLayoutTest, NotesExistLightTheIndicatorFlashOnceAndSoundOnlyFromOff)
{
    _assets->sounds = {QStringLiteral("audio_SaveExists")};
    start();
    auto *indicator = qobject_cast<FrameClip *>(element(QStringLiteral("SaveExists")));
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->currentFrame(), 0);
    // Drops whatever was recorded during the build, so the counts below cover the highlight calls
    // alone.
    audio().clearRecords();

    bar()->highlightNotesExist(true);
    EXPECT_EQ(indicator->currentFrame(), 1);
    // Asserted first because std::get throws when the filter held is not a glow.
    ASSERT_TRUE(ToolbarGlow::has(*indicator));
    EXPECT_EQ(std::get<platform::display::GlowFilter>(indicator->filter()).color, QColor(0xFF0000));
    // The glow stands at blur 1 through the first second, until the flash begins.
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*indicator), 1);
    EXPECT_EQ(audio().playedNames().size(), 1);
    // Three plays from 0 to 2: after 1 s delay, each 0.5 s, 1 s apart.
    advance(1000 + 250);
    EXPECT_LT(ToolbarGlow::blurOf(*indicator), 2);
    // Now 1.5 s in, the end of the first play. The plays run from 1.0 to 1.5, 2.5 to 3.0 and 4.0
    // to 4.5 s.
    advance(250);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*indicator), 2);
    // 2.51 s in, just 10 ms into the second play, so the blur has dropped back close to 0.
    advance(1000 + 10);
    EXPECT_LT(ToolbarGlow::blurOf(*indicator), 0.5) << "the second play starts again from 0";
    // Well past the third play: the glow stays at its end value and is not taken away.
    advance(5000);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*indicator), 2);

    bar()->highlightNotesExist(true);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*indicator), 1) << "a fresh glow";
    // A flash would have left blur 2 by now, so a steady 1 shows that none was started.
    advance(3000);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*indicator), 1) << "no new flash";
    EXPECT_EQ(audio().playedNames().size(), 1) << "no new sound";

    bar()->highlightNotesExist(false);
    EXPECT_EQ(indicator->currentFrame(), 0);
    EXPECT_FALSE(ToolbarGlow::has(*indicator));
    // Switching off twice is harmless: the indicator stays on frame 0.
    bar()->highlightNotesExist(false);
    EXPECT_EQ(indicator->currentFrame(), 0);
}

TEST_F(ToolbarLayoutTest, NotesAndAnnotationsFlashEachAndTheSecondSoundStopsTheFirst)
{
    _assets->sounds = {QStringLiteral("audio_SaveExists")};
    start();
    bar()->highlightNotesExist(true);
    // Held weakly, since a stopped channel may be deleted while the test still refers to it.
    QPointer<platform::audio::SoundChannel> first = ToolbarMain::soundChannel();
    ASSERT_TRUE(first);
    bar()->highlightAnnotationsExist(true);
    DisplayObject *annotations = element(QStringLiteral("Annotations"));
    EXPECT_EQ(std::get<platform::display::GlowFilter>(annotations->filter()).color, QColor(0x00FF00));
    // If the first channel is already gone, its pointer reads null, and the check then demands
    // that a new channel exists.
    EXPECT_NE(ToolbarMain::soundChannel(), first.data());
    EXPECT_FALSE(first && first->isPlaying());
    // Both flashes began at the same clock time and end their first play together at 1.5 s, so
    // neither glow disturbs the other.
    advance(1500);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*annotations), 2);
    EXPECT_DOUBLE_EQ(ToolbarGlow::blurOf(*element(QStringLiteral("SaveExists"))), 2);

    // Each highlight owns its glow: removing the one on Annotations leaves the one on SaveExists.
    bar()->highlightAnnotationsExist(false);
    EXPECT_FALSE(ToolbarGlow::has(*annotations));
    EXPECT_TRUE(ToolbarGlow::has(*element(QStringLiteral("SaveExists"))));
}

TEST_F(ToolbarLayoutTest, MissingPicturesAndSoundsLeaveTheBarBuiltAndSilent)
{
    _assets->missing = {QStringLiteral("button_print"), QStringLiteral("background")};
    start(true);
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar, no texture: button_print")));
    EXPECT_TRUE(element(QStringLiteral("Print")));
    // The bar takes its height from the background picture, so without that picture it is 0.
    EXPECT_EQ(bar()->barHeight(), 0);
    // No sounds were given to the assets here, so the highlight has to pass without playing one.
    bar()->highlightNotesExist(true);
    EXPECT_TRUE(audio().playedNames().isEmpty());
}

} // namespace
