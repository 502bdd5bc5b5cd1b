/*
 * Turns a sound into 16-bit samples at the engine's rate with a GStreamer pipeline: a file or
 * memory source, decodebin, and a converter bin ending in an appsink. open() builds it, waits for
 * PAUSED, seeks if the start is past zero and sets it PLAYING; from then on the caller pulls
 * blocks with read(). The decoded pad is linked later than the build, in a GStreamer callback.
 * Building, waiting and seeking leave the reason of a failure in _failure, which open() hands on.
 */
#include "platform/audio/PcmDecoder.h"

#include "platform/audio/PcmFormat.h"
#include "platform/video/MediaFramework.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <QElapsedTimer>

#include <algorithm>

namespace platform::audio {

namespace {

// How long a pipeline may take to become ready before the sound counts as unplayable.
constexpr GstClockTime kReadyWaitNs = 5 * GST_SECOND;
// A whole decode that gives nothing for this long has stalled.
constexpr qint64 kStallMs = 5000;
// With this many blocks queued the appsink holds the pipeline up until one is taken, so a long
// sound is not decoded far ahead of its playing.
constexpr int kStreamBufferedBlocks = 8;
// The length read from a header is only a hint for the first allocation: a damaged one may
// claim hours.
constexpr double kLongestReservedMs = 30000;

QString capsDescription()
{
    return QStringLiteral("audio/x-raw,format=S16LE,layout=interleaved,rate=%1,channels=[1,2]")
        .arg(PcmFormat::kSampleRate);
}

// Runs when decodebin has recognised a stream and exposes a pad for it. The first audio pad gets
// the converter's sink; later ones and other kinds of stream stay unlinked.
void linkDecodedPad(GstElement *, GstPad *pad, gpointer converterBin)
{
    // A new pad may have no caps fixed yet; the query then tells what it could carry. The size is
    // checked before the first structure is read, since empty caps have none.
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const bool audio = caps && gst_caps_get_size(caps) > 0
                       && g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "audio/");
    if (caps)
        gst_caps_unref(caps);
    if (!audio)
        return;
    GstPad *sinkPad = gst_element_get_static_pad(GST_ELEMENT(converterBin), "sink");
    if (!gst_pad_is_linked(sinkPad))
        gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);
}

void releaseBytes(gpointer bytes)
{
    delete static_cast<QByteArray *>(bytes);
}

GstElement *sourceFor(const Sound &sound)
{
    if (!sound.isInMemory()) {
        GstElement *source = gst_element_factory_make("filesrc", nullptr);
        if (source)
            g_object_set(source, "location", sound.filePath().toLocal8Bit().constData(), nullptr);
        return source;
    }
    GstElement *source = gst_element_factory_make("appsrc", nullptr);
    if (!source)
        return nullptr;
    // The buffer wraps this heap array instead of copying it, so the array must outlive the
    // function; releaseBytes() deletes it once GStreamer lets go of the memory.
    auto *bytes = new QByteArray(sound.bytes());
    GstBuffer *buffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, bytes->data(), size_t(bytes->size()),
                                                    0, size_t(bytes->size()), bytes, releaseBytes);
    g_object_set(source, "format", GST_FORMAT_BYTES, "size", gint64(sound.bytes().size()), nullptr);
    // The push takes over the buffer reference. Without the end of stream queued behind it, the
    // decoder would wait for more data after the last byte.
    gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
    gst_app_src_end_of_stream(GST_APP_SRC(source));
    return source;
}

} // namespace

