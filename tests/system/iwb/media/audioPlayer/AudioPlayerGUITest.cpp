/*
 * Exercises the audio player's bar through taps, drags and hovers on the stage, and through direct
 * calls where a state has to be forced. Most tests start from a built bar that has a sound and a
 * script picture, advance the stepped clock by the bar's own slide times and then read positions,
 * visibility and button words. Two tables feed parameterised tests: the look for each state word,
 * and drops of the move handle on and just beyond the edges of the stage area. One test builds a
 * bar without any player, to reach a condition the shared fixture rules out.
 */
#include "AudioPlayerFixture.h"

#include "iwb/media/audioPlayer/AudioPlayerEvent.h"

#include "platform/display/Button.h"

#include <limits>

namespace {

class AudioPlayerGUITest : public AudioPlayerFixture
{
protected:
    void SetUp() override
    {
        AudioPlayerFixture::SetUp();
        // The texture is what enables the tapescript button. Enabling a sound without one disables
        // the button and frees the panel, which would leave the panel tests nothing to open.
        player().enableAudio(pageSound(), scriptTexture());
    }

    // A tap toggles the panel, so a second call closes it. Tests that need a given state have to
    // look at the panel first.
    void openTapescript() { tapOn(gui().tapescriptBtn()); }
    // Two slides follow each other: the bar moves to the restore spot, then the restore button
    // slides in and is enabled only at the end. Advancing by MinimizeMs alone leaves that button
    // visible but disabled.
    void runMinimise() { advance(AudioPlayerGUI::MinimizeMs + AudioPlayerGUI::RestoreButtonSlideMs); }
    void runRestore() { advance(AudioPlayerGUI::RestoreMs + AudioPlayerGUI::RestoreButtonSlideMs); }
};

// ---- Looks of the media buttons.

struct LookCase
{
    const char *state;
    const char *play;  // shown word; "+" after it: enabled
    const char *pause;
    const char *stop;
};

// GoogleTest prints a failing row through this operator; without it the row would appear as raw
// bytes.
std::ostream &operator<<(std::ostream &out, const LookCase &row)
{
    return out << row.state;
}

// The button of the current state is held down: it shows "pressed" and is disabled, hence no plus.
// In isStopped none is held down, so pause and stop show "disabled" instead.
const LookCase lookCases[] = {
    {"isPlaying", "pressed", "active+", "active+"},
    {"isPaused", "active+", "pressed", "active+"},
    {"isStopped", "active+", "disabled", "disabled"},
};

class AudioPlayerLookTest : public AudioPlayerGUITest, public ::testing::WithParamInterface<LookCase>
{
protected:
    // Joins word and enabled flag so that one comparison checks both. An enabled button whose
    // upWord is "active" gives "active+"; a disabled one whose disabledWord is "pressed" gives
    // "pressed".
    static QString described(const AudioPlayerButton *button)
    {
        return shownWord(button) + (button->enabled() ? QStringLiteral("+") : QString());
    }
};

TEST_P(AudioPlayerLookTest, EachStateWordGivesItsLook)
{
    const LookCase &row = GetParam();
    // Read before the state changes, since the claim is that the flag keeps its value, not that it
    // has a particular one.
    const bool tapescriptEnabled = gui().tapescriptBtn()->enabled();

    gui().setState(QLatin1String(row.state));

    EXPECT_EQ(described(gui().play()), QLatin1String(row.play));
    EXPECT_EQ(described(gui().pause()), QLatin1String(row.pause));
    EXPECT_EQ(described(gui().stop()), QLatin1String(row.stop));
    EXPECT_EQ(gui().tapescriptBtn()->enabled(), tapescriptEnabled) << "the tapescript button is not touched";
    EXPECT_EQ(gui().state(), QLatin1String(row.state));
}

// The state word becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(States, AudioPlayerLookTest, ::testing::ValuesIn(lookCases),
                         [](const auto &info) { return std::string(info.param.state); });

TEST_F(AudioPlayerGUITest, AnotherStateWordIsOnlyStored)
{
    // PAUSED first gives the buttons a known look. The unknown word must then replace the stored
    // state and still leave pause held down and play enabled.
    gui().setState(State::PAUSED);
    gui().setState(QStringLiteral("isRewinding"));
    EXPECT_EQ(gui().state(), QStringLiteral("isRewinding"));
    EXPECT_EQ(shownWord(gui().pause()), QStringLiteral("pressed"));
    EXPECT_TRUE(gui().play()->enabled());
}

