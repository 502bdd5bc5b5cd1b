#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform::work {

// Runs work off the main thread and brings its result back to the main loop. The work runs on a
// few threads that are started as the work needs them, up to a small bound whatever the number
// of cores, and kept for the next work: every thread that allocates costs the heap an arena of
// its own, and pictures decoded on many threads leave the heap fragmented. A job's completion
// comes on a later turn of the event loop, never inside `run`, and never after `cancel` or the
// destruction of the job's owner.
//
// In the manual mode a job's work waits until `runNext` or `runAll` runs it, with its completion,
// on the calling thread: a test then decides when a job ends, relative to everything else.
class BackgroundWork : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Threads, Manual };
    using JobId = quint64;

    static constexpr int MaximumThreads = 2;

    static BackgroundWork &instance();
    ~BackgroundWork() override;

    // `work` runs off the main thread and must touch nothing that the main thread uses.
    // `done` gets its result on the main thread. `owner` may be null.
    template <typename Result>
    JobId run(QObject *owner, std::function<Result()> work, std::function<void(Result)> done)
    {
        auto result = std::make_shared<std::optional<Result>>();
        return post(
            owner, [work = std::move(work), result] { result->emplace(work()); },
            [done = std::move(done), result] {
                if (done && result->has_value())
                    done(std::move(**result));
            });
    }
    // Runs `part(0)` to `part(count - 1)` side by side, on these threads and on the calling one,
    // and returns when every part has ended. The calling thread takes each part that no thread
    // has begun, so the call never waits behind other work, even when it runs on one of the
    // threads itself.
    void runParts(int count, const std::function<void(int)> &part);
    // Forgets the job: its completion never comes; work that has not started never runs.
    void cancel(JobId id);
    // True from `run` until the job's completion has been called or the job was cancelled.
    bool isPending(JobId id) const { return _jobs.count(id) != 0; }
    int pendingCount() const { return static_cast<int>(_jobs.size()); }
    // Blocks until no work is running or waiting on the threads. Completions still come later.
    void waitForIdle();

    void setMode(Mode mode);
    Mode mode() const { return _mode; }
    // Manual mode: jobs whose work waits to be run, oldest first.
    int waitingCount() const { return static_cast<int>(_waiting.size()); }
    // Manual mode: runs the oldest waiting job's work and then its completion. False when none waits.
    bool runNext();
    void runAll();

    // Test-only: threads again, every job forgotten and the work under way waited for.
    void reset();

private:
    struct Job;

    BackgroundWork();
    JobId post(QObject *owner, std::function<void()> work, std::function<void()> done);
    void startOnThreads(JobId id, const std::shared_ptr<Job> &job);
    // Cancels every job and waits for the work under way.
    void forgetAll();
    void complete(JobId id);

    QThreadPool _pool;
    Mode _mode = Mode::Threads;
    std::map<JobId, std::shared_ptr<Job>> _jobs;
    std::deque<JobId> _waiting;
    JobId _nextId = 1;
};

} // namespace platform::work
