#pragma once

#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/NaviBarButton.h"
#include "controls/naviBar/ScreenTree.h"
#include "controls/naviBar/ShowAllButton.h"
#include "controls/naviBar/WB_CB_Button.h"

#include "platform/display/Sprite.h"
#include "screens/ScreenState.h"
#include "platform/display/TextureAtlas.h"

#include <QDomDocument>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Image;
class TouchEvent;
} // namespace platform::display
namespace iwb::media::audioPlayer {
class AudioPlayer;
class IAudioPlayer;
} // namespace iwb::media::audioPlayer
namespace UnitTypes {
class UnitTypeBase;
}
namespace screens {
class HomeContainer;
}

namespace controls::naviBar {

// The strip along the bottom of the stage: home, back, previous and next, the page tools and
// the audio player bar. It sets its buttons from the navigation position whenever a screen
// level changes, and its buttons move through the screen tree.
class NaviBar : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double NAVIBAR_X = 0;
    static constexpr double NAVIBAR_Y = 652;
    // Every button of the bar lies this far below its top.
    static constexpr double ButtonY = 7;
    static inline const QString AssetFolder = QStringLiteral("assets/naviBar");

    // The keys of the four tools that toggle, for deactivateExcept.
    static inline const QString ShowTextKey = QStringLiteral("showText");
    static inline const QString GrammarKey = QStringLiteral("grammarRef");
    static inline const QString WordlistKey = QStringLiteral("wordlist");
    static inline const QString VideoKey = QStringLiteral("video");

    // Places the bar and loads its folder; the buttons exist once it has loaded. `home` is the
    // home screen the bar belongs to, whose navigation position it reads and sets; null for a
    // bar without one. Without a screen tree the bar works the chain below that home screen.
    explicit NaviBar(screens::HomeContainer *home, std::unique_ptr<ScreenTree> screens = nullptr);
    ~NaviBar() override;

    bool isBuilt() const { return _built; }

    // Every navigation button and tool "disabled" and the audio bar hidden; the show-all and
    // book-switch buttons keep their state.
    virtual void disableNaviBar();
    // Stores and writes the screen identifier, sets every button by the navigation state and
    // refreshes the top bar.
    virtual void handleNaviBar();
    // Attaches (or detaches) the handlers of the live buttons of each chosen group.
    virtual void listenersActive(bool active, bool navigation = true, bool exerciseBtns = true, bool rest = true);

    void unloadObj();
    // Turns the comic strip of the page by `num` pages.
    void internalHandle(int num);
    void videoHandle();
    void loadVideo();
    // The flash-card screen's video button: does nothing.
    void loadFlashcardsVideo(const QString &url = {}, const std::function<void()> &_onExitFunction = {});
    void resetExAudioButtons();

    ScreenTree &screens() const { return *_screens; }
    // The home screen the bar belongs to; null once it is gone.
    screens::HomeContainer *homeScreen() const;
    // The page object of the part screen, or none.
    UnitTypes::UnitTypeBase *pageObject() const;
    iwb::media::audioPlayer::IAudioPlayer *audioPlayer() const;
    platform::display::Image *background() const;

    QPointer<NaviBarButton> naviBar_prevInt;
    QPointer<NaviBarButton> naviBar_nextInt;
    QPointer<WB_CB_Button> naviBar_wbcb;
    QPointer<CheckButton> naviBar_check;
    QPointer<ShowAllButton> naviBar_showAll;
    QPointer<NaviBarButton> naviBar_showText;
    QPointer<NaviBarButton> naviBar_wordlist;
    QPointer<NaviBarButton> naviBar_grammar;
    QPointer<NaviBarButton> naviBar_video;
    // The video description of the current page; null when it has none.
    QDomDocument videoXML;
    // The file `videoXML` was read from, for console lines.
    QString videoXMLSource;

protected:
    virtual void onTexturesLoaded();

    // The steps of handleNaviBar, so that the doubled bar can put its mirror between them.
    void writeScreenID();
    // False for a state the table has no column for.
    bool applyStateTable();
    void refreshTopBar();

    virtual void homeTouched(platform::display::TouchEvent &event);
    virtual void backTouched(platform::display::TouchEvent &event);
    virtual void prevTouched(platform::display::TouchEvent &event);
    virtual void nextTouched(platform::display::TouchEvent &event);
    virtual void reloadTouched(platform::display::TouchEvent &event);
    virtual void showTextTouched(platform::display::TouchEvent &event);
    virtual void grammarTouched(platform::display::TouchEvent &event);
    virtual void wordlistTouched(platform::display::TouchEvent &event);
    virtual void videoTouched(platform::display::TouchEvent &event);
    virtual void prevIntTouched(platform::display::TouchEvent &event);
    virtual void nextIntTouched(platform::display::TouchEvent &event);
    // Whether the touch of the event ended on the button it was sent to.
    static bool endedOnButton(const platform::display::TouchEvent &event);

    void unload();
    void showTextHandle();
    void grammarRefHandle();
    void wordlistHandle();
    void deactivateExcept(const QString &str);

    // The row of the bar's button table that the button is made from.
    struct ButtonRow;
    // Makes the row's button, in its field, with the bar's own action or the button's own handler.
    NaviBarButton *makeButton(const ButtonRow &row);
    static void setState(NaviBarButton *button, const QString &state);
    static void setShown(NaviBarButton *button, bool shown);
    // Starts or stops a button's listening; a disabled one stays deaf.
    static void setListening(NaviBarButton *button, bool active);

    std::unique_ptr<platform::assets::AssetQueue> naviBarAssets;
    platform::display::TextureAtlas naviBar_atlas;
    QPointer<platform::display::Image> naviBar_BG;
    QPointer<NaviBarButton> naviBar_home;
    QPointer<NaviBarButton> naviBar_back;
    QPointer<NaviBarButton> naviBar_prev;
    QPointer<NaviBarButton> naviBar_next;
    QPointer<NaviBarButton> naviBar_reload;

private:
    enum class Panel { ShowText, Grammar, Wordlist };

    void onAssetsProgress(double ratio);
    void buildAudioPlayer();
    // Runs a touch handler's work when its touch ended on the button; failures are swallowed.
    static void onTap(const platform::display::TouchEvent &event, const std::function<void()> &work);
    void stepPart(int step);
    void stepObject(int step);
    void togglePanel(Panel panel);
    void afterToolToggle(const NaviBarButton *button);
    void closeVideo();
    void applyBookSwitchRule(screens::ScreenState state);
    // A button of a class that acts through its own handler, linked to this bar.
    template <typename Button>
    std::unique_ptr<Button> makeOwnHandled(const ButtonRow &row);

    QPointer<screens::HomeContainer> _home;
    std::unique_ptr<ScreenTree> _screens;
    // Made and kept in step, never placed on the bar.
    std::unique_ptr<ShowAllButton> _showAll;
    QPointer<iwb::media::audioPlayer::AudioPlayer> _audioPlayer;
    bool _built = false;
};

} // namespace controls::naviBar
