#pragma once

#include "Utilities/Resolution.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace components::videoPlayer {
class VideoPlayerSelector;
}
namespace Utilities {
class AppParams;
}

// The program-wide values every subsystem reads (the program folder, the names, the
// configuration, the viewport, the current video player) and the first steps of start-up.
// Never instantiated: it is the home of statics, reset as a whole by `resetStatics`.
class Application
{
public:
    // The logical stage, its ratio, and the largest unzoomed viewport (also the zoomed stage).
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;
    static constexpr double ratio = 0.75;
    static constexpr int maxWidth = 2048;
    static constexpr int maxHeight = 1536;

    Application() = delete;

    // Start-up up to a configured program: sets `runningOS` and the names, loads the
    // configuration from `configurationPath()` and, on "AND", waits for the storage permission.
    // `onReady` is called once, on a later turn of the event loop; a refused permission exits
    // the program instead. Preparing the window and the display list follows `onReady`.
    static void start(std::function<void()> onReady);

    // The user's copy "<documents>/<publisher> Data/<book> Docs/params.xml" when it exists,
    // else "params.xml" beside the program.
    static QString configurationPath();

    // Sets `applicationDirectory` to the program folder and says so on the console.
    static void initApplicationDirectory();
    // Takes the full-screen size, computes `resolution` from it and writes the console lines.
    static void setScreenSize(int width, int height);
    // The viewport for a window resized to `width` by `height`, computed from that size alone
    // (the zoom test included), so a rotated tablet or a smaller window gets its own viewport.
    // `resolution` keeps the start-up record.
    static Utilities::Resolution viewportForResize(int width, int height);

    static int screenWidth();
    static int screenHeight();
    static const Utilities::Resolution &resolution();

    // The program folder; before `initApplicationDirectory` the runtime's program folder.
    static QString applicationDirectory();
    static void setApplicationDirectory(const QString &folder);

    static QString publisherName();
    static void setPublisherName(const QString &name);
    static QString bookName();
    static void setBookName(const QString &name);

    // The configuration; the built-in defaults until `start` has loaded it.
    static const Utilities::AppParams &params();
    static void setParams(std::unique_ptr<Utilities::AppParams> params);

    // "WIN", "MAC", "LIN", "IOS" or "N/A"; empty before `start`.
    static QString runningOS();

    // The video player on the screen, or none. Its holder sets and clears it.
    static QPointer<components::videoPlayer::VideoPlayerSelector> &videoPlayer();

    static bool debuggerActive();
    static void setDebuggerActive(bool active);

    // Test-only: every static back to its start value.
    static void resetStatics();

private:
    static void continueAfterConfiguration(const std::function<void()> &onReady);
};
