#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "screens/Parameters/HomeContainerParams.h"
#include "screens/Screen.h"
#include "screens/ScreenState.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

namespace platform::display {
class TouchEvent;
}
namespace iwb::controls::navibar {
class NaviBarMigration;
}

namespace screens {

class BookContainer;
class PartContainer;
class SectionContainer;
class UnitContainer;

// The root of the screen tree and the holder of the navigation position, which every subsystem
// reads to find its folders, tables and texts. It draws the home screen - one cover per book -
// from which a tap, or the one-shot timer, opens a book.
class HomeContainer : public Screen
{
    Q_OBJECT
public:
    using Table = Parameters::HomeContainerParams::Record;

    static inline const QString DisplayName = QStringLiteral("screens.HomeContainer");
    static constexpr double Y = 70;
    static constexpr double CoverHoverScale = HoverScale;

    explicit HomeContainer(const Table &table = Parameters::HomeContainerParams::getParameters());
    ~HomeContainer() override;

    // The navigation position.
    int bookNo = 0;
    int booksNo = 1;
    int sectionNo = 0;
    QString unitType;  // null until a unit opens
    int unitNo = 0;
    int partNo = 0;
    int partsNo = 0;
    int objNo = 0;
    int objsNo = 0;
    int objOverride = 0;
    ScreenState state = ScreenState::Home;
    QString currentScreenID;

    bool autoLoadBook1 = false;

    // The chain below: the open book's menu, and the one navigation bar, made with the first book.
    QPointer<BookContainer> bookContainer;
    QPointer<iwb::controls::navibar::NaviBarMigration> naviBar;
    // The screens open below the book menu, down the chain; null where a level is not open.
    SectionContainer *openSection() const;
    UnitContainer *openUnit() const;
    PartContainer *openPart() const;

    // The text that names the screen shown, built from `state` and the position; the notes of a
    // screen are filed under it. Null, with a console line, for a state outside 1 to 11.
    // `silent` changes nothing: the save system passes true, the navigation bar nothing.
    QString getScreenID(bool silent = false) const;

    // Makes every cover built so far react to touches. Nothing once a book has started to open.
    void addBookListeners();
    // The one-shot `timer`: after the table's delay it opens book 1. Once stopped (by a tap or by
    // a book opening) it never runs again.
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const;

    // Opens book `num`: makes the navigation bar if there is none yet, replaces the book menu.
    void loadBook(int num);
    // `unload` frees the tree below and the home screen itself; the navigation bar stays.

    // The home screen as built, for those that look at it.
    platform::display::Image *background() const { return _background; }
    platform::display::Image *cover(int index) const;
    int timerDelay() const { return _timerDelay; }
    bool loaderVisible() const { return _loaderVisible; }

private:
    struct Cover
    {
        QPointer<platform::display::Image> image;
        QPointF position;
    };

    void addToStage() override;
    void unloadChild() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;
    void onCoverTouch(platform::display::TouchEvent &event);
    void onTimerComplete();
    void openBookOneOnceTheLayersExist();
    void silenceCovers();
    void addNaviBar();

    bool _loaderVisible = false;
    int _timerDelay = 0;
    QList<Cover> _covers;
    QPointer<platform::display::Image> _background;
    platform::display::TextureAtlas _atlas;
    platform::anim::WorkId _timer = 0;
    bool _timerArmed = true;
    platform::anim::WorkId _layersWait = 0;
    bool _bookOpening = false;
};

} // namespace screens
