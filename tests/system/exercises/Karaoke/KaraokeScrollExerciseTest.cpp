/*
 * Runs a karaoke exercise whose lines and picture live in a scroll pane, and checks how the pane
 * moves with the sound. `presentedExercise` builds page, pane and exercise with fixed line windows
 * and scroll groups, and the tests then move the player to chosen positions and read back scroll
 * value, colours and tappability. Scrolling takes time and starts a frame after its cause, so the
 * tests advance one short step and then call `settle` before reading the pane. The last test
 * covers unloading, both after presentation and before it.
 */
#include "system/exercises/Karaoke/KaraokeFixture.h"

#include "components/MyScrollPane.h"
#include "exercises/Karaoke/KaraokeScrollExercise.h"

#include "platform/display/Event.h"
#include "platform/display/Image.h"

#include <QPointer>

namespace {

using exercises::ExerciseBase;
using exercises::Karaoke::KaraokeScrollExercise;
using exercises::Karaoke::TimeDuration;

// The colour a line takes while its window holds the position, or while its own sound plays after
// a tap.
const QColor Lit(0x0000FF);

class KaraokeScrollExerciseTest : public KaraokeFixture
{
protected:
    // Sixteen lines 60 points apart in a pane 300 high. Scroll groups: 0 rests at 0 (0..10000),
    // 1 and 2 both show 200 (10000..20000, 20000..30000), 3 shows 400 (30000..40000).
    KaraokeScrollExercise *presentedExercise()
    {
        // The sound and picture are written before the exercise is created, so they are there when
        // it loads.
        writeRichFolder(1);
        writeShortSound(objectFolder(1), QStringLiteral("karaoke_sound_0"));
        writePicture(objectFolder(1) + QStringLiteral("karaoke_BG.png"), QSize(400, 900));
        auto *page = new UnitTypes::UnitTypeBase();
        pane = new components::MyScrollPane(12, 6, 1000, 300);
        page->addChild(pane);
        auto *exercise = new KaraokeScrollExercise(QStringLiteral("Arial"), pane);
        exercise->setBackgroundExists(true);
        exercise->setBackgroundX(0);
        exercise->setBackgroundY(0);
        exercise->setBackgroundPercent(1);
        for (int line = 0; line < 16; ++line)
            exercise->setKaraokeTexts(QStringLiteral("<b>Line</b> %1").arg(line), 100, 60.0 * line, 300, 40);
        exercises::Karaoke::KaraokeTimes times;
        for (int line = 0; line < 16; ++line)
            times.append({TimeDuration(2500.0 * line, 2500.0 * (line + 1))});
        exercise->setKaraokeTimes(times);
        exercise->setScrollTimes({{TimeDuration(0, 10000)},
                                  {TimeDuration(10000, 20000)},
                                  {TimeDuration(20000, 30000)},
                                  {TimeDuration(30000, 40000)}});
        // One position per scroll group, in the same order as the scroll times. The repeated 200
        // is deliberate: it lets a test pass from one group to the next without a change of
        // position.
        exercise->setScrollYs({0, 200, 200, 400});
        page->addChild(exercise);
        page->initUnitTypeBase(false, false);
        stage().addChild(page);
        screens().page = page;
        _page = page;
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    // Needs both the touch listener and the hand cursor, and takes the first line as the sample
    // for all of them.
    static bool tappable(const KaraokeScrollExercise &exercise)
    {
        const auto *field = exercise.txtKaraokeArray.at(0).textField.data();
        return field->hasEventListener(platform::display::EventType::Touch) && field->useHandCursor();
    }

    // Lets a started scroll run to its end.
    void settle() { advance(KaraokeScrollExercise::ScrollMs + 100); }

    // Both pointers turn null when their object is destroyed, which is how the unload test sees
    // that pane and page are gone.
    QPointer<components::MyScrollPane> pane;
    QPointer<UnitTypes::UnitTypeBase> _page;
};

TEST_F(KaraokeScrollExerciseTest, EverythingItShowsLiesInThePane)
{
    KaraokeScrollExercise *exercise = presentedExercise();
    // The exercise keeps no display children of its own: the picture is item 0 of the pane and the
    // first line item 1, so the text lies over the picture.
    EXPECT_EQ(exercise->numChildren(), 0);
    ASSERT_NE(exercise->backgroundImage(), nullptr);
    EXPECT_EQ(pane->itemIndex(exercise->backgroundImage()), 0);
    EXPECT_EQ(pane->itemIndex(exercise->txtKaraokeArray.at(0).textField), 1);
    EXPECT_TRUE(exercise->txtKaraokeArray.at(0).textField->isHtml());
    // The last line ends at 15 * 60 + 40 = 940 and the pane shows 300, so the 400 of the last
    // scroll group can be reached.
    EXPECT_GT(pane->maxScrollValue(), 400);
}

TEST_F(KaraokeScrollExerciseTest, ThePaneFollowsTheScrollGroupsWhileTheAudioIsInUse)
{
    KaraokeScrollExercise *exercise = presentedExercise();
    advance(20);
    EXPECT_TRUE(tappable(*exercise)) << "the first idle frame makes the lines tappable";
    EXPECT_TRUE(pane->isScrollable());

    pressPlay();
    advance(20);
    EXPECT_FALSE(tappable(*exercise));
    EXPECT_FALSE(pane->isScrollable()) << "not draggable while the audio is in use";

    // Entering group 1 frees the lock on that frame; the scroll starts on the next.
    pauseAt(15100);
    EXPECT_EQ(colourOf(exercise->txtKaraokeArray.at(6).textField), Lit);
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 200);
    EXPECT_FALSE(pane->isScrollable()) << "still not draggable during the pause";

