#pragma once

#include "platform/anim/FrameClock.h"
#include "toolbar/gadgets/ABaseGadget.h"

#include <QPointer>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Button;
}

namespace toolbar::gadgets {

class TimerCounter;

// The countdown timer of minutes and seconds that serves the whole class: it ticks once a second
// on the frame clock, sounds each of the last ten seconds and each whole minute, and rings at the
// end. It goes on counting while hidden by the tool bar; only its header's delete button stops it.
class TimerGadget : public ABaseGadget
{
    Q_OBJECT
public:
    static constexpr double TICK_MS = 1000;
    static constexpr int MAX_VALUE = 59;

    explicit TimerGadget(const QRectF &rectangle);
    ~TimerGadget() override;

    void selectGadget(bool selected) override;

    void start();
    void pause();
    void reset();
    bool isRunning() const;

    unsigned minutes = 0;
    unsigned seconds = 0;
    unsigned totalSeconds = 0;
    TimerCounter *minutesDisplay = nullptr;
    TimerCounter *secondsDisplay = nullptr;
    platform::display::Button *txtStart = nullptr;
    platform::display::Button *txtPause = nullptr;
    platform::display::Button *txtReset = nullptr;

protected:
    void _onHeaderButtonTriggered(platform::display::Event &event) override;

private:
    void tick();
    void finished();
    void stopTimer();
    // Stopped: Start, Reset and the arrows work and Pause does not; running: the other way round.
    void setRunningLooks(bool running);
    void showTimeLeft();
    void play(const QString &sound);

    platform::anim::WorkId _timer = 0;
    QPointer<platform::audio::SoundChannel> _cnlRing;
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
};

} // namespace toolbar::gadgets
