/*
 * Starts the whole toolbar through the ToolbarMain singleton on a host with four layers of its
 * own, and checks the layer order, the chosen language block, the cursors, the windows, the
 * gadgets, the page and the sliding of the bar. init() takes a ToolbarParams whose asset source is
 * either a ready provider, which builds the toolbar at once, or an asset set or folder, which goes
 * through a queue and builds it later; tests of the second kind wait for isBuilt(). Window and
 * gadget calls then change flags, visibility and one shared blocking layer. Objects that are to be
 * deleted are held in QPointer and checked after the event loop has run.
 */
#include "toolbar/core/ToolbarMain.h"

#include "Application.h"
#include "ToolbarAssets.h"
#include "harness/AppTest.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarConfirmation.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/core/ToolbarRestore.h"
#include "toolbar/core/ToolbarSaveLoad.h"
#include "toolbar/core/ToolbarAnnotation.h"
#include "toolbar/gadgets/ScoreBoardGadget.h"
#include "toolbar/gadgets/TimerGadget.h"
#include "toolbar/gadgets/VirtualKeyboardGadget.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/savesystem/core/SaveSystem.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/work/BackgroundWork.h"

#include <QBuffer>
#include <QDomDocument>
#include <QPointer>

namespace {

using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::display::Texture;
using platform::display::TextureAtlas;
using toolbar::core::ToolbarMain;
using toolbar::params::ToolbarAssetSource;
using toolbar::params::ToolbarParams;

// A parse failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns
// a value; the caller then goes on with an unusable document.
QDomDocument documentOf(const QString &markup)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(markup)) << markup.toStdString();
    return document;
}

// A languages file of one block with one button.
QString languagesWith(const QString &blocks)
{
    // The blocks are joined as given, so several can be passed in one string, and their order in
    // the file is the order of joining.
    return QStringLiteral("<languages>%1</languages>").arg(blocks);
}
// The x of the single Mouse button marks the block: a test reads it back from the configuration to
// learn which block was used.
QString blockOf(const char *id, int mouseX)
{
    return QStringLiteral(R"(<language id="%1"><toolTips><toolTip name="Mouse" x="%2" visible="true" tooltip="Arrow"/></toolTips></language>)")
        .arg(QLatin1String(id))
        .arg(mouseX);
}

