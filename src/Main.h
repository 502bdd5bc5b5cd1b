#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>

class NewEbook;
class ToolbarAssets;
namespace platform::display {
class Quad;
class Stage;
} // namespace platform::display
namespace screens {
class HomeContainer;
}
namespace controls {
class TopBar;
class OnTopSprite;
} // namespace controls

// The root of the display list. Its statics are how every screen reaches the display layers and
// the navigation chain; they are guarded pointers, so a layer that is gone reads as none.
class Main : public platform::display::Sprite
{
    Q_OBJECT
public:
    Main();
    ~Main() override;

    static inline const QString BookUUID = QStringLiteral("3f8d05ab-96c2-4e17-a0d4-1b7c59e3f280");
    static inline const QString BookISBN = QStringLiteral("978-4000-17-285-6");
    static inline const QString DialogFont = QStringLiteral("Myriad Pro");
    static inline const QString IntroDescription = QStringLiteral("assets/books/intro.xml");
    // The intro description names one video with a handful of settings; these bounds leave
    // room for far larger ones and refuse what no description is.
    static constexpr qsizetype IntroMaxBytes = 64 * 1024;
    static constexpr int IntroMaxDepth = 32;
    // The folder that holds every file of the book, inside the program folder.
    static inline const QString BookFolder = QStringLiteral("assets");

    NewEbook *startUp() const;

    static inline QPointer<platform::display::Sprite> mainContainer;
    static inline QPointer<screens::HomeContainer> homeContainer;
    static inline QPointer<controls::TopBar> topBar;
    static inline QPointer<platform::display::Sprite> naviBarSprite;
    static inline QPointer<controls::OnTopSprite> onTopSprite;
    static inline QPointer<platform::display::Sprite> videoSprite;
    static inline QPointer<platform::display::Quad> touchBlocker;
    static constexpr int TopBarHeight = 70;
    static inline QString ToolbarFont = QStringLiteral("ToolbarFont");
    static inline QString ToolbarFontBold = QStringLiteral("ToolbarFontBold");

    // Moves and sizes the touch blocker.
    static void touchBlockerRectangle(const QRectF &rectangle);

    // Test-only: forgets every layer.
    static void resetStatics();

private:
    void startEbook();
    // The layers the intro plays in and above.
    void buildLayers();
    // The home screen, the top bar and the toolbar, hidden below the intro; at most once.
    void buildScreens();
    void startIntro();
    void playIntro(const QByteArray &description);
    // Goes on as when the intro ends, so start-up never stays on a description it cannot use.
    void introUnreadable(const QString &problem);
    void onVideoComplete();
    void onVideoClick();
    void unloadVideoPlayer();
    void followStage();
    void scaleToStage();

    QPointer<NewEbook> _newEbook;
    QPointer<platform::display::Stage> _followedStage;
    bool _started = false;
    // Handed to the toolbar when it is built.
    std::shared_ptr<ToolbarAssets> _toolbarAssets;
    bool _screensBuilt = false;
};
