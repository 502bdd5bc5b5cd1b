#pragma once

#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Sprite;
}

namespace iwb::media::audioPlayer {

// The navigation bar's audio player: plays the page's sound and publishes its state and its
// position, sampled once per frame while it plays, for the karaoke exercises.
// Interim: plays the kept sound through platform::audio without a bar of controls.
class AudioPlayer : public QObject, public IAudioPlayer
{
    Q_OBJECT
public:
    // The bar is to be built in `container`, its restore button at (restoreX, restoreY).
    AudioPlayer(platform::display::Sprite *container, double restoreX, double restoreY, QObject *parent = nullptr);
    ~AudioPlayer() override;

    void enableAudio(const platform::audio::Sound &sound, const platform::display::Texture &tapescript = {}) override;
    void disableAudio(bool flag = false) override;
    QString state() const override { return _state; }
    bool visible() const override { return _visible; }
    void setVisible(bool visible) override { _visible = visible; }
    void setXY(double x, double y) override;
    void initTapescriptXY(double x, double y) override;
    void stopAudio() override;
    double audioPosition() const override { return _audioPosition; }
    void setAudioPosition(double positionMs) override { _audioPosition = positionMs; }
    void disableButtons() override;
    void enableButtons() override;
    bool deactivatedBtns() const override { return _deactivatedBtns; }

    // What the bar's play and pause buttons do: play from the start when stopped, else from
    // `audioPosition`; pause keeps the position of the last frame.
    void playAudio();
    void pauseAudio();

    const platform::audio::Sound &sound() const { return _sound; }
    double audioLength() const { return _audioLength; }

private:
    void soundProgress();
    void soundCompleted();
    void releaseChannel();

    QPointer<platform::display::Sprite> _container;
    QPointF _restorePosition;
    std::optional<QPointF> _homePosition;
    QPointF _position;
    std::optional<QPointF> _tapescriptAnchor;
    platform::audio::Sound _sound;
    QPointer<platform::audio::SoundChannel> _channel;
    QString _state;
    double _audioLength;
    double _audioPosition;
    bool _visible = false;
    bool _deactivatedBtns = false;
};

} // namespace iwb::media::audioPlayer
