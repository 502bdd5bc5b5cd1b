/*
 * Keeps its own time in _now and runs three kinds of work from one map: timers, tweens and frame
 * handlers. advance moves the time on in short steps; in each, due timers fire in time order, then
 * tweens are updated, then frame handlers run. The time comes from a QTimer once startRealTime is
 * called, or from direct calls to advance. Cancelling only marks work, and marked entries are
 * erased when _depth is 0, so callbacks may cancel or add work while the map is being walked.
 */
#include "platform/anim/FrameClock.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace platform::anim {

namespace {
// Longest jump one real-time tick may make, so a suspended machine does not replay minutes.
constexpr double kMaxRealTimeStepMs = 1000.0;
// Keeps loops moving: with a period of 0 a repeating timer would stay due for ever, and with a
// step of 0 advance would not reach its target.
constexpr double kMinPeriodMs = 1.0;

struct EasingName
{
    const char *name;
    QEasingCurve::Type type;
};

constexpr EasingName kEasings[] = {
    {"linear", QEasingCurve::Linear},
    {"easeIn", QEasingCurve::InCubic},
    {"easeOut", QEasingCurve::OutCubic},
    {"easeInOut", QEasingCurve::InOutCubic},
    {"easeOutIn", QEasingCurve::OutInCubic},
    {"easeInQuad", QEasingCurve::InQuad},
    {"easeOutQuad", QEasingCurve::OutQuad},
    {"easeInOutQuad", QEasingCurve::InOutQuad},
    {"easeInSine", QEasingCurve::InSine},
    {"easeOutSine", QEasingCurve::OutSine},
    {"easeInOutSine", QEasingCurve::InOutSine},
    {"easeInExpo", QEasingCurve::InExpo},
    {"easeOutExpo", QEasingCurve::OutExpo},
    {"easeInBack", QEasingCurve::InBack},
    {"easeOutBack", QEasingCurve::OutBack},
    {"easeInOutBack", QEasingCurve::InOutBack},
    {"easeOutInBack", QEasingCurve::OutInBack},
    {"easeInElastic", QEasingCurve::InElastic},
    {"easeOutElastic", QEasingCurve::OutElastic},
    {"easeInOutElastic", QEasingCurve::InOutElastic},
    {"easeOutInElastic", QEasingCurve::OutInElastic},
    {"easeInBounce", QEasingCurve::InBounce},
    {"easeOutBounce", QEasingCurve::OutBounce},
    {"easeInOutBounce", QEasingCurve::InOutBounce},
    {"easeOutInBounce", QEasingCurve::OutInBounce},
};
} // namespace

// Compares without regard to case, so "EASEOUT" gives OutCubic; an unknown name falls back to
// Linear.
QEasingCurve easingCurveFor(const QString &name)
{
    for (const EasingName &e : kEasings)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return QEasingCurve(e.type);
    return QEasingCurve(QEasingCurve::Linear);
}

FrameClock::FrameClock() = default;

FrameClock &FrameClock::instance()
{
    static FrameClock clock;
    return clock;
}

void FrameClock::startRealTime(int frameIntervalMs)
{
    // A later call reuses the timer and only changes its interval.
    if (!_realTimeTimer) {
        _realTimeTimer = new QTimer(this);
        connect(_realTimeTimer, &QTimer::timeout, this, [this] {
            // restart() returns the time since the last tick and begins the next measurement.
            // After a pause of 5000 ms, advance gets 1000 and the rest is dropped.
            const double elapsed = static_cast<double>(_elapsed.restart());
            advance(std::min(elapsed, kMaxRealTimeStepMs));
        });
    }
    _realTimeTimer->setInterval(frameIntervalMs);
    // Measures afresh, so time spent stopped does not count towards the first tick.
    _elapsed.start();
    _realTimeTimer->start();
}

void FrameClock::stopRealTime()
{
    if (_realTimeTimer)
        _realTimeTimer->stop();
}

