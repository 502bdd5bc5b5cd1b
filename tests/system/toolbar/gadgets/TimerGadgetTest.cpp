/*
 * Runs the toolbar's timer tick by tick on the test's clock and compares its display, buttons and
 * sounds, then checks the counters that the timer and the score board are built on. The tests
 * write a time into the two displays, start the timer and advance by whole ticks, each of which
 * takes one second off the display. The displays hold the state: start counts on from whatever
 * they show.
 */
#include "../overlay/OverlayFixture.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/Button.h"
#include "toolbar/core/ToolbarWindow.h"
#include "toolbar/gadgets/ScoreBoardGadget.h"
#include "toolbar/gadgets/TimerCounter.h"
#include "toolbar/gadgets/TimerGadget.h"

#include <QFileInfo>

namespace {

using toolbar::core::ToolbarMain;
using toolbar::gadgets::TimerCounter;
using toolbar::gadgets::TimerGadget;

class TimerGadgetTest : public OverlayFixture
{
protected:
    static TimerGadget *timer() { return ToolbarMain::instance().timerGadget(); }
    static QString shown() { return timer()->minutesDisplay->text() + u':' + timer()->secondsDisplay->text(); }
    void set(const QString &time)
    {
        // The time is written "mm:ss": the first two characters are the minutes, and the seconds
        // begin at index 3, after the colon.
        timer()->minutesDisplay->setText(time.left(2));
        timer()->secondsDisplay->setText(time.mid(3, 2));
    }
    // The sounds played, by name without the file's extension.
    QStringList heard()
    {
        QStringList names;
        for (const QString &played : audio().playedNames())
            names.append(QFileInfo(played).completeBaseName());
        return names;
    }
    // Ticks once and returns the display with the sounds the tick played ("00:04 timer_sec").
    QString tick()
    {
        // Clearing the record first leaves only this tick's sounds in the line. A silent tick
        // gives the bare time, such as "01:59", because join adds a space only between entries.
        audio().clearRecords();
        advance(TimerGadget::TICK_MS);
        QStringList line = heard();
        line.prepend(shown());
        return line.join(u' ');
    }
};

TEST_F(TimerGadgetTest, TheCountdownSoundsTheLastSecondsAndEachWholeMinuteAndRings)
{
    struct Row
    {
        const char *start;
        std::vector<const char *> ticks; // the first ticks after Start
    };
    // The rows cover the edges of each sound: 00:11 is silent and 00:10 is the first to sound a
    // second, 01:00 has the minute sound, and 00:00 has the ring in place of the second's sound.
    const Row table[] = {
        {"00:05", {"00:04 timer_sec", "00:03 timer_sec", "00:02 timer_sec", "00:01 timer_sec", "00:00 timer_ring"}},
        {"01:01", {"01:00 timer_min", "00:59", "00:58"}},
        {"02:00", {"01:59"}},
        {"00:12", {"00:11", "00:10 timer_sec"}},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.start);
        ToolbarMain::instance().showTimer(true);
        set(QString::fromLatin1(row.start));
        timer()->start();
        EXPECT_FALSE(timer()->txtStart->enabled());
        EXPECT_TRUE(timer()->txtPause->enabled());
        EXPECT_FALSE(timer()->minutesDisplay->buttonsEnabled());
        for (const char *expected : row.ticks)
            EXPECT_EQ(tick(), QString::fromLatin1(expected));
        // The later rows stop with time left, so the timer must be halted before the next row sets
        // and starts it again. The first row has already run out by then.
        timer()->pause();
    }
}

TEST_F(TimerGadgetTest, TheMinuteSoundComesAtOneMinuteLeft)
{
    set(QStringLiteral("02:00"));
    timer()->start();
    // From 02:00, 58 ticks lead to 01:02, so the next two ticks show that the sound belongs to
    // 01:00 and not to the second before it.
    advance(58 * TimerGadget::TICK_MS);
    EXPECT_EQ(shown(), QStringLiteral("01:02"));
    EXPECT_EQ(tick(), QStringLiteral("01:01"));
    EXPECT_EQ(tick(), QStringLiteral("01:00 timer_min"));
}

TEST_F(TimerGadgetTest, EndingStopsTheTimerAndFreesTheButtons)
{
    set(QStringLiteral("00:02"));
    timer()->start();
    // Three of the five ticks fall after the end; the single ring counted below shows that they do
    // not ring again.
    advance(5 * TimerGadget::TICK_MS);
    EXPECT_FALSE(timer()->isRunning());
    EXPECT_TRUE(timer()->txtStart->enabled());
    EXPECT_FALSE(timer()->txtPause->enabled());
    EXPECT_TRUE(timer()->txtReset->enabled());
    EXPECT_TRUE(timer()->secondsDisplay->buttonsEnabled());
    EXPECT_EQ(heard().count(QStringLiteral("timer_ring")), 1);
}

