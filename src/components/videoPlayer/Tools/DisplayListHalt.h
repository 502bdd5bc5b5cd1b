#pragma once

#include <QList>
#include <QPointer>

namespace platform::display {
class DisplayObject;
class Stage;
}

namespace components::videoPlayer::Tools {

// Sets the display list aside while a video plays above it in a layer of its own: everything on
// the stage but that layer stops taking touches and, when the video may take over the screen,
// stops being drawn. Activating gives back exactly what was taken, and only where nobody has
// changed it since, so a screen shown or hidden meanwhile keeps its new state.
class DisplayListHalt
{
public:
    enum class Drawing { Keep, Suspend };

    // Takes touches (and, with Suspend, drawing) from every child of the stage except `keep`.
    // A second call while active does nothing.
    void deactivate(platform::display::Stage *stage, const platform::display::DisplayObject *keep, Drawing drawing);
    // Gives back what `deactivate` took; does nothing when not active.
    void activate();
    bool isActive() const { return _active; }

private:
    struct Held
    {
        QPointer<platform::display::DisplayObject> object;
        bool tookTouches = false;
        bool tookDrawing = false;
    };
    QList<Held> _held;
    bool _active = false;
};

} // namespace components::videoPlayer::Tools