bool FrameClock::isRealTime() const
{
    return _realTimeTimer && _realTimeTimer->isActive();
}

void FrameClock::setFrameStepMs(double ms)
{
    _frameStepMs = std::max(ms, kMinPeriodMs);
}

WorkId FrameClock::add(std::unique_ptr<Work> work)
{
    // Ids only grow until a reset, so walking the map by id is walking it in scheduling order.
    work->id = _nextId++;
    // Copied out first, because work is empty once it has moved into the map.
    const WorkId id = work->id;
    _work.emplace(id, std::move(work));
    return id;
}

WorkId FrameClock::onFrame(QObject *owner, std::function<void(double)> handler)
{
    auto work = std::make_unique<Work>();
    work->kind = Kind::Frame;
    work->owner = owner;
    // Remembers that an owner was given. A deleted owner leaves a null pointer, which would
    // otherwise look like work that never had one and would go on running.
    work->hasOwner = owner != nullptr;
    work->frame = std::move(handler);
    return add(std::move(work));
}

WorkId FrameClock::delayedCall(QObject *owner, double delayMs, std::function<void()> callback)
{
    // A timer with a count of 1. Even with a delay of 0 it waits for advance and does not run
    // inside this call.
    return repeat(owner, std::max(delayMs, 0.0), 1, [cb = std::move(callback)](int) {
        if (cb)
            cb();
    });
}

WorkId FrameClock::repeat(QObject *owner, double periodMs, int count, std::function<void(int)> tick,
                          std::function<void()> onComplete)
{
    auto work = std::make_unique<Work>();
    work->kind = Kind::Timer;
    work->owner = owner;
    work->hasOwner = owner != nullptr;
    // A single delayed call may fall due at once; a repeating one needs a period to avoid spinning.
    work->periodMs = count == 1 ? std::max(periodMs, 0.0) : std::max(periodMs, kMinPeriodMs);
    // A count of 0, or a negative one, repeats without end.
    work->count = std::max(count, 0);
    work->dueAt = _now + work->periodMs;
    work->tick = std::move(tick);
    work->done = std::move(onComplete);
    return add(std::move(work));
}

WorkId FrameClock::tween(QObject *target, double durationMs, TweenValues to, TweenOptions options)
{
    auto work = std::make_unique<Work>();
    work->kind = Kind::Tween;
    work->owner = target;
    // True even for a null target: alive then rejects the work, so updateTween does not see a
    // tween by property without its target.
    work->hasOwner = true;
    work->durationMs = std::max(durationMs, 0.0);
    work->startAt = _now + std::max(options.delayMs, 0.0);
    work->targets = std::move(to);
    // Must come before the next line, which moves the options away.
    work->curve = easingCurveFor(options.easing);
    work->options = std::move(options);
    const WorkId id = add(std::move(work));
    // Within a callback a pass may already be walking the map, so the new tween waits for a later
    // one.
    if (_depth == 0)
        updateTweens();  // a tween without delay takes its start values now
    return id;
}

WorkId FrameClock::tweenValue(QObject *owner, double from, double to, double durationMs,
                              std::function<void(double)> setter, TweenOptions options)
{
    auto work = std::make_unique<Work>();
    work->kind = Kind::Tween;
    work->owner = owner;
    work->hasOwner = owner != nullptr;
    work->durationMs = std::max(durationMs, 0.0);
    work->startAt = _now + std::max(options.delayMs, 0.0);
    work->setter = std::move(setter);
    work->valueFrom = from;
    work->valueTo = to;
    work->curve = easingCurveFor(options.easing);
    work->options = std::move(options);
    // No update follows here, so the setter is first called by a later pass, not during this call.
    return add(std::move(work));
}

void FrameClock::cancel(WorkId id)
{
    const auto it = _work.find(id);
    // During a pass the entry must stay in the map, as the loop still holds an iterator to it.
    if (it != _work.end())
        it->second->cancelled = true;
    if (_depth == 0)
        collectGarbage();
}

