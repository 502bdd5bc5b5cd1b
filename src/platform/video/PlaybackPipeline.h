#pragma once

#include "platform/video/PipelineReport.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

namespace platform::video {

class CommandStrand;

// One source playing through GStreamer: a playbin decoding into an app sink that takes frames as
// 32-bit RGB (converted on the CPU, so no GL is involved), and an audio sink that also works
// without a sound card. Everything that may block - building, state changes, seeks, taking down -
// runs in order on a command strand off the calling thread; what the pipeline reports reaches the
// receiver as queued calls on its context object's thread.
//
// Held through shared pointers: the owner lets go with detach(), after which nothing more is
// reported; the last command takes the pipeline down and frees its threads and buffers.
class PlaybackPipeline : public std::enable_shared_from_this<PlaybackPipeline>
{
public:
    using Report = PipelineReport;
    using Receiver = std::function<void(const Report &)>;

    // What the video sink did since the source started.
    struct FrameCounts
    {
        quint64 rendered = 0;  // handed over on time
        quint64 dropped = 0;   // too late to show
    };

    // Starts building and prerolling (paused) the source; returns at once. The receiver is called
    // on the context's thread until detach().
    static std::shared_ptr<PlaybackPipeline> start(const QUrl &source, double volume, QObject *context,
                                                   Receiver receiver);
    ~PlaybackPipeline();

    void setPlaying(bool playing);
    // Moves to the position (accurately, flushing what was queued); a SeekLanded with the serial
    // follows once the new position has prerolled. Serials grow; a seek overtaken by a later one
    // before it ran is skipped and never lands.
    void seek(qint64 positionMs, quint64 serial);
    void setVolume(double volume);
    // Stops all reports at once and takes the pipeline down on a worker.
    void detach();

    // Where the sinks are in the source; -1 when they cannot tell.
    qint64 positionMs() const;
    // The newest frame not taken yet; null if there is none.
    QImage takeFrame();
    FrameCounts frameCounts() const;

    // The decoder threads for a picture of this size: frame threads each hold frames of their own,
    // and one thread decodes the small pictures of a book in real time.
    static int decoderThreadsFor(const QSize &pictureSize);

    PlaybackPipeline(const QUrl &source, double volume, QObject *context, Receiver receiver);

private:
    void build();
    void takeDown();
    void reportLoaded();
    void reportDuration();
    void postLocked(Report report);
    GstElement *sinkToAsk() const;
    void storeFrame(GstSample *sample);

    static GstBusSyncReply onBusMessage(GstBus *bus, GstMessage *message, gpointer self);
    static GstFlowReturn onNewPreroll(GstAppSink *sink, gpointer self);
    static GstFlowReturn onNewSample(GstAppSink *sink, gpointer self);

    const QUrl _source;
    double _initialVolume;
    std::shared_ptr<CommandStrand> _strand;
    std::atomic<quint64> _latestSeekSerial{0};

    mutable std::mutex _mutex;  // guards what follows
    QObject *_context;  // the owner detaches before its context goes
    Receiver _receiver;
    bool _detached = false;
    GstElement *_playbin = nullptr;
    GstElement *_videoSink = nullptr;
    GstElement *_audioSink = nullptr;
    GstElement *_volume = nullptr;  // set, used and let go on the strand
    bool _hasVideo = false;
    bool _loadReported = false;
    qint64 _durationMs = 0;
    QSize _videoSize;
    QImage _pendingFrame;
    bool _frameNoticePending = false;
};

} // namespace platform::video
