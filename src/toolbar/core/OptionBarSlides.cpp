/*
 * Slides two option bars up and down so that one at most is raised. A request is compared with the
 * raised flags, and only a bar that has to change gets a new tween. The bars must be set before
 * the first request that raises one, since their pointers are used unchecked.
 */
#include "toolbar/core/OptionBarSlides.h"

#include "platform/display/Sprite.h"

namespace toolbar::core {

using platform::display::Sprite;

void OptionBarSlides::setBars(Sprite *drawBar, Sprite *fontBar, double fontBarHeight)
{
    _drawBar = drawBar;
    _fontBar = fontBar;
    _fontBarHeight = fontBarHeight;
}

void OptionBarSlides::show(std::optional<OptionsBar> bar)
{
    // An empty optional equals neither bar, so it reaches the last branch.
    if (bar == OptionsBar::Draw) {
        if (!_drawBarRaised)
            raise(_drawBar, _drawBar->height(), _drawBarRaised);
        if (_fontBarRaised)
            lower(_fontBar, _fontBarRaised);
    } else if (bar == OptionsBar::Font) {
        if (_drawBarRaised)
            lower(_drawBar, _drawBarRaised);
        if (!_fontBarRaised)
            raise(_fontBar, _fontBarHeight, _fontBarRaised);
    } else {
        if (_drawBarRaised)
            lower(_drawBar, _drawBarRaised);
        if (_fontBarRaised)
            lower(_fontBar, _fontBarRaised);
    }
}

void OptionBarSlides::raise(Sprite *bar, double height, bool &raised)
{
    // Set as the slide starts: the flag tells where the bar is heading, not where it is.
    raised = true;
    slide(bar, -height);
}

void OptionBarSlides::lower(Sprite *bar, bool &raised)
{
    raised = false;
    slide(bar, 0);
}

void OptionBarSlides::slide(Sprite *bar, double y)
{
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    // Cancelled first, or two tweens would drive the same y.
    clock.cancel(_slides.value(bar));
    platform::anim::TweenOptions options;
    options.easing = QStringLiteral("easeOutQuad");
    _slides.insert(bar, clock.tween(bar, SlideMs, {{"y", y}}, options));
}

} // namespace toolbar::core
