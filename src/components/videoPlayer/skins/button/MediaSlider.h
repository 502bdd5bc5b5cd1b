#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>

namespace platform::display {
class Quad;
}
namespace platform::video {
class VideoBackend;
}

namespace components::videoPlayer::skins::button {

// A slider of the texture player's bar that follows and sets one value of the video it is given:
// the play position (Seek) or the volume (Volume). A touch on it, or a drag along it, sets the
// value at the touched fraction of its width.
class MediaSlider : public platform::display::Sprite
{
    Q_OBJECT
public:
    enum class Kind { Seek, Volume };

    MediaSlider(Kind kind, platform::video::VideoBackend *media, double width, double height);

    Kind kind() const { return _kind; }
    // The fraction shown, 0..1.
    double value() const { return _value; }
    // Sets the media as a touch at `fraction` of the width would.
    void setFraction(double fraction);

    double sliderWidth() const { return _width; }
    double sliderHeight() const { return _height; }
    QRectF localBounds() const override;
    void dispose() override;

private:
    void follow();
    void show(double fraction);
    void onTouch(platform::display::Event &event);

    Kind _kind;
    QPointer<platform::video::VideoBackend> _media;
    double _width;
    double _height;
    double _value = 0;
    QPointer<platform::display::Quad> _track;
    QPointer<platform::display::Quad> _fill;
    QPointer<platform::display::Quad> _thumb;
};

} // namespace components::videoPlayer::skins::button
