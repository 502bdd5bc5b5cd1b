#include "platform/video/MediaFramework.h"

#include "platform/video/ProgramPlugins.h"

#include <QRunnable>
#include <QThreadPool>
#include <QtGlobal>

#include <gst/gst.h>

#include <cstring>
#include <mutex>

namespace platform::video {

namespace {
constexpr char kQtBackendVariable[] = "QT_MEDIA_BACKEND";
// Workers that stay idle this long end, so a program that has stopped playing holds none.
constexpr int kWorkerExpiryMs = 1000;
// Teardowns of several players may wait on their pipelines at the same time.
constexpr int kMaxWorkers = 4;

struct StartedFramework
{
    bool running = false;
    bool hasAudioDevice = false;
};

// Destroyed at exit after its last task has run, so no pipeline is still being taken down
// while the process ends.
class WorkerPool : public QThreadPool
{
public:
    WorkerPool()
    {
        setMaxThreadCount(kMaxWorkers);
        setExpiryTimeout(kWorkerExpiryMs);
    }
};
Q_GLOBAL_STATIC(WorkerPool, workerPool)

QThreadPool &workers()
{
    return *workerPool();
}

// The automatic audio sink falls back to a fake sink when no output opens; finding that out
// once spares every pipeline the search through the sound systems and its complaints.
bool systemHasAudioDevice()
{
    GstElement *probe = gst_element_factory_make("autoaudiosink", nullptr);
    if (!probe)
        return false;
    bool found = false;
    if (gst_element_set_state(probe, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
        found = true;
        GstIterator *children = gst_bin_iterate_elements(GST_BIN(probe));
        GValue child = G_VALUE_INIT;
        while (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
            GstElementFactory *factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&child)));
            if (factory && std::strcmp(GST_OBJECT_NAME(factory), "fakesink") == 0)
                found = false;
            g_value_reset(&child);
        }
        g_value_unset(&child);
        gst_iterator_free(children);
    }
    gst_element_set_state(probe, GST_STATE_NULL);
    gst_object_unref(probe);
    return found;
}

// Where a lean decoder of a format is installed, it goes before the general one: the general
// decoder plugin maps the whole of FFmpeg and the libraries it links (about 25 MiB resident that
// stay for the life of the process), while these need a small library each. Pipelines still fall
// back on the general decoders for what the lean ones cannot take.
void preferLeanDecoders()
{
    struct Preference
    {
        const char *lean;
        const char *general;
    };
    static constexpr Preference preferences[] = {
        {"openh264dec", "avdec_h264"},
        {"faad", "avdec_aac"},
        {"mpg123audiodec", "avdec_mp3"},
    };
    for (const Preference &preference : preferences) {
        GstElementFactory *lean = gst_element_factory_find(preference.lean);
        GstElementFactory *general = gst_element_factory_find(preference.general);
        if (lean) {
            // Above the general decoder's rank, or above the highest it takes where it is not
            // scanned yet: it may join the registry while pipelines are built.
            const guint generalRank =
                general ? gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(general)) : guint(GST_RANK_PRIMARY);
            if (gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(lean)) <= generalRank)
                gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(lean), generalRank + 1);
        }
        for (GstElementFactory *factory : {lean, general})
            if (factory)
                gst_object_unref(factory);
    }
}

// A pipeline loads each plugin as it first needs it: loaded here, beside the rest of start-up,
// they are ready for the first video, which would otherwise wait for them as it opens.
void loadLeanPlugins()
{
    for (const QString &name : ProgramPlugins::leanPlugins())
        if (GstPlugin *plugin = gst_plugin_load_by_name(name.toUtf8().constData()))
            gst_object_unref(plugin);
}

const StartedFramework &startedFramework()
{
    static StartedFramework framework;
    static std::once_flag once;
    std::call_once(once, [] {
        GError *error = nullptr;
        framework.running = gst_init_check(nullptr, nullptr, &error);
        if (error)
            g_error_free(error);
        if (!framework.running)
            return;
        preferLeanDecoders();
        framework.hasAudioDevice = systemHasAudioDevice();
    });
    return framework;
}

void selectBackendBeforeMain()
{
    MediaFramework::selectQtMediaBackend();
}
Q_CONSTRUCTOR_FUNCTION(selectBackendBeforeMain)
} // namespace

void MediaFramework::selectQtMediaBackend()
{
    if (qEnvironmentVariableIsEmpty(kQtBackendVariable))
        qputenv(kQtBackendVariable, QByteArrayLiteral("gstreamer"));
}

void MediaFramework::startInBackground(const QString &programId)
{
    selectQtMediaBackend();
    const QString folder = ProgramPlugins::folderFor(programId);
    const QString systemFolder = ProgramPlugins::systemFolder();
    const bool ownPlugins = ProgramPlugins::use(folder, systemFolder);
    runOnWorker([ownPlugins, folder, systemFolder] {
        if (!waitUntilStarted() || !ownPlugins)
            return;
        loadLeanPlugins();
        ProgramPlugins::addFallbacks(folder, systemFolder);
    });
}

void MediaFramework::runOnWorker(std::function<void()> task)
{
    workers().start(std::move(task));
}

void MediaFramework::waitForWorkers()
{
    workers().waitForDone();
}

bool MediaFramework::waitUntilStarted()
{
    return startedFramework().running;
}

GstElement *MediaFramework::makeAudioSink()
{
    const StartedFramework &framework = startedFramework();
    if (!framework.running)
        return nullptr;
    if (framework.hasAudioDevice)
        return gst_element_factory_make("autoaudiosink", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    if (sink)
        g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

} // namespace platform::video