TEST_F(AudioPlayerGUITest, AHeldDownButtonTakesNoTap)
{
    tapOn(gui().play());
    ASSERT_EQ(player().state(), State::PLAYING);
    // Counted after the first tap has begun its playback, so an unchanged count shows that the
    // second tap began none.
    const std::size_t plays = audio().plays().size();
    tapOn(gui().play());
    EXPECT_EQ(audio().plays().size(), plays);
}

// ---- Layout and seek touches.

TEST_F(AudioPlayerGUITest, StandsAboveTheRightEndWithItsRestoreButtonOutOfSight)
{
    // The container lies at y 652 and the bar at -71 inside it, which puts the bar's top at 652 -
    // 71 = 581 on the stage.
    EXPECT_EQ(gui().bounds(nullptr).topLeft(), QPointF(835, 581));
    const platform::display::Button *restore = gui().restore();
    EXPECT_FALSE(restore->isVisible());
    EXPECT_FALSE(restore->enabled());
    EXPECT_EQ(restore->bounds(nullptr).left(), RestoreX) << "just beyond the restore spot";
    EXPECT_EQ(container().childIndex(gui().tapeScript()), container().childIndex(&gui()) - 1)
        << "the panel lies directly below the bar";
    EXPECT_EQ(gui().tapeScript()->bounds(&container()).bottomRight(), QPointF(TapescriptX, TapescriptY));
}

TEST_F(AudioPlayerGUITest, ASeekTouchReportsWhereItEndedUnlimited)
{
    QList<double> reported;
    // The handler asks the bar for the fraction during the event itself, so each touch is recorded
    // before the next one overwrites it.
    gui().addEventListener(iwb::media::audioPlayer::AudioPlayerEvent::SEEKBAR_TOUCH, this,
                           [&](platform::display::Event &) { reported.append(gui().seekBarTouchXPercent()); });
    // Each touch begins in the middle of the bar, so the values tell where it ended: 1.25 lies a
    // quarter of the width beyond the right end. The bar passes this on as it is; limiting it to
    // the sound is left to the player.
    for (const double fraction : {0.5, 0.0, 1.25, -0.5})
        seekTo(fraction);
    ASSERT_EQ(reported.size(), 4);
    EXPECT_DOUBLE_EQ(reported[0], 0.5);
    EXPECT_DOUBLE_EQ(reported[1], 0.0);
    EXPECT_DOUBLE_EQ(reported[2], 1.25);
    EXPECT_DOUBLE_EQ(reported[3], -0.5);
}

TEST_F(AudioPlayerGUITest, TheHandleStaysAtTheStartWithoutALength)
{
    // Neither length can serve as a divisor: 300 / 0 is infinite and NaN spreads into the result,
    // so the handle has to stay at the bar's own x. With a length of 600 it stands at 300 / 600,
    // half the width.
    for (const double length : {std::numeric_limits<double>::quiet_NaN(), 0.0}) {
        gui().setAudioPosition(300, length);
        EXPECT_EQ(gui().seekHandle()->x(), gui().seekBar()->x()) << length;
    }
    gui().setAudioPosition(300, 600);
    EXPECT_DOUBLE_EQ(gui().seekHandle()->x(), gui().seekBar()->x() + gui().seekBar()->width() / 2);
}

// ---- Tapescript.

TEST_F(AudioPlayerGUITest, TheTapescriptButtonOpensAndClosesThePanel)
{
    ASSERT_TRUE(gui().tapescriptBtn()->enabled());
    EXPECT_FALSE(gui().tapeScript()->isVisible());
    openTapescript();
    EXPECT_TRUE(gui().tapeScript()->isVisible());
    // The word is read from upWord because this button stays enabled while it looks pressed,
    // unlike the media buttons. It still has to take the tap that closes the panel.
    EXPECT_EQ(gui().tapescriptBtn()->upWord(), QStringLiteral("pressed"));
    openTapescript();
    EXPECT_FALSE(gui().tapeScript()->isVisible());
    EXPECT_EQ(gui().tapescriptBtn()->upWord(), QStringLiteral("active"));
}

TEST_F(AudioPlayerGUITest, HidingTheBarLeavesThePanelTillTheNextReset)
{
    openTapescript();
    // The panel is the bar's sibling in the container, not its child, so hiding the bar does not
    // take the panel with it.
    player().setVisible(false);
    ASSERT_NE(gui().tapeScript(), nullptr);
    EXPECT_TRUE(gui().tapeScript()->isVisible());
    // A QPointer turns null when its object is destroyed, which a plain pointer would not show.
    QPointer<platform::display::Image> panel = gui().tapeScript();
    gui().reset();
    // The second reset finds no panel left and has to cope with that. Events are pumped afterwards
    // so that a deferred deletion gets its turn before the check.
    gui().reset();
    pumpEvents();
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(gui().tapeScript(), nullptr);
}