// Two 16 by 16 cursors side by side: red, then blue.
QImage cursorsPicture()
{
    QImage picture(32, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Repaints columns 16 to 31, leaving columns 0 to 15 red.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}
// The regions have to match the picture above: cursor_pencil is the red half from x 0,
// cursor_eraser the blue half from x 16.
const QString kCursorsDescription = QStringLiteral(R"(<TextureAtlas imagePath="cursors_atlas.png">
  <SubTexture name="cursor_pencil" x="0" y="0" width="16" height="16"/>
  <SubTexture name="cursor_eraser" x="16" y="0" width="16" height="16"/>
</TextureAtlas>)");

// A provider answering what a test gives it.
class FixtureAssets : public ToolbarAssetsBase
{
public:
    // Left empty, it makes getXml() answer as if there were no languages file.
    std::optional<QDomDocument> languages;
    // Governs the atlas and the bitmap together, so the cursors are either wholly there or wholly
    // missing.
    bool withCursors = true;

    std::optional<QDomDocument> getXml(const QString &name) override
    {
        // Every other name gets nothing.
        return name == QLatin1String("languages") ? languages : std::nullopt;
    }
    std::optional<TextureAtlas> getTextureAtlas(const QString &name) override
    {
        if (name != QLatin1String("cursors_atlas") || !withCursors)
            return std::nullopt;
        // Built anew on each call, so no state is shared between two toolbars.
        return TextureAtlas::fromXml(Texture::fromImage(cursorsPicture()), documentOf(kCursorsDescription));
    }
    std::optional<QImage> getBitmap(const QString &name) override
    {
        // The picture is asked for a second time under its own name, as a plain image whose pixels
        // can be read, next to the atlas that holds the regions.
        if (name != QLatin1String("cursors_atlas_bmp") || !withCursors)
            return std::nullopt;
        return cursorsPicture();
    }
};

// A host laid out as the root display is when the toolbar starts.
class ToolbarMainTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _host = new Sprite();
        stage().addChild(_host);
        // The order matters: the tests insert the page by index among these four and expect them
        // to keep their places.
        for (const char *name : {"mainContainer", "videoSprite", "naviBarSprite", "OnTopSprite"}) {
            auto *layer = new Sprite();
            layer->setName(QString::fromLatin1(name));
            _host->addChild(layer);
            // Kept aside so that the expected child lists can be put together from the host's own
            // layers without naming them again.
            _rootLayers.append(layer);
        }
    }

    // The defaults describe the ordinary start: built-in assets, the page above the host's first
    // layer, English texts. A test passes only the arguments up to the one it changes.
    ToolbarParams params(ToolbarAssetSource assets = std::make_shared<ToolbarAssets>(), int pageAboveChildIndex = 1,
                         const QString &fontName = QStringLiteral("ToolbarFont"),
                         const QString &language = QStringLiteral("en")) const
    {
        // 1024 by 768 is the stage; 70 and 582 come back as the canvas offset and length of the
        // page's main overlay.
        return ToolbarParams(QStringLiteral("Book"), QStringLiteral("Publisher"), _host, 1024, 768, 70, 582,
                             pageAboveChildIndex, std::move(assets),
                             {QStringLiteral("ToolbarFont"), QStringLiteral("ToolbarFontBold")}, fontName, language,
                             false, true);
    }

    // Gives a provider with cursors and the given languages file; the markup has to be well formed
    // or the test records a failure.
    static std::shared_ptr<FixtureAssets> fixture(const QString &languages)
    {
        auto assets = std::make_shared<FixtureAssets>();
        assets->languages = documentOf(languages);
        return assets;
    }

    // Asks for the instance on each call, so it never holds on to one that resetInstance() has
    // replaced.
    static ToolbarMain &facade() { return ToolbarMain::instance(); }

    // The toolbar's layers from the bottom, as the host should hold them above its own.
    static QList<DisplayObject *> toolbarLayers()
    {
        // Valid only once the toolbar is built, as the layers are read from it. The list is itself
        // the expected order, so a new layer has to be added here at its right depth.
        ToolbarMain &toolbar = facade();
        return {toolbar.blockingLayer(),  toolbar.toolbar(),     toolbar.annotationWindow(),
                toolbar.saveLoadWindow(), toolbar.restoreButton(), toolbar.timerGadget(),
                toolbar.scoreGadget(),    toolbar.keyboardGadget()};
    }

    Sprite *_host = nullptr;
    QList<DisplayObject *> _rootLayers;
};

TEST_F(ToolbarMainTest, LaysThePageAtTheIndexAndEveryOtherLayerOnTopInItsOrder)
{
    // A provider is ready at once, so the toolbar is complete when init() returns.
    facade().init(params());

    ASSERT_TRUE(facade().isBuilt());
    // With index 1 the page container lands between the first and second host layers, and the
    // other layers follow on top: 4 + 1 + 8 = 13 children.
    const QList<DisplayObject *> expected = QList<DisplayObject *>{_rootLayers.at(0), facade().pageContainer()}
                                            + _rootLayers.mid(1) + toolbarLayers();
    EXPECT_EQ(_host->children(), expected);
    EXPECT_EQ(facade().pageContainer()->name(), QStringLiteral("ToolBar Page"));
    EXPECT_EQ(facade().pageContainer()->children(), QList<DisplayObject *>{facade().toolbarPage()});
    EXPECT_EQ(facade().blockingLayer()->name(), QStringLiteral("ToolBar Blocking Layer"));
    // Building shows nothing by itself; each layer waits for its own call.
    for (DisplayObject *layer : toolbarLayers())
        EXPECT_FALSE(layer->isVisible()) << layer->name().toStdString();
    EXPECT_EQ(facade().toolbar()->selectedTool(), QStringLiteral("Mouse"));
    EXPECT_TRUE(toolbar::savesystem::core::SaveSystem::isRunning());
    EXPECT_TRUE(ToolbarMain::toolbarParams()->aLetterReplacement());

    facade().show();
    EXPECT_TRUE(facade().toolbar()->isVisible());

    // Guards against a host that starts the toolbar twice: no layer may be added or moved, even
    // though the parameters object is a new one.
    facade().init(params());
    EXPECT_EQ(_host->children(), expected) << "a second start changes nothing";
}

