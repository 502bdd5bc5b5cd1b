#include "harness/AppTest.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "controls/OnTopSprite.h"
#include "controls/naviBar/ScreenTree.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"
#include "screens/HomeContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using exercises::Karaoke::KaraokeExercise;
using exercises::Karaoke::KaraokeTimes;
using exercises::Karaoke::TimeDuration;
using iwb::media::audioPlayer::AudioPlayer;
using iwb::media::audioPlayer::AudioPlayerState;

constexpr int Lines = 40;
constexpr double LineMs = 450;  // the forty lines sing one after another in 18 seconds
constexpr double FrameMs = 1000.0 / 60.0;

bool runUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        platform::anim::FrameClock::instance().advance(FrameMs);
        QThread::yieldCurrentThread();
    }
    return condition();
}

// No screen levels: the bar is only there for its audio player.
class NoScreens : public controls::naviBar::ScreenTree
{
public:
    UnitTypes::UnitTypeBase *pageObject() const override { return nullptr; }
    bool unloadSection() override { return false; }
    bool unloadUnit() override { return false; }
    bool unloadPart() override { return false; }
    bool showBookCover() override { return false; }
    bool showUnitCover() override { return false; }
    bool hideSectionCover() override { return false; }
    bool loadSection(int, bool) override { return false; }
    bool loadUnit(const QString &, int) override { return false; }
    bool loadPart(int) override { return false; }
    bool loadExercise() override { return false; }
};

// A karaoke page of forty lines on the demo book's first karaoke object, with the navigation
// bar and its audio player, on the fake sound and the manual frame clock.
struct KaraokePage
{
    std::unique_ptr<platform::display::Stage> stage;
    QPointer<iwb::controls::navibar::NaviBarMigration> bar;
    QPointer<KaraokeExercise> exercise;

    KaraokePage()
    {
        harness::resetGlobalState();
        auto runtime = std::make_unique<platform::runtime::FakeRuntime>();
        runtime->setProgramFolder(QStringLiteral(EBOOK_PROGRAM_DIR));
        platform::runtime::Runtime::setInstance(std::move(runtime));
        stage = std::make_unique<platform::display::Stage>(1024, 768);
        platform::display::Stage::setCurrent(stage.get());
        auto *home = new screens::HomeContainer();
        stage->addChild(home);
        Main::homeContainer = home;
        home->bookNo = 1;
        home->state = 6;
        home->unitType = QStringLiteral("unit");
        home->unitNo = 2;
        home->partNo = 1;
        home->objNo = 1;
        bar = new iwb::controls::navibar::NaviBarMigration(std::make_unique<NoScreens>());
        stage->addChild(bar);
        home->naviBar = bar;
        auto *overlay = new controls::OnTopSprite();
        stage->addChild(overlay);
        Main::onTopSprite = overlay;
        if (!runUntil([this] { return bar->isBuilt() && player() && player()->gui()->isBuilt(); }))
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
        stage->addChild(page);
        runUntil([this] { return exercise->isPresented(); });
    }
    ~KaraokePage()
    {
        stage.reset();
        harness::resetGlobalState();
    }

    bool ready() const { return exercise && exercise->isPresented(); }

    AudioPlayer *player() const { return bar ? static_cast<AudioPlayer *>(bar->audioPlayer()) : nullptr; }

    void press(iwb::media::audioPlayer::AudioPlayerButton *button)
    {
        stage->touches().tap(button->bounds(nullptr).center(), 1);
    }

    // One frame of the program: the clock's step (the player samples its position, the exercise
    // lights its lines) and the whole stage drawn.
    void frame()
    {
        platform::anim::FrameClock::instance().advance(FrameMs);
        benchmark::DoNotOptimize(stage->render());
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
    platform::audio::Audio::fakeBackend()->setLengthMs(QStringLiteral("obj1"), 1e9);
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