void FrameClock::cancelOwner(const QObject *owner)
{
    // A null owner would match all work without an owner, so it is refused.
    if (!owner)
        return;
    for (auto &[id, work] : _work)
        if (work->owner == owner)
            work->cancelled = true;
    if (_depth == 0)
        collectGarbage();
}

void FrameClock::killTweensOf(const QObject *target)
{
    if (!target)
        return;
    for (auto &[id, work] : _work)
        if (work->kind == Kind::Tween && work->owner == target)
            work->cancelled = true;
    if (_depth == 0)
        collectGarbage();
}

bool FrameClock::isScheduled(WorkId id) const
{
    const auto it = _work.find(id);
    return it != _work.end() && alive(*it->second);
}

int FrameClock::scheduledCount() const
{
    return static_cast<int>(std::count_if(_work.begin(), _work.end(),
                                          [this](const auto &entry) { return alive(*entry.second); }));
}

void FrameClock::reset()
{
    stopRealTime();
    _work.clear();
    // Time and ids start over, so an id kept from before may now name other work. The stopped
    // QTimer is kept for the next startRealTime.
    _now = 0;
    _frameStepMs = 1000.0 / 60.0;
    _nextId = 1;
    _depth = 0;
}

bool FrameClock::alive(const Work &work) const
{
    return !work.cancelled && (!work.hasOwner || !work.owner.isNull());
}

// Returns the earliest live timer due by limit, or null. It is asked again after each firing, so
// timers interleave: with periods of 5 and 8 and a first step of 16.67 ms, they fire at 5, 8, 10,
// 15 and 16.
FrameClock::Work *FrameClock::nextDueTimer(double limit)
{
    Work *best = nullptr;
    for (auto &[id, work] : _work) {
        if (work->kind != Kind::Timer || !alive(*work) || work->dueAt > limit)
            continue;
        if (!best || work->dueAt < best->dueAt)
            best = work.get();  // the map is ordered by id, so ties keep scheduling order
    }
    return best;
}

void FrameClock::fireTimer(Work &work)
{
    ++work.ticks;
    const bool last = work.count > 0 && work.ticks >= work.count;
    // The last tick is marked as ended before its callback, so isScheduled is already false there.
    // Otherwise the next due time counts from the last one, not from the current time, so the
    // period does not drift.
    if (last)
        work.cancelled = true;
    else
        work.dueAt += work.periodMs;
    if (work.tick)
        work.tick(work.ticks);
    // The tick may have deleted the owner, so it is checked again. alive() would not do, since the
    // last tick is already marked cancelled.
    if (last && work.done && (!work.hasOwner || !work.owner.isNull()))
        work.done();
}

void FrameClock::applyTween(Work &work, double ratio)
{
    // Back and elastic curves leave the range 0 to 1, so values may overshoot their ends for a
    // while.
    const double eased = work.curve.valueForProgress(ratio);
    if (work.setter) {
        work.setter(work.valueFrom + (work.valueTo - work.valueFrom) * eased);
        return;
    }
    QObject *target = work.owner.data();
    if (!target)
        return;
    for (const TweenTrack &track : work.tracks)
        target->setProperty(track.property.constData(), track.from + (track.to - track.from) * eased);
}

