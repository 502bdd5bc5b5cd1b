#pragma once

#include "components/ExitToolTip.h"
#include "controls/MinimizeButton.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}

namespace controls {

// The strip across the top of the stage: the publisher's logo and link on the outer screens,
// where the user is (unit label, number, title, page lines) inside a unit, and the minimise and
// exit buttons at its right end. One lives for the whole run.
//
// Its fields exist from construction, so refreshes that come before "assets/topBar" has loaded
// keep their effect; the pictures are filled in and the buttons made when the folder has loaded.
class TopBar : public platform::display::Sprite
{
    Q_OBJECT
public:
    // What a section screen asks the bar to show.
    struct Params
    {
        bool url = false;
        bool logo1 = false;
        bool logo2 = false;  // carried, not shown
        QString textLesson;
        QString unitDetails;
        QString unitTitle;
    };

    // The steps of the exit button that belong to screens built elsewhere. An empty hook means
    // that part of the program is not there (no navigation bar yet, no page open): its step is
    // skipped. A hook that throws writes a console line and the other steps still run.
    struct ExitHooks
    {
        std::function<bool()> naviBarVideoPressed;    // a video opened with the bar's video button plays
        std::function<void()> closeNaviBarVideo;      // the navigation bar's video toggle
        std::function<bool()> pageShowsVideoExercise; // the open page's main exercise is a video
        std::function<void()> unloadPageObject;
        std::function<void()> unloadPartScreen;
        std::function<void()> unloadUnitScreen;
        std::function<void()> handleNaviBar;
    };

    static constexpr double Height = 70;
    static inline const QString AssetFolder = QStringLiteral("assets/topBar");

    // The book's unit numbers and names, indexed by the unit number less 1. The book menu that
    // owns the book's table sets them; until then they hold the first book's.
    static QStringList bookUnitTitles;
    static QStringList bookUnitDetails;
    // The publisher's web site that the link button opens.
    static QUrl publisherSite;
    static ExitHooks exitHooks;
    // The exit picture of the bar, once built (none on iOS).
    static inline QPointer<platform::display::Image> exitButton;

    // Test-only: every static back to its start value.
    static void resetStatics();

    explicit TopBar(platform::display::DisplayObject *parent = nullptr);
    ~TopBar() override;

    // With a record (section screens): shows the link and the logo by its flags and each text
    // field with its text, hiding the fields whose text is empty. Without one: empties the object
    // lines and sets everything from the navigation position.
    void handleTopBar(const std::optional<Params> &params = std::nullopt);
    // Line 1 and line 2 show exactly when their text is not empty; the title field takes the
    // third text and keeps its visibility.
    void setObjectDetailsTexts(const QString &line1 = {}, const QString &line2 = {}, const QString &title = {});

    void setTopBarUnitTitle(const QString &text);
    void setTopBarUnitDetails(const QString &text);
    void topBarLogoVisible(bool visible);
    void topBarURLVisible(bool visible);
    void topBarTextLessonVisible(bool visible);
    void topBarUnitNoTextVisible(bool visible);
    void topBarUnitDetailsTextVisible(bool visible);

    bool isBuilt() const { return _built; }
    platform::display::Image *background() const { return _background; }
    platform::display::Image *logo() const { return _logo; }
    platform::display::TextField *textLesson() const { return _textLesson; }
    platform::display::TextField *unitTitle() const { return _unitTitle; }
    platform::display::TextField *unitDetails() const { return _unitDetails; }
    platform::display::TextField *objInfo1() const { return _objInfo1; }
    platform::display::TextField *objInfo2() const { return _objInfo2; }
    platform::display::Image *URL() const { return _url; }
    MinimizeButton *minimizeButton() const { return _minimizeButton; }
    components::ExitToolTip *exitToolTip() const { return _exitToolTip; }

private:
    // A row of the table of text fields: its field, first text, box, font and alignment.
    struct FieldRow
    {
        QPointer<platform::display::TextField> TopBar::*field;
        const char *text;
        QRectF box;
        const char *fontName;
        double size;
        platform::display::HorizontalAlign align;
        platform::display::VerticalAlign verticalAlign;
    };
    static platform::display::TextField *makeField(const FieldRow &row);

    void onAssetsProgress(double ratio);
    void build();
    void buildExitButton();
    void applyNavigationPosition();
    void onLinkTouch(platform::display::TouchEvent &event);
    void onExitTouch(platform::display::TouchEvent &event);
    void runExitSteps();
    void openExitScreen();

    std::unique_ptr<platform::assets::AssetQueue> _assets;
    bool _built = false;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::Image> _logo;
    QPointer<platform::display::TextField> _textLesson;
    QPointer<platform::display::TextField> _unitTitle;
    QPointer<platform::display::TextField> _unitDetails;
    QPointer<platform::display::TextField> _objInfo1;
    QPointer<platform::display::TextField> _objInfo2;
    QPointer<platform::display::Image> _url;
    QPointer<MinimizeButton> _minimizeButton;
    QPointer<components::ExitToolTip> _exitToolTip;
};

} // namespace controls
