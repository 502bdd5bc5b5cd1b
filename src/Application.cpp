/*
 * Keeps the program-wide values in one record behind statics() and takes the program through its
 * first steps. Control passes from start, through the loading of the configuration, to
 * continueAfterConfiguration, which calls onReady at once or after the storage permission is
 * granted. The accessors read and write the same record without a lock. The configuration and the
 * program folder have fallbacks, so both can be read before start-up has set them.
 */
#include "Application.h"

#include "Utilities/AppParams.h"
#include "Utilities/OS.h"
#include "Utilities/ResolutionCalculator.h"
#include "Utilities/Tools.h"
#include "platform/console/Console.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QDir>

using platform::console::Console;
using platform::runtime::Runtime;

namespace {

// Resetting assigns a fresh record over the old one, so a new field needs a start value here and
// no line in resetStatics.
struct ApplicationStatics
{
    int screenWidth = 0;
    int screenHeight = 0;
    Utilities::Resolution resolution;
    QString applicationDirectory;
    QString publisherName;
    QString bookName;
    std::unique_ptr<Utilities::AppParams> params;
    QString runningOS;
    QPointer<components::videoPlayer::VideoPlayerSelector> videoPlayer;
    bool debuggerActive = false;
};

ApplicationStatics &statics()
{
    // Built on first use, so code that runs during static initialisation in another source can
    // already call the accessors.
    static ApplicationStatics values;
    return values;
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("Application"), &Application::resetStatics);

} // namespace

void Application::start(std::function<void()> onReady)
{
    statics().runningOS = Utilities::Tools::getOS();
    // The names must be set before configurationPath() runs below, because the user's folder is
    // made from them.
    Utilities::Tools::setPublisherAndAppName();
    // The callback reads statics().params, which is assigned only after the constructor returns,
    // so this relies on AppParams calling back on a later turn of the event loop.
    statics().params = std::make_unique<Utilities::AppParams>(
        configurationPath(), [onReady = std::move(onReady)] { continueAfterConfiguration(onReady); });
}

void Application::continueAfterConfiguration(const std::function<void()> &onReady)
{
    Runtime &runtime = Runtime::instance();
    // The permission is queried only on Android; elsewhere the first test already settles it.
    if (Utilities::OS::getOS() != Utilities::OS::ANDROID || runtime.storagePermissionGranted()) {
        if (onReady)
            onReady();
        return;
    }
    // The callback takes its own copy of onReady, because the reference may be gone by the time
    // the user answers.
    runtime.requestStoragePermission(statics().params.get(), [onReady](bool granted) {
        if (!granted) {
            Runtime::instance().exit(0);
            return;
        }
        if (onReady)
            onReady();
    });
}

QString Application::configurationPath()
{
    const Runtime &runtime = Runtime::instance();
    // With both names still empty this would give " Data/ Docs/params.xml" under the documents
    // folder.
    const QString userCopy = QDir(runtime.documentsFolder())
                                 .filePath(publisherName() + QStringLiteral(" Data/") + bookName()
                                           + QStringLiteral(" Docs/params.xml"));
    if (runtime.fileExists(userCopy))
        return userCopy;
    return QStringLiteral("params.xml");
}

void Application::initApplicationDirectory()
{
    statics().applicationDirectory = Runtime::instance().programFolder();
    Console::line(QStringLiteral("applicationDirectory : ")
                  + QDir::toNativeSeparators(statics().applicationDirectory));
}

void Application::setScreenSize(int width, int height)
{
    statics().screenWidth = width;
    statics().screenHeight = height;
    Console::line(QStringLiteral("Screen Resolution : %1x%2").arg(width).arg(height));
    statics().resolution = Utilities::ResolutionCalculator::getResolution(width, height, width, height);
    const Utilities::Resolution &resolution = statics().resolution;
    Console::line(QStringLiteral("Application Resolution : %1x%2")
                      .arg(resolution.viewportWidth())
                      .arg(resolution.viewportHeight()));
    Console::line(resolution.toString());
}

Utilities::Resolution Application::viewportForResize(int width, int height)
{
    return Utilities::ResolutionCalculator::getResolution(width, height, width, height);
}

int Application::screenWidth()
{
    return statics().screenWidth;
}

int Application::screenHeight()
{
    return statics().screenHeight;
}

const Utilities::Resolution &Application::resolution()
{
    return statics().resolution;
}

QString Application::applicationDirectory()
{
    // An empty folder counts as not set, so setting an empty one brings back the runtime's folder.
    if (statics().applicationDirectory.isEmpty())
        return Runtime::instance().programFolder();
    return statics().applicationDirectory;
}

void Application::setApplicationDirectory(const QString &folder)
{
    statics().applicationDirectory = folder;
}

QString Application::publisherName()
{
    return statics().publisherName;
}

void Application::setPublisherName(const QString &name)
{
    statics().publisherName = name;
}

QString Application::bookName()
{
    return statics().bookName;
}

void Application::setBookName(const QString &name)
{
    statics().bookName = name;
}

const Utilities::AppParams &Application::params()
{
    // Created on demand, so the returned reference is valid even before start or after setParams
    // with null. It dangles once start, setParams or resetStatics replaces the object.
    if (!statics().params)
        statics().params = std::make_unique<Utilities::AppParams>();
    return *statics().params;
}

void Application::setParams(std::unique_ptr<Utilities::AppParams> params)
{
    statics().params = std::move(params);
}

QString Application::runningOS()
{
    return statics().runningOS;
}

// Returned by reference so that the holder can assign the slot; the QPointer turns null by itself
// when the player is destroyed.
QPointer<components::videoPlayer::VideoPlayerSelector> &Application::videoPlayer()
{
    return statics().videoPlayer;
}

bool Application::debuggerActive()
{
    return statics().debuggerActive;
}

void Application::setDebuggerActive(bool active)
{
    statics().debuggerActive = active;
}

void Application::resetStatics()
{
    // The selector's own reset frees a video left open and clears the slot, whatever the order
    // of the two resets.
    const QPointer<components::videoPlayer::VideoPlayerSelector> openVideo = statics().videoPlayer;
    // This frees the configuration too, and would empty the video slot but for the copy put back
    // next.
    statics() = ApplicationStatics{};
    statics().videoPlayer = openVideo;
    Utilities::Tools::resetStatics();
}
