#pragma once

#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Sprite;
}

namespace iwb::media::audioPlayer {

class AudioPlayerButton;
class AudioPlayerGUI;

// The navigation bar's audio player: plays the page's sound through its bar and publishes its
// playback state and its play position, sampled from the sound channel once per frame while it
// plays, for the karaoke exercises. It owns the bar and the channel, never the sound.
class AudioPlayer : public QObject, public IAudioPlayer
{
    Q_OBJECT
public:
    // The bar is built in `container`, its restore button at (restoreX, restoreY).
    AudioPlayer(platform::display::Sprite *container, double restoreX, double restoreY, QObject *parent = nullptr);
    ~AudioPlayer() override;

    void enableAudio(const platform::audio::Sound &sound, const platform::display::Texture &tapescript = {}) override;
    void disableAudio(bool flag = false) override;
    QString state() const override { return _state; }
    bool visible() const override;
    void setVisible(bool visible) override;
    void setXY(double x, double y) override;
    void initTapescriptXY(double x, double y) override;
    void stopAudio() override;
    double audioPosition() const override { return _audioPosition; }
    void setAudioPosition(double positionMs) override;
    void disableButtons() override;
    void enableButtons() override;
    bool deactivatedBtns() const override;

    // Run when play is pressed, after every other sound has stopped: the navigation bar resets
    // the sound buttons of the page's exercises here.
    void setBeforePlay(std::function<void()> hook) { _beforePlay = std::move(hook); }

    AudioPlayerGUI *gui() const;
    const platform::audio::Sound &sound() const { return _sound; }
    // Not a number until the first start of playback.
    double audioLength() const { return _audioLength; }

protected:
    // Starts the sound at `startMs`; nullptr when it gives no channel.
    virtual platform::audio::SoundChannel *playSound(const platform::audio::Sound &sound, double startMs = 0);
    // Plays from the start when stopped, else from `audioPosition`.
    virtual void playAudio();
    // Keeps the position of the last frame sample, from which play resumes.
    virtual void pauseAudio();
    virtual void soundProgress();
    virtual void soundCompleted();
    virtual void seekbarTouched();
    virtual void mediaButtonTrigger(AudioPlayerButton &button);

private:
    // Builds the bar; not overridable, as a constructor cannot reach an override.
    void initGUI(platform::display::Sprite *container, double restoreX, double restoreY);
    void releaseChannel();

    QPointer<AudioPlayerGUI> _gui;
    platform::audio::Sound _sound;
    QPointer<platform::audio::SoundChannel> _soundChannel;
    double _audioLength;
    double _audioPosition;
    QString _state;
    std::function<void()> _beforePlay;
};

} // namespace iwb::media::audioPlayer
