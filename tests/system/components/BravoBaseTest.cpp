/*
 * Drives the reward through its whole life: built hidden, requested, shown after a wait, ended by
 * its praise, a tap or hideBravo(), and unloaded at several moments. Tests set the order of events
 * by hand: advance() moves the clock with the audio and the clip, convert() runs the background
 * work, tap() sends touches. The fake navigation bar records what the reward calls through its
 * hooks. A reward that ends leaves the switches at false, then true; one that is unloaded first
 * leaves the false standing.
 */
#include "BravoTestData.h"

#include "components/BravoBase.h"
#include "components/BravoClip.h"
#include "harness/AppTest.h"

#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/work/BackgroundWork.h"

#include <QPointer>
#include <QSet>

namespace {

using components::BravoBase;
using components::BravoNavigation;
using platform::console::Console;
using platform::display::Quad;
using platform::display::Sprite;
using platform::work::BackgroundWork;

// Shorter than the clip, which lasts 60 frames at 30 fps, or 2000 ms. With this length the reward
// ends while its clip is still running.
constexpr double PraiseMs = 1500;
// The page's offset on the stage. Taps are given in stage coordinates, so a point at height y on
// the sheet is tapped at PageY + y.
constexpr double PageY = 70;

// Stands in for the navigation bar and its audio bar: records what the reward asks of them.
struct FakeNavigationBar
{
    QString audioState = QStringLiteral("isStopped");
    int stopAudioCalls = 0;
    QList<bool> listenerSwitches;

    // With no switch recorded the navigation counts as live, since nothing has turned it off yet;
    // after that the last switch decides.
    bool live() const { return listenerSwitches.isEmpty() || listenerSwitches.last(); }
    // The three functions keep a pointer to this object, so it must stay where it is for as long
    // as a reward may call them.
    BravoNavigation hooks()
    {
        return {[this] { return audioState; },
                [this] {
                    // Stopping also changes the state that the first hook reports, so a later
                    // request in the same test finds a stopped bar.
                    ++stopAudioCalls;
                    audioState = QStringLiteral("isStopped");
                },
                [this](bool active) { listenerSwitches.append(active); }};
    }
};

// The conversion runs only when a test says so (`convert`), so that each test puts its end where
// it wants it among the reward's other events.
class BravoBaseTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The instance is shared between tests, so its mode and its work could leak from one to
        // the next. The reset comes before the mode is set, and TearDown() resets once more.
        BackgroundWork::instance().reset();
        BackgroundWork::instance().setMode(BackgroundWork::Mode::Manual);
        _page = new Sprite;
        stage().addChild(_page);
        _page->setY(PageY);
        // The reward picks one of six praises, so all six need a length: a praise without one
        // cannot play, and then nothing but a tap would end the reward.
        for (int number = 1; number <= 6; ++number)
            audio().setLengthMs(QStringLiteral("bravo%1").arg(number), PraiseMs);
    }

    void TearDown() override
    {
        BackgroundWork::instance().reset();
        AppTest::TearDown();
    }

    static QByteArray animation() { return bravotest::readFile(bravotest::assetPath("bravo.json.gz")); }

    // A reward on the page, its animation not converted yet.
    BravoBase *makeUnconvertedBravo(const QByteArray &zipped = animation())
    {
        auto *bravo = new BravoBase(_bar.hooks(), zipped);
        _page->addChild(bravo);
        return bravo;
    }

    // The conversion's end: its work and its outcome, now.
    static void convert() { BackgroundWork::instance().runAll(); }

    // A reward on the page, its animation converted (or failed).
    BravoBase *makeBravo(const QByteArray &zipped = animation())
    {
        BravoBase *bravo = makeUnconvertedBravo(zipped);
        // Holds for broken data too: a failure is also found only when the work runs, so the flag
        // is up until convert() and down after it.
        EXPECT_TRUE(bravo->isConverting());
        convert();
        EXPECT_FALSE(bravo->isConverting());
        return bravo;
    }

    int praisesPlayed() { return static_cast<int>(audio().plays().size()); }
    int animationErrors() const
    {
        // Counts the lines captured so far; a test that expects one error in each pass must clear
        // the console between passes.
        return static_cast<int>(consoleLines().filter(QStringLiteral("Bravo animation error")).size());
    }

    FakeNavigationBar _bar;
    QPointer<Sprite> _page;
};

