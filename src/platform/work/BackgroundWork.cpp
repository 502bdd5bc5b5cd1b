#include "platform/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <latch>
#include <utility>

namespace platform::work {

// Shared by the main thread and the thread that runs the work: the work and the flag that tells
// the thread not to start it are read there, the rest only on the main thread.
struct BackgroundWork::Job
{
    std::function<void()> work;
    std::function<void()> done;
    QPointer<QObject> owner;
    bool hasOwner = false;
    std::atomic_bool cancelled = false;
};

BackgroundWork &BackgroundWork::instance()
{
    // Never destroyed, so nothing waits for its threads after the application object has gone:
    // work still running then may be inside the picture conversions that the application object
    // takes down with it. A program that quits through its event loop waits for the work first.
    static BackgroundWork *const service = new BackgroundWork;
    return *service;
}

BackgroundWork::BackgroundWork()
{
    _pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, MaximumThreads));
    // Kept for good: a thread made anew would take a fresh arena of the heap.
    _pool.setExpiryTimeout(-1);
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { forgetAll(); });
}

BackgroundWork::~BackgroundWork()
{
    forgetAll();
}

void BackgroundWork::forgetAll()
{
    for (auto &[id, job] : _jobs)
        job->cancelled = true;
    _jobs.clear();
    _waiting.clear();
    _pool.waitForDone();
}

BackgroundWork::JobId BackgroundWork::post(QObject *owner, std::function<void()> work, std::function<void()> done)
{
    const JobId id = _nextId++;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    job->owner = owner;
    job->hasOwner = owner != nullptr;
    _jobs.emplace(id, job);
    if (_mode == Mode::Manual)
        _waiting.push_back(id);
    else
        startOnThreads(id, job);
    return id;
}

void BackgroundWork::startOnThreads(JobId id, const std::shared_ptr<Job> &job)
{
    _pool.start([this, id, job] {
        if (job->cancelled)
            return;
        job->work();
        QMetaObject::invokeMethod(this, [this, id] { complete(id); }, Qt::QueuedConnection);
    });
}

void BackgroundWork::complete(JobId id)
{
    const auto found = _jobs.find(id);
    if (found == _jobs.end())
        return;
    const std::shared_ptr<Job> job = found->second;
    _jobs.erase(found);
    if (job->hasOwner && !job->owner)
        return;
    // Last: the completion may destroy its owner, cancel other jobs or start new ones.
    job->done();
}

void BackgroundWork::runParts(int count, const std::function<void(int)> &part)
{
    if (count <= 0)
        return;
    // Outlives the call: a thread that begins after the last part was taken finds nothing to do.
    struct Parts
    {
        explicit Parts(int count) : ended(count) {}
        std::atomic_int next = 0;
        std::latch ended;
    };
    const auto parts = std::make_shared<Parts>(count);
    const int total = count;
    // `part` is used only while some part is still to end, so while this call waits.
    const auto takeParts = [parts, total, &part] {
        for (int index = parts->next++; index < total; index = parts->next++) {
            part(index);
            parts->ended.count_down();
        }
    };
    for (int helper = 1; helper < std::min(count, MaximumThreads + 1); ++helper)
        _pool.start(takeParts);
    takeParts();
    parts->ended.wait();
}

void BackgroundWork::cancel(JobId id)
{
    const auto found = _jobs.find(id);
    if (found == _jobs.end())
        return;
    found->second->cancelled = true;
    _jobs.erase(found);
    _waiting.erase(std::remove(_waiting.begin(), _waiting.end(), id), _waiting.end());
}

void BackgroundWork::waitForIdle()
{
    _pool.waitForDone();
}

void BackgroundWork::setMode(Mode mode)
{
    _mode = mode;
    if (mode == Mode::Manual)
        return;
    // Work that waited for a test goes to the threads.
    for (const JobId id : std::exchange(_waiting, {}))
        if (const auto found = _jobs.find(id); found != _jobs.end())
            startOnThreads(id, found->second);
}

bool BackgroundWork::runNext()
{
    while (!_waiting.empty()) {
        const JobId id = _waiting.front();
        _waiting.pop_front();
        const auto found = _jobs.find(id);
        if (found == _jobs.end())
            continue;
        const std::shared_ptr<Job> job = found->second;
        job->work();
        complete(id);
        return true;
    }
    return false;
}

void BackgroundWork::runAll()
{
    while (runNext()) {
    }
}

void BackgroundWork::reset()
{
    forgetAll();
    _mode = Mode::Threads;
}

} // namespace platform::work
