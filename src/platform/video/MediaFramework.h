#pragma once

#include <QString>

#include <functional>

typedef struct _GstElement GstElement;

namespace platform::video {

// GStreamer for the whole process, and the worker threads on which its pipelines are built,
// change state, seek and are taken down, so that none of it holds the GUI thread.
//
// Starting GStreamer scans its plugins (a noticeable pause on a fresh home folder), so
// startInBackground() begins it on a worker at the start of main; work that needs it waits on
// the worker, never on the GUI thread. The sound engine decodes and mixes on the same
// GStreamer; whatever else uses Qt Multimedia gets Qt's GStreamer backend from the environment.
class MediaFramework
{
public:
    // Selects Qt Multimedia's GStreamer backend unless QT_MEDIA_BACKEND is set; only the
    // GStreamer backend plays without an audio device here. Also runs before main in every
    // binary that links this class. Safe to call any number of times.
    static void selectQtMediaBackend();
    // Selects Qt's backend and starts GStreamer on a worker thread; returns at once. Unless the
    // environment chooses GStreamer's plugins, the program `programId` starts it on its own
    // plugins (ProgramPlugins). Call before any other thread starts: it sets the environment.
    static void startInBackground(const QString &programId = {});

    // Runs the task on a worker thread; tasks posted from one thread may run side by side.
    static void runOnWorker(std::function<void()> task);
    // Blocks until every task posted so far has run and the workers are idle.
    static void waitForWorkers();

    // For worker threads only: starts GStreamer if no one has yet, and tells whether it runs.
    static bool waitUntilStarted();
    // A new audio sink for a pipeline: the system's default output, or a sink that keeps time
    // and discards the sound where there is no audio device. Null if GStreamer is not started.
    static GstElement *makeAudioSink();
};

} // namespace platform::video
