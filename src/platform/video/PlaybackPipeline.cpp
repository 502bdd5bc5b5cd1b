#include "platform/video/PlaybackPipeline.h"

#include "platform/video/CommandStrand.h"
#include "platform/video/MediaFramework.h"

#include <QMetaObject>

#include <gst/video/video.h>

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::video {

namespace {

// Frames arrive in the byte order of QImage::Format_RGB32, so they need no conversion of ours.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr char kFrameFormat[] = "BGRx";
#else
constexpr char kFrameFormat[] = "xRGB";
#endif

// playbin's flags: decode video and audio; no subtitles drawn into the picture, no deinterlacing
// or colour balance elements. The volume is our own element in front of the audio sink: the one
// playbin makes for its software volume outlives the pipeline (one per source played).
constexpr guint kPlayVideo = 0x1;
constexpr guint kPlayAudio = 0x2;

// A frame later than this is dropped rather than shown, as a video sink does.
constexpr gint64 kMaxLatenessNs = 20 * GST_MSECOND;
// How long a seek may take to preroll before the next command runs anyway.
constexpr GstClockTime kSeekWaitNs = 5 * GST_SECOND;

constexpr qint64 toMs(gint64 ns)
{
    return ns / static_cast<gint64>(GST_MSECOND);
}

// A mapped frame of a buffer, kept for as long as the picture made from it lives.
struct MappedFrame
{
    GstVideoFrame frame;
};

void releaseMappedFrame(void *info)
{
    const std::unique_ptr<MappedFrame> mapped(static_cast<MappedFrame *>(info));
    gst_video_frame_unmap(&mapped->frame);
}

// The picture of a sample without copying it: the buffer stays referenced until the picture goes.
QImage imageOf(GstSample *sample)
{
    GstCaps *caps = gst_sample_get_caps(sample);
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstVideoInfo info;
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
        return {};
    auto mapped = std::make_unique<MappedFrame>();
    if (!gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ))
        return {};
    const auto *pixels = static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&mapped->frame, 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped->frame, 0);
    const int width = GST_VIDEO_FRAME_WIDTH(&mapped->frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&mapped->frame);
    return QImage(pixels, width, height, stride, QImage::Format_RGB32, releaseMappedFrame, mapped.release());
}

// The decoder learns the picture size from its first caps; its threads are set just before it
// opens the codec with them.
GstPadProbeReturn onDecoderEvent(GstPad *pad, GstPadProbeInfo *info, gpointer)
{
    GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps *caps = nullptr;
    gst_event_parse_caps(event, &caps);
    int width = 0;
    int height = 0;
    if (caps && gst_caps_get_size(caps) > 0) {
        const GstStructure *structure = gst_caps_get_structure(caps, 0);
        gst_structure_get_int(structure, "width", &width);
        gst_structure_get_int(structure, "height", &height);
    }
    if (GstObject *decoder = gst_pad_get_parent(pad)) {
        g_object_set(decoder, "max-threads", PlaybackPipeline::decoderThreadsFor(QSize(width, height)), nullptr);
        gst_object_unref(decoder);
    }
    return GST_PAD_PROBE_REMOVE;
}

// The answers of decodebin's autoplug-select signal.
constexpr gint kAutoplugTry = 0;
constexpr gint kAutoplugSkip = 2;

// The lean H.264 decoder preferred by the media framework decodes progressive 8-bit 4:2:0
// pictures only; anything else goes to the next decoder.
gint onAutoplugSelect(GstElement *, GstPad *, GstCaps *caps, GstElementFactory *factory, gpointer)
{
    if (std::strcmp(GST_OBJECT_NAME(factory), "openh264dec") != 0 || !caps || gst_caps_get_size(caps) == 0)
        return kAutoplugTry;
    const GstStructure *structure = gst_caps_get_structure(caps, 0);
    const char *pictures = gst_structure_get_string(structure, "coded-picture-structure");
    const char *chroma = gst_structure_get_string(structure, "chroma-format");
    guint lumaBits = 8;
    gst_structure_get_uint(structure, "bit-depth-luma", &lumaBits);
    const bool takes = (!pictures || std::strcmp(pictures, "frame") == 0)
                       && (!chroma || std::strcmp(chroma, "4:2:0") == 0) && lumaBits == 8;
    return takes ? kAutoplugTry : kAutoplugSkip;
}

