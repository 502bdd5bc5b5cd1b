/*
 * Draws a fraction from 0 to 1 as a track, a fill and a thumb, and ties it to a video's position
 * or volume. A touch goes through setFraction, which sends the value to the media and shows it at
 * once. Signals from the media come back through follow, which reads the value anew. Both end in
 * show, where the fill and thumb are moved.
 */
#include "components/videoPlayer/skins/button/MediaSlider.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/video/VideoBackend.h"

#include <algorithm>
#include <cmath>

namespace components::videoPlayer::skins::button {

namespace {
constexpr double kTrackHeight = 6;
constexpr double kThumbSize = 14;
}

// Both sizes are at least 1, which keeps onTouch from dividing by zero.
MediaSlider::MediaSlider(Kind kind, platform::video::VideoBackend *media, double width, double height)
    : _kind(kind), _media(media), _width(std::max(width, 1.0)), _height(std::max(height, 1.0))
{
    // The volume's track is the upper part of its box, so that it stays clear of the bar's edge.
    const double trackY = _kind == Kind::Seek ? (_height - kTrackHeight) / 2 : 6;
    _track = new platform::display::Quad(_width, kTrackHeight, QColor(0x9A, 0x9A, 0x9A));
    _track->setXY(0, trackY);
    addChild(_track);
    _fill = new platform::display::Quad(1, kTrackHeight, QColor(0x33, 0x33, 0x33));
    _fill->setXY(0, trackY);
    _fill->setTouchable(false);
    addChild(_fill);
    _thumb = new platform::display::Quad(kThumbSize, kThumbSize, QColor(0xFA, 0xFA, 0xFA));
    _thumb->setTouchable(false);
    // Centres the thumb on the track: with the track at 12 it sits at 12 + 3 - 7 = 8.
    _thumb->setY(trackY + kTrackHeight / 2 - kThumbSize / 2);
    addChild(_thumb);
    // The whole box takes touches, not only the thin track.
    setHitArea([this](const QPointF &point) { return localBounds().contains(point); });
    addEventListener(platform::display::EventType::Touch, this,
                     [this](platform::display::Event &event) { onTouch(event); }, this);
    if (_media) {
        if (_kind == Kind::Seek)
            connect(_media, &platform::video::VideoBackend::positionChanged, this, &MediaSlider::follow);
        // The volume slider too refreshes on these two signals, so a volume set elsewhere shows at
        // the next of them.
        connect(_media, &platform::video::VideoBackend::durationChanged, this, &MediaSlider::follow);
        connect(_media, &platform::video::VideoBackend::stateChanged, this, &MediaSlider::follow);
    }
    follow();
}

void MediaSlider::setFraction(double fraction)
{
    // std::clamp would let a NaN through to the media, so it is stopped here.
    if (!std::isfinite(fraction))
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (_media) {
        // For a video of 90000 ms, 0.5 seeks to 45000. With no duration yet no seek is sent.
        if (_kind == Kind::Volume)
            _media->setVolume(fraction);
        else if (_media->durationMs() > 0)
            _media->seek(static_cast<qint64>(std::llround(fraction * static_cast<double>(_media->durationMs()))));
    }
    show(fraction);
}

void MediaSlider::follow()
{
    if (!_media || isDisposed())
        return;
    if (_kind == Kind::Volume) {
        show(_media->volume());
        return;
    }
    const qint64 duration = _media->durationMs();
    // The casts matter: 45000 / 90000 in whole numbers would be 0. An unknown duration shows as 0.
    show(duration > 0 ? static_cast<double>(_media->positionMs()) / static_cast<double>(duration) : 0);
}

void MediaSlider::show(double fraction)
{
    _value = std::clamp(fraction, 0.0, 1.0);
    // The fill stays at least 1 wide, even at 0.
    if (_fill)
        _fill->setQuadSize(std::max(_value * _width, 1.0), kTrackHeight);
    // The thumb's middle marks the value, so at 0 it reaches 7 past the left end.
    if (_thumb)
        _thumb->setX(_value * _width - kThumbSize / 2);
}

QRectF MediaSlider::localBounds() const
{
    return QRectF(0, 0, _width, _height);
}

// The signals are cut and the pointer cleared before the base class disposes the sprite, so no
// late follow works on it.
void MediaSlider::dispose()
{
    if (_media)
        _media->disconnect(this);
    _media = nullptr;
    Sprite::dispose();
}

void MediaSlider::onTouch(platform::display::Event &event)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!touch)
        return;
    const platform::display::Touch &point = touch->touch();
    // Moving over the slider without pressing must not set it.
    if (point.phase == platform::display::TouchPhase::Hover)
        return;
    // A drag past either end gives a fraction outside 0..1, which setFraction clamps.
    setFraction(globalToLocal(point.globalPosition).x() / _width);
}

} // namespace components::videoPlayer::skins::button
