/*
 * Counts down from the time set on two counters, using a repeating job on the frame clock.
 * Starting turns the displayed minutes and seconds into totalSeconds and schedules that many
 * ticks; a tick lowers the total and writes it back to the counters, and the job's end callback
 * rings. Since the counters hold the time left, pausing only cancels the job, and the next start
 * reads on from there. Whether the timer runs is asked of the clock through _timer, which goes
 * back to 0 once the job ends or is cancelled.
 */
#include "toolbar/gadgets/TimerGadget.h"

#include "ToolbarAssetsBase.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/gadgets/TimerCounter.h"

namespace toolbar::gadgets {

using platform::display::Button;

namespace {
platform::display::Texture textureOf(const QString &name)
{
    ToolbarAssetsBase *assets = core::ToolbarMain::assets();
    return assets ? assets->getTexture(name) : platform::display::Texture();
}
// Returns a button without a parent; the constructor adds all three, 70 apart in one row.
Button *timerButton(const QString &texture, double x)
{
    auto *button = new Button(textureOf(texture));
    button->setXY(x, 87);
    button->setScale(0.8);
    return button;
}
} // namespace

TimerGadget::TimerGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(QStringLiteral("Timer")), HEADER_COLOR, HEADER_HEIGHT, true, false, 25)
{
    setName(QStringLiteral("Toolbar Timer Gadget"));
    _background = _createSelectedWindowBorder(QColor::fromRgb(0x00AA00), false, false);
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);

    addChild(new platform::display::Image(textureOf(QStringLiteral("timer_BG"))));
    platform::display::TextFormat colonFormat;
    colonFormat.fontName = core::ToolbarMain::fontName();
    colonFormat.size = 60;
    colonFormat.color = Qt::white;
    colonFormat.bold = true;
    auto *colon = new platform::display::TextField(50, 80, QStringLiteral(":"), colonFormat);
    colon->setXY(83, 6);
    colon->setTouchable(false);
    addChild(colon);
    minutesDisplay = new TimerCounter(false, QStringLiteral("timer"));
    minutesDisplay->setXY(19, 20);
    minutesDisplay->maxValue = MAX_VALUE;
    addChild(minutesDisplay);
    secondsDisplay = new TimerCounter(true, QStringLiteral("timer"));
    secondsDisplay->setXY(108, 20);
    secondsDisplay->maxValue = MAX_VALUE;
    addChild(secondsDisplay);
    txtStart = timerButton(QStringLiteral("timer_Start_0"), 13);
    txtPause = timerButton(QStringLiteral("timer_Pause_0"), 83);
    txtReset = timerButton(QStringLiteral("timer_Reset_0"), 153);
    txtPause->setEnabled(false);
    for (Button *button : {txtStart, txtPause, txtReset})
        addChild(button);
    txtStart->addEventListener(
        platform::display::EventType::Triggered, this, [this](platform::display::Event &) { start(); }, this);
    txtPause->addEventListener(
        platform::display::EventType::Triggered, this, [this](platform::display::Event &) { pause(); }, this);
    txtReset->addEventListener(
        platform::display::EventType::Triggered, this, [this](platform::display::Event &) { reset(); }, this);
}

// The job's callbacks use this object, so it is cancelled before the members go.
TimerGadget::~TimerGadget()
{
    platform::anim::FrameClock::instance().cancel(_timer);
}

void TimerGadget::selectGadget(bool selected)
{
    placeFrame(selected, _background, _selectedBorder);
    ABaseGadget::selectGadget(selected);
}

bool TimerGadget::isRunning() const
{
    return platform::anim::FrameClock::instance().isScheduled(_timer);
}

// The arrows are locked during a run because the ticks overwrite the counters from totalSeconds,
// so a step made by hand would be lost.
void TimerGadget::setRunningLooks(bool running)
{
    txtStart->setEnabled(!running);
    txtPause->setEnabled(running);
    txtReset->setEnabled(!running);
    minutesDisplay->enableButtons(!running);
    secondsDisplay->enableButtons(!running);
}

void TimerGadget::start()
{
    if (isRunning())
        return;
    setRunningLooks(true);
    // The counters are the source here, so a run after a pause takes up the time left: 01:30 gives
    // 1 * 60 + 30 = 90 ticks. max keeps a negative number from turning into a huge one in the
    // unsigned cast.
    minutes = static_cast<unsigned>(std::max(0, minutesDisplay->text().toInt()));
    seconds = static_cast<unsigned>(std::max(0, secondsDisplay->text().toInt()));
    totalSeconds = minutes * 60 + seconds;
    // A count of 0 ticks without end: started at 00:00 the timer runs until paused.
    _timer = platform::anim::FrameClock::instance().repeat(
        this, TICK_MS, static_cast<int>(totalSeconds), [this](int) { tick(); }, [this] { finished(); });
}

// left is the time before this tick. From 11 down to 2 the second sound plays, so the counters
// then show 10 to 1; at 61 the minute sound plays as they turn to 01:00. At 1 the tick is silent,
// since the ring of finished follows. At 0, the endless run, nothing changes.
void TimerGadget::tick()
{
    const unsigned left = totalSeconds;
    if (left == 0)
        return;
    if (left >= 2 && left <= 11)
        play(QStringLiteral("timer_sec"));
    else if (left % 60 == 1 && left != 1)
        play(QStringLiteral("timer_min"));
    totalSeconds = left - 1;
    showTimeLeft();
}

void TimerGadget::showTimeLeft()
{
    minutesDisplay->setText(TimerCounter::twoDigits(static_cast<int>(totalSeconds / 60)));
    secondsDisplay->setText(TimerCounter::twoDigits(static_cast<int>(totalSeconds % 60)));
}

void TimerGadget::finished()
{
    _timer = 0;
    play(QStringLiteral("timer_ring"));
    setRunningLooks(false);
}

void TimerGadget::stopTimer()
{
    platform::anim::FrameClock::instance().cancel(_timer);
    _timer = 0;
}

void TimerGadget::pause()
{
    stopTimer();
    setRunningLooks(false);
}

// Leaves totalSeconds alone, because start computes it afresh from the counters.
void TimerGadget::reset()
{
    if (isRunning())
        return;
    minutesDisplay->setText(QStringLiteral("00"));
    secondsDisplay->setText(QStringLiteral("00"));
}

// Only the latest channel is kept, so the header button stops the sound started last.
void TimerGadget::play(const QString &sound)
{
    ToolbarAssetsBase *assets = core::ToolbarMain::assets();
    if (!assets || !assets->getSound(sound).isValid())
        return;
    // A channel of its own: the tool bar's cues, which stop one another, leave it playing.
    _cnlRing = assets->playSound(sound);
}

// Cancels the job before zeroing the total and the counters, so no later tick counts or rings for
// a timer that is put away.
void TimerGadget::_onHeaderButtonTriggered(platform::display::Event &event)
{
    Q_UNUSED(event);
    stopTimer();
    if (_cnlRing)
        _cnlRing->stop();
    setRunningLooks(false);
    totalSeconds = 0;
    showTimeLeft();
    core::ToolbarMain::instance().showTimer(false);
}

} // namespace toolbar::gadgets
