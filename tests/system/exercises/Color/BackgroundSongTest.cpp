/*
 * Follows a page's background song through repeats, button taps and unloading, with time moved on
 * by hand. The fake audio backend is given a fixed song length, so each advance ends a known
 * number of plays, and its records tell how often, from where and how loudly the song was started.
 * The song must be in a folder before the exercise is presented, since the song and its button
 * exist only if one is found.
 */
#include "system/exercises/Color/ColorFixture.h"

#include "Games/AudioButtonOnOff.h"
#include "Games/BackgroundSong.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"

#include <QPointer>

namespace {

using exercises::Color::ColorClickExercise;
using Games::AudioButtonOnOff;

// The length given to the fake backend in SetUp; advancing by it brings exactly one play to its
// end.
constexpr double SongMs = 1000;

class BackgroundSongTest : public ColorFixture
{
protected:
    void SetUp() override
    {
        ColorFixture::SetUp();
        writeSharedFolder();
        audio().setLengthMs(QStringLiteral("song"), SongMs);
    }

    ColorClickExercise *presentedWithSong()
    {
        writeObjectFolder(1, true);
        ColorClickExercise *exercise = makeExercise();
        presentedAlone(exercise);
        return exercise;
    }

    // The plays of the song so far.
    std::vector<platform::audio::FakeAudioBackend::PlayRecord> songPlays()
    {
        // Filtered by name because the backend records other sounds too. The order is kept, so
        // back() is the latest start.
        std::vector<platform::audio::FakeAudioBackend::PlayRecord> plays;
        for (const auto &record : audio().plays())
            if (record.name == QStringLiteral("song"))
                plays.push_back(record);
        return plays;
    }

    // An exercise without a background song counts as silent.
    static bool audible(ColorClickExercise *exercise)
    {
        return exercise->bgSound() && exercise->bgSound()->isPlaying();
    }

