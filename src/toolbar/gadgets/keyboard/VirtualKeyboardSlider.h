#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardSliderParams.h"

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

#include <functional>

namespace platform::display {
class TouchEvent;
}

namespace toolbar::gadgets::keyboard {

// A horizontal slider of the keyboard's top strip: a track in two pieces on either side of a
// thumb, a value within a range in steps, and an optional icon at its left. It reports changes
// while the thumb moves, or once when it is let go, as its parameters say.
class VirtualKeyboardSlider : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Listener = std::function<void(VirtualKeyboardSlider &)>;
    // The grid of the track and thumb textures.
    static inline const QRectF SkinGrid{4, 4, 35, 35};
    // How far inside the track's ends the thumb stops.
    static constexpr double ThumbInset = 2;
    // Right edge of the icon to the slider's start.
    static constexpr double IconGap = 3;

    VirtualKeyboardSlider(const VirtualKeyboardSliderParams &sliderParams, const platform::display::Texture &trackTexture,
                          const platform::display::Texture &thumbTexture, Listener listener = {},
                          const platform::display::Texture &iconTexture = {});

    double value() const { return _value; }
    // Within the range and on a step; no report.
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double step() const { return _step; }
    bool liveDragging() const { return _liveDrag; }
    // The track's length: half the width of the parameters, so the two sliders of the strip
    // stand side by side, each with its icon at its left.
    double trackLength() const { return _length; }
    // The thumb's left edge for a value, in the slider's coordinates.
    double thumbXFor(double value) const;
    double valueAtX(double x) const;

private:
    void onTouch(platform::display::TouchEvent &event);
    void layOut();
    void moveTo(double value);
    void report();

    double _minimum;
    double _maximum;
    double _step;
    bool _liveDrag;
    double _length;
    double _height;
    double _thumbWidth;
    double _thumbHeight;
    double _value;
    double _valueAtDragStart = 0;
    bool _dragging = false;
    Listener _listener;
    QPointer<platform::display::DisplayObject> _minimumTrack;
    QPointer<platform::display::DisplayObject> _maximumTrack;
    QPointer<platform::display::DisplayObject> _thumb;
};

} // namespace toolbar::gadgets::keyboard
