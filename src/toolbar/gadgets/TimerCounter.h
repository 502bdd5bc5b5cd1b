#pragma once

#include "platform/display/Sprite.h"

#include <QString>

#include <limits>

namespace platform::display {
class Button;
class Event;
class TextField;
} // namespace platform::display

namespace toolbar::gadgets {

// A two-digit counter with an up and a down arrow that wrap around at `maxValue`: the timer's
// minutes and seconds, and the score board's teams.
class TimerCounter : public platform::display::Sprite
{
    Q_OBJECT
public:
    TimerCounter(bool arrowsOnRight, const QString &texturePrefix, double fontSize = 50, quint32 fontColor = 0xEEEEEE,
                 bool bold = false);

    QString text() const;
    void setText(const QString &text);
    void enableButtons(bool enabled);
    bool buttonsEnabled() const;

    void up();
    void down();

    // Two digits, with a leading 0 below 10.
    static QString twoDigits(int value);

    bool onRight;
    int maxValue = std::numeric_limits<int>::max();

    platform::display::Button *upArrow() const { return _up; }
    platform::display::Button *downArrow() const { return _down; }

private:
    void onUp(platform::display::Event &event);
    void onDown(platform::display::Event &event);

    platform::display::TextField *_display;
    platform::display::Button *_up;
    platform::display::Button *_down;
};

} // namespace toolbar::gadgets
