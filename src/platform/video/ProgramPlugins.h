#pragma once

#include <QString>
#include <QStringList>

namespace platform::video {

// On a fresh home folder GStreamer scans every installed plugin before its first pipeline (about
// 0.3 s here, more with more plugins). The program needs a few: a folder of links to them, with a
// registry of its own, makes that first scan short. The general FFmpeg decoders, whose scan alone
// takes most of that time and which only serve files the lean decoders cannot take, join the
// folder once GStreamer runs, scanned beside the first pipeline; the registry keeps them for
// later starts. Nothing changes where the user chooses plugins or a registry through the
// environment, or where the plugins are not where this build found them.
class ProgramPlugins
{
public:
    // The plugins pipelines are built from: sources, demuxers, parsers, lean decoders,
    // converters and sinks of the formats the book ships.
    static const QStringList &leanPlugins();
    // The general decoders, a fallback for what the lean ones cannot decode.
    static const QStringList &fallbackPlugins();

    // Before GStreamer starts, on the main thread: links the plugins of `systemFolder` into
    // `folder` and points GStreamer's plugin path and registry there. Returns false, changing
    // nothing, where the environment already chooses, the system plugins are not there or the
    // folder cannot be made.
    static bool use(const QString &folder, const QString &systemFolder);
    // Once GStreamer runs: links the fallback plugins too and updates the registry.
    static void addFallbacks(const QString &folder, const QString &systemFolder);

    // The folder for the program `programId` under the user's cache folder.
    static QString folderFor(const QString &programId);
    // The folder this build's GStreamer keeps its plugins in.
    static QString systemFolder();

private:
    static bool environmentChooses();
    // Links each plugin of the list that `systemFolder` holds; drops links to the others.
    static void link(const QString &folder, const QString &systemFolder, const QStringList &plugins);
};

} // namespace platform::video
