#pragma once

#include "demo-book/DemoBookWriter.h"
#include "harness/AppTest.h"
#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/Image.h"
#include "platform/runtime/FakeRuntime.h"

#include <QFile>
#include <QImage>
#include <QPointer>

#include <memory>

namespace demobook {
void audioPlayerAssets(DemoBookWriter &writer);
}

// An audio player in a container placed where the navigation bar lies (stage y 652), with its
// bar where the navigation bar puts it, built from the demo book's bar pictures, and a page
// sound of one second on the fake backend. The clock steps 10 ms a frame so that positions
// come out whole.
class AudioPlayerFixture : public harness::AppTest
{
protected:
    using AudioPlayer = iwb::media::audioPlayer::AudioPlayer;
    using AudioPlayerGUI = iwb::media::audioPlayer::AudioPlayerGUI;
    using AudioPlayerButton = iwb::media::audioPlayer::AudioPlayerButton;
    using State = iwb::media::audioPlayer::AudioPlayerState;

    static constexpr double SoundLengthMs = 1000;
    static constexpr double RestoreX = 1024;
    static constexpr double BarX = 835;
    static constexpr double BarY = -71;
    static constexpr double TapescriptX = 1019;
    static constexpr double TapescriptY = -73;

    void SetUp() override
    {
        AppTest::SetUp();
        platform::anim::FrameClock::instance().setFrameStepMs(10);
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::audioPlayerAssets(writer);
        writeSilentWav(soundPath(), SoundLengthMs);
        _container = new platform::display::Sprite();
        _container->setXY(0, 652);
        stage().addChild(_container);
        makePlayer();
        ASSERT_TRUE(waitUntil([this] { return gui().isBuilt(); }));
    }

    void TearDown() override
    {
        _player.reset();
        AppTest::TearDown();
    }

    // Made after the fresh clock, which would drop its frame handler.
    void makePlayer()
    {
        _player = std::make_unique<AudioPlayer>(_container, RestoreX, 0);
        _player->setXY(BarX, BarY);
        _player->initTapescriptXY(TapescriptX, TapescriptY);
        _player->setVisible(false);
    }
    void destroyPlayer() { _player.reset(); }
    bool hasPlayer() const { return _player != nullptr; }

    QString soundPath() { return runtime().programFolder() + QStringLiteral("/obj1.wav"); }
    platform::audio::Sound pageSound() { return platform::audio::Sound::fromFile(soundPath()); }

    // A silent 16-bit mono PCM file of that length, so that the sound's own length is known.
    static void writeSilentWav(const QString &path, double milliseconds)
    {
        const quint32 sampleRate = 8000;
        const quint32 dataSize = sampleRate * static_cast<quint32>(milliseconds) / 1000 * 2;
        QByteArray wav;
        const auto put = [&wav](quint32 value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                wav.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        wav += "RIFF";
        put(36 + dataSize, 4);
        wav += "WAVEfmt ";
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(sampleRate, 4);
        put(sampleRate * 2, 4);
        put(2, 2);
        put(16, 2);
        wav += "data";
        put(dataSize, 4);
        wav.append(QByteArray(static_cast<qsizetype>(dataSize), '\0'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(wav);
    }
    static platform::display::Texture scriptTexture()
    {
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        return platform::display::Texture::fromImage(picture);
    }

    AudioPlayer &player() { return *_player; }
    AudioPlayerGUI &gui() { return *_player->gui(); }
    platform::display::Sprite &container() { return *_container; }

    // A tap on the middle of a control, in stage coordinates.
    void tapOn(const platform::display::DisplayObject *control)
    {
        ASSERT_NE(control, nullptr);
        const QPointF centre = control->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // A touch that begins in the middle of the seek bar and ends at `fraction` of its width.
    void seekTo(double fraction)
    {
        const QRectF bar = gui().seekBar()->bounds(nullptr);
        touchBegin(bar.center().x(), bar.center().y());
        touchEnd(bar.left() + bar.width() * fraction, bar.center().y());
    }

    // The stage point of the move handle's centre.
    QPointF moveHandleCentre() { return gui().localToGlobal(QPointF(170, 14)); }

    // Drags the move handle so that its centre ends at `to` on the stage.
    void dragHandleTo(const QPointF &to)
    {
        const QPointF from = moveHandleCentre();
        touchBegin(from.x(), from.y());
        touchMove(to.x(), to.y());
        touchEnd(to.x(), to.y());
    }

    // The seek handle's x for a position, from the seek bar of the demo pictures.
    double handleXFor(double positionMs)
    {
        const auto *seekBar = gui().seekBar();
        return seekBar->x() + seekBar->width() * positionMs / SoundLengthMs;
    }

    // "active", "pressed" or "disabled": what the button shows now.
    static QString shownWord(const AudioPlayerButton *button)
    {
        return button->enabled() ? button->upWord() : button->disabledWord();
    }

private:
    QPointer<platform::display::Sprite> _container;
    std::unique_ptr<AudioPlayer> _player;
};
