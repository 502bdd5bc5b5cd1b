#include "Main.h"

#include "Application.h"
#include "BookFilesMissing.h"
#include "Fonts.h"
#include "NewEbook.h"
#include "ToolbarAssets.h"
#include "Utilities/AppParams.h"
#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FileFault.h"
#include "platform/runtime/Runtime.h"
#include "screens/HomeContainer.h"
#include "screens/NavigationHooks.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/params/ToolbarParams.h"
#include "platform/runtime/StaticResets.h"

#include <QDir>
#include <QDomDocument>
#include <QMetaObject>

using platform::console::Console;

namespace {
constexpr quint32 kTouchBlockerColor = 0xDDDDDD;
constexpr double kTouchBlockerAlpha = 0.1;
} // namespace

Main::Main()
{
    setName(QStringLiteral("Main"));
    // First of all, so that the toolbar's pictures decode on the background threads while the
    // program starts: the toolbar draws them with the home screen.
    _toolbarAssets = std::make_shared<ToolbarAssets>();
    Fonts::registerFonts();
    Console::line(QStringLiteral("Display list : Qt ") + QString::fromLatin1(qVersion()));
    addEventListener(platform::display::EventType::AddedToStage, this,
                     [this](platform::display::Event &) { followStage(); });
    _newEbook = new NewEbook(this, [this] { startEbook(); }, BookUUID, BookISBN, DialogFont, this);
}

// The stage's resize listener is guarded by this object and lapses with it.
Main::~Main() = default;

NewEbook *Main::startUp() const
{
    return _newEbook.data();
}

void Main::followStage()
{
    platform::display::Stage *current = stage();
    if (!current)
        return;
    if (_followedStage != current) {
        if (_followedStage)
            _followedStage->removeEventListener(platform::display::Stage::Resized, this);
        _followedStage = current;
        current->addEventListener(
            platform::display::Stage::Resized, this, [this](platform::display::Event &) { scaleToStage(); }, this);
    }
    scaleToStage();
}

void Main::scaleToStage()
{
    // Everything is laid out on the logical 1024 by 768 area; a zoomed stage (2048 by 1536)
    // shows it twice as large. The stage changes size when the window crosses the zoom
    // threshold, so the scale is taken from the stage now, not from the start-up record.
    if (!_followedStage)
        return;
    setScaleX(static_cast<double>(_followedStage->stageWidth()) / Application::WIDTH);
    setScaleY(static_cast<double>(_followedStage->stageHeight()) / Application::HEIGHT);
}

void Main::startEbook()
{
    if (_started)
        return;
    _started = true;
    // Without the book's files no screen could show anything: say where they were looked for,
    // and leave a way out.
    const QString bookFolder = Utilities::Tools::appFilePath(BookFolder);
    if (!platform::runtime::Runtime::instance().folderExists(bookFolder)) {
        Console::line(QStringLiteral("Main, the book's files were not found in ")
                      + QDir::toNativeSeparators(bookFolder));
        addChild(new BookFilesMissing(bookFolder));
        return;
    }
    buildLayers();
    // The description is read on a later turn, as a file load would arrive. The screens below
    // the intro are built right after its video has started opening: the media framework's
    // workers prepare its first picture meanwhile, so they never delay it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            startIntro();
            buildScreens();
        },
        Qt::QueuedConnection);
}

void Main::startIntro()
{
    using platform::runtime::FileReading;
    const QString path = Utilities::Tools::appFilePath(IntroDescription);
    const platform::runtime::BoundedFile file =
        platform::runtime::Runtime::instance().readFileWithin(path, IntroMaxBytes);
    if (file.reading == FileReading::Missing) {
        // A folder or an unreadable file in its place is told apart from a missing one.
        Console::line(QStringLiteral("Main, intro description not found : ") + path + QLatin1Char(' ')
                      + platform::runtime::whyNotRead(path) + QStringLiteral("; the book opens without it."));
        onVideoComplete();
    } else if (file.reading == FileReading::TooLarge) {
        introUnreadable(Utilities::XMLTools::tooLargeProblem(file.size, IntroMaxBytes));
    } else {
        playIntro(file.bytes);
    }
}

