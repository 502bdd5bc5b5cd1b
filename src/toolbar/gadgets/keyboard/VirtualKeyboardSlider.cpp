/*
 * Keeps one value within a range and draws it as a thumb between two track pieces. Touches are
 * turned into a value by valueAtX and go through moveTo to setValue, which snaps the value and
 * lays out the pieces again. Calls to setValue from outside take the same path but stay silent,
 * because reporting is left to moveTo and onTouch. With live dragging the listener hears of each
 * change of the snapped value; otherwise it hears once, at the end of a touch that changed it.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardSlider.h"

#include "toolbar/gadgets/keyboard/KeyboardSkins.h"

#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace toolbar::gadgets::keyboard {

using platform::display::TouchPhase;

namespace {

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

// The initialisers rely on the order in which the header declares the members: _minimum must be
// set before _maximum and _value read it. A maximum below the minimum is raised to it, which
// leaves a range of one value. The length is half the width, cut to a whole number: 301 gives 150.
VirtualKeyboardSlider::VirtualKeyboardSlider(const VirtualKeyboardSliderParams &sliderParams,
                                             const platform::display::Texture &trackTexture,
                                             const platform::display::Texture &thumbTexture, Listener listener,
                                             const platform::display::Texture &iconTexture)
    : _minimum(finiteOr(sliderParams.minValue(), 0)),
      _maximum(std::max(_minimum, finiteOr(sliderParams.maxValue(), _minimum))),
      _step(std::max(0.0, finiteOr(sliderParams.step(), 0))), _liveDrag(sliderParams.liveDrag()),
      _length(std::max(0.0, std::trunc(finiteOr(sliderParams.width(), 0) / 2))),
      _height(std::max(0.0, std::trunc(finiteOr(sliderParams.height(), 0)))),
      _thumbWidth(std::max(0.0, finiteOr(sliderParams.thumbWidth(), 0))),
      _thumbHeight(std::max(0.0, finiteOr(sliderParams.thumbHeight(), 0))), _value(_minimum),
      _listener(std::move(listener))
{
    // The thumb is added last so that it lies over the joint of the two track pieces.
    _minimumTrack = addChild(KeyboardSkins::nineSlice(trackTexture, SkinGrid, _length, _height, QStringLiteral("minimumTrack")));
    _maximumTrack = addChild(KeyboardSkins::nineSlice(trackTexture, SkinGrid, _length, _height, QStringLiteral("maximumTrack")));
    _thumb = addChild(KeyboardSkins::nineSlice(thumbTexture, SkinGrid, _thumbWidth, _thumbHeight, QStringLiteral("thumb")));
    if (!iconTexture.isNull()) {
        auto *icon = new platform::display::Image(iconTexture);
        icon->setName(QStringLiteral("icon"));
        icon->setTouchable(false);
        // The icon ends 3 to the left of the slider's origin, so it lies outside the hit area set
        // below.
        icon->setXY(-IconGap - icon->width(), std::trunc(_height / 2) - icon->height() / 2);
        addChild(icon);
    }
    setXY(finiteOr(sliderParams.x(), 0), finiteOr(sliderParams.y(), 0));
    const double length = _length;
    const double height = std::max(_height, _thumbHeight);
    // The sizes are captured as copies, so the area stays as computed here. It doesn't depend on
    // where the thumb and track pieces are.
    setHitArea([length, height](const QPointF &point) { return QRectF(0, 0, length, height).contains(point); });
    setTouchGroup(true);
    addEventListener(platform::display::EventType::Touch, this, &VirtualKeyboardSlider::onTouch);
    // Comes last because setValue lays out the pieces made above.
    setValue(finiteOr(sliderParams.initValue(), _minimum));
}

void VirtualKeyboardSlider::setValue(double value)
{
    double shown = std::clamp(finiteOr(value, _minimum), _minimum, _maximum);
    // Steps are counted from the minimum. From 0 to 1 in steps of 0.25, 0.4 is 1.6 steps, rounds
    // to 2 and gives 0.5. The second clamp matters when the range isn't a whole number of steps:
    // from 0 to 10 in steps of 4, 10 rounds to 12 and is brought back to 10. A step of 0 means no
    // snapping.
    if (_step > 0)
        shown = std::clamp(_minimum + std::round((shown - _minimum) / _step) * _step, _minimum, _maximum);
    _value = shown;
    layOut();
}

double VirtualKeyboardSlider::thumbXFor(double value) const
{
    // The thumb's left edge can move over the length less both insets and its own width: 100 long
    // with a thumb of 20 leaves 76, so the middle value puts it at 2 + 38 = 40. An empty range
    // would divide by zero, so it rests at the start.
    const double travel = std::max(0.0, _length - 2 * ThumbInset - _thumbWidth);
    const double range = _maximum - _minimum;
    const double fraction = range > 0 ? (value - _minimum) / range : 0;
    return ThumbInset + fraction * travel;
}

double VirtualKeyboardSlider::valueAtX(double x) const
{
    const double travel = _length - 2 * ThumbInset - _thumbWidth;
    if (travel <= 0)
        return _minimum;
    // Undoes thumbXFor, but takes x as the thumb's centre, so the thumb is centred on the finger.
    // With the sizes above, x = 50 gives (50 - 2 - 10) / 76 = 0.5. Positions past the ends give
    // the end values; the result isn't snapped yet.
    const double fraction = std::clamp((x - ThumbInset - _thumbWidth / 2) / travel, 0.0, 1.0);
    return _minimum + fraction * (_maximum - _minimum);
}

void VirtualKeyboardSlider::layOut()
{
    const double thumbX = thumbXFor(_value);
    // The pieces meet under the thumb's centre, where it hides the joint: a thumb 20 wide at 40
    // splits a track of 100 into 50 and 50.
    const double split = thumbX + _thumbWidth / 2;
    if (_minimumTrack) {
        _minimumTrack->setXY(0, 0);
        _minimumTrack->setWidth(split);
        _minimumTrack->setHeight(_height);
    }
    if (_maximumTrack) {
        _maximumTrack->setXY(split, 0);
        _maximumTrack->setWidth(std::max(0.0, _length - split));
        _maximumTrack->setHeight(_height);
    }
    if (_thumb)
        _thumb->setXY(thumbX, std::trunc((_height - _thumbHeight) / 2));
}

void VirtualKeyboardSlider::moveTo(double value)
{
    const double before = _value;
    setValue(value);
    // Compares the values after snapping, so movement within one step reports nothing.
    if (_value != before && _liveDrag)
        report();
}

void VirtualKeyboardSlider::report()
{
    if (_listener)
        _listener(*this);
}

void VirtualKeyboardSlider::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(this);
    // Once a drag has begun, an event without a touch on the slider is still followed through the
    // event's own touch, so the thumb keeps up when the finger slides off.
    if (!touch && !_dragging)
        return;
    const platform::display::Touch &current = touch ? *touch : event.touch();
    const double x = globalToLocal(current.globalPosition).x();
    switch (current.phase) {
    case TouchPhase::Began:
        // A tap on the track sends the thumb straight there; the touch then drags it on.
        _dragging = true;
        // Must be stored before the jump to the finger; otherwise a plain tap would look like no
        // change when the touch ends.
        _valueAtDragStart = _value;
        moveTo(valueAtX(x));
        break;
    case TouchPhase::Moved:
        if (_dragging)
            moveTo(valueAtX(x));
        break;
    case TouchPhase::Ended:
        if (_dragging) {
            _dragging = false;
            // Takes in the last position first. With live dragging moveTo has then reported any
            // change; without it, the single report follows here, unless the thumb came back to
            // the value it started from.
            moveTo(valueAtX(x));
            if (!_liveDrag && _value != _valueAtDragStart)
                report();
        }
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

} // namespace toolbar::gadgets::keyboard
