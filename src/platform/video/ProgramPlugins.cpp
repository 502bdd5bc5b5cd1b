#include "platform/video/ProgramPlugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <gst/gst.h>

#include <sys/stat.h>

namespace platform::video {

namespace {

// The variables through which a user chooses GStreamer's plugins or its registry.
constexpr const char *kChoosingVariables[] = {"GST_PLUGIN_PATH",   "GST_PLUGIN_PATH_1_0",
                                              "GST_PLUGIN_SYSTEM_PATH", "GST_PLUGIN_SYSTEM_PATH_1_0",
                                              "GST_REGISTRY",      "GST_REGISTRY_1_0"};
const QString kRegistryFile = QStringLiteral("registry.bin");
const QString kPluginsFolder = QStringLiteral("plugins");
// The lean decoders whose absence leaves a format to the fallback from the start.
const QStringList kLeanDecoders{QStringLiteral("openh264"), QStringLiteral("faad"), QStringLiteral("mpg123")};

QString fileOf(const QString &plugin)
{
    return QStringLiteral("libgst") + plugin + QStringLiteral(".so");
}

// When the link itself was made (not its target); -1 where there is none.
qint64 linkTime(const QString &path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

qint64 fileTime(const QString &path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

} // namespace

const QStringList &ProgramPlugins::leanPlugins()
{
    static const QStringList plugins{
        // core, automatic pipelines, application sinks and sources
        QStringLiteral("coreelements"), QStringLiteral("playback"), QStringLiteral("typefindfunctions"),
        QStringLiteral("app"),
        // containers and tags: FLV, MP4, MP3, WAVE
        QStringLiteral("flv"), QStringLiteral("isomp4"), QStringLiteral("id3demux"), QStringLiteral("apetag"),
        QStringLiteral("wavparse"), QStringLiteral("audioparsers"), QStringLiteral("videoparsersbad"),
        // lean decoders: H.264, AAC, MP3
        QStringLiteral("openh264"), QStringLiteral("faad"), QStringLiteral("mpg123"),
        // conversion and output
        QStringLiteral("videoconvertscale"), QStringLiteral("audioconvert"), QStringLiteral("audioresample"),
        QStringLiteral("volume"), QStringLiteral("audiofx"), QStringLiteral("autodetect"),
        QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
    return plugins;
}

const QStringList &ProgramPlugins::fallbackPlugins()
{
    static const QStringList plugins{QStringLiteral("libav")};
    return plugins;
}

bool ProgramPlugins::environmentChooses()
{
    for (const char *variable : kChoosingVariables)
        if (qEnvironmentVariableIsSet(variable))
            return true;
    return false;
}

QString ProgramPlugins::systemFolder()
{
    return QStringLiteral(EBOOK_GSTREAMER_PLUGIN_DIR);
}

QString ProgramPlugins::folderFor(const QString &programId)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || programId.isEmpty())
        return {};
    return QDir(cache).filePath(programId + QStringLiteral("/gstreamer-1.0"));
}

void ProgramPlugins::link(const QString &folder, const QString &systemFolder, const QStringList &plugins)
{
    const QDir links(QDir(folder).filePath(kPluginsFolder));
    for (const QString &plugin : plugins) {
        const QString target = QDir(systemFolder).filePath(fileOf(plugin));
        const QString linkPath = links.filePath(fileOf(plugin));
        if (!QFileInfo::exists(target)) {
            QFile::remove(linkPath);  // a plugin uninstalled since
            continue;
        }
        if (QFileInfo(linkPath).symLinkTarget() == target)
            continue;
        QFile::remove(linkPath);  // a link to where the plugin no longer is
        QFile::link(target, linkPath);  // one that fails is missed, as an uninstalled one
    }
}

bool ProgramPlugins::use(const QString &folder, const QString &systemFolder)
{
    if (folder.isEmpty() || environmentChooses())
        return false;
    if (!QFileInfo::exists(QDir(systemFolder).filePath(fileOf(QStringLiteral("coreelements")))))
        return false;
    if (!QDir().mkpath(QDir(folder).filePath(kPluginsFolder)))
        return false;
    link(folder, systemFolder, leanPlugins());
    // Fallbacks linked by a start that ended before the registry took them in would be scanned
    // now, before the first pipeline: they wait for GStreamer again.
    const qint64 registered = fileTime(QDir(folder).filePath(kRegistryFile));
    for (const QString &plugin : fallbackPlugins()) {
        const QString linkPath = QDir(folder).filePath(kPluginsFolder + u'/' + fileOf(plugin));
        const qint64 linked = linkTime(linkPath);
        if (linked >= 0 && (registered < 0 || registered < linked))
            QFile::remove(linkPath);
    }
    // Where a lean decoder is missing, its format needs the fallback from the first pipeline on.
    for (const QString &decoder : kLeanDecoders) {
        if (!QFileInfo::exists(QDir(systemFolder).filePath(fileOf(decoder)))) {
            link(folder, systemFolder, fallbackPlugins());
            break;
        }
    }
    if (!QFileInfo::exists(QDir(folder).filePath(kPluginsFolder + u'/' + fileOf(QStringLiteral("coreelements")))))
        return false;
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(QDir(folder).filePath(kPluginsFolder)));
    qputenv("GST_REGISTRY_1_0", QFile::encodeName(QDir(folder).filePath(kRegistryFile)));
    return true;
}

void ProgramPlugins::addFallbacks(const QString &folder, const QString &systemFolder)
{
    const QDir links(QDir(folder).filePath(kPluginsFolder));
    bool missing = false;
    for (const QString &plugin : fallbackPlugins())
        missing = missing || (QFileInfo::exists(QDir(systemFolder).filePath(fileOf(plugin))) && !links.exists(fileOf(plugin)));
    if (!missing)
        return;  // linked, and in the registry, since an earlier start
    link(folder, systemFolder, fallbackPlugins());
    gst_update_registry();
}

} // namespace platform::video
