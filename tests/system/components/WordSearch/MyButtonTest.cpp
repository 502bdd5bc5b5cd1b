/*
 * Drives a MyButton on a test stage with simulated touches and checks its state, its look and the
 * triggers it sends. makeButton() builds the button and hooks the fixture's counter to the stage,
 * while the static helpers reach into the button's children to read scale, alpha and the texture
 * on show. The pressed look outlasts the touch, so tests that loop over touches call
 * setPressed(false) before each round.
 */
#include "harness/AppTest.h"

#include "components/WordSearch/MyButton.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <QPointer>

#include <stdexcept>
#include <vector>

using components::WordSearch::MyButton;
using namespace platform::display;

namespace {

Texture solid(const QColor &colour)
{
    QImage picture(100, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return Texture::fromImage(picture);
}

// A 100 by 50 button at (100, 100); the stage counts the triggers that bubble up to it.
class MyButtonTest : public harness::AppTest
{
protected:
    MyButton *makeButton(bool withDownTexture)
    {
        auto *button = withDownTexture ? new MyButton(up, {}, down) : new MyButton(up);
        button->setXY(100, 100);
        stage().addChild(button);
        stage().addEventListener(EventType::Triggered, &triggers, [this](Event &) { ++triggers; });
        return button;
    }
    // Relies on the contents sprite being the button's first child. The cast is unchecked, so a
    // change in the child order also breaks backgroundOf() and shows().
    static Sprite *contentsOf(const MyButton &button) { return static_cast<Sprite *>(button.childAt(0)); }
    static Image *backgroundOf(const MyButton &button)
    {
        return static_cast<Image *>(contentsOf(button)->childAt(0));
    }
    // Compares the texture's root, not its pixels, so a test has to pass the same Texture it gave
    // to the button.
    static bool shows(const MyButton &button, const Texture &texture)
    {
        return backgroundOf(button)->texture().sharesRootWith(texture);
    }

    const Texture up = solid(Qt::green);
    const Texture down = solid(Qt::darkGreen);
    // Google Test builds a new fixture for each test, so the count starts at 0; a test that checks
    // it per case clears it itself.
    int triggers = 0;
};

TEST_F(MyButtonTest, WithoutAnUpTextureNoButtonIsMade)
{
    try {
        // The constructor has to throw here. If it returned, FAIL() would record the failure and
        // leave the test.
        MyButton button{Texture()};
        FAIL() << "made a button without a texture";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Texture cannot be null");
    }
}

TEST_F(MyButtonTest, HeldButtonShrinksAroundItsCentreOnlyWithoutADownTexture)
{
    MyButton *plain = makeButton(false);
    touchBegin(150, 125);
    EXPECT_TRUE(plain->isDown());
    // At 0.9 the 100 by 50 contents measure 90 by 45. Half of the 10 and 5 points left over gives
    // the offsets 5 and 2.5 that keep the centre in place.
    EXPECT_DOUBLE_EQ(contentsOf(*plain)->scale(), 0.9);
    EXPECT_DOUBLE_EQ(contentsOf(*plain)->x(), 5);
    EXPECT_DOUBLE_EQ(contentsOf(*plain)->y(), 2.5);
    EXPECT_TRUE(shows(*plain, up));
    touchEnd(150, 125);
    EXPECT_TRUE(plain->pressed());
    EXPECT_TRUE(shows(*plain, up));  // the up texture serves both looks
    EXPECT_DOUBLE_EQ(contentsOf(*plain)->scale(), 1);
    // The first button leaves the stage before a second one is placed at the same spot.
    plain->removeFromParent(true);

    MyButton *twoLooks = makeButton(true);
    touchBegin(150, 125);
    // With a down texture the change of picture marks the hold, so scale and position stay as they
    // were.
    EXPECT_DOUBLE_EQ(contentsOf(*twoLooks)->scale(), 1);
    EXPECT_DOUBLE_EQ(contentsOf(*twoLooks)->x(), 0);
    EXPECT_TRUE(shows(*twoLooks, down));
}

TEST_F(MyButtonTest, HoldDraggedMoreThan50PointsAwayResets)
{
    // The limit is measured from the button's edges, not from where the touch began: with the
    // right edge at 200, x 249 is 49 points out and still held, x 251 is 51 out and let go.
    struct Case
    {
        const char *side;
        QPointF to;
        bool stillHeld;
    };
    // The button covers x 100-200, y 100-150 on the stage.
    const std::vector<Case> cases = {
        {"49 right", {249, 125}, true},  {"51 right", {251, 125}, false},
        {"49 left", {51, 125}, true},    {"51 left", {49, 125}, false},
        {"49 above", {150, 51}, true},   {"51 above", {150, 49}, false},
        {"49 below", {150, 199}, true},  {"51 below", {150, 201}, false},
    };
    MyButton *button = makeButton(true);
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.side);
        triggers = 0;
        // Each case ends in the pressed look, so it is undone here; otherwise the checks on
        // pressed() would pass without the touch doing anything.
        button->setPressed(false);
        touchBegin(150, 125);
        touchMove(testCase.to.x(), testCase.to.y());
        EXPECT_EQ(button->isDown(), testCase.stillHeld);
        // Leaving the range ends the hold but puts the button in its pressed look at once, before
        // the finger lifts.
        if (!testCase.stillHeld) {
            EXPECT_TRUE(button->pressed());
            EXPECT_TRUE(shows(*button, down));
        }
        touchEnd(testCase.to.x(), testCase.to.y());
        // A finger lifted outside the button still triggers it as long as the hold was not lost on
        // the way.
        EXPECT_EQ(triggers, testCase.stillHeld ? 1 : 0);
        EXPECT_TRUE(button->pressed());
    }
}

