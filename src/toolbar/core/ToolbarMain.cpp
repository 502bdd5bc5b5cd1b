/*
 * Starts the toolbar once and then shows, hides and replaces its parts. Control runs from init
 * through the asset provider or the asset queue to completeStart, which cuts the cursor images,
 * picks the language and builds the layers in the host sprite. Assets, parameters, language and
 * button configuration sit in one static Services record read by the static accessors, while the
 * instance keeps pointers to the layers. The show and hide methods change a layer or its flag
 * first and then let updateBlocking work out the cover. resetInstance empties the record, after
 * which init can run again.
 */
#include "toolbar/core/ToolbarMain.h"

#include "ToolbarAssets.h"
#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "toolbar/core/QueuedToolbarAssets.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarAnnotation.h"
#include "toolbar/core/ToolbarConfirmation.h"
#include "toolbar/core/ToolbarNotesHost.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/core/ToolbarRestore.h"
#include "toolbar/core/ToolbarSaveLoad.h"
#include "toolbar/gadgets/ScoreBoardGadget.h"
#include "toolbar/gadgets/TimerGadget.h"
#include "toolbar/gadgets/VirtualKeyboardGadget.h"
#include "toolbar/mousecursor/MouseCursorSystem.h"
#include "toolbar/savesystem/core/SaveSystem.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/StaticResets.h"

#include <QMetaObject>

#include <memory>

