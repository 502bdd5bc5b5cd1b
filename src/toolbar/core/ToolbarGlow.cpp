/*
 * Puts a glow filter on display objects and animates its blur with tweens from the frame clock.
 * The filter on the object holds the colour and blur, while _pulses holds the running tweens, so
 * set and remove stop the tweens before they touch the filter.
 */
#include "toolbar/core/ToolbarGlow.h"

#include "platform/display/DisplayObject.h"

namespace toolbar::core {

using platform::display::DisplayObject;
using platform::display::GlowFilter;

bool ToolbarGlow::has(const DisplayObject &object)
{
    return std::holds_alternative<GlowFilter>(object.filter());
}

double ToolbarGlow::blurOf(const DisplayObject &object)
{
    const auto *glow = std::get_if<GlowFilter>(&object.filter());
    return glow ? glow->blur / PixelsPerBlur : 0;
}

void ToolbarGlow::setBlur(DisplayObject *object, QColor color, double blur)
{
    // Toolbar blur 2 becomes 2 * 6 = 12 here, and blurOf divides it back to 2.
    object->setFilter(GlowFilter{color, blur * PixelsPerBlur, 1});
}

void ToolbarGlow::set(DisplayObject *object, QColor color, double blur)
{
    if (!object)
        return;
    stopPulse(object);
    setBlur(object, color, blur);
}

void ToolbarGlow::remove(DisplayObject *object)
{
    if (!object)
        return;
    stopPulse(object);
    object->setFilter(std::monostate{});
}

void ToolbarGlow::pulse(DisplayObject *object, double to, const Pulse &pulse)
{
    const auto *glow = object ? std::get_if<GlowFilter>(&object->filter()) : nullptr;
    if (!glow)
        return;
    stopPulse(object);
    // Copied out because each tween step replaces the filter that glow points into.
    const QColor color = glow->color;
    const QPointer<DisplayObject> target = object;
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    QList<platform::anim::WorkId> &plays = _pulses[object];
    for (int play = 0; play < pulse.plays; ++play) {
        platform::anim::TweenOptions options;
        // With delay 100, duration 500 and gap 200 the plays start at 100, 800 and 1500 ms.
        options.delayMs = pulse.delayMs + play * (pulse.durationMs + pulse.gapMs);
        options.easing = QStringLiteral("easeInExpo");
        plays.append(clock.tweenValue(
            object, 0, to, pulse.durationMs,
            [target, color](double blur) {
                // The object may be deleted between frames, which empties the QPointer.
                if (target)
                    setBlur(target.data(), color, blur);
            },
            options));
    }
}

void ToolbarGlow::stopPulse(const DisplayObject *object)
{
    // Cancelling leaves the filter at the blur last drawn.
    const QList<platform::anim::WorkId> plays = _pulses.take(object);
    for (const platform::anim::WorkId play : plays)
        platform::anim::FrameClock::instance().cancel(play);
}

} // namespace toolbar::core
