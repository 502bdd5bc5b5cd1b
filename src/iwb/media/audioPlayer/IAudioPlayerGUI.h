#pragma once

#include "platform/display/Texture.h"

#include <QString>

namespace platform::display {
class Button;
class DisplayObject;
class Image;
} // namespace platform::display

namespace iwb::media::audioPlayer {

class AudioPlayerButton;

// What the audio player needs of its bar: showing the playback state, the seek handle, the
// greyed-out condition, the tapescript panel, and where the last touch on the seek bar ended.
class IAudioPlayerGUI
{
public:
    virtual ~IAudioPlayerGUI() = default;

    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // Where the last touch on the seek bar ended, as a fraction of its width; not limited to 0..1.
    virtual double seekBarTouchXPercent() const = 0;
    virtual void setXY(double x, double y) = 0;
    virtual void initTapescriptXY(double x, double y) = 0;
    virtual QString state() const = 0;
    // Gives the media buttons the look of a playback state word.
    virtual void setState(const QString &state) = 0;
    virtual void disableButtons() = 0;
    virtual void enableButtons() = 0;
    virtual bool deactivatedBtns() const = 0;
    virtual void setAudioPosition(double positionMs, double lengthMs) = 0;
    virtual platform::display::Button *restore() const = 0;
    virtual platform::display::Image *tapeScript() const = 0;
    virtual void handleTapescript() = 0;
    virtual AudioPlayerButton *tapescriptBtn() const = 0;
    virtual void loadScriptTexture(const platform::display::Texture &texture) = 0;
    virtual void reset() = 0;
    // The object that sends the bar's events ("seekBarTouch"), for listeners.
    virtual platform::display::DisplayObject &eventSource() = 0;
};

} // namespace iwb::media::audioPlayer