    // Group 2 shows the same position: no further scroll.
    pane->setScrollValue(50);
    // The pane was put at 50 by hand, a value no group uses. If a scroll started on entering group
    // 2, the pane would end at 200 and give it away.
    pauseAt(25000);
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 50);

    pauseAt(35000);
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 400);

    // A seek back into group 1 scrolls back to it one frame later.
    pauseAt(12000);
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 200);

    // Exactly on a window's end: no scroll starts.
    pane->setScrollValue(80);
    // 30000 ends group 2 and begins group 3, and neither holds its own boundary. The pane
    // therefore stays at 80 instead of moving to 200 or 400.
    pauseAt(30000);
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 80);

    pressStop();
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 0) << "a stop brings the pane back to rest";
    EXPECT_TRUE(pane->isScrollable());
    EXPECT_TRUE(tappable(*exercise));
    EXPECT_NE(colourOf(exercise->txtKaraokeArray.at(6).textField), Lit);

    // Back in use after an idle period: at once to the resting position, undraggable.
    pane->setScrollValue(120);
    pressPlay();
    advance(20);
    settle();
    EXPECT_EQ(pane->scrollValue(), 0);
    EXPECT_FALSE(pane->isScrollable());
}

TEST_F(KaraokeScrollExerciseTest, IdleTapsPlayALinesSoundAndResetKeepsTheTaps)
{
    KaraokeScrollExercise *exercise = presentedExercise();
    // The lines become tappable on the first idle frame, so a tap before this step would have no
    // effect.
    advance(20);
    tapCentreOf(exercise->txtKaraokeArray.at(0).textField);
    EXPECT_TRUE(consoleContains(QStringLiteral("Karaoke Scroll Exercise, text 1 pressed")));
    EXPECT_EQ(colourOf(exercise->txtKaraokeArray.at(0).textField), Lit);
    exercise->resetAudioButtons();
    EXPECT_NE(colourOf(exercise->txtKaraokeArray.at(0).textField), Lit);
    EXPECT_TRUE(tappable(*exercise));
    // Waits longer than the short sound lasts, so its "played" line would have appeared by now if
    // the reset had left it running.
    advance(ShortSoundMs + 100);
    EXPECT_FALSE(consoleContains(QStringLiteral("Karaoke Scroll Exercise, sound 1 played."))) << "reset stopped it";
}

TEST_F(KaraokeScrollExerciseTest, UnloadFreesThePaneOnceEvenDuringLoading)
{
    KaraokeScrollExercise *exercise = presentedExercise();
    const QPointer<ExerciseBase> guard(exercise);
    // Both calls come before events are pumped. The second must add no further unload line, which
    // the count of 1 below confirms.
    _page->unload();
    _page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(pane.isNull());
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);

    clearConsole();
    // This pane is handed to the exercise but not added to a page, so its release depends on the
    // exercise. Unloading follows with no time advanced in between, while the exercise is still
    // loading.
    auto *early = new KaraokeScrollExercise(QString(), new components::MyScrollPane());
    early->setKaraokeTexts(QStringLiteral("a"), 0, 0, 100, 20);
    const QPointer<components::MyScrollPane> earlyPane = early->_scrollPane.data();
    const QPointer<ExerciseBase> earlyGuard(early);
    UnitTypes::UnitTypeBase *page = pageWith({early});
    page->unload();
    page->unload();
    advance(100);
    pumpEvents();
    EXPECT_TRUE(earlyGuard.isNull());
    EXPECT_TRUE(earlyPane.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
