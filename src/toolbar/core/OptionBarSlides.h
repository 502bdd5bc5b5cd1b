#pragma once

#include "platform/anim/FrameClock.h"

#include <QHash>

#include <optional>

namespace platform::display {
class Sprite;
}

namespace toolbar::core {

// Which bar slides up behind the main bar for a tool.
enum class OptionsBar { Draw, Font };

// The draw bar and the font bar behind the main bar: at most one is raised, and each slides to
// its place, a new slide taking over from the one under way.
class OptionBarSlides
{
public:
    static constexpr double SlideMs = 500;

    void setBars(platform::display::Sprite *drawBar, platform::display::Sprite *fontBar, double fontBarHeight);

    // Raises the bar, lowering the other; none lowers both.
    void show(std::optional<OptionsBar> bar);
    bool drawBarRaised() const { return _drawBarRaised; }
    bool fontBarRaised() const { return _fontBarRaised; }

private:
    void raise(platform::display::Sprite *bar, double height, bool &raised);
    void lower(platform::display::Sprite *bar, bool &raised);
    void slide(platform::display::Sprite *bar, double y);

    platform::display::Sprite *_drawBar = nullptr;
    platform::display::Sprite *_fontBar = nullptr;
    double _fontBarHeight = 0;
    bool _drawBarRaised = false;
    bool _fontBarRaised = false;
    QHash<const platform::display::Sprite *, platform::anim::WorkId> _slides;
};

} // namespace toolbar::core
