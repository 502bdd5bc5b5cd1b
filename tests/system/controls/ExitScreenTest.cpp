/*
 * Exercises the yes/no question shown before the program ends, from its construction to its
 * removal. The fixture supplies the overlay layer and publishes it through Main::onTopSprite, and
 * the tests add the screen there and wait until its pictures have loaded. Pointer input is then
 * sent to stage positions, and the results are read from the fake audio backend, the fake runtime
 * and the console lines. Silencing happens in the constructor, so some tests need neither the
 * layer nor the built buttons.
 */
#include "controls/ExitScreen.h"

#include "Main.h"
#include "controls/OnTopSprite.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/runtime/FakeRuntime.h"
#include "system/Application/ApplicationFixture.h"

#include <QPointer>

#include <gtest/gtest.h>

using controls::ExitScreen;

namespace {

class ExitScreenTest : public ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        _layer = new controls::OnTopSprite();
        stage().addChild(_layer);
        Main::onTopSprite = _layer;
    }

    // Returns only after the pictures have come in, because the buttons and the background can be
    // used only once the screen is built. EXPECT is used because a gtest ASSERT cannot return from
    // a function that has a return value.
    ExitScreen &openScreen()
    {
        auto *screen = new ExitScreen();
        _layer->addChild(screen);
        EXPECT_TRUE(waitUntil([screen] { return screen->isBuilt(); }));
        return *screen;
    }

    // The length of 60 seconds is set before playing, so a sound that stops during a test was
    // stopped and did not simply run out. The guarded pointer turns null if the channel is
    // deleted.
    QPointer<platform::audio::SoundChannel> playLongSound(const QString &name)
    {
        audio().setLengthMs(name, 60000);
        return platform::audio::Audio::play(platform::audio::Sound::fromFile(name + ".mp3"));
    }

    controls::OnTopSprite &layer() { return *_layer; }

private:
    controls::OnTopSprite *_layer = nullptr;
};

TEST_F(ExitScreenTest, OpeningSilencesEverySoundAndTheAudioBar)
{
    const QPointer<platform::audio::SoundChannel> song = playLongSound("song");
    const QPointer<platform::audio::SoundChannel> voice = playLongSound("voice");
    ASSERT_TRUE(song && song->isPlaying());
    int audioBarStops = 0;
    ExitScreen::stopAudioBar = [&audioBarStops] { ++audioBarStops; };

    // Never added to a layer: the constructor alone must stop the sounds and call the hook.
    ExitScreen screen;

    // A stopped channel may already be deleted, so a null pointer counts as silent too.
    EXPECT_TRUE(!song || !song->isPlaying());
    EXPECT_TRUE(!voice || !voice->isPlaying());
    // One call for everything, not one for each of the two channels.
    EXPECT_EQ(audio().stopAllCount(), 1);
    EXPECT_EQ(audioBarStops, 1);
    EXPECT_EQ(screen.name(), "controls.ExitScreen");
    EXPECT_EQ(screen.pos(), QPointF(0, 0));
}

TEST_F(ExitScreenTest, AudioBarThatFailsToStopIsReported)
{
    // The exception must be caught inside the constructor; otherwise it would leave the next line
    // and no screen would exist.
    ExitScreen::stopAudioBar = [] { throw std::runtime_error("no bar"); };
    ExitScreen screen;
    EXPECT_TRUE(consoleContains("controls.ExitScreen, audio bar stop error."));
}

TEST_F(ExitScreenTest, BuildsBackdropAndStoppedButtonsFromItsEmbeddedSet)
{
    ExitScreen &screen = openScreen();

    ASSERT_TRUE(screen.background());
    EXPECT_EQ(screen.background()->pos(), QPointF(0, 0));
    EXPECT_EQ(screen.background()->bounds(nullptr).size(), QSizeF(1024, 768));
    const std::pair<platform::display::FrameClip *, QPointF> buttons[] = {
        {screen.yes(), QPointF(280, 420)},
        {screen.no(), QPointF(740, 420)},
    };
    for (const auto &[button, centre] : buttons) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->bounds(nullptr).center(), centre);
        // Frame 0 is the resting look and frame 1 the lit one, so fewer than two frames would
        // leave nothing to light up.
        EXPECT_GE(button->numFrames(), 2);
        EXPECT_FALSE(button->isPlaying());
        EXPECT_FALSE(button->loop());
        EXPECT_EQ(button->currentFrame(), 0);
        EXPECT_TRUE(button->useHandCursor());
    }
    EXPECT_EQ(screen.atlas().names("exit_ok_"), QStringList({"exit_ok_0", "exit_ok_1"}));
    EXPECT_EQ(screen.atlas().names("exit_cancel_"), QStringList({"exit_cancel_0", "exit_cancel_1"}));
}

TEST_F(ExitScreenTest, ButtonsLightUpWhileThePointerIsOnThem)
{
    ExitScreen &screen = openScreen();

    hover(280, 420);
    EXPECT_EQ(screen.yes()->currentFrame(), 1);
    EXPECT_EQ(screen.no()->currentFrame(), 0);
    hover(740, 420);
    EXPECT_EQ(screen.yes()->currentFrame(), 0);
    EXPECT_EQ(screen.no()->currentFrame(), 1);
    // A point outside both buttons, so leaving a button without entering the other also puts its
    // light out.
    hover(500, 100);
    EXPECT_EQ(screen.no()->currentFrame(), 0);

    // A touch has no hover before it, so its begin phase must light the button by itself.
    touchBegin(280, 420);
    EXPECT_EQ(screen.yes()->currentFrame(), 1);
}

TEST_F(ExitScreenTest, YesEndsTheProgram)
{
    openScreen();

    tap(280, 420);

    EXPECT_TRUE(consoleContains("ExitScreen, Yes Clicked"));
    // The fake runtime records the exit code instead of ending the process; the list also proves
    // that exit was requested exactly once.
    EXPECT_EQ(runtime().exitCodes(), QList<int>{0});
}

TEST_F(ExitScreenTest, NoFreesTheScreenAndSoundStaysOff)
{
    const QPointer<platform::audio::SoundChannel> song = playLongSound("song");
    QPointer<ExitScreen> screen = &openScreen();

    tap(740, 420);
    // Deletion is deferred to the event loop, so the guard turns null only after events have been
    // pumped.
    pumpEvents();

    EXPECT_TRUE(consoleContains("ExitScreen, No Clicked"));
    EXPECT_TRUE(runtime().exitCodes().isEmpty());
    EXPECT_FALSE(screen);
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_TRUE(!song || !song->isPlaying());
    EXPECT_FALSE(consoleContains("unload error"));
}

TEST_F(ExitScreenTest, UnloadTwiceOrBeforeTheSetHasLoadedIsHarmless)
{
    auto *early = new ExitScreen();
    layer().addChild(early);
    QPointer<ExitScreen> earlyGuard = early;
    // The pictures are still loading here, so the unload must also cope with a load that finishes
    // later.
    early->unload();
    early->unload();
    EXPECT_EQ(layer().numChildren(), 0);
    // Gives the pending load and the deferred deletion time to run, which would expose a late
    // result reaching the unloaded screen.
    advance(100);
    EXPECT_FALSE(earlyGuard);

    ExitScreen &built = openScreen();
    QPointer<ExitScreen> builtGuard = &built;
    built.unload();
    built.unload();
    pumpEvents();
    EXPECT_FALSE(builtGuard);
    EXPECT_FALSE(consoleContains("unload error"));
}

} // namespace