// The built-in pictures decode on the background threads while start-up goes on, so a tool may be
// tapped before its picture has arrived: whether a thread is decoding it or none has begun (the
// work run by hand), the tap is taken.
class ToolbarFirstTapTest : public ToolbarMainTest, public ::testing::WithParamInterface<platform::work::BackgroundWork::Mode>
{
};

// The tap comes straight after show(), with no waiting in between, so that the pictures may still
// be undecoded.
TEST_P(ToolbarFirstTapTest, AToolTappedRightAfterTheBuildIsSelected)
{
    // Set before init(), because the decoding work is queued during the build.
    platform::work::BackgroundWork::instance().setMode(GetParam());
    facade().init(params());
    facade().show();
    // Found from the button's bounds in stage coordinates, which have to be right even before its
    // picture is there.
    const QPointF pencil = facade().toolbar()->element(QStringLiteral("Pencil"))->bounds(nullptr).center();
    tap(pencil.x(), pencil.y());
    // Gives the draw bar time to slide up, which selecting the pencil sets off.
    advance(600);
    EXPECT_EQ(facade().toolbar()->selectedTool(), QStringLiteral("Pencil"));
    EXPECT_TRUE(facade().toolbar()->drawbarRaised());
}

// Threads lets the decoding run beside the test; Manual leaves it waiting, the extreme case in
// which no picture has arrived at all.
INSTANTIATE_TEST_SUITE_P(Decoding, ToolbarFirstTapTest,
                         ::testing::Values(platform::work::BackgroundWork::Mode::Threads,
                                           platform::work::BackgroundWork::Mode::Manual));

TEST_F(ToolbarMainTest, IndexMinusOnePutsThePageOnTopOfTheHostAsItIsAtTheBuild)
{
    facade().init(params(std::make_shared<ToolbarAssets>(), -1));
    // The page lies above all four host layers but still below the toolbar's own, at position 4 of
    // the host's children.
    EXPECT_EQ(_host->children(),
              _rootLayers + QList<DisplayObject *>{facade().pageContainer()} + toolbarLayers());
}

TEST_F(ToolbarMainTest, TheConfigurationComesFromTheSelectedBlockCompletedByTheBuiltInRecords)
{
    facade().init(params());
    ASSERT_NE(ToolbarMain::language(), nullptr);
    EXPECT_EQ(ToolbarMain::language()->id(), QStringLiteral("en"));
    EXPECT_TRUE(consoleContains(QStringLiteral("ToolbarMain, language : en")));
    // The finished table, with the block's records and the built-in ones merged under the button
    // ids.
    const toolbar::core::ButtonConfigTable &table = ToolbarMain::configuration();
    EXPECT_EQ(table.value(QStringLiteral("Mouse")).posX, 64);
    EXPECT_EQ(table.value(QStringLiteral("Marker3")).posX, 170);
    EXPECT_EQ(table.value(QStringLiteral("HideToolbar")).posX, 984) << "x 0 in the file";
    // The caption holds a real line break, not a backslash and an n.
    EXPECT_EQ(table.value(QStringLiteral("Score")).tooltipCaption, QStringLiteral("Score\nBoard"));
    // A record marked as not visible stays in the table, so the button keeps its other settings.
    EXPECT_FALSE(table.value(QStringLiteral("Marker")).visible);
    EXPECT_TRUE(table.contains(QStringLiteral("BackgroundColor")));
}