TEST_F(TimerGadgetTest, StartAtZeroRunsSilentlyUntilPaused)
{
    // Nothing is set beforehand, so the displays stand at 00:00. The timer then has no end to
    // reach: it neither rings nor stops by itself, and pause is what ends it.
    timer()->start();
    audio().clearRecords();
    advance(10 * TimerGadget::TICK_MS);
    EXPECT_TRUE(timer()->isRunning());
    EXPECT_EQ(shown(), QStringLiteral("00:00"));
    EXPECT_TRUE(audio().playedNames().isEmpty());
    timer()->pause();
    EXPECT_FALSE(timer()->isRunning());
}

TEST_F(TimerGadgetTest, PauseKeepsTheTimeLeftAndStartGoesOnFromTheSetValues)
{
    set(QStringLiteral("00:40"));
    timer()->start();
    advance(10 * TimerGadget::TICK_MS);
    timer()->pause();
    EXPECT_EQ(shown(), QStringLiteral("00:30"));
    advance(5 * TimerGadget::TICK_MS);
    EXPECT_EQ(shown(), QStringLiteral("00:30"));
    // Two steps up turn the paused 00:30 into 00:32, and the first tick after the start shows
    // 00:31. A start that remembered the old time would show 00:29.
    timer()->secondsDisplay->up();
    timer()->secondsDisplay->up();
    timer()->start();
    EXPECT_EQ(tick(), QStringLiteral("00:31"));
}

TEST_F(TimerGadgetTest, AHiddenTimerCountsOnAndTheHeadersDeleteButtonClearsIt)
{
    ToolbarMain::instance().showTimer(true);
    set(QStringLiteral("00:30"));
    timer()->start();
    ToolbarMain::instance().showTimer(false);
    // Hiding does not pause the count: 20 ticks while hidden take 00:30 to 00:10.
    advance(20 * TimerGadget::TICK_MS);
    ToolbarMain::instance().showTimer(true);
    EXPECT_EQ(shown(), QStringLiteral("00:10"));

    // The event is sent straight to the window, without a tap on the button.
    platform::display::Event clicked(toolbar::core::ToolbarWindow::HEADER_CLICKED);
    timer()->window()->dispatchEvent(clicked);
    EXPECT_FALSE(timer()->isRunning());
    EXPECT_EQ(shown(), QStringLiteral("00:00"));
    EXPECT_TRUE(timer()->txtStart->enabled());
    EXPECT_FALSE(timer()->isVisible());
    EXPECT_FALSE(ToolbarMain::instance().timerVisible);
    audio().clearRecords();
    // Ten seconds were left, so a timer still running would have sounded and rung well within
    // these 30 ticks.
    advance(30 * TimerGadget::TICK_MS);
    EXPECT_TRUE(audio().playedNames().isEmpty());
}

TEST_F(TimerGadgetTest, CountersWrapAroundTheirLargestValue)
{
    struct Row
    {
        int maxValue;
        const char *from;
        bool up;
        const char *to;
    };
    const Row table[] = {
        {59, "59", true, "00"}, {59, "00", false, "59"}, {99, "99", true, "00"},
        {99, "00", false, "99"}, {59, "08", true, "09"}, {99, "10", false, "09"},
    };
    TimerCounter counter(true, QStringLiteral("timer"));
    for (const Row &row : table) {
        // The largest value can be changed on a live counter, so one counter serves both ranges.
        // It is itself a valid value: 59 goes up to 00, and 00 goes down to 59. Values below ten
        // keep their leading zero.
        counter.maxValue = row.maxValue;
        counter.setText(QString::fromLatin1(row.from));
        row.up ? counter.up() : counter.down();
        EXPECT_EQ(counter.text(), QString::fromLatin1(row.to)) << row.from << (row.up ? " up" : " down");
    }
}

TEST_F(TimerGadgetTest, TheScoreBoardResetsBothTeams)
{
    toolbar::gadgets::ScoreBoardGadget *board = ToolbarMain::instance().scoreGadget();
    board->teamA->up();
    // One step down from 00 wraps to 99, so both teams are away from zero before the reset.
    board->teamB->down();
    EXPECT_EQ(board->teamB->text(), QStringLiteral("99"));
    board->reset();
    EXPECT_EQ(board->teamA->text(), QStringLiteral("00"));
    EXPECT_EQ(board->teamB->text(), QStringLiteral("00"));
}

} // namespace