// Built on AppTest directly, because the player made by AudioPlayerFixture has its tapescript
// anchor set at once.
class AudioPlayerGUIAnchorTest : public harness::AppTest
{
};

TEST_F(AudioPlayerGUIAnchorTest, AScriptBeforeTheAnchorIsSetDoesNothing)
{
    platform::display::Sprite container;
    iwb::media::audioPlayer::AudioPlayerGUI bar(&container, 1024, 0, {});
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Tried here before the wait for the build and again after it, so that neither order creates a
    // panel while the anchor is unset.
    bar.loadScriptTexture(platform::display::Texture::fromImage(picture));
    ASSERT_TRUE(waitUntil([&] { return bar.isBuilt(); }));
    bar.loadScriptTexture(platform::display::Texture::fromImage(picture));
    EXPECT_EQ(bar.tapeScript(), nullptr);
    EXPECT_FALSE(bar.tapescriptBtn()->enabled());
}

// ---- Greying out.

TEST_F(AudioPlayerGUITest, DisablingGreysEverythingAndEnablingRestoresTheLooksAndThePanel)
{
    // Paused with an open panel gives a mixture worth saving: play active, pause held down, panel
    // shown.
    gui().setState(State::PAUSED);
    openTapescript();

    gui().disableButtons();
    for (const AudioPlayerButton *button : {gui().play(), gui().pause(), gui().stop(), gui().tapescriptBtn()}) {
        EXPECT_FALSE(button->enabled()) << button->name().toStdString();
        // The word is checked as well as the flag, because pause was disabled already while
        // showing "pressed"; only the word tells that it has turned grey.
        EXPECT_EQ(button->disabledWord(), QStringLiteral("disabled")) << button->name().toStdString();
    }
    EXPECT_FALSE(gui().tapeScript()->isVisible());
    EXPECT_FALSE(gui().seekBar()->useHandCursor());
    EXPECT_EQ(gui().seekBar()->color(), QColor(0x77, 0x77, 0x77));
    EXPECT_TRUE(gui().deactivatedBtns());

    // A second greying keeps the looks saved by the first, and greys out what came back since.
    gui().setState(State::STOPPED);
    gui().disableButtons();
    EXPECT_FALSE(gui().play()->enabled());
    // What comes back is the paused look saved first, not that of the STOPPED set in between:
    // pause is held down again. The second round calls enableButtons with nothing greyed out and
    // must change nothing.
    for (int round = 0; round < 2; ++round) {
        gui().enableButtons();
        EXPECT_EQ(shownWord(gui().play()), QStringLiteral("active"));
        EXPECT_TRUE(gui().play()->enabled());
        EXPECT_EQ(shownWord(gui().pause()), QStringLiteral("pressed"));
        EXPECT_FALSE(gui().pause()->enabled());
        EXPECT_TRUE(gui().stop()->enabled());
        EXPECT_TRUE(gui().tapescriptBtn()->enabled());
        EXPECT_TRUE(gui().tapeScript()->isVisible());
        EXPECT_TRUE(gui().seekBar()->useHandCursor());
        EXPECT_EQ(gui().seekBar()->color(), QColor(Qt::white));
        EXPECT_FALSE(gui().deactivatedBtns());
    }
}

// ---- Minimise, restore, dragging.

TEST_F(AudioPlayerGUITest, MinimiseSlidesToTheRestoreSpotAndRestoreBringsItBack)
{
    // Moves the bar off its initial place, so that the end of the test can tell a return to the
    // dragged spot from a return to the start.
    dragHandleTo(moveHandleCentre() - QPointF(300, 200));
    const QPointF dragged = gui().pos();
    ASSERT_EQ(dragged, QPointF(BarX - 300, BarY - 200)) << "the grabbed point stays under the finger";

    tapOn(gui().minimizeButton());
    EXPECT_EQ(gui().displayState(), State::MINIMIZED);
    advance(AudioPlayerGUI::MinimizeMs);
    EXPECT_EQ(gui().pos(), QPointF(RestoreX, 0));
    EXPECT_FALSE(gui().isVisible());
    const platform::display::Button *restore = gui().restore();
    EXPECT_TRUE(restore->isVisible());
    EXPECT_FALSE(restore->enabled()) << "enabled once it has slid in";
    advance(AudioPlayerGUI::RestoreButtonSlideMs);
    // The button's x marks its right edge: slid in, x and the right bound are both 1024. Out of
    // sight, x is 1024 plus the width, which puts the left bound at 1024.
    EXPECT_EQ(restore->x(), RestoreX);
    EXPECT_EQ(restore->bounds(nullptr).right(), RestoreX);
    EXPECT_TRUE(restore->enabled());

    tapOn(restore);
    EXPECT_TRUE(gui().isVisible());
    EXPECT_FALSE(restore->enabled());
    runRestore();
    EXPECT_EQ(gui().pos(), dragged);
    EXPECT_EQ(gui().displayState(), State::NORMAL);
    EXPECT_FALSE(restore->isVisible());
    EXPECT_EQ(restore->x(), RestoreX + restore->width());
}