TEST_F(ToolbarMainTest, AnUnreadableFileOrAnUnknownLanguageGivesTheBuiltInTextsAndSaysSo)
{
    const struct
    {
        const char *what;
        // A function and not an object, so that each round creates its own provider after the
        // reset.
        std::function<std::shared_ptr<ToolbarAssetsBase>()> assets;
        const char *language;
        // The full console line: a missing file and a missing language have different wordings,
        // and the second names the language that was asked for.
        const char *line;
    } cases[] = {
        {"no languages file", [] { return std::make_shared<FixtureAssets>(); }, "en",
         "ToolbarMain, the languages file is missing or unreadable: the built-in \"en\" texts are used."},
        {"another root", [] { return fixture(QStringLiteral("<texts><language id=\"en\"/></texts>")); }, "en",
         "ToolbarMain, the languages file has no language \"en\": the built-in \"en\" texts are used."},
        {"an unknown language", [] { return std::make_shared<ToolbarAssets>(); }, "xx",
         "ToolbarMain, the languages file has no language \"xx\": the built-in \"en\" texts are used."},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        // init() does nothing on a toolbar already built, so each round needs a new instance.
        ToolbarMain::resetInstance();
        // Keeps a line written in an earlier round from satisfying this one.
        clearConsole();
        ToolbarMain::instance().init(params(each.assets(), 1, QStringLiteral("ToolbarFont"), QString::fromLatin1(each.language)));
        EXPECT_TRUE(consoleContains(QString::fromLatin1(each.line))) << consoleLines().join(u'\n').toStdString();
        ASSERT_NE(ToolbarMain::language(), nullptr);
        // The language in use is "en" even when "xx" was asked for, so code that reads the id gets
        // the one actually shown.
        EXPECT_EQ(ToolbarMain::language()->id(), QStringLiteral("en"));
        EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Mouse")).posX, 64);
        // The built-in language brings its text inputs as well, not just the button records.
        EXPECT_NE(ToolbarMain::language()->getTextInput(QStringLiteral("FilenameInput")), nullptr);
        EXPECT_TRUE(ToolbarMain::instance().isBuilt());
        // All rounds share one host, so the page container of this round is taken off before the
        // next toolbar adds its own.
        ToolbarMain::instance().pageContainer()->removeFromParent(true);
    }
}

TEST_F(ToolbarMainTest, TheFirstBlockOfTheIdServesAndBuiltInRecordsTakeTheParametersFont)
{
    // The "fr" block is passed over though it comes first, and the second "en" block is ignored:
    // Mouse gets x 1, not 3 or 2.
    facade().init(params(fixture(languagesWith(blockOf("fr", 3) + blockOf("en", 1) + blockOf("en", 2))), 1,
                         QStringLiteral("ClassFont")));
    EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Mouse")).posX, 1);
    EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Mouse")).tooltipCaption, QStringLiteral("Arrow"));
    // Print is not in the block, so its record is a built-in one, and those have no font of their
    // own to keep.
    EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Print")).tooltipFontName, QStringLiteral("ClassFont"));
    EXPECT_EQ(ToolbarMain::fontName(), QStringLiteral("ClassFont"));
}

TEST_F(ToolbarMainTest, AnEmptyFontNameKeepsTheToolbarFont)
{
    // An empty name counts as none given, so it does not replace the default.
    facade().init(params(std::make_shared<ToolbarAssets>(), 1, QString()));
    EXPECT_EQ(ToolbarMain::fontName(), QStringLiteral("ToolbarFont"));
}

