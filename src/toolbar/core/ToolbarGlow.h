#pragma once

#include "platform/anim/FrameClock.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>

namespace platform::display {
class DisplayObject;
}

namespace toolbar::core {

// The glows of the tool bar's elements: a halo of one colour with a blur that can pulse. Blurs
// are counted as the toolbar's pictures count them (1 a faint halo, 2 a strong one); the halo
// is drawn a few pixels wide per unit so that it shows on a whiteboard. A glow is replaced whole
// (a fresh one stops the pulse of the one before), as the bar's highlights expect.
class ToolbarGlow
{
public:
    static constexpr double PixelsPerBlur = 6;

    struct Pulse
    {
        double delayMs = 0;
        double durationMs = 0;
        int plays = 1;
        double gapMs = 0;
    };

    ToolbarGlow() = default;
    ToolbarGlow(const ToolbarGlow &) = delete;
    ToolbarGlow &operator=(const ToolbarGlow &) = delete;

    static bool has(const platform::display::DisplayObject &object);
    // The blur of the object's glow, 0 without one.
    static double blurOf(const platform::display::DisplayObject &object);

    void set(platform::display::DisplayObject *object, QColor color, double blur);
    void remove(platform::display::DisplayObject *object);
    // Tweens the blur of the object's glow from 0 to `to` in each play, starting again from 0.
    void pulse(platform::display::DisplayObject *object, double to, const Pulse &pulse);
    void stopPulse(const platform::display::DisplayObject *object);

private:
    static void setBlur(platform::display::DisplayObject *object, QColor color, double blur);

    QHash<const platform::display::DisplayObject *, QList<platform::anim::WorkId>> _pulses;
};

} // namespace toolbar::core
