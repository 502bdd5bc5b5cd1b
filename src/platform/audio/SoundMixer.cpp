/*
 * Runs one pipeline, from an application source through a converter to the sink, and fills it on
 * demand. When the source wants data, its callback mixes one block: each voice adds its samples to
 * a float buffer, stopped and finished voices drop out, and the sum is rounded to 16 bits, stamped
 * with its time and pushed. The voice list is shared between the threads that add voices and the
 * one that mixes, so the mutex guards it. The mix buffer and the frame count belong to the mixing
 * thread once the output is open.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/audio/PcmFormat.h"
#include "platform/video/MediaFramework.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

// A block is what the mixer adds at a time; with the sink's small buffer it bounds how late a
// sound starts after its request.
constexpr int kBlockFrames = PcmFormat::kSampleRate / 200;  // 5 ms
// Both are in microseconds. They are 64-bit because the values go through a variable argument
// list, where the type must match the property's exactly.
constexpr gint64 kSinkBufferUs = 25000;
constexpr gint64 kSinkLatencyUs = 5000;

// The system's sink buffers 200 ms by default: far too late for a tap's sound.
void shortenSinkBuffer(GstBin *, GstBin *, GstElement *element, gpointer)
{
    // Setting a property an element lacks makes GLib warn, and this handler sees elements of every
    // kind, so both are looked up first.
    GObjectClass *type = G_OBJECT_GET_CLASS(element);
    if (g_object_class_find_property(type, "buffer-time") && g_object_class_find_property(type, "latency-time"))
        g_object_set(element, "buffer-time", kSinkBufferUs, "latency-time", kSinkLatencyUs, nullptr);
}

// The limit applies to the finished sum, not to each voice: two samples of 20000 add up to 40000
// and are stored as 32767 instead of wrapping to a negative value.
qint16 clampToSample(float value)
{
    return qint16(std::clamp(std::lround(value), -32768L, 32767L));
}

} // namespace

SoundMixer::SoundMixer(Finished finished)
    : _finished(std::move(finished))
    , _mix(size_t(kBlockFrames) * PcmFormat::kOutputChannels)
{
}

SoundMixer::~SoundMixer()
{
    if (_pipeline) {
        // Going to the null state stops the streaming thread, so no callback can reach this object
        // while its members are destroyed.
        gst_element_set_state(_pipeline, GST_STATE_NULL);
        gst_object_unref(_pipeline);
    }
}

bool SoundMixer::open()
{
    GstElement *sink = video::MediaFramework::makeAudioSink();
    if (!sink)
        return false;
    _pipeline = gst_pipeline_new("sound-mixer");
    GstElement *source = gst_element_factory_make("appsrc", nullptr);
    GstElement *converter = gst_element_factory_make("audioconvert", nullptr);
    if (!source || !converter) {
        // No bin owns these elements yet, so each one that was made is released by hand. The
        // pipeline stays in its member for the destructor.
        for (GstElement *element : {source, converter, sink})
            if (element)
                gst_object_unref(element);
        return false;
    }
    GstCaps *caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING,
                                        "interleaved", "rate", G_TYPE_INT, PcmFormat::kSampleRate, "channels",
                                        G_TYPE_INT, PcmFormat::kOutputChannels, nullptr);
    const guint64 blockBytes = guint64(kBlockFrames) * PcmFormat::kOutputChannels * sizeof(qint16);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "max-bytes", blockBytes, nullptr);
    gst_caps_unref(caps);
    // A borrowed pointer: the pipeline owns the element once it is added below.
    _source = GST_APP_SRC(source);
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = &SoundMixer::needData;
    gst_app_src_set_callbacks(_source, &callbacks, this, nullptr);

    // Connected before the pipeline starts, because a sink that is itself a bin may create the
    // real device sink only on a state change.
    g_signal_connect(_pipeline, "deep-element-added", G_CALLBACK(shortenSinkBuffer), nullptr);
    shortenSinkBuffer(nullptr, nullptr, sink, nullptr);
    gst_bin_add_many(GST_BIN(_pipeline), source, converter, sink, nullptr);
    if (!gst_element_link_many(source, converter, sink, nullptr)
        || gst_element_set_state(_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        // The pipeline now owns all three elements, so releasing it frees them too. The null
        // pointer keeps the destructor from releasing it again.
        gst_element_set_state(_pipeline, GST_STATE_NULL);
        gst_object_unref(_pipeline);
        _pipeline = nullptr;
        return false;
    }
    return true;
}

void SoundMixer::add(std::shared_ptr<Voice> voice)
{
    // The voice needs its source before it comes here, since the next block may already read from
    // it. The wait for the lock lasts at most while a block is being mixed.
    const std::lock_guard lock(_mutex);
    _voices.push_back(std::move(voice));
}

void SoundMixer::needData(GstAppSrc *, unsigned, void *mixer)
{
    static_cast<SoundMixer *>(mixer)->pushBlock();
}

void SoundMixer::pushBlock()
{
    std::fill(_mix.begin(), _mix.end(), 0.0f);
    // Finished voices are gathered under the lock and reported after it is released, so the
    // callback may add a voice without locking the mutex twice.
    std::vector<std::pair<std::shared_ptr<Voice>, Voice::Outcome>> finished;
    {
        const std::lock_guard lock(_mutex);
        std::erase_if(_voices, [&](const std::shared_ptr<Voice> &voice) {
            // A stopped voice leaves silently: it adds nothing to this block and is not reported
            // as finished.
            if (voice->isStopped())
                return true;
            const Voice::Outcome outcome = voice->mixInto(_mix.data(), kBlockFrames);
            if (outcome == Voice::Outcome::Playing)
                return false;
            finished.emplace_back(voice, outcome);
            return true;
        });
    }
    for (const auto &[voice, outcome] : finished)
        _finished(voice, outcome);

    const gsize bytes = _mix.size() * sizeof(qint16);
    GstBuffer *buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        auto *samples = reinterpret_cast<qint16 *>(map.data);
        std::transform(_mix.begin(), _mix.end(), samples, clampToSample);
        gst_buffer_unmap(buffer, &map);
    }
    // Times come from the total frame count, so rounding never accumulates. The duration is the
    // next block's start minus this one's, which leaves neither gap nor overlap.
    GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(guint64(_framesOut), GST_SECOND, PcmFormat::kSampleRate);
    _framesOut += kBlockFrames;
    GST_BUFFER_DURATION(buffer) =
        gst_util_uint64_scale(guint64(_framesOut), GST_SECOND, PcmFormat::kSampleRate) - GST_BUFFER_PTS(buffer);
    // The push takes over the buffer's reference, so it is not released here.
    gst_app_src_push_buffer(_source, buffer);
}

} // namespace platform::audio
