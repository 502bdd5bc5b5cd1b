#pragma once

#include "system/exercises/ExerciseFixture.h"

#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/FrameClip.h"

#include <QPointer>

// The exercise fixture with the navigation bar's real audio player on the fake sound: the page's
// main audio "obj1" lasts MainAudioMs, and each sound named in a test lasts what the test says.
// The clock steps 10 ms a frame, so the player's positions come out whole.
class AudioExerciseFixture : public ExerciseFixture
{
protected:
    using AudioPlayer = iwb::media::audioPlayer::AudioPlayer;
    using State = iwb::media::audioPlayer::AudioPlayerState;

    static constexpr double MainAudioMs = 60000;

    void SetUp() override
    {
        ExerciseFixture::SetUp();
        platform::anim::FrameClock::instance().setFrameStepMs(10);
        ASSERT_TRUE(waitUntil([this] { return player().gui()->isBuilt(); }));
        audio().setLengthMs(QStringLiteral("obj1"), MainAudioMs);
    }

    void TearDown() override
    {
        if (_page)
            _page->unload();
        pumpEvents();
        ExerciseFixture::TearDown();
    }

    AudioPlayer &player() { return *static_cast<AudioPlayer *>(bar().audioPlayer()); }

    // The main audio in the object folder, and sounds of the given length beside it.
    void writeMainAudio(int objNo = 1) { writeSound(objectFolder(objNo) + QStringLiteral("obj%1.wav").arg(objNo)); }
    void writeSounds(const QStringList &names, double lengthMs, int objNo = 1)
    {
        for (const QString &name : names) {
            writeSound(objectFolder(objNo) + name + QStringLiteral(".wav"));
            audio().setLengthMs(name, lengthMs);
        }
    }

    // An atlas of 20 by 20 regions in a row, in the given order.
    void writeAtlas(const QString &pathWithoutExtension, const QStringList &regions)
    {
        const QString imageName = QFileInfo(pathWithoutExtension).fileName() + QStringLiteral(".png");
        writePicture(pathWithoutExtension + QStringLiteral(".png"), QSize(20 * static_cast<int>(regions.size()), 20));
        QByteArray xml = "<TextureAtlas imagePath=\"" + imageName.toUtf8() + "\">";
        for (qsizetype i = 0; i < regions.size(); ++i)
            xml += QStringLiteral("<SubTexture name=\"%1\" x=\"%2\" y=\"0\" width=\"20\" height=\"20\"/>")
                       .arg(regions.at(i))
                       .arg(20 * i)
                       .toUtf8();
        writeFile(pathWithoutExtension + QStringLiteral(".xml"), xml + "</TextureAtlas>");
    }

    // Puts the exercise on a page and waits until it is presented.
    template <typename T>
    T *presentedOnPage(T *exercise)
    {
        _page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    void tapOn(const platform::display::DisplayObject *object)
    {
        ASSERT_NE(object, nullptr);
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // The bar's own controls, as a pupil presses them.
    void pressPlay() { tapOn(player().gui()->play()); }
    void pressPause() { tapOn(player().gui()->pause()); }
    void pressStop() { tapOn(player().gui()->stop()); }

    int playingCount() const
    {
        return static_cast<int>(platform::audio::Audio::fakeBackend()->playingChannels().size());
    }

    static QList<int> faces(const QList<platform::display::FrameClip *> &clips)
    {
        QList<int> frames;
        for (const platform::display::FrameClip *clip : clips)
            frames.append(clip->currentFrame());
        return frames;
    }

    QPointer<UnitTypes::UnitTypeBase> _page;
};