TEST_F(BravoBaseTest, BuiltHiddenAboveThePageWithSheetThenClip)
{
    BravoBase *bravo = makeBravo();
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_EQ(bravo->state(), BravoBase::State::Idle);
    EXPECT_TRUE(bravo->useHandCursor());

    // Children are drawn in index order, so the sheet at 0 lies beneath the clip at 1.
    auto *sheet = dynamic_cast<Quad *>(bravo->childAt(0));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->color(), QColor(Qt::white));
    EXPECT_EQ(sheet->bounds(bravo), QRectF(0, 0, 1024, 582));

    ASSERT_TRUE(bravo->clip());
    EXPECT_EQ(bravo->childAt(1), bravo->clip());
    EXPECT_EQ(bravo->clip()->numFrames(), 60);
    EXPECT_DOUBLE_EQ(bravo->clip()->fps(), 30);
    EXPECT_FALSE(bravo->clip()->loop());
    EXPECT_FALSE(bravo->clip()->isPlaying());
    EXPECT_EQ(bravo->clip()->bounds(bravo), QRectF(0, 0, 1024, 582));
    EXPECT_EQ(animationErrors(), 0);

    // The praise differs from run to run, so the expected path is built from the name that this
    // reward picked.
    EXPECT_TRUE(bravo->sound().filePath().endsWith(QStringLiteral("/assets/bravo/sounds/") + bravo->sound().name() +
                                                   QStringLiteral(".mp3")));
}

// The whole reward: the bar stopped, the navigation dead, shown at 2 s, the praise and the
// clip from their starts, the end at the praise's end, the navigation live again.
TEST_F(BravoBaseTest, ShowsAfterTheDelayAndEndsWithThePraise)
{
    BravoBase *bravo = makeBravo();
    _bar.audioState = QStringLiteral("isPlaying");

    bravo->showBravo();
    EXPECT_EQ(_bar.stopAudioCalls, 1);
    // The navigation goes dead at the request itself, not when the reward appears, so it is off
    // during the wait too.
    EXPECT_EQ(_bar.listenerSwitches, QList<bool>{false});
    EXPECT_EQ(bravo->state(), BravoBase::State::Waiting);

    // 1999 ms and then 1 ms pin the delay to exactly 2000 ms: still hidden and silent before the
    // last step, shown and playing after it.
    advance(1999);
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_EQ(praisesPlayed(), 0);

    advance(1);
    EXPECT_TRUE(bravo->isVisible());
    EXPECT_EQ(bravo->state(), BravoBase::State::Shown);
    ASSERT_EQ(praisesPlayed(), 1);
    EXPECT_EQ(audio().plays().front().name, bravo->sound().name());
    EXPECT_EQ(audio().plays().front().startMs, 0);
    EXPECT_TRUE(bravo->clip()->isPlaying());
    EXPECT_EQ(bravo->clip()->currentFrame(), 0);

    advance(PraiseMs - 100);
    EXPECT_TRUE(bravo->isVisible());
    EXPECT_FALSE(_bar.live());
    // After 1400 ms at 30 fps the clip stands near frame 42; the bound of 30 leaves room and still
    // proves that it runs.
    EXPECT_GT(bravo->clip()->currentFrame(), 30);

    // The praise is over at 1500 ms, when the clip has about 500 ms left, so it is the sound that
    // ends the reward.
    advance(100);
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_EQ(bravo->state(), BravoBase::State::Idle);
    EXPECT_EQ(_bar.listenerSwitches, (QList<bool>{false, true}));
}

TEST_F(BravoBaseTest, AnAudioBarThatIsNotPlayingIsLeftAlone)
{
    for (const QString &state : {QStringLiteral("isPaused"), QStringLiteral("isStopped")}) {
        BravoBase *bravo = makeBravo();
        _bar.audioState = state;
        bravo->showBravo();
        EXPECT_EQ(_bar.stopAudioCalls, 0) << state.toStdString();
        // Drops the reward in its wait, so that it cannot show up during the next pass. The count
        // of stop calls is not cleared in between and must stay 0 over both states.
        bravo->unload();
    }
}

// A longer praise: the clip plays once and holds its last frame until the reward ends.
TEST_F(BravoBaseTest, ClipHoldsItsLastFrameWhileThePraiseGoesOn)
{
    // Replaces the lengths from SetUp(). At 3000 ms after the showing the clip has been over for
    // 1000 ms while the praise has 2000 ms to go; frames count from 0, so the last of 60 is 59.
    for (int number = 1; number <= 6; ++number)
        audio().setLengthMs(QStringLiteral("bravo%1").arg(number), 5000);
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    advance(2000 + 3000);
    EXPECT_TRUE(bravo->isVisible());
    EXPECT_FALSE(bravo->clip()->isPlaying());
    EXPECT_EQ(bravo->clip()->currentFrame(), 59);
}