TEST_F(ToolbarMainTest, CursorBitmapsAreCutFromTheCursorsPicture)
{
    facade().init(params(fixture(languagesWith(blockOf("en", 1)))));
    const QMap<QString, QImage> &cursors = ToolbarMain::mouseCursorBitmapData();
    // QMap sorts its keys, hence the eraser first although the pencil comes first in the
    // description.
    EXPECT_EQ(cursors.keys(), (QStringList{QStringLiteral("cursor_eraser"), QStringLiteral("cursor_pencil")}));
    EXPECT_EQ(cursors.value(QStringLiteral("cursor_eraser")).size(), QSize(16, 16));
    // The eraser's first pixel is column 16 of the whole picture and the pencil's last is column
    // 15, so a cut that is off by one column would show the wrong colour in one of these checks.
    EXPECT_EQ(cursors.value(QStringLiteral("cursor_eraser")).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cursors.value(QStringLiteral("cursor_pencil")).pixelColor(15, 15), QColor(Qt::red));
}

TEST_F(ToolbarMainTest, WithoutCursorsTheToolbarIsStillBuiltAndSaysSo)
{
    auto assets = fixture(languagesWith(blockOf("en", 1)));
    // The languages file is still there, so nothing but the cursors can cause the console line.
    assets->withCursors = false;
    facade().init(params(assets));
    EXPECT_TRUE(facade().isBuilt());
    EXPECT_TRUE(ToolbarMain::mouseCursorBitmapData().isEmpty());
    EXPECT_TRUE(consoleContains(QStringLiteral("ToolbarMain, no cursors atlas or picture")));
}

TEST_F(ToolbarMainTest, AnAssetQueueBuildsTheToolbarLaterAndAShowBeforeThatIsLost)
{
    // The queue loads bytes and not ready images, so the picture is encoded as PNG in memory.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    cursorsPicture().save(&buffer, "PNG");
    platform::assets::AssetSet set(QStringLiteral("Toolbar"));
    // Files are asked for later by name without the extension. The same PNG serves twice: as the
    // atlas texture, and under .bmd as the readable bitmap.
    set.addBytes(QStringLiteral("languages.xml"), languagesWith(blockOf("en", 5)).toUtf8())
        .addBytes(QStringLiteral("cursors_atlas.png"), png)
        .addBytes(QStringLiteral("cursors_atlas.xml"), kCursorsDescription.toUtf8())
        .addBytes(QStringLiteral("cursors_atlas_bmp.bmd"), png);

    // Passing a set instead of a provider sends the assets through a queue, so init() returns
    // before anything is built.
    facade().init(params(set));
    EXPECT_FALSE(facade().isBuilt()) << "nothing before the queue has loaded";
    // There is no bar to show yet, and the request is not remembered; a host has to wait for
    // isBuilt() before it calls show().
    facade().show();
    // Lets the application run until the queue has finished; asserted, because the lines below
    // need the built layers.
    ASSERT_TRUE(waitUntil([] { return ToolbarMain::instance().isBuilt(); }));

    EXPECT_FALSE(facade().toolbar()->isVisible()) << "the parameters say hidden";
    EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Mouse")).posX, 5);
    EXPECT_EQ(ToolbarMain::mouseCursorBitmapData().size(), 2);
    // After the build the loaded set answers through the same interface as a ready provider.
    EXPECT_EQ(ToolbarMain::assets()->getXml(QStringLiteral("languages"))->documentElement().tagName(),
              QStringLiteral("languages"));
    EXPECT_EQ(ToolbarMain::assets()->getBitmapData(QStringLiteral("cursors_atlas_bmp"))->size(), QSize(32, 16));
}

// The demo book's folder holds the same set as the program: loaded by a queue, it gives the
// toolbar everything the built-in set gives.
TEST_F(ToolbarMainTest, TheDemoBooksToolbarFolderLoadsThroughAQueue)
{
    // The asset folder is given as a relative path, so both the runtime and the application have
    // to point to the program's folder first.
    runtime().setProgramFolder(QStringLiteral(EBOOK_PROGRAM_DIR));
    Application::setApplicationDirectory(QStringLiteral(EBOOK_PROGRAM_DIR));
    facade().init(params(QStringLiteral("assets/toolbar")));
    ASSERT_TRUE(waitUntil([] { return ToolbarMain::instance().isBuilt(); }));
    EXPECT_EQ(ToolbarMain::mouseCursorBitmapData().size(), 10);
    EXPECT_EQ(ToolbarMain::language()->id(), QStringLiteral("en"));
    // Shows that the texts really came from the folder: with the fallback, the id and the x of
    // Mouse would look the same.
    EXPECT_FALSE(consoleContains(QStringLiteral("the built-in \"en\" texts are used")));
    EXPECT_EQ(ToolbarMain::configuration().value(QStringLiteral("Mouse")).posX, 64);
    // The name is a prefix here, and it matches both frames of the notes button.
    EXPECT_EQ(ToolbarMain::assets()->getTextures(QStringLiteral("button_notes_")).size(), 2);
    EXPECT_TRUE(ToolbarMain::assets()->getSound(QStringLiteral("timer_ring")).isValid());
}

