/*
 * Runs the start-up as a chain of callbacks that ends in the completion handler. The first
 * invocation reads the start-up words and begins a connection attempt; a failed secure attempt
 * leads to one plain attempt, and the outcome goes to the update step on a desktop or straight to
 * the program elsewhere. The update checker, when used, calls back into the same last step. One
 * flag lets only the first invocation through and another lets the completion run once, so late or
 * repeated callbacks do no harm.
 */
#include "NewEbook.h"

#include "Application.h"
#include "Utilities/OS.h"
#include "iwb/updater/BookID.h"
#include "iwb/updater/UpdateChecker.h"
#include "iwb/updater/gui/AlertAssets.h"
#include "iwb/updater/gui/UpdaterGuiParams.h"
#include "net/Dispose.h"
#include "net/InternetAccess.h"
#include "net/LoadingAssets.h"
#include "net/LoadingScreen.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

using platform::console::Console;

namespace {
// Centred on the 1024 by 768 area: (1024 - 300) / 2 = 362 and (768 - 180) / 2 = 294. Change the
// size and the corner must change with it.
const QRectF kLoadingBox(362, 294, 300, 180);
constexpr double kProbeDelayMs = 200;
constexpr int kProbePolls = 50;
constexpr double kLoadingFontSize = 20;
} // namespace

NewEbook::NewEbook(platform::display::Sprite *root, std::function<void()> onComplete, QString uuid, QString isbn,
                   QString fontName, QObject *parent)
    : QObject(parent), _root(root), _onComplete(std::move(onComplete)), _uuid(std::move(uuid)),
      _isbn(std::move(isbn)), _fontName(std::move(fontName))
{
    // Registered last, when the members are already set, so the handler finds them ready whenever
    // it is called.
    platform::runtime::Runtime::instance().onInvoke(this, [this](const QStringList &words) { onInvoke(words); });
}

NewEbook::~NewEbook() = default;

bool NewEbook::isDesktop() const
{
    return Utilities::OS::isDesktop();
}

void NewEbook::onInvoke(const QStringList &words)
{
    // A second launch of a running program must not probe and build everything again.
    if (_invoked)
        return;
    _invoked = true;
    // Words must match exactly, and unknown ones are ignored. An empty list still starts the
    // program, with the probe and the update check. If both words are given, offline decides,
    // since it ends before the update step.
    for (const QString &word : words) {
        if (word == OfflineWord)
            _offline = true;
        else if (word == SkipUpdateWord)
            _skipUpdate = true;
    }
    con(net::InternetAccess::HTTP_SECURE);
}

void NewEbook::con(const QString &scheme)
{
    net::InternetAccess::HTTP_TYPE_ACTIVE = scheme;
    Console::line(QStringLiteral("Internet Access Version : ") + net::InternetAccess::VERSION +
                  QStringLiteral(", HTTP Security: ") + scheme);
    if (_offline) {
        startApp();
        return;
    }
    // Drawn only for a start that probes: offline, neither the loading screen nor the update
    // dialog ever shows.
    if (!_alertAtlas)
        _alertAtlas = iwb::updater::gui::AlertAssets::atlas();
    if (!_loadingAtlas)
        _loadingAtlas = net::LoadingAssets::atlas();
    const QString loadingText = QStringLiteral("Trying to connect to server (") +
                                (scheme == net::InternetAccess::HTTP_SECURE ? QStringLiteral("1") : QStringLiteral("2")) +
                                QStringLiteral(")...");
    // The second attempt finds the screen already there and only changes its text from (1) to (2).
    // Without a root nothing is shown, but the probe still runs.
    if (!_loadingScreen && _root) {
        auto *clip = new platform::display::FrameClip(_loadingAtlas->textures(net::LoadingAssets::FramePrefix),
                                                     net::LoadingAssets::FramesPerSecond);
        _loadingScreen = new net::LoadingScreen(kLoadingBox, clip, loadingText, _fontName, kLoadingFontSize, 0x000000);
        _root->addChild(_loadingScreen);
    }
    if (_loadingScreen)
        _loadingScreen->setText(loadingText);

    const bool secure = scheme == net::InternetAccess::HTTP_SECURE;
    auto reached = [this] {
        if (isDesktop())
            updateStep();
        else
            startApp();
    };
    // Holds its own copy of the flag because it runs after con() has returned. The plain attempt
    // carries false, so the retry cannot repeat.
    auto notReached = [this, secure] {
        if (secure)
            con(net::InternetAccess::HTTP_NORMAL);
        else if (isDesktop())
            updateStep();
        else
            startApp();
    };
    // The old probe may be the one whose callback is running right now, so it must not be deleted
    // on the spot.
    if (_probe)
        _probe->deleteLater();
    _probe = new net::InternetAccess(reached, notReached, {}, kProbeDelayMs, kProbePolls, false, nullptr,
                                     std::nullopt, {}, this);
}

void NewEbook::updateStep()
{
    iwb::updater::UpdateChecker::HTTP_TYPE_ACTIVE = net::InternetAccess::HTTP_TYPE_ACTIVE;
    const bool online = _probe && _probe->online();
    if (!online && _loadingScreen)
        _loadingScreen->setText(QStringLiteral("Server connection was not established!"));
    // The word to skip updates does not skip the probe, only the check that would follow it.
    if (!online || _skipUpdate) {
        startApp();
        return;
    }
    if (_loadingScreen)
        _loadingScreen->setText(QStringLiteral("Checking for updates..."));
    Console::line(QStringLiteral("Update Checker Version : ") + iwb::updater::UpdateChecker::VERSION);
    auto &runtime = platform::runtime::Runtime::instance();
    const auto book = iwb::updater::BookID::fromAppDescriptor(runtime.descriptor(), _uuid, _isbn);
    iwb::updater::gui::UpdaterGuiParams params(_root, QRectF(0, 0, 1024, 768),
                                               _alertAtlas.value_or(platform::display::TextureAtlas()), _fontName);
    _updateChecker = new iwb::updater::UpdateChecker(book, [this] { startApp(); }, params,
                                                     Application::applicationDirectory(), runtime.isDebugBuild(),
                                                     nullptr, iwb::updater::UpdateChecker::DEFAULT_URL, this);
}

void NewEbook::startApp()
{
    if (_completed)
        return;
    _completed = true;
    // The screen goes first, because its clip still shows textures of the atlas disposed of next.
    if (_loadingScreen)
        _loadingScreen->unload();
    if (_loadingAtlas)
        net::Dispose::atlas(*_loadingAtlas);
    if (_alertAtlas)
        net::Dispose::atlas(*_alertAtlas);
    _loadingAtlas.reset();
    _alertAtlas.reset();
    if (_onComplete)
        _onComplete();
}
