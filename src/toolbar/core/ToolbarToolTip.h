#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class Event;
class Image;
class TextField;
} // namespace platform::display

namespace toolbar::core {

// The bubble that explains a toolbar button: once the pointer has rested on its owner for a
// second it fades in above it, stays a moment and fades out by itself, and it shows once per
// visit: only leaving the owner arms it again. The caller adds it as a child of its owner.
class ToolbarToolTip : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double SHOW_DELAY_MS = 1000;
    static constexpr double FADE_MS = 400;
    static constexpr double HOLD_MS = 1200;
    static constexpr double GAP = 5;

    // The font name is accepted for the callers' sake; bubbles are always set in the toolbar font.
    ToolbarToolTip(platform::display::DisplayObject *owner, const QString &text, double scaleX = 1, double scaleY = 1,
                   const QString &fontName = QStringLiteral("ToolbarFont"), int fontSize = 16,
                   quint32 colour = 0x000000, bool bold = false, double horizontalOffset = 0);
    ~ToolbarToolTip() override;

    void setToolTip(const QString &text);
    QString toolTip() const;
    // Kept as given; changing them later does not resize the bubble.
    double tooltipScaleX() const { return _scaleX; }
    double tooltipScaleY() const { return _scaleY; }
    void setTooltipScaleX(double value) { _scaleX = value; }
    void setTooltipScaleY(double value) { _scaleY = value; }

    platform::display::TextField *textField() const { return _text; }
    bool isArmed() const { return _armed; }

    // A hidden bubble takes no room: its owner measures, lays out and is tapped as without it.
    QRectF localBounds() const override;
    void dispose() override;

private:
    void arm();
    void disarm();
    void onOwnerTouchWhileArmed(platform::display::Event &event);
    void onOwnerTouch(platform::display::Event &event);
    void appear();
    void hideNow();

    QPointer<platform::display::DisplayObject> _owner;
    platform::display::Image *_background;
    platform::display::TextField *_text;
    double _scaleX;
    double _scaleY;
    bool _armed = false;
    platform::anim::WorkId _showTimer = 0;
    // Keys of the two handlers on the owner.
    const char _armingKey = 0;
    const char _leavingKey = 0;
};

} // namespace toolbar::core
