/*
 * Plays touches against buttons on a stage and checks when they trigger, how they look while held
 * and what being disabled changes. The fixture's button sits in a panel, and the triggers are
 * counted on the panel, so a count also proves that the event bubbles up from the button. Tests
 * that need a down texture, a caption or no texture build their own button directly on the stage.
 * Looks are checked through the button's bounds or by rendering it to an image and reading pixels.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchDispatcher.h"

#include <QPointF>

#include <vector>

using namespace platform::display;
using display_test::DisplayTest;
using display_test::closeTo;

namespace {

class DisplayButton : public DisplayTest
{
protected:
    // A 100 by 50 button at (100, 100) inside a panel that counts the triggers reaching it.
    void SetUp() override
    {
        // The base fixture provides the stage, so it has to run before the panel is created on it.
        DisplayTest::SetUp();
        panel = new Sprite(stage.get());
        button = new Button(display_test::solidTexture(100, 50, Qt::green), {}, {}, panel);
        button->setXY(100, 100);
        panel->addEventListener(EventType::Triggered, &triggers, [this](Event &) { ++triggers; });
    }
    TouchDispatcher &touches() { return stage->touches(); }
    // The point is in the rendered object's own picture, not on the stage: (20, 20) is the middle
    // of a 40 by 40 button wherever it stands.
    QColor pixelOf(const DisplayObject &object, const QPoint &at) const
    {
        return renderToImage(object).pixelColor(at);
    }

    Sprite *panel = nullptr;
    Button *button = nullptr;
    int triggers = 0;
};

TEST_F(DisplayButton, TriggersOnlyWhenTheTouchEndsOverIt)
{
    struct Case
    {
        const char *name;
        std::vector<QPointF> path;  // began at the first point, moved through the rest, ended at the last
        int triggers;
    };
    // The button covers x 100 to 200 and y 100 to 150, so (199, 149) is just inside its far
    // corner. What counts is where the touch begins and ends; leaving in between does no harm.
    const std::vector<Case> cases = {
        {"tap", {{150, 125}}, 1},
        {"tap on the edge", {{199, 149}}, 1},
        {"dragged off", {{150, 125}, {300, 125}}, 0},
        {"dragged off and back", {{150, 125}, {300, 300}, {120, 110}}, 1},
        {"began beside it, ended on it", {{90, 125}, {150, 125}}, 0},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        triggers = 0;
        touches().began(testCase.path.front());
        // The first point is sent again as a move in place, so even the plain taps include a move
        // that must not spoil them.
        for (const QPointF &point : testCase.path)
            touches().moved(point);
        touches().ended(testCase.path.back());
        EXPECT_EQ(triggers, testCase.triggers);
        EXPECT_FALSE(button->isDown());
    }
}

TEST_F(DisplayButton, WithoutDownTextureShrinksAroundItsCentreWhileHeldOverIt)
{
    EXPECT_DOUBLE_EQ(button->scaleWhenDown(), 0.9);
    touches().began({150, 125});
    EXPECT_TRUE(button->isDown());
    // 0.9 of 100 is 90 wide; with the centre kept at (150, 125) the left edge moves in from 100 to
    // 105.
    const QRectF held = button->bounds(nullptr);
    EXPECT_NEAR(held.width(), 90, 1e-9);
    EXPECT_NEAR(held.center().x(), 150, 1e-9);
    EXPECT_NEAR(held.center().y(), 125, 1e-9);
    // Leaving the button restores its full size, yet the touch still belongs to it, so coming back
    // shrinks it again.
    touches().moved({400, 400});
    EXPECT_NEAR(button->bounds(nullptr).width(), 100, 1e-9);
    touches().moved({150, 125});
    EXPECT_NEAR(button->bounds(nullptr).width(), 90, 1e-9);
    touches().ended({150, 125});
    EXPECT_EQ(button->bounds(nullptr), QRectF(100, 100, 100, 50));
}

TEST_F(DisplayButton, WithDownTextureShowsItWhileHeldAtFullSize)
{
    auto *pair = new Button(display_test::solidTexture(40, 40, Qt::green), {},
                            display_test::solidTexture(40, 40, Qt::blue), stage.get());
    pair->setXY(500, 500);
    // With a texture of its own for the held state the button does not shrink, so its bounds stay
    // the same throughout.
    EXPECT_DOUBLE_EQ(pair->scaleWhenDown(), 1);
    EXPECT_TRUE(closeTo(pixelOf(*pair, {20, 20}), Qt::green));
    touches().began({520, 520});
    EXPECT_TRUE(closeTo(pixelOf(*pair, {20, 20}), Qt::blue));
    EXPECT_EQ(pair->bounds(nullptr), QRectF(500, 500, 40, 40));
    touches().ended({520, 520});
    EXPECT_TRUE(closeTo(pixelOf(*pair, {20, 20}), Qt::green));
}

TEST_F(DisplayButton, DisabledButtonIsDimmedIgnoresTouchesAndStillCoversWhatIsBeneath)
{
    button->setEnabled(false);
    EXPECT_FALSE(button->useHandCursor());
    EXPECT_NEAR(pixelOf(*button, {50, 25}).alphaF(), 0.5, 0.02);
    auto *under = new Quad(1024, 768, Qt::white);
    // Index 0 puts the quad behind the panel. It fills the stage, so it would get the tap if the
    // disabled button let it through.
    stage->addChildAt(under, 0);
    int beneath = 0;
    under->addEventListener(EventType::Touch, &beneath, [&](Event &) { ++beneath; });
    touches().tap({150, 125});
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(beneath, 0);

    button->setEnabled(true);
    EXPECT_TRUE(button->useHandCursor());
    touches().tap({150, 125});
    EXPECT_EQ(triggers, 1);
}

TEST_F(DisplayButton, DisablingWhileHeldEndsTheHold)
{
    touches().began({150, 125});
    button->setEnabled(false);
    // Enabling again does not revive the hold: the touch ends over an enabled button and still
    // triggers nothing.
    button->setEnabled(true);
    touches().ended({150, 125});
    EXPECT_EQ(triggers, 0);
}

TEST_F(DisplayButton, CaptionIsDrawnInsideTheButtonAndRemovedByEmptyText)
{
    auto *labelled = new Button(display_test::solidTexture(200, 60, Qt::white), "Next", {}, stage.get());
    EXPECT_EQ(labelled->text(), "Next");
    // Taken with the caption in place and compared after it is cleared, so the caption must not
    // alter the number of children.
    const int buttonChildren = labelled->numChildren();
    const QImage picture = renderToImage(*labelled);
    bool anyDark = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            anyDark = anyDark || qGray(picture.pixel(x, y)) < 128;
    EXPECT_TRUE(anyDark);
    // The caption must not widen the picture beyond the 200 by 60 texture.
    EXPECT_EQ(renderToImage(*labelled).size(), QSize(200, 60));
    labelled->setText({});
    EXPECT_EQ(labelled->numChildren(), buttonChildren);
    EXPECT_TRUE(closeTo(renderToImage(*labelled).pixelColor(100, 30), Qt::white));
    // The caption never takes the touch from the button.
    labelled->setText("Next");
    int labelledTriggers = 0;
    labelled->addEventListener(EventType::Triggered, &labelledTriggers, [&](Event &) { ++labelledTriggers; });
    // This button was never moved from (0, 0), so the tap hits its middle, right where the caption
    // is drawn.
    touches().tap({100, 30});
    EXPECT_EQ(labelledTriggers, 1);
}

TEST_F(DisplayButton, NullUpTextureWritesAConsoleLine)
{
    // Capturing has to start first, because the constructor itself writes the line.
    platform::console::Console::startCapture();
    Button empty(Texture(), {}, {}, stage.get());
    EXPECT_TRUE(platform::console::Console::capturedContains("Button, texture cannot be null."));
    platform::console::Console::stopCapture();
}

} // namespace