TEST_F(BravoBaseTest, TapOnTheSheetEndsTheRewardAndSilencesThePraise)
{
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    advance(2000 + 500);
    // A QPointer, because the channel may be deleted once it is silenced. The check after the tap
    // accepts both outcomes, gone or no longer playing.
    const QPointer<platform::audio::SoundChannel> praise = bravo->soundChannel();
    ASSERT_TRUE(praise);

    tap(900, PageY + 550);  // anywhere on the page area
    EXPECT_TRUE(consoleContains(QStringLiteral("Notification Pressed")));
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_TRUE(!praise || !praise->isPlaying());
    EXPECT_EQ(_bar.listenerSwitches, (QList<bool>{false, true}));

    // The silenced praise sends no end, so nothing is switched again.
    advance(PraiseMs);
    EXPECT_EQ(_bar.listenerSwitches, (QList<bool>{false, true}));
}

TEST_F(BravoBaseTest, DuringTheWaitThePageStillTakesTouches)
{
    auto *exercise = new Quad(1024, 582, Qt::blue);
    // Added before the reward, so the reward's sheet lies above the exercise and can cover it.
    _page->addChild(exercise);
    int exerciseTaps = 0;
    exercise->addEventListener(platform::display::EventType::Touch, &exerciseTaps,
                               [&](platform::display::Event &event) {
                                   if (static_cast<platform::display::TouchEvent &>(event).touch(
                                           exercise, platform::display::TouchPhase::Ended))
                                       ++exerciseTaps;
                               });
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    advance(1000);
    // The reward is already on the page but still invisible, so the touch passes through it to the
    // exercise and does not end the wait.
    tap(500, PageY + 300);
    EXPECT_EQ(exerciseTaps, 1);
    EXPECT_EQ(bravo->state(), BravoBase::State::Waiting);
    EXPECT_FALSE(_bar.live());

    advance(1000);  // shown: the sheet covers the exercise
    tap(500, PageY + 300);
    // The count stays at 1 because the sheet took this second tap, and the same tap ended the
    // reward.
    EXPECT_EQ(exerciseTaps, 1);
    EXPECT_FALSE(bravo->isVisible());
}

// One reward at a time: a request while waiting or shown changes nothing.
TEST_F(BravoBaseTest, FurtherRequestsWhileWaitingOrShownAreIgnored)
{
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    advance(1000);
    bravo->showBravo();
    advance(1000);
    EXPECT_TRUE(bravo->isVisible());
    bravo->showBravo();
    // The time is now 3000 ms. Had the request at 1000 ms begun a wait of its own, a second praise
    // would have started by now.
    advance(1000);  // when a second wait would have ended
    EXPECT_EQ(praisesPlayed(), 1);
    EXPECT_EQ(_bar.listenerSwitches, QList<bool>{false});

    // Reaches 4500 ms, past the first praise's end at 3500 ms and past 4000 ms, when a wait begun
    // by the request at 2000 ms would have ended.
    advance(PraiseMs);
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_EQ(_bar.listenerSwitches, (QList<bool>{false, true}));
    EXPECT_EQ(praisesPlayed(), 1);
}

TEST_F(BravoBaseTest, ShownAgainWithTheSamePraiseAndTheClipFromItsStart)
{
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    advance(2000 + PraiseMs);
    ASSERT_FALSE(bravo->isVisible());

    bravo->showBravo();
    advance(2000);
    EXPECT_TRUE(bravo->isVisible());
    ASSERT_EQ(praisesPlayed(), 2);
    // The praise is picked once for each reward and not for each showing, so both plays carry the
    // same name.
    EXPECT_EQ(audio().plays().at(1).name, audio().plays().at(0).name);
    EXPECT_EQ(audio().plays().at(1).startMs, 0);
    // The first showing left the clip near frame 45 (1500 ms at 30 fps), so 0 proves that it was
    // rewound.
    EXPECT_EQ(bravo->clip()->currentFrame(), 0);
    EXPECT_TRUE(bravo->clip()->isPlaying());
    advance(PraiseMs);
    EXPECT_EQ(_bar.listenerSwitches, (QList<bool>{false, true, false, true}));
}

TEST_F(BravoBaseTest, UnloadDuringTheWaitShowsAndPlaysNothing)
{
    QPointer<BravoBase> bravo = makeBravo();
    bravo->showBravo();
    advance(1000);
    bravo->unload();
    bravo->unload();
    // The reward leaves the page at once, although the object itself is deleted later; the
    // repeated unload must add no error to the console.
    EXPECT_EQ(_page->numChildren(), 0);

    advance(5000);
    EXPECT_EQ(praisesPlayed(), 0);
    EXPECT_FALSE(bravo);  // deleted later
    EXPECT_EQ(_bar.listenerSwitches, QList<bool>{false});  // left as it was
    EXPECT_FALSE(consoleContains(QStringLiteral("Bravo unload error.")));
}