TEST_F(MyButtonTest, EveryTapEndsInThePressedLookBeforeUsersSeeIt)
{
    MyButton *button = makeButton(true);
    std::vector<bool> pressedWhenUserSawTheEnd;
    // Reads pressed() from inside a user's handler, which shows that the button has already
    // changed its state when that handler hears the touch end.
    button->addEventListener(EventType::Touch, &pressedWhenUserSawTheEnd, [&](Event &event) {
        if (static_cast<TouchEvent &>(event).touch(button, TouchPhase::Ended))
            pressedWhenUserSawTheEnd.push_back(button->pressed());
    });
    for (int round = 0; round < 3; ++round) {
        button->setPressed(false);
        EXPECT_TRUE(shows(*button, up));
        tap(150, 125);
        EXPECT_TRUE(button->pressed());
        EXPECT_FALSE(button->isDown());
        EXPECT_TRUE(shows(*button, down));
    }
    EXPECT_EQ(triggers, 3);
    // One entry for each of the three taps, because the handler records the ended phase and not
    // the began phase.
    EXPECT_EQ(pressedWhenUserSawTheEnd, std::vector<bool>({true, true, true}));
}

TEST_F(MyButtonTest, EnabledDimsTheContentsWhileEnabled2DimsTheButtonAndDropsItsOwnHandler)
{
    MyButton *button = makeButton(true);
    int userTouches = 0;
    button->addEventListener(EventType::Touch, &userTouches, [&](Event &) { ++userTouches; });

    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(contentsOf(*button)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    // Disabling also puts the button in its pressed look, so that is undone before the tap; a
    // pressed() still false afterwards shows that the tap changed nothing.
    EXPECT_TRUE(button->pressed());
    button->setPressed(false);
    tap(150, 125);
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(button->pressed());
    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(contentsOf(*button)->alpha(), 1);

    // The count includes the test's own handler, so the check is for one fewer rather than for a
    // fixed number.
    const int listenersBefore = button->listenerCount(EventType::Touch);
    button->setEnabled2(false);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.3);
    EXPECT_DOUBLE_EQ(contentsOf(*button)->alpha(), 1);
    EXPECT_EQ(button->listenerCount(EventType::Touch), listenersBefore - 1);
    EXPECT_FALSE(backgroundOf(*button)->useHandCursor());
    userTouches = 0;
    button->setPressed(false);
    tap(150, 125);
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(userTouches, 2);  // the users' handlers still hear began and ended

    button->setEnabled2(true);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    EXPECT_TRUE(backgroundOf(*button)->useHandCursor());
    // A trigger after setEnabled2(true) shows that the handler dropped before is back in place.
    tap(150, 125);
    EXPECT_EQ(triggers, 1);
}

TEST_F(MyButtonTest, CaptionComesAndGoesWithItsText)
{
    MyButton *button = makeButton(false);
    EXPECT_EQ(button->text(), QString());
    EXPECT_EQ(button->fontName(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(button->fontSize(), 12);
    EXPECT_EQ(button->fontColor(), 0u);
    EXPECT_FALSE(button->fontBold());
    EXPECT_EQ(button->textBounds(), QRectF(0, 0, 100, 50));

    button->setText(QStringLiteral("Lesson 1"));
    EXPECT_EQ(button->text(), QStringLiteral("Lesson 1"));
    EXPECT_EQ(contentsOf(*button)->numChildren(), 2);
    // The caption is child 1, above the background at child 0, and takes no touches itself.
    EXPECT_FALSE(contentsOf(*button)->childAt(1)->touchable());
    button->setText({});
    EXPECT_EQ(button->text(), QString());
    EXPECT_EQ(contentsOf(*button)->numChildren(), 1);
    EXPECT_EQ(button->name(), MyButton::QualifiedName);
}

TEST_F(MyButtonTest, NewTextureShowsAtOnceOnlyInItsLook)
{
    MyButton *button = makeButton(true);
    const Texture otherUp = solid(Qt::yellow);
    const Texture otherDown = solid(Qt::blue);
    button->setDownState(otherDown);  // not held: the up look stays
    EXPECT_TRUE(shows(*button, up));
    button->setUpState(otherUp);
    EXPECT_TRUE(shows(*button, otherUp));
    // The texture set while the button was not held appears only now, when the hold switches to
    // the down look.
    touchBegin(150, 125);
    EXPECT_TRUE(shows(*button, otherDown));
}

} // namespace