void FrameClock::updateTween(Work &work)
{
    if (_now < work.startAt)
        return;
    // Start values are read when the delay is over, not when the tween was scheduled, so it begins
    // from whatever the property holds then.
    if (!work.started) {
        work.started = true;
        if (!work.setter) {
            QObject *target = work.owner.data();
            for (const auto &[property, value] : work.targets) {
                const QVariant current = target->property(property.constData());
                // A missing property is reported and skipped; the others are still tweened.
                if (!current.isValid()) {
                    console::Console::line(QStringLiteral("FrameClock, no property %1 to tween on %2")
                                               .arg(QString::fromLatin1(property),
                                                    QString::fromLatin1(target->metaObject()->className())));
                    continue;
                }
                work.tracks.push_back({property, current.toDouble(), value});
            }
        }
        if (work.options.onStart)
            work.options.onStart();
        // onStart may have cancelled the tween or deleted its owner.
        if (!alive(work))
            return;
    }
    // One update can span several runs: with a duration of 10 and 25 ms gone, two runs are
    // completed and the third is left at ratio 0.5.
    for (;;) {
        const double ratio = work.durationMs <= 0 ? 1.0 : std::min((_now - work.startAt) / work.durationMs, 1.0);
        // With reverse set, every second run plays from end to start, so going there and back
        // takes a repeatCount of 2.
        const bool backwards = work.options.reverse && (work.repeatsDone % 2 == 1);
        applyTween(work, backwards ? 1.0 - ratio : ratio);
        if (work.options.onUpdate)
            work.options.onUpdate();
        if (ratio < 1.0 || !alive(work))
            return;
        ++work.repeatsDone;
        const int repeats = work.options.repeatCount;
        if (repeats > 0 && work.repeatsDone >= repeats) {
            // Marked before onComplete, which therefore sees the tween as no longer scheduled.
            work.cancelled = true;
            if (work.options.onComplete)
                work.options.onComplete();
            return;
        }
        // Moves on by one duration instead of jumping to _now, so the time left over counts in the
        // next run.
        work.startAt += work.durationMs;
        if (work.durationMs <= 0)
            return;  // an endless zero-length tween would spin; it goes on next frame
    }
}

void FrameClock::updateTweens()
{
    ++_depth;
    // Tweens added while updating start on the next update.
    const WorkId last = _nextId;
    // Inserting into a map leaves its iterators valid, so a callback may add work here; the id
    // check then leaves it out of this pass.
    for (auto &[id, work] : _work) {
        if (id >= last)
            break;
        if (work->kind == Kind::Tween && alive(*work))
            updateTween(*work);
    }
    --_depth;
}

void FrameClock::runFrameHandlers(double elapsedMs)
{
    ++_depth;
    const WorkId last = _nextId;
    for (auto &[id, work] : _work) {
        if (id >= last)
            break;
        if (work->kind == Kind::Frame && alive(*work) && work->frame)
            work->frame(elapsedMs);
    }
    --_depth;
}

void FrameClock::collectGarbage()
{
    // Also drops work whose owner was deleted without cancelling it.
    for (auto it = _work.begin(); it != _work.end();) {
        if (!alive(*it->second))
            it = _work.erase(it);
        else
            ++it;
    }
}

void FrameClock::advance(double ms)
{
    if (_depth > 0)
        return;  // a callback asking for time to pass would reorder everything
    const double target = _now + std::max(ms, 0.0);
    // Runs at least once, so advance(0) still fires timers that are due now and updates tweens.
    do {
        // With steps of 1000 / 60 ms, advance(40) takes about 16.67, 16.67 and 6.67.
        const double stepEnd = std::min(_now + _frameStepMs, target);
        const double stepStart = _now;
        ++_depth;
        while (Work *due = nextDueTimer(stepEnd)) {
            // The callback sees the moment its timer fell due, so work it schedules counts from
            // there and may still fire in this step.
            _now = std::max(_now, due->dueAt);
            --_depth;
            // Brings the tweens to that same moment, so the tick reads values that match its time.
            updateTweens();
            ++_depth;
            fireTimer(*due);
        }
        --_depth;
        _now = stepEnd;
        updateTweens();
        // Frame handlers run only when time has passed, so they do not get an elapsed time of 0.
        if (stepEnd > stepStart)
            runFrameHandlers(stepEnd - stepStart);
        collectGarbage();
    } while (_now < target);
}

// The lambda puts off the call to instance() until a reset is run.
const runtime::StaticReset registeredReset(QStringLiteral("FrameClock"), [] { FrameClock::instance().reset(); }, runtime::StaticResets::Layer::Platform);

} // namespace platform::anim
