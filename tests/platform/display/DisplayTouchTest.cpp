/*
 * Drives the stage's touch dispatcher with made-up taps, drags and hovers, and checks which
 * objects hear them, in what order and with what data. The fixture stacks two overlapping quads,
 * so a point decides the target: (50, 50) lies on both, (150, 150) on the lower one alone.
 * Listeners write into local records, which the tests read after each dispatcher call, since
 * events are delivered before the call returns. Listener identity and changes to the listener list
 * during dispatch are covered too.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <QStringList>

#include <functional>
#include <vector>

using namespace platform::display;
using display_test::DisplayTest;

namespace {

// What one object heard: the phases, the tap counts and the positions of its touches.
struct Heard
{
    // The three lists grow together, one entry an event, so the same index in each describes the
    // same touch.
    std::vector<TouchPhase> phases;
    std::vector<int> tapCounts;
    std::vector<QPointF> positions;
    int count() const { return static_cast<int>(phases.size()); }
};

void listen(DisplayObject &object, Heard &heard)
{
    // The record's address is the listener's key and the handler keeps a reference to it, so the
    // record must outlive every touch sent to the object.
    object.addEventListener(EventType::Touch, &heard, [&heard](Event &event) {
        const auto &touchEvent = static_cast<TouchEvent &>(event);
        heard.phases.push_back(touchEvent.touch().phase);
        heard.tapCounts.push_back(touchEvent.touch().tapCount);
        heard.positions.push_back(touchEvent.touch().globalPosition);
    });
}

class DisplayTouch : public DisplayTest
{
protected:
    // A blue quad beneath a red one that sits in its own sprite; both cover (50, 50).
    void SetUp() override
    {
        // The base must run first, because the objects below are attached to the stage it makes.
        DisplayTest::SetUp();
        // Order matters: the blue quad is attached before the holder, which puts the holder and
        // its red quad above it.
        beneath = new Quad(200, 200, Qt::blue, stage.get());
        holder = new Sprite(stage.get());
        top = new Quad(100, 100, Qt::red, holder);
    }
    TouchDispatcher &touches() { return stage->touches(); }

    Quad *beneath = nullptr;
    Sprite *holder = nullptr;
    Quad *top = nullptr;
};

TEST_F(DisplayTouch, TapReachesTopmostHittableObjectWhateverItsAlpha)
{
    struct Case
    {
        const char *name;
        std::function<void(Quad &, Sprite &)> change;
        bool topTakesIt;
    };
    const std::vector<Case> cases = {
        {"as made", [](Quad &, Sprite &) {}, true},
        {"alpha 0", [](Quad &quad, Sprite &) { quad.setAlpha(0); }, true},
        {"parent at alpha 0", [](Quad &, Sprite &parent) { parent.setAlpha(0); }, true},
        {"hidden", [](Quad &quad, Sprite &) { quad.setVisible(false); }, false},
        {"parent hidden", [](Quad &, Sprite &parent) { parent.setVisible(false); }, false},
        {"not touchable", [](Quad &quad, Sprite &) { quad.setTouchable(false); }, false},
        {"parent not touchable", [](Quad &, Sprite &parent) { parent.setTouchable(false); }, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Makes a new stage and new quads for each case, so that a change such as hiding the
        // holder does not carry over into the next one. The listeners therefore have to be added
        // after this call.
        SetUp();
        Heard onTop;
        Heard below;
        listen(*top, onTop);
        listen(*beneath, below);
        testCase.change(*top, *holder);
        touches().tap({50, 50});
        // A tap is two events, began and ended, so whoever takes it counts 2 and the other quad 0.
        // A touch the red quad cannot take goes to the blue one beneath.
        EXPECT_EQ(onTop.count(), testCase.topTakesIt ? 2 : 0);
        EXPECT_EQ(below.count(), testCase.topTakesIt ? 0 : 2);
    }
}

TEST_F(DisplayTouch, TapOutsideEveryObjectReachesNobody)
{
    Heard below;
    listen(*beneath, below);
    // Both quads end at or before 200, so (500, 500) meets the bare stage.
    touches().tap({500, 500});
    EXPECT_EQ(below.count(), 0);
}

TEST_F(DisplayTouch, EventBubblesFromTargetUpToStageUntilStopped)
{
    QStringList order;
    std::vector<DisplayObject *> targets;
    auto record = [&](DisplayObject &object, const QString &name, bool stops) {
        // Each object's own address serves as its key here. The name is captured by value because
        // the handler outlives this call of the lambda.
        object.addEventListener(EventType::Touch, &object, [&order, &targets, name, stops](Event &event) {
            order << name;
            targets.push_back(event.target());
            if (stops)
                event.stopPropagation();
        });
    };
    record(*top, "quad", false);
    record(*holder, "holder", false);
    record(*stage, "stage", false);
    touches().began({50, 50});
    EXPECT_EQ(order, (QStringList{"quad", "holder", "stage"}));
    // While the event climbs, its target stays the quad that was hit, not the object whose
    // listener is running.
    for (DisplayObject *target : targets)
        EXPECT_EQ(target, top);

    // Stopping at the holder still runs the holder's other listeners, but nothing above it.
    order.clear();
    int secondOnHolder = 0;
    // The key differs from the one used by record, so this listener joins the holder's first one
    // instead of being taken for a repeat of it.
    holder->addEventListener(EventType::Touch, &order, [&](Event &event) {
        ++secondOnHolder;
        event.stopPropagation();
    });
    // The ended event starts again from the quad chosen at began, so quad and holder are noted and
    // the stage is not.
    touches().ended({50, 50});
    EXPECT_EQ(order, (QStringList{"quad", "holder"}));
    EXPECT_EQ(secondOnHolder, 1);
}

TEST_F(DisplayTouch, TapCountIsGivenOrCountedWithinTimeAndDistance)
{
    Heard heard;
    listen(*stage, heard);
    // A count passed with the tap is reported as it is: 3, although no taps came before.
    touches().tap({50, 50}, 3);
    ASSERT_EQ(heard.count(), 2);
    EXPECT_EQ(heard.tapCounts.front(), 3);

    struct Step
    {
        double waitMs;
        QPointF position;
        int expected;
    };
    // The first counted tap follows the explicit one by 1000 ms: a new series.
    const std::vector<Step> steps = {
        {1000, {50, 50}, 1}, {200, {60, 60}, 2}, {300, {60, 60}, 3}, {301, {60, 60}, 1},
        {100, {60, 86}, 1},  {100, {60, 100}, 2},
    };
    for (const Step &step : steps) {
        platform::anim::FrameClock::instance().advance(step.waitMs);
        // Clears the lists in place; the listener's reference still points at this same object.
        heard = {};
        // A count of 0 asks the dispatcher to work out the number itself.
        touches().began(step.position, 0);
        touches().ended(step.position);
        ASSERT_EQ(heard.count(), 2);
        EXPECT_EQ(heard.tapCounts.front(), step.expected) << "after " << step.waitMs << " ms at " << step.position.y();
        EXPECT_EQ(heard.tapCounts.back(), step.expected);
    }
}

TEST_F(DisplayTouch, SameListenerAddedTwiceRunsOnce)
{
    int calls = 0;
    // Just the address serves as the key; the value is never read.
    const int key = 0;
    auto handler = [&calls](Event &) { ++calls; };
    beneath->addEventListener(EventType::Touch, &key, handler);
    beneath->addEventListener(EventType::Touch, &key, handler);
    EXPECT_EQ(beneath->listenerCount(EventType::Touch), 1);
    touches().began({150, 150});
    EXPECT_EQ(calls, 1);
    // One removal is enough, since the second add left a single entry.
    beneath->removeEventListener(EventType::Touch, &key);
    touches().ended({150, 150});
    EXPECT_EQ(calls, 1);
}

// Counts the calls to each method apart. It is a QObject, whose deletion can be noticed by others,
// which the test with the deleted receiver depends on.
class Receiver : public QObject
{
public:
    void onTouch(TouchEvent &) { ++calls; }
    void onOtherTouch(TouchEvent &) { ++otherCalls; }
    // C++ leaves the result of comparing pointers to virtual member functions unspecified, so a
    // plain == cannot be relied on to recognise this listener when it is added again.
    virtual void onVirtualTouch(TouchEvent &) { ++virtualCalls; }
    int calls = 0;
    int otherCalls = 0;
    int virtualCalls = 0;
};

// A listener is its receiver and its method together: another method of the same receiver, or a
// plain key at the receiver's address, is another listener, and removing one leaves the others.
TEST_F(DisplayTouch, MemberListenersAreTellingTheirMethodsApart)
{
    Receiver receiver;
    int keyed = 0;
    beneath->addEventListener(EventType::Touch, &receiver, &Receiver::onTouch);
    beneath->addEventListener(EventType::Touch, &receiver, &Receiver::onOtherTouch);
    beneath->addEventListener(EventType::Touch, &receiver, &Receiver::onVirtualTouch);
    beneath->addEventListener(EventType::Touch, &receiver, &Receiver::onVirtualTouch);
    beneath->addEventListener(EventType::Touch, static_cast<const void *>(&receiver), [&keyed](Event &) { ++keyed; });
    // Five adds make four listeners: the second onVirtualTouch repeats the first, while the keyed
    // one counts separately despite sharing the address.
    EXPECT_EQ(beneath->listenerCount(EventType::Touch), 4);
    beneath->removeEventListener(EventType::Touch, &receiver, &Receiver::onOtherTouch);
    touches().began({150, 150});
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.otherCalls, 0);
    EXPECT_EQ(receiver.virtualCalls, 1);
    EXPECT_EQ(keyed, 1);
    // Removing by plain key takes away the keyed listener alone. With onOtherTouch gone already,
    // onTouch and onVirtualTouch remain, hence 2.
    beneath->removeEventListener(EventType::Touch, static_cast<const void *>(&receiver));
    EXPECT_EQ(beneath->listenerCount(EventType::Touch), 2);
    touches().ended({150, 150});
}

TEST_F(DisplayTouch, SameMemberListenerAddedTwiceRunsOnceAndDeletedReceiverIsSkipped)
{
    auto receiver = std::make_unique<Receiver>();
    beneath->addEventListener(EventType::Touch, receiver.get(), &Receiver::onTouch);
    beneath->addEventListener(EventType::Touch, receiver.get(), &Receiver::onTouch);
    touches().began({150, 150});
    EXPECT_EQ(receiver->calls, 1);
    // Deleted between began and ended, while its listener is still registered and the touch is
    // still in progress.
    receiver.reset();
    touches().ended({150, 150});  // would crash if the dead receiver were called
    EXPECT_FALSE(beneath->hasEventListener(EventType::Touch));
}

TEST_F(DisplayTouch, ListenerRemovedDuringDispatchDoesNotRunAndAddedOneWaits)
{
    QStringList calls;
    // Three separate variables are needed because their addresses are the keys; that they hold
    // equal values does not matter.
    const int first = 0;
    const int second = 0;
    const int late = 0;
    beneath->addEventListener(EventType::Touch, &first, [&](Event &) {
        calls << "first";
        // The handler removes itself and then goes on using its captures, so the dispatch has to
        // keep a running handler alive until it returns.
        beneath->removeEventListener(EventType::Touch, &first);
        beneath->removeEventListener(EventType::Touch, &second);
        beneath->addEventListener(EventType::Touch, &late, [&](Event &) { calls << "late"; });
    });
    beneath->addEventListener(EventType::Touch, &second, [&](Event &) { calls << "second"; });
    touches().began({150, 150});
    EXPECT_EQ(calls, (QStringList{"first"}));
    // By now the first two listeners are gone, so the one added during the previous event is the
    // only one to run.
    touches().ended({150, 150});
    EXPECT_EQ(calls, (QStringList{"first", "late"}));
}

TEST_F(DisplayTouch, TargetChosenAtBeganKeepsTheTouchOutsideIt)
{
    Heard onTop;
    Heard below;
    listen(*top, onTop);
    listen(*beneath, below);
    touches().began({50, 50});
    // This point lies over the blue quad, yet the red one keeps hearing the touch; (900, 700) lies
    // outside both.
    touches().moved({150, 150});
    touches().moved({900, 700});
    touches().ended({900, 700});
    EXPECT_EQ(onTop.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                     TouchPhase::Ended}));
    EXPECT_EQ(onTop.positions.back(), QPointF(900, 700));
    EXPECT_EQ(below.count(), 0);
    // Moves without a touch in progress reach nobody.
    touches().moved({50, 50});
    // Still the four events from before: the finished touch no longer has a target to send a move
    // to.
    EXPECT_EQ(onTop.count(), 4);
}

TEST_F(DisplayTouch, HoverTellsThePreviousTargetItWasLeftAndDrivesTheCursor)
{
    std::vector<bool> cursor;
    touches().setCursorHandler([&cursor](bool hand) { cursor.push_back(hand); });
    top->setUseHandCursor(true);
    std::vector<bool> topStillHovered;
    // The object that was left hears a last event in which the touch no longer interacts with it,
    // and that is how it learns the pointer has gone.
    top->addEventListener(EventType::Touch, &topStillHovered, [&](Event &event) {
        topStillHovered.push_back(static_cast<TouchEvent &>(event).interactsWith(top));
    });
    Heard below;
    listen(*beneath, below);

    touches().hover({50, 50});
    touches().hover({60, 60});
    touches().hover({150, 150});
    // Two hovers over the red quad give true twice, and the move to (150, 150) gives the parting
    // false.
    EXPECT_EQ(topStillHovered, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(below.count(), 1);
    EXPECT_EQ(touches().hoverTarget(), beneath);
    // Three hovers make two calls: the handler runs when the hand changes, not on each move. The
    // blue quad never asked for the hand, so reaching it turns the hand off.
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
}

} // namespace