TEST_F(BravoBaseTest, UnloadWhileShownSilencesThePraise)
{
    QPointer<BravoBase> bravo = makeBravo();
    bravo->showBravo();
    advance(2100);
    const QPointer<platform::audio::SoundChannel> praise = bravo->soundChannel();
    ASSERT_TRUE(praise);
    bravo->unload();
    EXPECT_TRUE(!praise || !praise->isPlaying());
    advance(PraiseMs);
    EXPECT_FALSE(bravo);
    EXPECT_EQ(_bar.listenerSwitches, QList<bool>{false});
}

TEST_F(BravoBaseTest, UnloadBeforeTheConversionEndsAddsNoClip)
{
    const QPointer<BravoBase> bravo = makeUnconvertedBravo();
    bravo->unload();
    // Runs whatever the unload left in the queue. Its outcome must reach neither the page nor the
    // console, and no work may stay pending.
    convert();
    pumpEvents();
    EXPECT_FALSE(bravo);
    EXPECT_EQ(_page->numChildren(), 0);
    EXPECT_EQ(animationErrors(), 0);
    EXPECT_EQ(BackgroundWork::instance().pendingCount(), 0);
}

// The conversion may end before the request, during the wait or while the reward shows: in every
// order the reward shows the clip from its first frame, playing, above the sheet.
enum class ConversionEnds { BeforeTheRequest, DuringTheWait, WhileShown };

class BravoConversionOrder : public BravoBaseTest, public ::testing::WithParamInterface<ConversionEnds>
{
};

TEST_P(BravoConversionOrder, TheClipPlaysFromItsFirstFrameAboveTheSheet)
{
    BravoBase *bravo = makeUnconvertedBravo();
    if (GetParam() == ConversionEnds::BeforeTheRequest)
        convert();
    bravo->showBravo();
    advance(1000);
    // Only the first order has converted by now. For the other two this also shows that passing
    // time alone does not run the work.
    EXPECT_EQ(bravo->isConverting(), GetParam() != ConversionEnds::BeforeTheRequest);
    if (GetParam() == ConversionEnds::DuringTheWait)
        convert();
    advance(1000);
    ASSERT_EQ(bravo->state(), BravoBase::State::Shown);
    EXPECT_TRUE(bravo->isVisible());
    EXPECT_EQ(praisesPlayed(), 1);
    if (GetParam() == ConversionEnds::WhileShown) {
        EXPECT_FALSE(bravo->clip());
        EXPECT_EQ(bravo->numChildren(), 1);  // the sheet alone, until the clip is ready
        advance(500);
        convert();
    }

    ASSERT_TRUE(bravo->clip());
    EXPECT_EQ(bravo->childAt(1), bravo->clip());
    EXPECT_TRUE(bravo->clip()->isPlaying());
    // In the last order 500 ms of the showing are already gone, yet the clip begins at frame 0 and
    // does not jump ahead to frame 15.
    EXPECT_EQ(bravo->clip()->currentFrame(), 0);
    // Even in the last order this makes 1000 ms of showing, still within the 1500 ms of praise, so
    // the clip is looked at before the reward ends.
    advance(500);
    EXPECT_GT(bravo->clip()->currentFrame(), 0);
    EXPECT_EQ(animationErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, BravoConversionOrder,
                         ::testing::Values(ConversionEnds::BeforeTheRequest, ConversionEnds::DuringTheWait,
                                           ConversionEnds::WhileShown),
                         [](const ::testing::TestParamInfo<ConversionEnds> &info) {
                             // The names become part of the test names, so GoogleTest needs them
                             // unique and made of letters, digits or underscores. Each return
                             // builds a std::string because the lambda's return type is deduced
                             // and must be the same everywhere.
                             switch (info.param) {
                             case ConversionEnds::BeforeTheRequest:
                                 return std::string("BeforeTheRequest");
                             case ConversionEnds::DuringTheWait:
                                 return std::string("DuringTheWait");
                             case ConversionEnds::WhileShown:
                                 return std::string("WhileShown");
                             }
                             return std::string("Unknown");
                         });

// A broken animation costs only the animation: one console line, then the sheet and the praise.
TEST_F(BravoBaseTest, WithoutAnAnimationTheSheetAndThePraiseStillShow)
{
    const QByteArray zipped = animation();
    // Three kinds of damage: no data at all, a zip stream cut to a third, and an intact zip stream
    // that holds the wrong document.
    for (const QByteArray &broken : {QByteArray(), zipped.left(zipped.size() / 3), bravotest::gzip("{}")}) {
        Console::clearCaptured();
        BravoBase *bravo = makeBravo(broken);
        EXPECT_EQ(animationErrors(), 1);
        EXPECT_FALSE(bravo->clip());
        EXPECT_EQ(bravo->numChildren(), 1);

        // Plays add up over the passes, so each one compares with the count it started from.
        const int played = praisesPlayed();
        bravo->showBravo();
        advance(2000);
        EXPECT_TRUE(bravo->isVisible());
        EXPECT_EQ(praisesPlayed(), played + 1);
        advance(PraiseMs);
        EXPECT_FALSE(bravo->isVisible());
        EXPECT_TRUE(_bar.live());
        bravo->unload();
    }
}

// Without a playable praise nothing ends the reward by itself; a tap still does.
TEST_F(BravoBaseTest, AnUnplayablePraiseEndsAtATap)
{
    platform::audio::Audio::reset();  // no lengths: the missing files cannot play
    BravoBase *bravo = makeBravo();
    bravo->showBravo();
    // 10 s is far beyond both the clip's 2 s and the usual praise, so neither the clip's end nor
    // its last frame closes the reward.
    advance(2000 + 10000);
    EXPECT_TRUE(bravo->isVisible());
    EXPECT_FALSE(bravo->soundChannel());
    tap(100, PageY + 100);
    EXPECT_FALSE(bravo->isVisible());
    EXPECT_TRUE(_bar.live());
}

TEST_F(BravoBaseTest, EveryPraiseIsPickedOverManyPages)
{
    QSet<QString> picked;
    // If the picks are even and independent, 120 rewards miss a given praise with a chance of
    // (5/6)^120, about 3 in 10 billion, so a failure here points to the picking and not to bad
    // luck.
    for (int page = 0; page < 120; ++page) {
        // The praise is known as soon as the constructor returns, so empty data will do and no
        // conversion has to run.
        BravoBase bravo(_bar.hooks(), QByteArray());
        picked.insert(bravo.sound().name());
    }
    EXPECT_EQ(picked, (QSet<QString>{"bravo1", "bravo2", "bravo3", "bravo4", "bravo5", "bravo6"}));
}

} // namespace

