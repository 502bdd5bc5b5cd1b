#pragma once

#include "toolbar/core/ButtonConfig.h"
#include "toolbar/params/LanguageParams.h"
#include "toolbar/params/ToolbarParams.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ToolbarAssetsBase;
namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Sprite;
}
namespace toolbar::gadgets {
class ScoreBoardGadget;
class TimerGadget;
class VirtualKeyboardGadget;
} // namespace toolbar::gadgets

namespace toolbar::core {

class Toolbar;
class ToolbarAnnotation;
class ToolbarConfirmation;
class ToolbarNotesHost;
class ToolbarPage;
class ToolbarRestore;
class ToolbarSaveLoad;

// The single entry point of the annotation toolbar. `init` takes the assets, cuts the cursor
// bitmaps, selects the language block and lays every toolbar layer into the host once: the page
// container (the drawings of the screen shown) at the given index, then on top the blocking
// layer, the tool bar, the windows, the restore button and the floating gadgets. Its statics are
// the shared services of the toolbar and of the drawing overlay.
class ToolbarMain : public QObject
{
    Q_OBJECT
public:
    static ToolbarMain &instance();
    ~ToolbarMain() override;

    // Called once; a second call changes nothing.
    void init(const params::ToolbarParams &params);
    // Makes the tool bar visible once it is built; nothing before.
    void show();
    bool isBuilt() const;

    // Slides the tool bar out of view (true), then hides it and shows the restore button; or
    // shows it at once and slides it back (false). Both slide to fixed places, so a second call
    // during a slide goes on from where the bar is to the same place.
    void lowerToolbar(bool lower);
    void showTimer(bool show);
    void showScore(bool show);
    // Only on a desktop; elsewhere nothing changes.
    void showKeyboard(bool show);

    // The windows. One blocking layer covers the screen while any of them is open.
    void showAnnotationWindow();
    void hideAnnotationWindow();
    void showSaveLoadWindow(bool save);
    // Clears the flag of the given mode only.
    void hideSaveLoadWindow(bool save);
    // Replaces an open confirmation window.
    void showConfirmWindow(bool saveMode, const QString &filename, bool isOverwrite);
    void hideConfirmWindow();

    // The save system replaces the page on every change of screen, always both in this order.
    // An open annotation window closes first.
    void destroyCurrentToolbarPage();
    void createNewToolbarPage();

    platform::display::Sprite *main() const { return _main.data(); }
    Toolbar *toolbar() const;
    // None between `destroyCurrentToolbarPage` and `createNewToolbarPage`.
    ToolbarPage *toolbarPage() const;
    ToolbarAnnotation *annotationWindow() const;
    ToolbarSaveLoad *saveLoadWindow() const;
    ToolbarConfirmation *confirmWindow() const;
    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }

    // The layers the facade keeps to itself; reached by tests and by the zoom.
    platform::display::Sprite *pageContainer() const { return _pageContainer.data(); }
    platform::display::Sprite *blockingLayer() const { return _blockingLayer.data(); }
    ToolbarRestore *restoreButton() const;
    gadgets::TimerGadget *timerGadget() const;
    gadgets::ScoreBoardGadget *scoreGadget() const;
    gadgets::VirtualKeyboardGadget *keyboardGadget() const;

    // What the toolbar's buttons toggle by; all false after the build.
    bool timerVisible = false;
    bool scoreVisible = false;
    bool keyboardVisible = false;
    bool annotationsVisible = false;
    bool saveWindowVisible = false;
    bool loadWindowVisible = false;

    // The shared services.
    // The asset provider in use; none before `init`.
    static ToolbarAssetsBase *assets();
    // Button id to its record: from the selected language, completed by the built-in records.
    static ButtonConfigTable &configuration();
    static void addConfig(const params::ButtonConfigParams &params);
    // The selected language block; none before `init` has read the languages file.
    static const params::LanguageParams *language();
    // "ToolbarFont" until the build takes the parameters' font name.
    static QString fontName();
    static void setFontName(const QString &name);
    // The toolbar sound playing now. Setting it stops the one held before: one toolbar sound
    // plays at a time.
    static platform::audio::SoundChannel *soundChannel();
    static void setSoundChannel(platform::audio::SoundChannel *channel);
    // The parameters given to `init`; none before.
    static const params::ToolbarParams *toolbarParams();
    // Cursor name of the cursors atlas ("cursor_pencil") to its picture.
    static const QMap<QString, QImage> &mouseCursorBitmapData();

    // The language every toolbar text falls back to when the languages file or its requested
    // block cannot be read: the block of that id in the built-in file.
    static inline const QString FallbackLanguage = QStringLiteral("en");

    // Test-only: a fresh facade and fresh services on the next `instance`.
    static void resetInstance();

private:
    ToolbarMain() = default;

    void startWithQueue(const params::ToolbarAssetSource &source);
    void onQueueLoaded();
    // Steps that follow once the assets are at hand: cursors, language, build.
    void completeStart(const std::optional<QImage> &cursorsImage);
    void cutCursorBitmaps(const std::optional<QImage> &cursorsImage);
    void selectLanguage();
    void build();
    void addLayer(platform::display::DisplayObject *layer);
    void checkFonts(const QStringList &fonts) const;
    void updateBlocking();
    void slideToolbarTo(double y, bool hideWhenDone);

    QElapsedTimer _startTime;
    QPointer<platform::display::Sprite> _main;
    QPointer<platform::display::Sprite> _pageContainer;
    QPointer<ToolbarPage> _toolbarPage;
    QPointer<platform::display::Sprite> _blockingLayer;
    QPointer<Toolbar> _toolbar;
    QPointer<ToolbarAnnotation> _annotationWindow;
    QPointer<ToolbarSaveLoad> _saveLoadWindow;
    QPointer<ToolbarConfirmation> _confirmWindow;
    QPointer<ToolbarRestore> _restoreButton;
    QPointer<gadgets::TimerGadget> _timerGadget;
    QPointer<gadgets::ScoreBoardGadget> _scoreGadget;
    QPointer<gadgets::VirtualKeyboardGadget> _keyboardGadget;
    // What the save system reaches of the toolbar; handed to it before it starts.
    std::unique_ptr<ToolbarNotesHost> _notesHost;
    int _appWidth = 0;
    int _appHeight = 0;
    int _canvasYoffset = 0;
    int _canvasLength = 0;
    // Where the tool bar stands when raised.
    double _toolbarRaisedY = 0;
};

} // namespace toolbar::core
