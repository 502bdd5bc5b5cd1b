/*
 * Checks the two picture panels, ShowText and GrammarReference, which show one picture in a
 * MyScrollPane above a background sheet. The placement and unload tests are written once against
 * PicturePanel and run for both kinds, which PanelKind supplies as a name and a factory. Pictures
 * are made in memory at chosen sizes, so the expected rectangles follow from the pane's view of
 * 1000 by 570. Unloading is judged by QPointers and by the use count of the shared texture.
 */
#include "harness/AppTest.h"

#include "components/GrammarReference.h"
#include "components/ShowText.h"

#include "platform/controls/ScrollBar.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

namespace {

using components::GrammarReference;
using components::MyScrollPane;
using components::PicturePanel;
using components::ShowText;
using platform::display::Texture;

Texture picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x30, 0x60, 0x90));
    return Texture::fromImage(image);
}

using PanelMaker = std::function<PicturePanel *(const Texture &)>;

// The factory makes a new panel at each call, so tests that share a kind share no panel.
struct PanelKind
{
    const char *name;
    PanelMaker make;
};

const PanelKind TextPanel{"ShowText", [](const Texture &texture) { return new ShowText(texture); }};
const PanelKind GrammarPanel{"GrammarReference", [](const Texture &texture) { return new GrammarReference(texture); }};

struct PlacementCase
{
    const char *name;
    int width;
    int height;
    // A picture wider than 1000 is scaled down to that width with its ratio kept; a narrower one
    // keeps its size. What is smaller than the view is centred: 800 by 400 gives x (1000 - 800) /
    // 2 = 100 and y (570 - 400) / 2 = 85. What is higher starts at y 0.
    QRectF shown;  // the picture in the pane's content
    // Decided by the height after scaling: 1200 by 1800 becomes 1000 by 1500 and scrolls, while
    // 2000 by 1140 becomes exactly 570 high and does not.
    bool scrolls;
};

const PlacementCase Placements[] = {
    {"NarrowAndShort", 800, 400, QRectF(100, 85, 800, 400), false},
    {"WideAndTall", 1200, 1800, QRectF(0, 0, 1000, 1500), true},
    {"ExactlyPaneWide", 1000, 300, QRectF(0, 135, 1000, 300), false},
    {"ExactlyPaneHighAfterScaling", 2000, 1140, QRectF(0, 0, 1000, 570), false},
    {"NarrowAndTall", 400, 1000, QRectF(300, 0, 400, 1000), true},
};

class PicturePanelPlacementTest : public harness::AppTest,
                                  public ::testing::WithParamInterface<std::tuple<PanelKind, PlacementCase>>
{
};

TEST_P(PicturePanelPlacementTest, PlacesThePictureInThePane)
{
    const auto &[kind, c] = GetParam();
    PicturePanel *panel = kind.make(picture(c.width, c.height));
    stage().addChild(panel);

    const auto *image = panel->image();
    EXPECT_EQ(panel->scrollPane()->itemIndex(image), 0) << "the pane's only content";
    EXPECT_EQ(panel->scrollPane()->numItems(), 1);
    EXPECT_DOUBLE_EQ(image->x(), c.shown.x());
    EXPECT_DOUBLE_EQ(image->y(), c.shown.y());
    EXPECT_DOUBLE_EQ(image->width(), c.shown.width());
    EXPECT_DOUBLE_EQ(image->height(), c.shown.height());
    EXPECT_DOUBLE_EQ(image->scaleX(), image->scaleY()) << "ratio kept";
    // The scroll range is compared with the height left over, so a picture of exactly the view's
    // height must give a range of zero.
    EXPECT_EQ(panel->scrollPane()->maxScrollValue() > 0, c.scrolls);
    EXPECT_TRUE(panel->scrollPane()->scrollBar()->isVisible()) << "the bar shows all the same";
    EXPECT_TRUE(image->smoothing());
}

INSTANTIATE_TEST_SUITE_P(Table, PicturePanelPlacementTest,
                         ::testing::Combine(::testing::Values(TextPanel, GrammarPanel),
                                            ::testing::ValuesIn(Placements)),
                         [](const auto &info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, and they must be unique: the kind is joined to the size, as
                             // in ShowText_NarrowAndShort.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class ShowTextTest : public harness::AppTest
{
};

TEST_F(ShowTextTest, SheetAndPaneCoverThePageArea)
{
    auto *panel = new ShowText(picture(800, 400));
    stage().addChild(panel);
    EXPECT_EQ(panel->name(), QStringLiteral("components.ShowText"));
    EXPECT_EQ(panel->bg()->bounds(panel), QRectF(0, 0, 1024, 582));
    EXPECT_EQ(panel->bg()->color(), QColor(Qt::white));
    EXPECT_EQ(panel->childIndex(panel->bg()), 0);
    EXPECT_EQ(panel->scrollPane()->pos(), QPointF(12, 6));
    EXPECT_EQ(panel->scrollPane()->viewWidth(), 1000);
    EXPECT_EQ(panel->scrollPane()->viewHeight(), 570);

    // The sheet takes touches on the page area, outside the picture too.
    EXPECT_EQ(stage().hitTest(QPointF(5, 570)), panel->bg());
}

TEST_F(ShowTextTest, WithoutAutoAlignThePictureTakesThePlacementGiven)
{
    // With auto align on, this picture would stand at (100, 85) in full size. Position and scale
    // differ from that, so the values read below can't come from the automatic placement.
    auto *panel = new ShowText(picture(800, 400), false, 30, 40, 0.5);
    EXPECT_FALSE(panel->imageAutoAlign());
    EXPECT_EQ(panel->image()->pos(), QPointF(30, 40));
    EXPECT_DOUBLE_EQ(panel->image()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(panel->image()->scaleY(), 0.5);
    // The panel was never put on the stage, so the test unloads it itself.
    panel->unload();
}

class PicturePanelUnloadTest : public harness::AppTest, public ::testing::WithParamInterface<PanelKind>
{
};

TEST_P(PicturePanelUnloadTest, SecondUnloadFreesNothingMoreAndWritesNothing)
{
    const Texture texture = picture(1200, 1800);
    PicturePanel *panel = GetParam().make(texture);
    stage().addChild(panel);
    QPointer<PicturePanel> guard(panel);
    QPointer<MyScrollPane> pane(panel->scrollPane());
    QPointer<platform::display::Image> image(panel->image());
    // One use is the local handle and the other is the panel's. After two unloads the count must
    // be 1: at 2 the panel's use would have leaked, and at 0 it would have been given back twice.
    EXPECT_EQ(texture.useCount(), 2);

    panel->unload();
    EXPECT_EQ(stage().numChildren(), 0);
    // The panel has left the stage but events have not been pumped yet, so the pointer must still
    // be good for a second call.
    panel->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(pane.isNull());
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(texture.useCount(), 1) << "the picture's handle is dropped once";
    EXPECT_TRUE(consoleLines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Panels, PicturePanelUnloadTest, ::testing::Values(TextPanel, GrammarPanel),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