namespace {

// The rendered frames are held from the request to the reward's end only: an open page whose
// reward is idle holds placeholders.
TEST_F(BravoBaseTest, HoldsTheRenderedFramesOnlyFromTheRequestToTheEnd)
{
    BravoBase *bravo = makeBravo();
    // Tells rendered frames from placeholders by one pixel: the banner covers this point in the
    // last rendered frame, while a placeholder is not opaque there.
    const auto bannerShown = [bravo] { return bravo->clip()->frames().last().alphaAt({512, 300}) == 255; };
    EXPECT_FALSE(bravo->holdsRenderedFrames());
    EXPECT_FALSE(bannerShown());

    // Two rounds, because the frames are given up at the end of a showing and must be fetched
    // again at the next request.
    for (int showing = 1; showing <= 2; ++showing) {
        bravo->showBravo();
        advance(2100);
        EXPECT_FALSE(bravo->holdsRenderedFrames()) << "the rendering has not ended yet";
        convert();
        EXPECT_TRUE(bravo->holdsRenderedFrames()) << showing;
        EXPECT_TRUE(bannerShown()) << showing;
        EXPECT_TRUE(bravo->clip()->isPlaying());
        // The clip started at 2000 ms with placeholders and has run for 100 ms, which is frame 3
        // at 30 fps. Exchanging the frames must not rewind it, unlike a clip that is first created
        // during the showing.
        EXPECT_EQ(bravo->clip()->currentFrame(), 3) << "the frames arrive under a clip that keeps its place";
        EXPECT_EQ(bravo->clip()->numFrames(), 60);

        advance(PraiseMs);
        ASSERT_EQ(bravo->state(), BravoBase::State::Idle);
        EXPECT_FALSE(bravo->holdsRenderedFrames()) << showing;
        EXPECT_FALSE(bannerShown()) << showing;
    }

    // Ended before its frames arrive: they are not taken.
    bravo->showBravo();
    // Comes while the reward is still waiting, so the rendering begun by this request is no longer
    // wanted when convert() runs it.
    bravo->hideBravo();
    convert();
    EXPECT_FALSE(bravo->holdsRenderedFrames());
    EXPECT_EQ(animationErrors(), 0);
}

} // namespace