void onDeepElementAdded(GstBin *, GstBin *, GstElement *element, gpointer)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    if (!factory)
        return;
    if (std::strcmp(GST_OBJECT_NAME(factory), "decodebin") == 0) {
        g_signal_connect(element, "autoplug-select", G_CALLBACK(onAutoplugSelect), nullptr);
        return;
    }
    const char *klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    if (!klass || !std::strstr(klass, "Decoder") || !std::strstr(klass, "Video"))
        return;
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads"))
        return;
    if (GstPad *pad = gst_element_get_static_pad(element, "sink")) {
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, onDecoderEvent, nullptr, nullptr);
        gst_object_unref(pad);
    }
}

// The audio output of a pipeline: the volume, then the sink, in a bin of their own. The bin takes
// a reference to each beside the caller's.
GstElement *makeAudioOutput(GstElement *volume, GstElement *sink)
{
    GstElement *output = gst_bin_new(nullptr);
    gst_bin_add_many(GST_BIN(output), volume, sink, nullptr);
    GstPad *input = gst_element_get_static_pad(volume, "sink");
    const bool linked = gst_element_link(volume, sink) && input
                        && gst_element_add_pad(output, gst_ghost_pad_new("sink", input));
    if (input)
        gst_object_unref(input);
    if (!linked) {
        gst_object_unref(gst_object_ref_sink(output));
        return nullptr;
    }
    return output;
}

// A reference to the element for use outside the lock, released on leaving the scope.
class ElementRef
{
public:
    explicit ElementRef(GstElement *element) : _element(element)
    {
        if (_element)
            gst_object_ref(_element);
    }
    ~ElementRef()
    {
        if (_element)
            gst_object_unref(_element);
    }
    ElementRef(const ElementRef &) = delete;
    ElementRef &operator=(const ElementRef &) = delete;

    GstElement *get() const { return _element; }
    explicit operator bool() const { return _element != nullptr; }

private:
    GstElement *_element;
};

} // namespace

PlaybackPipeline::PlaybackPipeline(const QUrl &source, double volume, QObject *context, Receiver receiver)
    : _source(source), _initialVolume(volume), _strand(std::make_shared<CommandStrand>()), _context(context),
      _receiver(std::move(receiver))
{
}

PlaybackPipeline::~PlaybackPipeline() = default;

std::shared_ptr<PlaybackPipeline> PlaybackPipeline::start(const QUrl &source, double volume, QObject *context,
                                                          Receiver receiver)
{
    auto pipeline = std::make_shared<PlaybackPipeline>(source, volume, context, std::move(receiver));
    pipeline->_strand->post([pipeline] { pipeline->build(); });
    return pipeline;
}

int PlaybackPipeline::decoderThreadsFor(const QSize &pictureSize)
{
    const qint64 pixels = qint64(qMax(pictureSize.width(), 0)) * qMax(pictureSize.height(), 0);
    if (pixels <= 1280 * 720)
        return 1;
    if (pixels <= 1920 * 1080)
        return 2;
    return 4;
}

void PlaybackPipeline::build()
{
    {
        const std::lock_guard lock(_mutex);
        if (_detached)
            return;
    }
    if (!MediaFramework::waitUntilStarted()) {
        const std::lock_guard lock(_mutex);
        postLocked({Report::Kind::Failed, 0, {}, 0, QStringLiteral("The media framework could not start.")});
        return;
    }
    GstElement *playbin = gst_element_factory_make("playbin", nullptr);
    GstElement *videoSink = gst_element_factory_make("appsink", nullptr);
    GstElement *audioSink = MediaFramework::makeAudioSink();
    GstElement *volume = gst_element_factory_make("volume", nullptr);
    for (GstElement *element : {playbin, videoSink, audioSink, volume})
        if (element)
            gst_object_ref_sink(element);
    GstElement *audioOutput = audioSink && volume ? makeAudioOutput(volume, audioSink) : nullptr;
    if (!playbin || !videoSink || !audioOutput) {
        if (audioOutput)
            gst_object_unref(gst_object_ref_sink(audioOutput));
        for (GstElement *element : {playbin, videoSink, audioSink, volume})
            if (element)
                gst_object_unref(element);
        const std::lock_guard lock(_mutex);
        postLocked(
            {Report::Kind::Failed, 0, {}, 0, QStringLiteral("The media framework lacks its playback elements.")});
        return;
    }

    GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, kFrameFormat, nullptr);
    g_object_set(videoSink, "caps", caps, "sync", TRUE, "qos", TRUE, "max-lateness", kMaxLatenessNs,
                 "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &PlaybackPipeline::onNewPreroll;
    callbacks.new_sample = &PlaybackPipeline::onNewSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(videoSink), &callbacks, this, nullptr);

    const QByteArray uri = _source.toEncoded();
    g_object_set(volume, "volume", _initialVolume, nullptr);
    g_object_set(playbin, "uri", uri.constData(), "video-sink", videoSink, "audio-sink", audioOutput, "flags",
                 kPlayVideo | kPlayAudio, nullptr);
    g_signal_connect(playbin, "deep-element-added", G_CALLBACK(onDeepElementAdded), nullptr);
    GstBus *bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, &PlaybackPipeline::onBusMessage, this, nullptr);
    gst_object_unref(bus);
    {
        // Taken down by the command after this one, even if the owner has let go meanwhile.
        const std::lock_guard lock(_mutex);
        _playbin = playbin;
        _videoSink = videoSink;
        _audioSink = audioSink;
        _volume = volume;
    }
    if (gst_element_set_state(playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        // The bus has said why, if anything could; this is for the rest.
        const std::lock_guard lock(_mutex);
        postLocked({Report::Kind::Failed, 0, {}, 0, QStringLiteral("Cannot play %1").arg(_source.toString())});
    }
}

