/*
 * Draws a track and a thumb from three numbers: the largest value, the page in view and the
 * current value. Setters clamp their input and then call placeThumb(), which works out the thumb's
 * length and position afresh. Touches never change the value directly: they go through request()
 * to the handler, and the thumb moves once the owner calls setValue().
 */
#include "platform/controls/ScrollBar.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform::controls {

using display::DisplayObject;
using display::TouchPhase;

namespace {
// The fourth number is alpha: 0x33 is 51 of 255, so the track is 20% opaque.
const QColor kTrackColor(0x99, 0x99, 0x99, 0x33);
const QColor kThumbColor(0x66, 0x66, 0x66);
constexpr double kDefaultWidth = 10;
} // namespace

ScrollBar::ScrollBar(double length, DisplayObject *parent) : Sprite(parent), _length(std::max(0.0, length))
{
    // Only the widths of these quads last; setSkins() stretches the track to the bar's length and
    // placeThumb() sets the thumb's height.
    setSkins(new display::Quad(kDefaultWidth, kDefaultWidth, kTrackColor),
             new display::Quad(kDefaultWidth, 50, kThumbColor));
    addEventListener(display::EventType::Touch, this, &ScrollBar::onTouch);
}

void ScrollBar::setSkins(DisplayObject *track, DisplayObject *thumb)
{
    const auto replace = [this](QPointer<DisplayObject> &slot, DisplayObject *skin, int index) {
        // The skin already in place must be left alone, since replacing it with itself would
        // dispose it.
        if (!skin || skin == slot)
            return;
        if (slot)
            removeChild(slot, true);
        slot = skin;
        addChildAt(skin, index);
    };
    replace(_track, track, 0);
    replace(_thumb, thumb, numChildren());
    if (_track) {
        _track->setXY(0, 0);
        _track->setHeight(_length);
    }
    placeThumb();
}

void ScrollBar::setLength(double length)
{
    _length = std::max(0.0, length);
    if (_track)
        _track->setHeight(_length);
    placeThumb();
}

double ScrollBar::barWidth() const
{
    return std::max(_track ? _track->width() : 0.0, _thumb ? _thumb->width() : 0.0);
}

void ScrollBar::setMinimumThumbLength(double length)
{
    _minimumThumbLength = std::max(0.0, length);
    placeThumb();
}

void ScrollBar::setRange(double maximum, double page)
{
    _maximum = std::max(0.0, maximum);
    _page = std::max(0.0, page);
    // A shrinking range pulls the value down with it, without asking the handler.
    _value = std::clamp(_value, 0.0, _maximum);
    placeThumb();
}

void ScrollBar::setValue(double value)
{
    _value = std::clamp(value, 0.0, _maximum);
    placeThumb();
}

double ScrollBar::thumbLength() const
{
    const double total = _maximum + _page;
    const double share = total > 0 ? _page / total : 1;
    // With length 200, maximum 300 and page 100 the share is a quarter and the thumb 50 long. The
    // inner std::min keeps the lower limit from passing the upper one, as std::clamp requires,
    // when the bar is shorter than the minimum thumb.
    return std::clamp(_length * share, std::min(_minimumThumbLength, _length), _length);
}

void ScrollBar::placeThumb()
{
    if (!_thumb)
        return;
    const double thumb = thumbLength();
    _thumb->setHeight(thumb);
    const double travel = _length - thumb;
    // A 50 long thumb on a 200 long bar travels 150, so value 100 of 300 puts it at 50.
    _thumb->setXY(0, _maximum > 0 ? travel * _value / _maximum : 0);
}

void ScrollBar::request(double value)
{
    value = std::clamp(value, 0.0, _maximum);
    if (_requestHandler)
        _requestHandler(value);
}

void ScrollBar::onTouch(display::TouchEvent &event)
{
    const display::Touch *touch = event.touch(this);
    if (!touch || _maximum <= 0)
        return;
    const double y = touch->locationIn(this).y();
    if (touch->phase == TouchPhase::Began) {
        _draggingThumb = _thumb && event.touch(_thumb);
        if (_draggingThumb) {
            _dragStartY = y;
            _dragStartValue = _value;
        } else if (_thumb) {
            // A tap on the track moves one page toward it.
            request(y < _thumb->y() ? _value - _page : _value + _page);
        }
    } else if (touch->phase == TouchPhase::Moved && _draggingThumb) {
        const double travel = _length - thumbLength();
        // The reverse of placeThumb(): with travel 150 and maximum 300, a drag of 30 asks for 60
        // more. Measuring from the start of the drag keeps clamped steps from adding up to an
        // error.
        if (travel > 0)
            request(_dragStartValue + (y - _dragStartY) * _maximum / travel);
    } else if (touch->phase == TouchPhase::Ended) {
        _draggingThumb = false;
    }
}

} // namespace platform::controls