void Main::buildLayers()
{
    mainContainer = new platform::display::Sprite();
    addChild(mainContainer);

    videoSprite = new platform::display::Sprite();
    addChild(videoSprite);

    naviBarSprite = new platform::display::Sprite();
    naviBarSprite->setName(QStringLiteral("naviBarSprite"));
    addChild(naviBarSprite);

    onTopSprite = new controls::OnTopSprite();
    onTopSprite->setName(QStringLiteral("OnTopSprite"));
    addChild(onTopSprite);

    screens::NavigationHooks::install();
    // The words are read off the main thread: the home screen does not show them.
    components::WordSearch::WordSearchData::initDataInBackground();

    touchBlocker = new platform::display::Quad(Application::WIDTH, Application::HEIGHT, QColor::fromRgb(kTouchBlockerColor));
    touchBlocker->setAlpha(kTouchBlockerAlpha);
    touchBlocker->setVisible(false);
    addChild(touchBlocker);
}

void Main::buildScreens()
{
    if (_screensBuilt || !mainContainer)
        return;
    _screensBuilt = true;

    homeContainer = new screens::HomeContainer();
    homeContainer->setVisible(false);
    mainContainer->addChildAt(homeContainer, 0);

    topBar = new controls::TopBar();
    topBar->setVisible(false);
    mainContainer->addChild(topBar);

    toolbar::core::ToolbarMain::instance().init(toolbar::params::ToolbarParams(
        Application::bookName(), Application::publisherName(), this, Application::WIDTH, Application::HEIGHT,
        TopBarHeight, 582, childIndex(mainContainer) + 1, std::move(_toolbarAssets),
        QStringList{ToolbarFont, ToolbarFontBold}, QStringLiteral("ToolbarFont"), QStringLiteral("en"), false, true));
    // The toolbar's layers stand below the touch blocker, which stays above everything.
    if (touchBlocker)
        addChild(touchBlocker);
}

void Main::introUnreadable(const QString &problem)
{
    Console::line(QStringLiteral("Main, intro description unreadable : ") + IntroDescription + QLatin1Char(' ')
                  + problem);
    onVideoComplete();
}

void Main::playIntro(const QByteArray &description)
{
    // Read as params.xml is, so no size or depth of description can exhaust memory or the stack.
    QDomDocument document;
    QString problem;
    if (Utilities::XMLTools::parseWithin(description, {IntroMaxBytes, IntroMaxDepth}, document, &problem)
        != Utilities::XMLReading::Read) {
        introUnreadable(problem);
        return;
    }
    Application::videoPlayer() = new components::videoPlayer::VideoPlayerSelector(
        document, Application::params().videoPlayerSettings(), {}, [this] { onVideoComplete(); },
        [this] { onVideoClick(); }, false, this, Utilities::Tools::appFilePath(IntroDescription));
}

void Main::unloadVideoPlayer()
{
    if (auto *player = Application::videoPlayer().data())
        player->unload();
}

void Main::onVideoComplete()
{
    Console::line(QStringLiteral("OnVideoComplete"));
    unloadVideoPlayer();
    buildScreens();
    if (homeContainer) {
        homeContainer->setVisible(true);
        homeContainer->addBookListeners();
    }
    if (topBar)
        topBar->setVisible(true);
    if (homeContainer)
        homeContainer->startTimer();
    toolbar::core::ToolbarMain::instance().show();
}

void Main::onVideoClick()
{
    buildScreens();
    if (homeContainer)
        homeContainer->loadBook(1);
    unloadVideoPlayer();
    toolbar::core::ToolbarMain::instance().show();
}

void Main::touchBlockerRectangle(const QRectF &rectangle)
{
    if (!touchBlocker)
        return;
    touchBlocker->setXY(rectangle.x(), rectangle.y());
    touchBlocker->setQuadSize(rectangle.width(), rectangle.height());
}

void Main::resetStatics()
{
    mainContainer.clear();
    homeContainer.clear();
    topBar.clear();
    naviBarSprite.clear();
    onTopSprite.clear();
    videoSprite.clear();
    touchBlocker.clear();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("Main"), &Main::resetStatics);
