#include "PageSurroundings.h"

#include "UnitTypes/UnitTypeBase.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/TouchDispatcher.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::runUntil;
using exercises::Karaoke::KaraokeExercise;
using exercises::Karaoke::KaraokeTimes;
using exercises::Karaoke::TimeDuration;
using iwb::media::audioPlayer::AudioPlayer;
using iwb::media::audioPlayer::AudioPlayerState;

constexpr int Lines = 40;
constexpr double LineMs = 450;  // the forty lines sing one after another in 18 seconds
// A karaoke page of forty lines on the karaoke object of the demo book's unit 2, part 1, with
// the navigation bar and its audio player, on the fake sound and the manual frame clock.
struct KaraokePage
{
    bench_support::PageSurroundings surroundings{QStringLiteral("unit"), 2, 1, 4, 0};
    QPointer<KaraokeExercise> exercise;

    KaraokePage()
    {
        if (!runUntil([this] { return bar() && bar()->isBuilt() && player() && player()->gui()->isBuilt(); }))
            return;

        exercise = new KaraokeExercise(QStringLiteral("VAGRoundedStd"));
        exercise->setAfterFormat(QStringLiteral("VAGRoundedStd"), 12, 0xE5007D);
        KaraokeTimes times;
        for (int line = 0; line < Lines; ++line) {
            exercise->setKaraokeTexts(QStringLiteral("Line %1 of the long song, sung word by word").arg(line + 1),
                                      40 + 490.0 * (line / 20), 20 + 27.0 * (line % 20), 470, 24,
                                      QStringLiteral("VAGRoundedStd"), 18, 0x1F3F7F);
            times.append({TimeDuration(LineMs * line, LineMs * (line + 1))});
        }
        exercise->setKaraokeTimes(times);
        auto *page = new UnitTypes::UnitTypeBase();
        page->addChild(exercise);
        page->initUnitTypeBase(false, false);
        stage().addChild(page);
        runUntil([this] { return exercise->isPresented(); });
    }

    platform::display::Stage &stage() const { return *surroundings.stage; }
    iwb::controls::navibar::NaviBarMigration *bar() const { return surroundings.bar; }

    bool ready() const { return exercise && exercise->isPresented(); }

    AudioPlayer *player() const { return bar() ? static_cast<AudioPlayer *>(bar()->audioPlayer()) : nullptr; }

    void press(iwb::media::audioPlayer::AudioPlayerButton *button)
    {
        stage().touches().tap(button->bounds(nullptr).center(), 1);
    }

    // One frame of the program: the clock's step (the player samples its position, the exercise
    // lights its lines) and the whole stage drawn.
    void frame()
    {
        platform::anim::FrameClock::instance().advance(bench_support::FrameMs);
        benchmark::DoNotOptimize(stage().render());
    }
};

void BM_KaraokePageFrameIdle(benchmark::State &state)
{
    KaraokePage page;
    if (!page.ready()) {
        state.SkipWithError("the karaoke page did not open; make the demo book first");
        return;
    }
    for (auto _ : state)
        page.frame();
}
BENCHMARK(BM_KaraokePageFrameIdle)->Unit(benchmark::kMicrosecond);

// The same page while its main audio plays: the lines light one after another, about one
// change of light every 27 frames, as in a song.
void BM_KaraokePageFramePlaying(benchmark::State &state)
{
    KaraokePage page;
    if (!page.ready()) {
        state.SkipWithError("the karaoke page did not open; make the demo book first");
        return;
    }
    platform::audio::Audio::fakeBackend()->setLengthMs(QStringLiteral("obj4"), 1e9);
    page.press(page.player()->gui()->play());
    if (page.player()->state() != AudioPlayerState::PLAYING) {
        state.SkipWithError("the main audio did not start");
        return;
    }
    for (auto _ : state) {
        if (page.player()->audioPosition() > LineMs * Lines) {
            // Past the song: back to its start, off the clock.
            state.PauseTiming();
            page.press(page.player()->gui()->stop());
            page.press(page.player()->gui()->play());
            state.ResumeTiming();
        }
        page.frame();
    }
}
BENCHMARK(BM_KaraokePageFramePlaying)->Unit(benchmark::kMicrosecond);

} // namespace