TEST_F(ToolbarMainTest, EveryWindowOperationSetsItsFlagAndTheOneBlockingLayer)
{
    facade().init(params());
    ToolbarMain &toolbar = facade();
    Sprite *blocking = toolbar.blockingLayer();

    toolbar.showSaveLoadWindow(true);
    EXPECT_TRUE(toolbar.saveWindowVisible);
    EXPECT_TRUE(toolbar.saveLoadWindow()->isVisible());
    EXPECT_TRUE(toolbar.saveLoadWindow()->isSaveMode());
    EXPECT_TRUE(blocking->isVisible());

    // One window serves both modes, so this switches it from saving to loading without hiding it;
    // both flags are now true.
    toolbar.showSaveLoadWindow(false);
    EXPECT_TRUE(toolbar.loadWindowVisible);
    EXPECT_FALSE(toolbar.saveLoadWindow()->isSaveMode());
    // The argument names the mode whose flag is cleared. The window itself and the blocking layer
    // go away whichever mode is given.
    toolbar.hideSaveLoadWindow(false);
    EXPECT_FALSE(toolbar.loadWindowVisible);
    EXPECT_TRUE(toolbar.saveWindowVisible) << "the other mode's flag stays";
    EXPECT_FALSE(toolbar.saveLoadWindow()->isVisible());
    EXPECT_FALSE(blocking->isVisible());

    toolbar.showAnnotationWindow();
    EXPECT_TRUE(toolbar.annotationsVisible);
    EXPECT_TRUE(toolbar.annotationWindow()->isVisible());
    toolbar.showConfirmWindow(true, QStringLiteral("first"), true);
    // A weak pointer, because the second call below replaces this window and the test wants to see
    // it deleted.
    QPointer<toolbar::core::ToolbarConfirmation> first = toolbar.confirmWindow();
    // There is at most one confirmation window: a new one takes the place of the old, and does not
    // stack on it.
    toolbar.showConfirmWindow(false, QStringLiteral("second"), false);
    ASSERT_NE(toolbar.confirmWindow(), nullptr);
    EXPECT_EQ(toolbar.confirmWindow()->filename(), QStringLiteral("second"));
    EXPECT_EQ(_host->children().last(), toolbar.confirmWindow()) << "on top of everything";
    EXPECT_FALSE(_host->children().contains(first.data())) << "the first one is gone";
    EXPECT_TRUE(blocking->isVisible()) << "behind the second one";

    // The blocking layer is shared, so closing one window may hide it only when no other window
    // needs it; here the annotation window still does.
    toolbar.hideConfirmWindow();
    EXPECT_EQ(toolbar.confirmWindow(), nullptr);
    EXPECT_TRUE(blocking->isVisible()) << "the annotation window is still open";
    EXPECT_TRUE(toolbar.annotationsVisible);
    toolbar.hideAnnotationWindow();
    EXPECT_FALSE(blocking->isVisible());
    EXPECT_FALSE(toolbar.annotationsVisible);
    EXPECT_FALSE(toolbar.annotationWindow()->isVisible());
    // Deletion may be put off until the event loop runs, so the first window is checked for only
    // after this.
    pumpEvents();
    EXPECT_TRUE(first.isNull());
}