void PlaybackPipeline::setPlaying(bool playing)
{
    _strand->post([self = shared_from_this(), playing] {
        const ElementRef playbin(self->_playbin);
        if (playbin)
            gst_element_set_state(playbin.get(), playing ? GST_STATE_PLAYING : GST_STATE_PAUSED);
    });
}

void PlaybackPipeline::seek(qint64 positionMs, quint64 serial)
{
    // Dragging a seek bar asks for many positions; each accurate seek waits for its preroll, so
    // only the newest of those queued is worth making.
    _latestSeekSerial = serial;
    _strand->post([self = shared_from_this(), positionMs, serial] {
        if (serial != self->_latestSeekSerial)
            return;
        {
            const ElementRef playbin(self->_playbin);
            if (playbin) {
                const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
                if (gst_element_seek_simple(playbin.get(), GST_FORMAT_TIME, flags, positionMs * GST_MSECOND))
                    gst_element_get_state(playbin.get(), nullptr, nullptr, kSeekWaitNs);
            }
        }
        const std::lock_guard lock(self->_mutex);
        self->postLocked({Report::Kind::SeekLanded, 0, {}, serial, {}});
    });
}

void PlaybackPipeline::setVolume(double volume)
{
    _strand->post([self = shared_from_this(), volume] {
        if (self->_volume)
            g_object_set(self->_volume, "volume", volume, nullptr);
    });
}

void PlaybackPipeline::detach()
{
    QImage frame;
    {
        const std::lock_guard lock(_mutex);
        _detached = true;
        _context = nullptr;
        _receiver = nullptr;
        frame.swap(_pendingFrame);
    }
    _strand->post([self = shared_from_this()] { self->takeDown(); });
}

void PlaybackPipeline::takeDown()
{
    GstElement *playbin = nullptr;
    GstElement *videoSink = nullptr;
    GstElement *audioSink = nullptr;
    GstElement *volume = nullptr;
    {
        const std::lock_guard lock(_mutex);
        std::swap(playbin, _playbin);
        std::swap(videoSink, _videoSink);
        std::swap(audioSink, _audioSink);
        std::swap(volume, _volume);
    }
    if (playbin) {
        // Joins the streaming threads, which may be in the middle of typefinding or a frame.
        gst_element_set_state(playbin, GST_STATE_NULL);
        GstBus *bus = gst_element_get_bus(playbin);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(playbin);
    }
    for (GstElement *element : {videoSink, audioSink, volume})
        if (element)
            gst_object_unref(element);
    QImage frame;
    {
        const std::lock_guard lock(_mutex);
        frame.swap(_pendingFrame);
    }
    frame = QImage();
#if defined(__GLIBC__)
    // The decoder's and converter's buffers were large; give their pages back now.
    malloc_trim(0);
#endif
}

qint64 PlaybackPipeline::positionMs() const
{
    // Referenced under the lock: takeDown may let go of the sinks on a worker at any moment.
    std::unique_lock lock(_mutex);
    const ElementRef sink(sinkToAsk());
    lock.unlock();
    gint64 position = -1;
    if (!sink || !gst_element_query_position(sink.get(), GST_FORMAT_TIME, &position) || position < 0)
        return -1;
    return toMs(position);
}

GstElement *PlaybackPipeline::sinkToAsk() const
{
    // Asked directly, a sink answers from its own clock and segment without waiting on the bin.
    return _hasVideo ? _videoSink : _audioSink;
}

QImage PlaybackPipeline::takeFrame()
{
    const std::lock_guard lock(_mutex);
    _frameNoticePending = false;
    QImage frame;
    frame.swap(_pendingFrame);
    return frame;
}