    // The position is read from the button itself, so the tap follows it wherever the layout puts
    // it.
    void tapButton(ColorClickExercise *exercise)
    {
        const QPointF centre = exercise->audionOnOffButton()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }
};

TEST_F(BackgroundSongTest, TheSongRepeatsQuietlyAndTheButtonAlwaysStopsThePlayThatIsHeard)
{
    ColorClickExercise *exercise = presentedWithSong();
    AudioButtonOnOff *button = exercise->audionOnOffButton();
    ASSERT_NE(button, nullptr);
    EXPECT_DOUBLE_EQ(button->x(), 952);
    EXPECT_DOUBLE_EQ(button->y(), 520);
    EXPECT_FALSE(button->pressed()) << "the \"audio_on\" look from the start";
    EXPECT_TRUE(button->isAudioPlaying());

    // Presenting starts the first play and these two steps end two plays, which makes three starts
    // in all.
    advance(SongMs);
    advance(SongMs);
    ASSERT_EQ(songPlays().size(), 3u) << "each play starts the next when it ends";
    for (const auto &play : songPlays()) {
        EXPECT_DOUBLE_EQ(play.startMs, 0);
        EXPECT_DOUBLE_EQ(play.volume, 0.15);
    }

    tapButton(exercise);
    EXPECT_FALSE(audible(exercise)) << "silent at once, after several repeats";
    EXPECT_TRUE(button->pressed());
    advance(3 * SongMs);
    EXPECT_EQ(songPlays().size(), 3u) << "nothing restarts it";

    // With the three lengths above, 3500 ms pass while the song is off. The odd half keeps the
    // restart out of step with the 1000 ms song, so a start position worked out from elapsed time
    // would not be 0.
    advance(SongMs / 2);
    tapButton(exercise);
    ASSERT_EQ(songPlays().size(), 4u);
    EXPECT_DOUBLE_EQ(songPlays().back().startMs, 0) << "on again starts from the beginning";
    EXPECT_DOUBLE_EQ(songPlays().back().volume, 0.15);
    EXPECT_FALSE(button->pressed());
    advance(SongMs);
    EXPECT_EQ(songPlays().size(), 5u) << "and repeats again";
    // The fifth play is a repeat, not the one the button started, so stopping must act on the
    // current play.
    tapButton(exercise);
    EXPECT_FALSE(audible(exercise)) << "the tap silences the repeat that is then heard";
    page->unload();
}

TEST_F(BackgroundSongTest, ATouchThatBeganOnTheButtonTogglesWhereverItEnds)
{
    ColorClickExercise *exercise = presentedWithSong();
    const QPointF centre = exercise->audionOnOffButton()->bounds(nullptr).center();
    // The button is at (952, 520), so the touch ends far outside it; sound and button state must
    // still both change.
    touchBegin(centre.x(), centre.y());
    touchMove(400, 200);
    touchEnd(400, 200);
    EXPECT_FALSE(audible(exercise));
    EXPECT_FALSE(exercise->audionOnOffButton()->isAudioPlaying());
    page->unload();
}

TEST_F(BackgroundSongTest, TheButtonLiesAboveThePaletteThatReachesBelowIt)
{
    writeObjectFolder(1, true);
    auto *exercise = new ColorClickExercise();
    // The panel spans x 949 to 1012 and y 101.7 to 558.05, so it covers the button's corner at
    // (952, 520).
    exercise->setColorPalette({949, 101.7, 63, 456.35}, threeSwatches());
    presentedAlone(exercise);
    tapButton(exercise);
    EXPECT_FALSE(audible(exercise)) << "the tap reaches the button, not the panel";
    page->unload();
}

// Leaving the page in either state leaves nothing playing.
class BackgroundSongUnloadTest : public BackgroundSongTest, public ::testing::WithParamInterface<int>
{
};

// The parameter is the number of taps before leaving: 0 leaves the song playing, 1 leaves it
// stopped and 2 leaves it started again.
TEST_P(BackgroundSongUnloadTest, UnloadingTheOwnerEndsTheSongAndTheButton)
{
    ColorClickExercise *exercise = presentedWithSong();
    // One repeat first, so the play that unloading has to end is not the first one.
    advance(SongMs);
    for (int i = 0; i < GetParam(); ++i)
        tapButton(exercise);
    const QPointer<AudioButtonOnOff> button = exercise->audionOnOffButton();
    const QPointer<platform::audio::SoundChannel> current = exercise->bgSound()->currentPlay();
    const std::size_t playsBefore = songPlays().size();
    page->unload();
    // Either outcome will do: the channel is already destroyed, or it still exists but is stopped.
    EXPECT_TRUE(!current || !current->isPlaying());
    // Three song lengths would show up as new plays if a repeat had outlived the page.
    advance(3 * SongMs);
    EXPECT_EQ(songPlays().size(), playsBefore);
    pumpEvents();
    EXPECT_TRUE(button.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("Audio Button unload error!")));
}

INSTANTIATE_TEST_SUITE_P(Toggles, BackgroundSongUnloadTest, ::testing::Values(0, 1, 2));

TEST_F(BackgroundSongTest, WithoutASongInEitherFolderThereIsNeitherSongNorButton)
{
    writeObjectFolder(1, false);
    ColorClickExercise *exercise = presentedAlone(makeExercise());
    EXPECT_EQ(exercise->audionOnOffButton(), nullptr);
    EXPECT_EQ(exercise->bgSound(), nullptr);
    EXPECT_TRUE(songPlays().empty());
    page->unload();
}

TEST_F(BackgroundSongTest, ASongInTheSharedFolderPlaysToo)
{
    // Adds the song to the shared folder that SetUp wrote without one; the object folder stays
    // without a song.
    writeSharedFolder(true);
    writeObjectFolder(1, false);
    ColorClickExercise *exercise = presentedAlone(makeExercise());
    EXPECT_NE(exercise->audionOnOffButton(), nullptr);
    EXPECT_EQ(songPlays().size(), 1u);
    page->unload();
}

} // namespace
