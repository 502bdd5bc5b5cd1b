#pragma once

#include "system/exercises/ExerciseFixture.h"

#include "iwb/media/audioPlayer/AudioPlayer.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/TextField.h"

// An exercise page of the course with the navigation bar's audio player, on the fake clock and
// the fake sound: the main audio "obj1" lasts a minute, every other sound a second.
class KaraokeFixture : public ExerciseFixture
{
protected:
    using AudioPlayer = iwb::media::audioPlayer::AudioPlayer;
    using AudioPlayerState = iwb::media::audioPlayer::AudioPlayerState;
    static constexpr double MainAudioMs = 60000;
    static constexpr double ShortSoundMs = 1000;

    void SetUp() override
    {
        ExerciseFixture::SetUp();
        ASSERT_TRUE(waitUntil([this] { return player().gui()->isBuilt(); }));
        audio().setLengthMs(QStringLiteral("obj1"), MainAudioMs);
    }

    AudioPlayer &player() { return *static_cast<AudioPlayer *>(bar().audioPlayer()); }

    void press(iwb::media::audioPlayer::AudioPlayerButton *button)
    {
        ASSERT_NE(button, nullptr);
        const QPointF centre = button->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }
    void pressPlay() { press(player().gui()->play()); }
    void pressPause() { press(player().gui()->pause()); }
    void pressStop() { press(player().gui()->stop()); }

    // Paused at exactly `positionMs`, one frame on: the exercise has seen that position.
    void pauseAt(double positionMs)
    {
        if (player().state() != AudioPlayerState::PAUSED)
            pressPause();
        player().setAudioPosition(positionMs);
        advance(20);
    }

    // A sound of the object folder, `ms` long on the fake sound.
    void writeShortSound(const QString &folder, const QString &name, double ms = ShortSoundMs)
    {
        writeSound(folder + name + QStringLiteral(".wav"));
        audio().setLengthMs(name, ms);
    }

    static QColor colourOf(const platform::display::DisplayObject *object)
    {
        const auto *field = qobject_cast<const platform::display::TextField *>(object);
        return field ? field->format().color : QColor();
    }

    void tapCentreOf(const platform::display::DisplayObject *object)
    {
        ASSERT_NE(object, nullptr);
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    QStringList playedNames() const { return platform::audio::Audio::fakeBackend()->playedNames(); }
};