std::unique_ptr<PcmDecoder> PcmDecoder::open(const Sound &sound, double startMs, QString *failure)
{
    std::unique_ptr<PcmDecoder> decoder(new PcmDecoder);
    // The chain fixes the order: the seek needs a pipeline that has reached PAUSED, and doing it
    // before PLAYING keeps samples from zero out of the result. When a step fails, the destructor
    // takes down what was built.
    const bool ready = decoder->build(sound) && decoder->waitUntilPaused()
                       && (startMs <= 0 || decoder->seekTo(startMs))
                       && gst_element_set_state(decoder->_pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    if (ready)
        return decoder;
    if (failure)
        *failure = decoder->_failure.isEmpty() ? QStringLiteral("cannot decode") : decoder->_failure;
    return nullptr;
}

std::optional<DecodedPcm> PcmDecoder::decodeWhole(const Sound &sound, QString *failure)
{
    std::unique_ptr<PcmDecoder> decoder = open(sound, 0, failure);
    if (!decoder)
        return std::nullopt;
    DecodedPcm pcm;
    // A 12000 ms sound reserves 529200 values, enough for mono; stereo grows past it.
    pcm.samples.reserve(size_t(PcmFormat::framesFromMs(std::min(sound.lengthMs(), kLongestReservedMs))));
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    for (;;) {
        // The short wait lets the stall check run. Each block restarts the timer, so a slow decode
        // may go on as long as its gaps stay within kStallMs.
        const Read result = decoder->read(pcm.samples, 100);
        if (result == Read::Samples)
            sinceProgress.restart();
        else if (result == Read::Ended)
            break;
        else if (result == Read::Failed || sinceProgress.elapsed() > kStallMs) {
            if (failure)
                *failure = result == Read::Failed ? decoder->failure() : QStringLiteral("the decoder stalled");
            return std::nullopt;
        }
    }
    pcm.channels = decoder->channels();
    pcm.samples.shrink_to_fit();
    return pcm;
}

bool PcmDecoder::build(const Sound &sound)
{
    if (!video::MediaFramework::waitUntilStarted()) {
        _failure = QStringLiteral("no media framework");
        return false;
    }
    _pipeline = gst_pipeline_new(nullptr);
    GstElement *source = sourceFor(sound);
    GstElement *decoder = gst_element_factory_make("decodebin", nullptr);
    const QString converterDescription =
        QStringLiteral("audioconvert ! audioresample ! appsink name=samples caps=\"%1\"").arg(capsDescription());
    GstElement *converter = gst_parse_bin_from_description(converterDescription.toUtf8().constData(), TRUE, nullptr);
    // Until they are added to the pipeline nothing else owns these elements, so those that were
    // made are freed here.
    if (!source || !decoder || !converter) {
        for (GstElement *element : {source, decoder, converter})
            if (element)
                gst_object_unref(element);
        _failure = QStringLiteral("missing GStreamer elements");
        return false;
    }
    gst_bin_add_many(GST_BIN(_pipeline), source, decoder, converter, nullptr);
    gst_element_link(source, decoder);
    // decodebin has no output pad before it has seen data, hence the callback. It links to the
    // "sink" pad that the TRUE above made the converter bin expose.
    g_signal_connect(decoder, "pad-added", G_CALLBACK(linkDecodedPad), converter);
    _sink = gst_bin_get_by_name(GST_BIN(converter), "samples");
    g_object_set(_sink, "sync", FALSE, "max-buffers", guint(kStreamBufferedBlocks), nullptr);
    return true;
}

bool PcmDecoder::waitUntilPaused()
{
    // The change usually goes on in other threads and completes when the sink holds its first
    // block, so undecodable data tends to show up here and not in the first read().
    if (gst_element_set_state(_pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE
        || gst_element_get_state(_pipeline, nullptr, nullptr, kReadyWaitNs) != GST_STATE_CHANGE_SUCCESS) {
        if (!takeBusError())
            _failure = QStringLiteral("the sound did not become ready");
        return false;
    }
    return true;
}

bool PcmDecoder::takeBusError()
{
    GstBus *bus = gst_element_get_bus(_pipeline);
    GstMessage *message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (!message)
        return false;
    GError *error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    _failure = error ? QString::fromUtf8(error->message) : QStringLiteral("decoding failed");
    if (error)
        g_error_free(error);
    gst_message_unref(message);
    return true;
}

PcmDecoder::~PcmDecoder()
{
    if (_sink)
        gst_object_unref(_sink);
    if (_pipeline) {
        // GStreamer requires the NULL state before the last reference goes; the switch also stops
        // the streaming threads.
        gst_element_set_state(_pipeline, GST_STATE_NULL);
        gst_object_unref(_pipeline);
    }
}

PcmDecoder::Read PcmDecoder::read(std::vector<qint16> &samples, int timeoutMs)
{
    GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(_sink), GstClockTime(timeoutMs) * GST_MSECOND);
    if (!sample) {
        if (gst_app_sink_is_eos(GST_APP_SINK(_sink)))
            return Read::Ended;
        return takeBusError() ? Read::Failed : Read::Waiting;
    }
    if (GstCaps *caps = gst_sample_get_caps(sample))
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "channels", &_channels);
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        const auto *begin = reinterpret_cast<const qint16 *>(map.data);
        // The map's size is in bytes: 4096 of them make 2048 values, or 1024 stereo frames.
        samples.insert(samples.end(), begin, begin + map.size / sizeof(qint16));
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return Read::Samples;
}

// The flush drops queued blocks and lifts an end of stream, so read() can give samples again after
// Ended. A position of 250.5 ms is sent as 250500000 ns.
bool PcmDecoder::seekTo(double ms)
{
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    if (!gst_element_seek_simple(_pipeline, GST_FORMAT_TIME, flags, gint64(ms * GST_MSECOND))) {
        _failure = QStringLiteral("cannot seek");
        return false;
    }
    return true;
}

} // namespace platform::audio
