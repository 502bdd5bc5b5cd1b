#pragma once

#include "components/videoPlayer/VideoPlayerSetting.h"
#include "platform/runtime/DeferredCalls.h"

#include <QObject>
#include <QString>

#include <functional>

class QDomDocument;

namespace Utilities {

// The configuration file params.xml: stage colour, statistics display, help flag and the video
// player settings by platform. Read once, in the encoding the file declares; a file that is
// missing, unreadable, not well-formed or past `MaxBytes` or `MaxDepth` leaves the defaults. Either way
// the completion callback comes exactly once.
class AppParams : public QObject
{
    Q_OBJECT
public:
    // The built-in defaults, nothing loaded.
    explicit AppParams(QObject *parent = nullptr);
    // Starts loading `location` (a file URL, an absolute path or a path relative to the program
    // folder) and calls `onComplete` on a later turn of the event loop. With
    // `dumpCapabilities`, a debugging build first lists the system's capabilities.
    AppParams(const QString &location, std::function<void()> onComplete, bool dumpCapabilities = true,
              QObject *parent = nullptr);

    // A configuration holds a handful of elements three levels deep (the shipped file is under
    // 1 KB): these bounds leave room for far larger ones and refuse what no configuration is.
    static constexpr qsizetype MaxBytes = 64 * 1024;
    static constexpr int MaxDepth = 32;

    // Reads the bytes of a configuration file, writing the console lines of a load that found
    // the file: on success "XML Loaded", the document and the values taken; otherwise one line
    // "AppParams, IOError", with the reason when the file is past the bounds, and the defaults
    // stay. True when the values were taken.
    bool readFrom(const QByteArray &bytes, const QString &path = QStringLiteral("params.xml"));

    quint32 stageColor() const { return _stageColor; }
    bool showStats() const { return _showStats; }
    bool help() const { return _help; }
    // Empty when the file had no settings or was not read.
    const components::videoPlayer::VideoPlayerSettings &videoPlayerSettings() const { return _videoPlayerSettings; }
    // False until a file has been read.
    bool hasVideoPlayerSettings() const { return _hasVideoPlayerSettings; }

private:
    void load(const QString &path, const std::function<void()> &onComplete);
    void takeValues(const QDomDocument &document);

    platform::runtime::DeferredCalls _deferred;
    quint32 _stageColor = 0xFFFFFF;
    bool _showStats = false;
    bool _help = false;
    components::videoPlayer::VideoPlayerSettings _videoPlayerSettings;
    bool _hasVideoPlayerSettings = false;
};

} // namespace Utilities