TEST_F(ToolbarMainTest, GadgetsShowSelectedAndTheKeyboardOnlyOnADesktop)
{
    facade().init(params());
    ToolbarMain &toolbar = facade();
    toolbar.showTimer(true);
    toolbar.showScore(true);
    EXPECT_TRUE(toolbar.timerVisible && toolbar.scoreVisible);
    EXPECT_TRUE(toolbar.timerGadget()->isVisible() && toolbar.timerGadget()->gadgetSelected);
    // Both gadgets open at the same fixed point, so the later layer, the score, lies over the
    // timer until one is moved.
    EXPECT_EQ(toolbar.timerGadget()->pos(), toolbar.scoreGadget()->pos()) << "both on (800, 100)";
    EXPECT_EQ(toolbar.timerGadget()->pos(), QPointF(800, 100));
    toolbar.showTimer(false);
    EXPECT_FALSE(toolbar.timerVisible);
    EXPECT_FALSE(toolbar.timerGadget()->isVisible());

    toolbar.showKeyboard(true);
    EXPECT_TRUE(toolbar.keyboardVisible);
    EXPECT_EQ(toolbar.keyboardGadget()->pos(), QPointF(227, 417)) << "centred over the bottom of the drawing area";
    // Hidden again before the platform changes, so that the checks below see the refusal and not a
    // keyboard left open.
    toolbar.showKeyboard(false);

    // A platform code that does not count as a desktop. It is read at the time of the call, so
    // changing it after the build takes effect.
    runtime().setPlatformCode(QStringLiteral("AND"));
    toolbar.showKeyboard(true);
    // The flag stays false too, so the state does not claim a keyboard that is not there.
    EXPECT_FALSE(toolbar.keyboardVisible);
    EXPECT_FALSE(toolbar.keyboardGadget()->isVisible());
}

TEST_F(ToolbarMainTest, ReplacingThePageLeavesOneFreshPageInTheContainer)
{
    facade().init(params());
    ToolbarMain &toolbar = facade();
    QPointer<toolbar::core::ToolbarPage> old = toolbar.toolbarPage();
    QPointer<toolbar::overlay::Overlay> oldOverlay = old->toolbarOverlay();
    // Annotation overlays are not children of the page, so deleting the page's children would miss
    // this one; it is followed separately to see that it goes as well.
    old->createAnnotationOverlay();
    QPointer<toolbar::overlay::Overlay> oldAnnotation = old->annotationOverlays().first();

    toolbar.showAnnotationWindow();
    // Between this call and createNewToolbarPage() there is no page, and toolbarPage() gives null.
    toolbar.destroyCurrentToolbarPage();
    EXPECT_EQ(toolbar.toolbarPage(), nullptr);
    EXPECT_FALSE(toolbar.annotationsVisible) << "the window of the old page's annotations closes";
    EXPECT_FALSE(toolbar.annotationWindow()->isVisible());
    EXPECT_FALSE(toolbar.blockingLayer()->isVisible());
    toolbar.createNewToolbarPage();

    ASSERT_NE(toolbar.toolbarPage(), nullptr);
    EXPECT_NE(toolbar.toolbarPage(), old.data());
    // The container itself stays in the host, so the new page has the same depth among the layers
    // as the old one.
    EXPECT_EQ(toolbar.pageContainer()->children(), QList<DisplayObject *>{toolbar.toolbarPage()});
    EXPECT_EQ(toolbar.toolbarPage()->activeOverlay(), toolbar.toolbarPage()->toolbarOverlay());
    // The new page is set up from the same parameters as the first.
    EXPECT_EQ(toolbar.toolbarPage()->toolbarOverlay()->canvasYoffest(), 70);
    EXPECT_EQ(toolbar.toolbarPage()->toolbarOverlay()->canvasLength(), 582);
    // Lets any deferred deletion happen before the three weak pointers are checked.
    pumpEvents();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(oldOverlay.isNull());
    EXPECT_TRUE(oldAnnotation.isNull());
}