PlaybackPipeline::FrameCounts PlaybackPipeline::frameCounts() const
{
    std::unique_lock lock(_mutex);
    const ElementRef reference(_videoSink);
    lock.unlock();
    FrameCounts counts;
    if (!reference)
        return counts;
    GstStructure *stats = nullptr;
    g_object_get(reference.get(), "stats", &stats, nullptr);
    if (!stats)
        return counts;
    guint64 value = 0;
    if (gst_structure_get_uint64(stats, "rendered", &value))
        counts.rendered = value;
    if (gst_structure_get_uint64(stats, "dropped", &value))
        counts.dropped = value;
    gst_structure_free(stats);
    return counts;
}

void PlaybackPipeline::reportLoaded()
{
    GstElement *element = nullptr;
    {
        const std::lock_guard lock(_mutex);
        if (_loadReported || _detached)
            return;
        element = _playbin;
    }
    const ElementRef playbin(element);
    if (!playbin)
        return;
    gint64 duration = -1;
    const bool known = gst_element_query_duration(playbin.get(), GST_FORMAT_TIME, &duration) && duration > 0;
    const std::lock_guard lock(_mutex);
    _loadReported = true;
    _durationMs = known ? toMs(duration) : 0;
    postLocked({Report::Kind::Loaded, _durationMs, _videoSize, 0, {}});
}

void PlaybackPipeline::reportDuration()
{
    GstElement *element = nullptr;
    {
        const std::lock_guard lock(_mutex);
        if (!_loadReported || _detached)
            return;
        element = _playbin;
    }
    const ElementRef playbin(element);
    gint64 duration = -1;
    if (!playbin || !gst_element_query_duration(playbin.get(), GST_FORMAT_TIME, &duration) || duration <= 0)
        return;
    const std::lock_guard lock(_mutex);
    if (toMs(duration) == _durationMs)
        return;
    _durationMs = toMs(duration);
    postLocked({Report::Kind::DurationChanged, _durationMs, {}, 0, {}});
}

void PlaybackPipeline::postLocked(Report report)
{
    if (!_context || !_receiver)
        return;
    QMetaObject::invokeMethod(
        _context, [receiver = _receiver, report = std::move(report)] { receiver(report); }, Qt::QueuedConnection);
}

void PlaybackPipeline::storeFrame(GstSample *sample)
{
    QImage frame = imageOf(sample);
    if (frame.isNull())
        return;
    const std::lock_guard lock(_mutex);
    if (_detached)
        return;  // the frame goes when this scope ends
    _hasVideo = true;
    _videoSize = frame.size();
    frame.swap(_pendingFrame);  // the older frame, if not taken, is released outside the lock
    if (!_frameNoticePending) {
        _frameNoticePending = true;
        postLocked({Report::Kind::FrameReady, 0, {}, 0, {}});
    }
}

GstBusSyncReply PlaybackPipeline::onBusMessage(GstBus *, GstMessage *message, gpointer self)
{
    auto *pipeline = static_cast<PlaybackPipeline *>(self);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        const QString text = error && error->message
                                 ? QString::fromUtf8(error->message)
                                 : QStringLiteral("Cannot play %1").arg(pipeline->_source.toString());
        if (error)
            g_error_free(error);
        const std::lock_guard lock(pipeline->_mutex);
        pipeline->postLocked({Report::Kind::Failed, 0, {}, 0, text});
        break;
    }
    case GST_MESSAGE_EOS: {
        const std::lock_guard lock(pipeline->_mutex);
        pipeline->postLocked({Report::Kind::Ended, 0, {}, 0, {}});
        break;
    }
    case GST_MESSAGE_ASYNC_DONE:
        // Asked on the strand: queries from inside a streaming thread's message may wait on it.
        pipeline->_strand->post([shared = pipeline->shared_from_this()] { shared->reportLoaded(); });
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        pipeline->_strand->post([shared = pipeline->shared_from_this()] { shared->reportDuration(); });
        break;
    default:
        break;
    }
    // A handler that drops a message owns it: every message holds its element, and through it
    // the whole pipeline would stay alive after taking down.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

GstFlowReturn PlaybackPipeline::onNewPreroll(GstAppSink *sink, gpointer self)
{
    if (GstSample *sample = gst_app_sink_pull_preroll(sink)) {
        static_cast<PlaybackPipeline *>(self)->storeFrame(sample);
        gst_sample_unref(sample);
    }
    return GST_FLOW_OK;
}

GstFlowReturn PlaybackPipeline::onNewSample(GstAppSink *sink, gpointer self)
{
    if (GstSample *sample = gst_app_sink_pull_sample(sink)) {
        static_cast<PlaybackPipeline *>(self)->storeFrame(sample);
        gst_sample_unref(sample);
    }
    return GST_FLOW_OK;
}

} // namespace platform::video
