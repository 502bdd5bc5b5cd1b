#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform::anim {

using WorkId = quint64;

// What a tween animates: numeric properties of the target by name, to these values.
using TweenValues = std::vector<std::pair<QByteArray, double>>;

struct TweenOptions
{
    double delayMs = 0;
    QString easing = QStringLiteral("linear");  // e.g. "easeOut", "easeInOutBack"
    int repeatCount = 1;                       // 0 repeats without end
    bool reverse = false;                      // every other repeat runs backwards
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// Maps an easing name to a curve; unknown names give linear.
QEasingCurve easingCurveFor(const QString &name);

// The one clock that drives the whole program: frame events, delayed calls, repeat timers and
// tweens. In the program a timer advances it by the time that really passed; in tests `advance`
// does, so every timing can be checked exactly. Scheduled work belongs to an owner and ends when
// the owner is destroyed or calls `cancelOwner` (which every unload does).
class FrameClock : public QObject
{
    Q_OBJECT
public:
    static FrameClock &instance();

    // Program mode: a timer advances the clock at the given frame interval by the elapsed time.
    void startRealTime(int frameIntervalMs = 16);
    void stopRealTime();
    bool isRealTime() const;

    // Moves time forward, firing every piece of work that falls due, in order of due time and,
    // for equal times, in the order it was scheduled. Frame handlers run once per frame step.
    void advance(double ms);
    double now() const { return _now; }
    double frameStepMs() const { return _frameStepMs; }
    void setFrameStepMs(double ms);

    WorkId onFrame(QObject *owner, std::function<void(double elapsedMs)> handler);
    WorkId delayedCall(QObject *owner, double delayMs, std::function<void()> callback);
    // Calls `tick` every period with the tick number from 1; `count` 0 repeats without end.
    // `onComplete` follows the last tick of a counted timer.
    WorkId repeat(QObject *owner, double periodMs, int count, std::function<void(int tick)> tick,
                  std::function<void()> onComplete = {});

    // Tweens Q_PROPERTYs of `target` from their values when the tween starts (after its delay).
    // The target is also the owner.
    WorkId tween(QObject *target, double durationMs, TweenValues to, TweenOptions options = {});
    // Tweens one value through a setter; `owner` guards the setter's lifetime.
    WorkId tweenValue(QObject *owner, double from, double to, double durationMs,
                      std::function<void(double)> setter, TweenOptions options = {});

    void cancel(WorkId id);
    void cancelOwner(const QObject *owner);
    void killTweensOf(const QObject *target);
    bool isScheduled(WorkId id) const;
    int scheduledCount() const;

    // Test-only: drops all work and sets the time back to 0, in manual mode.
    void reset();

private:
    FrameClock();

    enum class Kind { Frame, Timer, Tween };
    struct TweenTrack
    {
        QByteArray property;
        double from = 0;
        double to = 0;
    };
    struct Work
    {
        WorkId id = 0;
        Kind kind = Kind::Timer;
        QPointer<QObject> owner;
        bool hasOwner = false;
        bool cancelled = false;
        // timers
        double dueAt = 0;
        double periodMs = 0;
        int count = 1;
        int ticks = 0;
        std::function<void(int)> tick;
        std::function<void()> done;
        // frames
        std::function<void(double)> frame;
        // tweens
        double startAt = 0;
        double durationMs = 0;
        bool started = false;
        int repeatsDone = 0;
        TweenValues targets;
        std::vector<TweenTrack> tracks;
        std::function<void(double)> setter;
        double valueFrom = 0;
        double valueTo = 0;
        QEasingCurve curve;
        TweenOptions options;
    };

    WorkId add(std::unique_ptr<Work> work);
    bool alive(const Work &work) const;
    Work *nextDueTimer(double limit);
    void fireTimer(Work &work);
    void updateTweens();
    void updateTween(Work &work);
    void applyTween(Work &work, double ratio);
    void runFrameHandlers(double elapsedMs);
    void collectGarbage();

    double _now = 0;
    double _frameStepMs = 1000.0 / 60.0;
    WorkId _nextId = 1;
    std::map<WorkId, std::unique_ptr<Work>> _work;  // ordered by id: scheduling order
    QTimer *_realTimeTimer = nullptr;
    QElapsedTimer _elapsed;
    int _depth = 0;
};

} // namespace platform::anim