TEST_F(ToolbarMainTest, AnnotationOverlaysFitTheWindowAndChangeNoSelection)
{
    facade().init(params());
    toolbar::core::ToolbarPage *page = facade().toolbarPage();
    // -1 means that no annotation has been chosen yet.
    EXPECT_EQ(page->lastAnnotationIndex, -1);
    // The return value is the new overlay's index in annotationOverlays(), counted from 0.
    EXPECT_EQ(page->createAnnotationOverlay(), 0u);
    EXPECT_EQ(page->createAnnotationOverlay(), 1u);
    const toolbar::overlay::Overlay *annotation = page->annotationOverlays().at(1);
    // Annotations have a size of their own, 920 by 768 with a canvas from 0 to 600, and do not
    // take the 70 and 582 of the main overlay.
    EXPECT_EQ(annotation->appWidth(), 920);
    EXPECT_EQ(annotation->appHeight(), 768);
    EXPECT_EQ(annotation->canvasYoffest(), 0);
    EXPECT_EQ(annotation->canvasLength(), 600);
    EXPECT_EQ(annotation->parentItem(), nullptr) << "not a child of the page";
    // Creating does not select: drawing goes on in the main overlay until
    // selectAnnotationOverlay() is called.
    EXPECT_EQ(page->lastAnnotationIndex, -1);
    EXPECT_EQ(page->activeOverlay(), page->toolbarOverlay());

    page->selectAnnotationOverlay(1);
    EXPECT_EQ(page->activeOverlay(), annotation);
    page->selectToolbarOverlay();
    EXPECT_EQ(page->activeOverlay(), page->toolbarOverlay());
}

TEST_F(ToolbarMainTest, SettingTheSoundChannelStopsTheOneBefore)
{
    // A real file is played, as the check needs channels that are truly running.
    const platform::audio::Sound tone = platform::audio::Sound::fromFile(QStringLiteral(EBOOK_FIXTURES_DIR "/audio/tone-16bit.wav"));
    QPointer<platform::audio::SoundChannel> first = platform::audio::Audio::play(tone);
    QPointer<platform::audio::SoundChannel> second = platform::audio::Audio::play(tone);
    ASSERT_TRUE(first && second);
    ToolbarMain::setSoundChannel(first);
    // Without a check for the same channel, this second call would stop the very sound that it was
    // given.
    ToolbarMain::setSoundChannel(first);
    EXPECT_TRUE(first->isPlaying()) << "setting the same channel again keeps it";
    ToolbarMain::setSoundChannel(second);
    // The stopped channel may already be deleted, so a null pointer passes as well as one that no
    // longer plays.
    EXPECT_FALSE(first && first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(ToolbarMain::soundChannel(), second.data());
}

TEST_F(ToolbarMainTest, HidingAndRestoringSlideToFixedPlacesEvenWhenTappedAgain)
{
    facade().init(params());
    facade().show();
    toolbar::core::Toolbar *bar = facade().toolbar();
    // Gives the slide a known length: lowering has to end exactly 56 below the raised place.
    bar->setBarHeight(56);
    const double raised = bar->y();

    facade().lowerToolbar(true);
    advance(250);
    EXPECT_GT(bar->y(), raised);
    // Tapped in mid-slide. A target worked out from the present y would end more than 56 below the
    // raised place; a fixed one does not.
    facade().lowerToolbar(true);
    advance(600);
    EXPECT_DOUBLE_EQ(bar->y(), raised + 56) << "a second tap goes on to the same place";
    // The bar is hidden only at the end of the slide, when the restore button takes over.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(facade().restoreButton()->isVisible());

    facade().lowerToolbar(false);
    // Raising goes the other way round: the bar is shown and the restore button hidden at once, so
    // that the slide up can be seen.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(facade().restoreButton()->isVisible());
    advance(250);
    // The same repeated tap on the way up; the bar still has to stop at its first y and not above
    // it.
    facade().lowerToolbar(false);
    advance(600);
    EXPECT_DOUBLE_EQ(bar->y(), raised);
}

} // namespace