struct DropCase
{
    const char *label;
    double x;  // where the move handle's centre is dropped, on the stage
    double y;
    bool minimises;
};

std::ostream &operator<<(std::ostream &out, const DropCase &row)
{
    return out << row.label;
}

// The edges themselves belong to the area: a centre at 0, 1024 or 652 stays, one unit further
// minimises. Each row puts only one coordinate at a limit and keeps the other well inside, so it
// tests a single edge.
const DropCase dropCases[] = {
    {"leftEdge", 0, 400, false},       {"rightEdge", 1024, 400, false}, {"topEdge", 500, 0, false},
    {"bottomEdge", 500, 652, false},   {"leftBeyond", -1, 400, true},   {"rightBeyond", 1025, 400, true},
    {"topBeyond", 500, -1, true},      {"bottomBeyond", 500, 653, true},
};

class AudioPlayerDropTest : public AudioPlayerGUITest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(AudioPlayerDropTest, ADropOutsideTheStageAreaMinimisesToReturnToTheStart)
{
    const DropCase &row = GetParam();
    dragHandleTo(QPointF(row.x, row.y));
    // Checked before the clock moves: even a drop that minimises first leaves the handle at the
    // point of release.
    EXPECT_EQ(moveHandleCentre(), QPointF(row.x, row.y));
    // Time passes for the drops inside the area too, to show that no minimise was under way for
    // them.
    runMinimise();
    EXPECT_EQ(gui().isVisible(), !row.minimises);
    EXPECT_EQ(gui().displayState(), row.minimises ? State::MINIMIZED : State::NORMAL);
    if (!row.minimises)
        return;
    // A minimise by the button returns to where the bar stood, but after a drop that spot lies
    // outside the area, so the initial place is used instead.
    tapOn(gui().restore());
    runRestore();
    EXPECT_EQ(gui().pos(), QPointF(BarX, BarY)) << "back at its initial place, not where it was dropped";
}

INSTANTIATE_TEST_SUITE_P(Drops, AudioPlayerDropTest, ::testing::ValuesIn(dropCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(AudioPlayerGUITest, MinimisingHidesAnOpenPanelAndRestoringShowsItAgain)
{
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        // Taps only if the panel is not yet as wanted, because the tap toggles. The second round
        // finds it open from the first restore and closes it.
        if (open != gui().tapeScript()->isVisible())
            openTapescript();
        tapOn(gui().minimizeButton());
        // No time has passed since the tap: the panel goes at once, not when the slide ends.
        EXPECT_FALSE(gui().tapeScript()->isVisible());
        EXPECT_EQ(gui().tapescriptBtn()->upWord(), QStringLiteral("active"));
        runMinimise();
        tapOn(gui().restore());
        runRestore();
        EXPECT_EQ(gui().tapeScript()->isVisible(), open);
        EXPECT_EQ(gui().tapescriptBtn()->upWord(), QLatin1String(open ? "pressed" : "active"));
    }
}

TEST_F(AudioPlayerGUITest, TheRestoreButtonGrowsWhileThePointerIsOverIt)
{
    tapOn(gui().minimizeButton());
    runMinimise();
    // Taken after the slide; before it the button's centre would lie to the right of RestoreX.
    const QPointF over = gui().restore()->bounds(nullptr).center();
    hover(over.x(), over.y());
    EXPECT_DOUBLE_EQ(gui().restore()->scale(), 1.05);
    hover(500, 300);
    EXPECT_DOUBLE_EQ(gui().restore()->scale(), 1.0);
}

TEST_F(AudioPlayerGUITest, EnablingAudioWhileMinimisedShowsTheBarInPlace)
{
    tapOn(gui().minimizeButton());
    advance(AudioPlayerGUI::MinimizeMs / 2);  // halfway there
    player().enableAudio(pageSound());
    // Long enough for the interrupted minimise to have finished had it gone on, so a late hide
    // would show in the checks below.
    runMinimise();
    EXPECT_TRUE(gui().isVisible()) << "the minimise under way does not hide it afterwards";
    EXPECT_EQ(gui().pos(), QPointF(BarX, BarY));
    EXPECT_FALSE(gui().restore()->isVisible());
    EXPECT_FALSE(gui().restore()->enabled());
    EXPECT_EQ(gui().displayState(), State::NORMAL);
}

} // namespace
