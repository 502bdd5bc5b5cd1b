/*
 * Checks the small button that marks an answer, as a picture per state and as a tap target, and
 * the transparent area that catches taps on the page. A button is built with a start state and a
 * stored listener, which is heard once addListener() or setDisabled(false) has attached it. The
 * tests change the state, tap at fixed stage coordinates and compare the frame, the state text and
 * the tap count. Objects are unloaded and then freed by pumpEvents().
 */
#include "exercises/components/ClickBG.h"
#include "exercises/components/ExerciseCheckButton.h"
#include "harness/AppTest.h"

#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

#include <QImage>
#include <QPointer>

namespace {

using exercises::components::ClickBG;
using exercises::components::ExerciseCheckButton;

class ExerciseCheckButtonTest : public harness::AppTest
{
protected:
    // Four 30 by 30 frames, one colour each, so that a frame can be told by its texture.
    static QList<platform::display::Texture> frames()
    {
        QList<platform::display::Texture> list;
        // List order is frame order: gray is 0, blue 1, green 2 and red 3.
        for (QColor colour : {Qt::gray, Qt::blue, Qt::green, Qt::red}) {
            QImage picture(30, 30, QImage::Format_ARGB32);
            picture.fill(colour);
            list.append(platform::display::Texture::fromImage(picture));
        }
        return list;
    }

    // Passing false for withListener leaves the listener empty, which makes a button that shows
    // states but has nothing to call.
    ExerciseCheckButton *makeButton(const QString &startState, bool withListener = true)
    {
        ExerciseCheckButton::Listener listener;
        if (withListener)
            listener = [this](platform::display::Event &event) {
                // A tap arrives as several touch events, one per phase. Counting the Ended phase
                // alone makes one tap add exactly 1.
                const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
                if (touch && touch->touch().phase == platform::display::TouchPhase::Ended)
                    ++taps;
            };
        auto *button = new ExerciseCheckButton(frames(), 3, 100, 200, 1, listener,
                                               platform::display::EventType::Touch, startState);
        stage().addChild(button);
        return button;
    }

    // The centre of a 30 by 30 button placed at (100, 200): 100 + 15 and 200 + 15.
    void tapButton() { tap(115, 215); }

    int taps = 0;
};

// The frame each state shows: the same order in every atlas that supplies check buttons.
struct StateCase
{
    const char *state;
    int frame;
};

class ExerciseCheckButtonStateTest : public ExerciseCheckButtonTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(ExerciseCheckButtonStateTest, EachStateShowsItsFrame)
{
    // Starts as enabled in each case, so the other three rows test a real change and the enabled
    // row tests setting the same state again.
    ExerciseCheckButton *button = makeButton(QStringLiteral("enabled"));
    button->setState(QString::fromLatin1(GetParam().state));
    EXPECT_EQ(button->state(), QString::fromLatin1(GetParam().state));
    EXPECT_EQ(button->currentFrame(), GetParam().frame);
    EXPECT_TRUE(button->isVisible());
    button->unload();
    pumpEvents();
}

// The state text doubles as the test name, so a new row needs a state made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ExerciseCheckButtonStateTest,
                         ::testing::Values(StateCase{"disabled", 0}, StateCase{"enabled", 1}, StateCase{"correct", 2},
                                           StateCase{"wrong", 3}),
                         [](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.state); });

TEST_F(ExerciseCheckButtonTest, ItIsNamedByItsNumberStartsDisabledAndListensOnlyWhenAttached)
{
    ExerciseCheckButton *button = makeButton(QStringLiteral("disabled"));
    EXPECT_EQ(button->name(), QStringLiteral("exercises.components::ExerciseCheckButton_3"));
    EXPECT_EQ(button->id(), 3);
    EXPECT_EQ(button->currentFrame(), 0);
    EXPECT_EQ(button->x(), 100);
    tapButton();
    EXPECT_EQ(taps, 0) << "the listener is stored, not attached";
    button->addListener();
    // A second registration would make the next tap count 2.
    button->addListener();
    EXPECT_TRUE(button->useHandCursor());
    tapButton();
    EXPECT_EQ(taps, 1) << "attached once however often";
    // One removal undoes both addListener() calls: attachment is a yes or no, not a count that
    // must be balanced.
    button->removeListener();
    EXPECT_FALSE(button->useHandCursor());
    tapButton();
    EXPECT_EQ(taps, 1);
    button->unload();
    pumpEvents();
}