namespace toolbar::core {

namespace {

using platform::console::Console;
using platform::display::Sprite;

const QString kName = QStringLiteral("ToolbarMain");

constexpr double kSlideMs = 500;
constexpr quint32 kBlockingColor = 0xFFFFFF;
constexpr double kBlockingAlpha = 0.6;
const QRectF kTimerRectangle(800, 100, 216, 113);
const QRectF kScoreRectangle(800, 100, 216, 113);
const QRectF kKeyboardRectangle(50, 50, 216, 113);

// The statics of the facade, kept for the program's lifetime.
struct Services
{
    // Kept as the first member because assignment goes in declaration order: resetInstance then
    // deletes the facade while the other fields still hold their values.
    std::unique_ptr<ToolbarMain> instance;
    std::shared_ptr<ToolbarAssetsBase> assets;
    std::optional<params::ToolbarParams> toolbarParams;
    std::optional<params::LanguageParams> language;
    QString fontName = QStringLiteral("ToolbarFont");
    QPointer<platform::audio::SoundChannel> soundChannel;
    ButtonConfigTable configuration;
    QMap<QString, QImage> mouseCursorBitmapData;
};

Services &services()
{
    // A function-local static is built on first use, so it is ready even for code that runs during
    // static initialisation.
    static Services state;
    return state;
}

// The block of that id, first in document order.
std::optional<params::LanguageParams> blockOf(const std::optional<QDomDocument> &file, const QString &id)
{
    if (!file || file->documentElement().tagName() != QLatin1String("languages"))
        return std::nullopt;
    // The first match wins when an id occurs twice, and it is returned as a copy that does not
    // depend on the parsed list.
    for (const params::LanguageParams &block : params::LanguageParams::vectorFromXML(file->documentElement()))
        if (block.id() == id)
            return block;
    return std::nullopt;
}

} // namespace

ToolbarMain &ToolbarMain::instance()
{
    // Made on the first call, and made anew on the first call after resetInstance. It exists
    // before init, but has no layers until build has run.
    std::unique_ptr<ToolbarMain> &instance = services().instance;
    if (!instance)
        instance.reset(new ToolbarMain());
    return *instance;
}

// Defined here, where ToolbarNotesHost is a complete type, since the unique_ptr that owns it must
// be able to delete it.
ToolbarMain::~ToolbarMain() = default;

void ToolbarMain::init(const params::ToolbarParams &params)
{
    // The stored parameters mark the start as done. They are set before any asset is loaded, so a
    // second init is refused even while the queue is still loading.
    if (services().toolbarParams) {
        Console::line(kName + QStringLiteral(", already started."));
        return;
    }
    services().toolbarParams = params;
    _startTime.start();
    if (const auto *provider = std::get_if<std::shared_ptr<ToolbarAssetsBase>>(&params.assets()); provider && *provider) {
        Console::line(kName + QStringLiteral(", assets from the asset provider."));
        services().assets = *provider;
        // With a ready provider the whole start runs inside this call; with the queue, init
        // returns before the toolbar exists.
        completeStart(services().assets->getBitmapData(QueuedToolbarAssets::CursorsBitmap));
        return;
    }
    Console::line(kName + QStringLiteral(", assets loaded by an asset queue."));
    startWithQueue(params.assets());
}

void ToolbarMain::startWithQueue(const params::ToolbarAssetSource &source)
{
    auto queue = std::make_unique<platform::assets::AssetQueue>();
    queue->setVerbose(true);
    if (const auto *path = std::get_if<QString>(&source))
        queue->enqueuePath(Utilities::Tools::appFilePath(*path));
    else if (const auto *paths = std::get_if<QStringList>(&source))
        for (const QString &each : *paths)
            queue->enqueuePath(each);
    else if (const auto *set = std::get_if<platform::assets::AssetSet>(&source))
        queue->enqueue(*set);
    auto provider = std::make_shared<QueuedToolbarAssets>(std::move(queue));
    // Stored before the load begins, because onQueueLoaded finds the queue again through
    // services().assets.
    services().assets = provider;
    // The callback reports progress as a ratio; values below 1 are ignored and 1 means the queue
    // is done.
    provider->queue().load(this, [this](double ratio) {
        if (ratio >= 1)
            onQueueLoaded();
    });
}

void ToolbarMain::onQueueLoaded()
{
    auto *provider = dynamic_cast<QueuedToolbarAssets *>(services().assets.get());
    if (!provider)
        return;
    // The bitmap is a file the queue kept undecoded, or a picture it loaded as a texture.
    const QByteArray bytes = provider->queue().bytes(QueuedToolbarAssets::CursorsBitmap);
    // Bytes and texture are captured by value below, so the later turn does not depend on the
    // queue still holding them. With `this` as context object, the queued call is dropped if the
    // facade is deleted first.
    const platform::display::Texture texture = provider->queue().texture(QueuedToolbarAssets::CursorsBitmap);
    // The picture is decoded on a later turn, as an image loader would answer.
    QMetaObject::invokeMethod(
        this,
        [this, bytes, texture] {
            // Looked up again instead of captured, since the record may hold another provider by
            // the time this turn runs.
            auto *queued = dynamic_cast<QueuedToolbarAssets *>(services().assets.get());
            QImage image = bytes.isEmpty() ? texture.toImage() : QImage::fromData(bytes);
            if (queued && !image.isNull())
                queued->setCursorsBitmap(image);
            // A picture that could not be decoded is passed on as no picture: the start goes on
            // and only the cursor images are left out.
            completeStart(image.isNull() ? std::nullopt : std::optional<QImage>(image));
        },
        Qt::QueuedConnection);
}

// The order matters: the language texts are applied before build constructs the layers.
void ToolbarMain::completeStart(const std::optional<QImage> &cursorsImage)
{
    cutCursorBitmaps(cursorsImage);
    selectLanguage();
    build();
}

void ToolbarMain::cutCursorBitmaps(const std::optional<QImage> &cursorsImage)
{
    QMap<QString, QImage> &bitmaps = services().mouseCursorBitmapData;
    const std::optional<platform::display::TextureAtlas> atlas = services().assets->getTextureAtlas(QStringLiteral("cursors_atlas"));
    if (!atlas || !cursorsImage) {
        Console::line(kName + QStringLiteral(", no cursors atlas or picture: the tools keep the system cursor."));
        return;
    }
    // toAlignedRect widens a fractional region to whole pixels, so no edge is cut off: x 10.5 with
    // width 20 becomes x 10 with width 21.
    for (const QString &name : atlas->names())
        bitmaps.insert(name, cursorsImage->copy(atlas->texture(name).sourceRect().toAlignedRect()));
    Console::line(kName + QStringLiteral(", cursor bitmaps cut in %1 ms").arg(_startTime.elapsed()));
}

void ToolbarMain::selectLanguage()
{
    // Needs the parameters that init stored; the optional is read without a check.
    const QString wanted = services().toolbarParams->language();
    std::optional<QDomDocument> file = services().assets->getXml(QStringLiteral("languages"));
    std::optional<params::LanguageParams> block = blockOf(file, wanted);
    if (!block) {
        Console::line(kName + (file ? QStringLiteral(", the languages file has no language \"%1\"").arg(wanted)
                                    : QStringLiteral(", the languages file is missing or unreadable"))
                      + QStringLiteral(": the built-in \"%1\" texts are used.").arg(FallbackLanguage));
        // The built-in file is searched for the fallback language, not for the wanted one, so an
        // unknown language ends in texts that are known by that id.
        block = blockOf(ToolbarAssets::languagesFile(), FallbackLanguage);
    }
    // Stored even when empty; language() then returns null and no texts are applied.
    services().language = block;
    if (!block)
        return;
    params::LanguageParams::applyParams(*block);
    Console::line(kName + QStringLiteral(", language : ") + block->id());
}

void ToolbarMain::build()
{
    const params::ToolbarParams &params = *services().toolbarParams;
    Sprite *host = params.main();
    // Without a host the start ends here: isBuilt stays false, yet the parameters remain stored,
    // so another init is still refused until resetInstance.
    if (!host) {
        Console::line(kName + QStringLiteral(", no host: the toolbar is not built."));
        return;
    }
    _main = host;
    checkFonts(params.fonts());
    // An empty name keeps the font name already held, be it the default or one given through
    // setFontName.
    if (!params.fontName().isEmpty())
        services().fontName = params.fontName();
    _appWidth = params.appWidth();
    _appHeight = params.appHeight();
    _canvasYoffset = params.canvasYoffest();
    _canvasLength = params.canvasLength();

    auto *pageContainer = new Sprite();
    pageContainer->setName(QStringLiteral("ToolBar Page"));
    // -1 puts the page above the children the host has now; another value inserts it at that
    // index, below the children from there on.
    if (params.pageAboveChildIndex() == -1)
        host->addChild(pageContainer);
    else
        host->addChildAt(pageContainer, params.pageAboveChildIndex());
    _pageContainer = pageContainer;
    _toolbarPage = new ToolbarPage(_appWidth, _appHeight, _canvasYoffset, _canvasLength);
    pageContainer->addChild(_toolbarPage);

    auto *blocking = new Sprite();
    blocking->setName(QStringLiteral("ToolBar Blocking Layer"));
    // fromRgb ignores alpha bits and gives an opaque white; the see-through effect comes from
    // setAlpha.
    auto *cover = new platform::display::Quad(_appWidth, _appHeight, QColor::fromRgb(kBlockingColor));
    cover->setAlpha(kBlockingAlpha);
    blocking->addChild(cover);
    blocking->setVisible(false);
    // Added after the page and before the toolbar, so the cover veils the page and the host's
    // content while the toolbar and the windows stay above it.
    addLayer(blocking);
    _blockingLayer = blocking;

    ButtonConfig::defaultConfigs(services().configuration);

    _toolbar = new Toolbar(_appWidth, _appHeight, params);
    _toolbar->setVisible(params.visible());
    addLayer(_toolbar);
    // The resting place of the bar, read before any slide. lowerToolbar reckons both of its
    // targets from this value, not from the current y, so repeated or interrupted slides do not
    // drift.
    _toolbarRaisedY = _toolbar->y();
    _toolbar->selectTool(ButtonConfig::TOOL_MOUSE, false);

    _annotationWindow = new ToolbarAnnotation();
    _annotationWindow->setVisible(false);
    addLayer(_annotationWindow);

    _saveLoadWindow = new ToolbarSaveLoad();
    _saveLoadWindow->setVisible(false);
    addLayer(_saveLoadWindow);

    _restoreButton = new ToolbarRestore(_appWidth, _appHeight);
    _restoreButton->setVisible(false);
    addLayer(_restoreButton);

    _timerGadget = new gadgets::TimerGadget(kTimerRectangle);
    _timerGadget->setVisible(false);
    addLayer(_timerGadget);
    _scoreGadget = new gadgets::ScoreBoardGadget(kScoreRectangle);
    _scoreGadget->setVisible(false);
    addLayer(_scoreGadget);
    _keyboardGadget = new gadgets::VirtualKeyboardGadget(kKeyboardRectangle);
    _keyboardGadget->setVisible(false);
    addLayer(_keyboardGadget);

    _notesHost = std::make_unique<ToolbarNotesHost>(*this);
    // The save system gets a plain pointer while the facade keeps ownership, which is why
    // resetInstance has to release it there before the facade goes.
    savesystem::core::SaveSystem::instance().setNotesHost(_notesHost.get());
    savesystem::core::SaveSystem::instance().init(params.bookTitle(), params.companyTitle(), host);
    mousecursor::MouseCursorSystem::init();
}

void ToolbarMain::addLayer(platform::display::DisplayObject *layer)
{
    // Each layer goes on top of the ones before, so the order of the calls in build is the
    // stacking order.
    _main->addChild(layer);
}

// A missing font is only logged; the build goes on.
void ToolbarMain::checkFonts(const QStringList &fonts) const
{
    // The program registers its embedded fonts when it starts; a name without one would draw in
    // the fallback family.
    for (const QString &font : fonts)
        if (!platform::display::FontRegistry::hasAlias(font))
            Console::line(kName + QStringLiteral(", font not embedded: ") + font);
}

void ToolbarMain::show()
{
    if (_toolbar)
        _toolbar->setVisible(true);
}

void ToolbarMain::lowerToolbar(bool lower)
{
    if (!_toolbar)
        return;
    if (lower) {
        // With a raised y of 700 and a bar height of 60 the bar slides to 760. It is hidden, and
        // the restore button shown, only when the slide has ended.
        slideToolbarTo(_toolbarRaisedY + _toolbar->barHeight(), true);
        return;
    }
    // Raising undoes the end state of a lowering first, so the bar is visible during its way up.
    _toolbar->setVisible(true);
    if (_restoreButton)
        _restoreButton->setVisible(false);
    slideToolbarTo(_toolbarRaisedY, false);
}

void ToolbarMain::slideToolbarTo(double y, bool hideWhenDone)
{
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    // Two slides would pull y in different directions, and the completion of an unfinished
    // lowering would hide a bar that is being raised again.
    clock.killTweensOf(_toolbar);
    platform::anim::TweenOptions options;
    if (hideWhenDone)
        options.onComplete = [this] {
            if (_toolbar)
                _toolbar->setVisible(false);
            if (_restoreButton)
                _restoreButton->setVisible(true);
        };
    clock.tween(_toolbar, kSlideMs, {{"y", y}}, options);
}

void ToolbarMain::showTimer(bool show)
{
    if (!_timerGadget)
        return;
    _timerGadget->setVisible(show);
    // The public flag follows the gadget's visibility. It stays untouched when the gadget does not
    // exist, because the method has already returned.
    timerVisible = show;
    if (show)
        _timerGadget->selectGadget(true);
}

void ToolbarMain::showScore(bool show)
{
    if (!_scoreGadget)
        return;
    _scoreGadget->setVisible(show);
    scoreVisible = show;
    if (show)
        _scoreGadget->selectGadget(true);
}

void ToolbarMain::showKeyboard(bool show)
{
    // Off the desktop the call does nothing, for showing and hiding alike, and keyboardVisible
    // keeps its value.
    if (!_keyboardGadget || !Utilities::OS::isDesktop())
        return;
    // The keyboard is made sure of before the gadget becomes visible, so it does not appear
    // without its keys.
    if (show)
        _keyboardGadget->ensureKeyboard();
    _keyboardGadget->setVisible(show);
    keyboardVisible = show;
    if (show)
        _keyboardGadget->selectGadget(true);
}

// Works out the state afresh from three sources: a flag for the annotation window, the real
// visibility of the save and load window, and the mere existence of a confirmation. Callers must
// change theirs before calling this.
void ToolbarMain::updateBlocking()
{
    // Up while any window that takes the whole class's attention is open, so that closing one
    // of two open windows never uncovers the screen below the other.
    const bool windowOpen = annotationsVisible || (_saveLoadWindow && _saveLoadWindow->isVisible()) || _confirmWindow;
    if (_blockingLayer)
        _blockingLayer->setVisible(windowOpen);
}

void ToolbarMain::showAnnotationWindow()
{
    if (!_annotationWindow)
        return;
    _annotationWindow->show();
    annotationsVisible = true;
    updateBlocking();
}

void ToolbarMain::hideAnnotationWindow()
{
    if (!_annotationWindow)
        return;
    _annotationWindow->hide();
    annotationsVisible = false;
    updateBlocking();
}

void ToolbarMain::showSaveLoadWindow(bool save)
{
    if (!_saveLoadWindow)
        return;
    if (save)
        _saveLoadWindow->showSave();
    else
        _saveLoadWindow->showLoad();
    // One window serves both modes, so its visibility is shared while each mode has its own flag.
    _saveLoadWindow->setVisible(true);
    (save ? saveWindowVisible : loadWindowVisible) = true;
    updateBlocking();
}

// Pass the mode the window was shown with, since only that mode's flag is cleared.
void ToolbarMain::hideSaveLoadWindow(bool save)
{
    if (!_saveLoadWindow)
        return;
    _saveLoadWindow->setVisible(false);
    (save ? saveWindowVisible : loadWindowVisible) = false;
    updateBlocking();
}

void ToolbarMain::showConfirmWindow(bool saveMode, const QString &filename, bool isOverwrite)
{
    if (!_main)
        return;
    // At most one question is open: a new one drops the earlier one unanswered.
    if (_confirmWindow)
        hideConfirmWindow();
    _confirmWindow = new ToolbarConfirmation(saveMode, filename, isOverwrite);
    // Added last to the host, so the question lies above the layers that build made.
    _main->addChild(_confirmWindow);
    updateBlocking();
}

void ToolbarMain::hideConfirmWindow()
{
    if (ToolbarConfirmation *window = _confirmWindow.data()) {
        // Cleared before the removal, so code that runs during it already finds no open question.
        // The local pointer keeps the window reachable for the removal itself.
        _confirmWindow.clear();
        window->removeFromParent(true);
    }
    updateBlocking();
}

void ToolbarMain::destroyCurrentToolbarPage()
{
    // The window shows one of this page's annotation overlays: it closes before they are freed,
    // and the tools go back to the screen.
    if (annotationsVisible)
        hideAnnotationWindow();
    if (ToolbarPage *page = _toolbarPage.data()) {
        // From here until createNewToolbarPage, toolbarPage() returns null, although the destroyed
        // sprite is still in the container.
        _toolbarPage.clear();
        page->destroy();
    }
}

// Call destroyCurrentToolbarPage first: this method only removes the old sprite and neither calls
// its destroy nor closes the annotation window. The new page gets the same sizes that build read
// from the parameters.
void ToolbarMain::createNewToolbarPage()
{
    if (!_pageContainer)
        return;
    // The destroyed page stays in the container until now.
    _pageContainer->removeChildren(0, -1, true);
    _toolbarPage = new ToolbarPage(_appWidth, _appHeight, _canvasYoffset, _canvasLength);
    _pageContainer->addChild(_toolbarPage);
}

bool ToolbarMain::isBuilt() const
{
    // False before init, while the queue is loading and when there was no host.
    return !_toolbar.isNull();
}

Toolbar *ToolbarMain::toolbar() const
{
    return _toolbar.data();
}

ToolbarPage *ToolbarMain::toolbarPage() const
{
    return _toolbarPage.data();
}

ToolbarAnnotation *ToolbarMain::annotationWindow() const
{
    return _annotationWindow.data();
}

ToolbarSaveLoad *ToolbarMain::saveLoadWindow() const
{
    // Whoever reaches into the dialog finds it whole.
    if (_saveLoadWindow)
        _saveLoadWindow->ensureContent();
    return _saveLoadWindow.data();
}

ToolbarConfirmation *ToolbarMain::confirmWindow() const
{
    return _confirmWindow.data();
}

ToolbarRestore *ToolbarMain::restoreButton() const
{
    return _restoreButton.data();
}

gadgets::TimerGadget *ToolbarMain::timerGadget() const
{
    return _timerGadget.data();
}

gadgets::ScoreBoardGadget *ToolbarMain::scoreGadget() const
{
    return _scoreGadget.data();
}

gadgets::VirtualKeyboardGadget *ToolbarMain::keyboardGadget() const
{
    // Ensured here as in showKeyboard, so a caller can use the keyboard without having shown the
    // gadget.
    if (_keyboardGadget)
        _keyboardGadget->ensureKeyboard();
    return _keyboardGadget.data();
}

ToolbarAssetsBase *ToolbarMain::assets()
{
    // Null until init has chosen a provider; with the queue it is set before the assets have
    // arrived.
    return services().assets.get();
}

ButtonConfigTable &ToolbarMain::configuration()
{
    // The live table, not a copy: changes made through the reference are seen by later readers.
    return services().configuration;
}

void ToolbarMain::addConfig(const params::ButtonConfigParams &params)
{
    services().configuration.insert(params.name(), params.toButtonConfig());
}

const params::LanguageParams *ToolbarMain::language()
{
    const std::optional<params::LanguageParams> &language = services().language;
    // Points into the static record, so the pointer must not be kept across resetInstance.
    return language ? &*language : nullptr;
}

QString ToolbarMain::fontName()
{
    return services().fontName;
}

void ToolbarMain::setFontName(const QString &name)
{
    services().fontName = name;
}

platform::audio::SoundChannel *ToolbarMain::soundChannel()
{
    return services().soundChannel.data();
}

void ToolbarMain::setSoundChannel(platform::audio::SoundChannel *channel)
{
    QPointer<platform::audio::SoundChannel> &held = services().soundChannel;
    // Only a different channel stops the one held, so setting the same channel again lets it play
    // on. Passing null stops the current sound and holds none.
    if (held && held.data() != channel)
        held->stop();
    held = channel;
}

const params::ToolbarParams *ToolbarMain::toolbarParams()
{
    const std::optional<params::ToolbarParams> &params = services().toolbarParams;
    return params ? &*params : nullptr;
}

const QMap<QString, QImage> &ToolbarMain::mouseCursorBitmapData()
{
    return services().mouseCursorBitmapData;
}

void ToolbarMain::resetInstance()
{
    Services &state = services();
    if (state.instance) {
        // A running slide has a completion that captures the facade, so it must be killed before
        // the facade is deleted.
        platform::anim::FrameClock::instance().killTweensOf(state.instance->_toolbar);
        // The save system has to let go of the notes host while it still exists; the assignment
        // below frees it together with the facade.
        savesystem::core::SaveSystem::releaseNotesHost(state.instance->_notesHost.get());
    }
    // Puts every field back to its initial value, including the default font name, and with the
    // parameters gone init is accepted again.
    state = Services();
}

// An object at namespace scope, built during static initialisation, so the reset is registered
// without a call from init.
const platform::runtime::StaticReset registeredReset(QStringLiteral("ToolbarMain"), &ToolbarMain::resetInstance);

} // namespace toolbar::core
