#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"

#include <QString>

namespace iwb::media::audioPlayer {

// What the navigation bar, the exercises and the video players need of the audio player that
// plays the page's sound: its controls, its state ("isPlaying", "isPaused", "isStopped") and its
// play position in milliseconds, which karaoke exercises read every frame.
class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;

    // Keeps the sound for playing and shows the bar stopped; the playback state stays as it was.
    virtual void enableAudio(const platform::audio::Sound &sound,
                             const platform::display::Texture &tapescript = {}) = 0;
    // Hides the bar; playback goes on. The flag changes nothing.
    virtual void disableAudio(bool flag = false) = 0;
    virtual QString state() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setXY(double x, double y) = 0;
    virtual void initTapescriptXY(double x, double y) = 0;
    // Stops playback without a completion and rewinds to 0.
    virtual void stopAudio() = 0;
    // Not a number until first set by a stop or a frame of playing.
    virtual double audioPosition() const = 0;
    virtual void setAudioPosition(double positionMs) = 0;
    // Stops playback and greys the controls out, until `enableButtons`.
    virtual void disableButtons() = 0;
    virtual void enableButtons() = 0;
    virtual bool deactivatedBtns() const = 0;
};

} // namespace iwb::media::audioPlayer