// setDisabled(true) puts the current state aside, here "wrong", and reports "disabled" with frame
// 0 meanwhile. setDisabled(false) brings back frame 3 and attaches the listener again, with no
// further addListener() call.
TEST_F(ExerciseCheckButtonTest, DisablingHidesTheStateAndEnablingGivesItBackWithTheListener)
{
    ExerciseCheckButton *button = makeButton(QStringLiteral("wrong"));
    button->addListener();
    button->setDisabled(true);
    EXPECT_EQ(button->currentFrame(), 0);
    EXPECT_EQ(button->state(), QStringLiteral("disabled"));
    EXPECT_FALSE(button->useHandCursor());
    tapButton();
    EXPECT_EQ(taps, 0);

    button->setDisabled(false);
    EXPECT_EQ(button->currentFrame(), 3);
    EXPECT_EQ(button->state(), QStringLiteral("wrong"));
    EXPECT_TRUE(button->useHandCursor());
    tapButton();
    EXPECT_EQ(taps, 1);
    button->unload();
    pumpEvents();
}

// Nothing was put aside here, because setDisabled(true) was not called first. Enabling must then
// leave the state alone instead of looking up an empty one, which would write the state-not-found
// line.
TEST_F(ExerciseCheckButtonTest, EnablingWithoutARememberedStateKeepsTheStateAndListensOnlyWhereItTakesTaps)
{
    ExerciseCheckButton *idle = makeButton(QStringLiteral("disabled"));
    idle->setDisabled(false);
    EXPECT_EQ(idle->state(), QStringLiteral("disabled"));
    EXPECT_TRUE(idle->isVisible());
    EXPECT_FALSE(idle->isListening()) << "a disabled button takes no taps";
    EXPECT_FALSE(consoleContains(ExerciseCheckButton::StateNotFoundLine));

    idle->setState(QStringLiteral("enabled"));
    // addListener() is not called in this test; setDisabled(false) attaches the listener by itself
    // once the state is "enabled".
    idle->setDisabled(false);
    EXPECT_TRUE(idle->isListening());
    idle->unload();
    pumpEvents();
}

TEST_F(ExerciseCheckButtonTest, AnUnknownStateHidesTheButtonWithALine)
{
    ExerciseCheckButton *button = makeButton(QStringLiteral("enabled"));
    button->setState(QStringLiteral("pressed"));
    // The rejected text is not kept: state() answers "unknown", not "pressed".
    EXPECT_EQ(button->state(), QStringLiteral("unknown"));
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(consoleContains(QStringLiteral("CheckButton, state not found !!!")));
    const QPointer<ExerciseCheckButton> guard(button);
    button->unload();
    // The repeat comes before pumpEvents(), while the object still exists, and must be harmless.
    button->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ExerciseCheckButtonTest, AMarkerWithoutAListenerOnlyShowsStates)
{
    ExerciseCheckButton *marker = makeButton(QStringLiteral("correct"), false);
    // With an empty listener this call changes nothing, so no hand cursor promises a tap that
    // would go unanswered.
    marker->addListener();
    EXPECT_FALSE(marker->useHandCursor());
    EXPECT_EQ(marker->currentFrame(), 2);
    marker->unload();
    pumpEvents();
}

// Alpha 0 must not take the area out of hit testing; setting it invisible instead would be a
// different thing. The tap at (1000, 570) lies 24 and 12 units inside the lower right corner of
// the 1024 by 582 area, so a smaller area would miss it.
TEST_F(ExerciseCheckButtonTest, TheTapBackgroundCoversThePageInvisiblyAndTakesTaps)
{
    auto *background = new ClickBG();
    stage().addChild(background);
    int heard = 0;
    background->addEventListener(platform::display::EventType::Touch, &heard,
                                 [&heard](platform::display::Event &) { ++heard; });
    EXPECT_EQ(background->name(), QStringLiteral("exercises.components::ClickBG"));
    EXPECT_EQ(background->bounds(nullptr), QRectF(0, 0, 1024, 582));
    EXPECT_EQ(background->alpha(), 0);
    EXPECT_EQ(background->color(), QColor(0xFFFFFF));
    tap(1000, 570);
    // This listener counts touch events of every phase, so one tap may add more than 1 and no
    // exact number is asserted.
    EXPECT_GT(heard, 0);
    const QPointer<ClickBG> guard(background);
    background->unload();
    background->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

} // namespace
