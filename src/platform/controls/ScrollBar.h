#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>

#include <functional>

namespace platform::display {
class TouchEvent;
}

namespace platform::controls {

// A vertical bar that shows how far a view is scrolled: a track along its length and a thumb
// whose length is the visible share of the content. Both skins are display objects of the
// caller's choosing (plain quads by default). Dragging the thumb or tapping the track asks for
// a new value through the request handler; the owner decides and sets it back.
class ScrollBar : public display::Sprite
{
    Q_OBJECT
public:
    explicit ScrollBar(double length, display::DisplayObject *parent = nullptr);

    // Takes both skins (nullptr keeps the current one); replaced skins are disposed.
    void setSkins(display::DisplayObject *track, display::DisplayObject *thumb);
    display::DisplayObject *track() const { return _track; }
    display::DisplayObject *thumb() const { return _thumb; }

    double length() const { return _length; }
    void setLength(double length);
    // The widest skin: the room the bar takes beside a view.
    double barWidth() const;
    double minimumThumbLength() const { return _minimumThumbLength; }
    void setMinimumThumbLength(double length);

    // `maximum` is the largest value, `page` the part of the content in view.
    void setRange(double maximum, double page);
    double maximum() const { return _maximum; }
    double page() const { return _page; }
    double value() const { return _value; }
    void setValue(double value);

    void setRequestHandler(std::function<void(double value)> handler) { _requestHandler = std::move(handler); }

private:
    void onTouch(display::TouchEvent &event);
    void request(double value);
    void placeThumb();
    double thumbLength() const;

    QPointer<display::DisplayObject> _track;
    QPointer<display::DisplayObject> _thumb;
    double _length;
    double _minimumThumbLength = 20;
    double _maximum = 0;
    double _page = 0;
    double _value = 0;
    double _dragStartY = 0;
    double _dragStartValue = 0;
    bool _draggingThumb = false;
    std::function<void(double)> _requestHandler;
};

} // namespace platform::controls
