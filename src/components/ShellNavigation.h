#pragma once

#include "screens/ScreenState.h"

#include <QString>

class QObject;
class QRectF;
namespace platform::display {
class DisplayObject;
class Quad;
class Sprite;
} // namespace platform::display

namespace components {

// What the components ask of the screens, the navigation bar and the program's layers, which sit
// above them. The screens register the one implementation when the program loads
// (screens/NavigationHooks.cpp); without it, as without a home screen, every question finds no
// screen and every request does nothing.
class ShellNavigation
{
public:
    // The registered implementation, else the one that finds no screen.
    static ShellNavigation &current();
    static void setCurrent(ShellNavigation *navigation);

    // The screen shown (the home screen when there is none), its unit (navigation type and
    // number) and the number of its page object.
    virtual screens::ScreenState screenState() const { return screens::ScreenState::Home; }
    virtual void setScreenState(screens::ScreenState) {}
    virtual QString unitType() const { return {}; }
    virtual int unitNo() const { return 0; }
    virtual int objNo() const { return 0; }
    // The book screen lets go of its flash cards or word search window when that is this one.
    virtual void forgetWordTool(const QObject *) {}

    // The navigation bar's word list and video buttons.
    virtual void setWordlistButtonEnabled(bool) {}
    virtual void enableVideoButton() {}
    // The bar listens again (not to its exercise buttons) and the audio bar's buttons come back.
    virtual void reactivateNaviBar() {}
    // As the bar's video button does: closes its video.
    virtual void closeNaviBarVideo() {}
    virtual void loadFlashcardsVideo(const QString &) {}

    // The page shown holds a video exercise.
    virtual bool pageIsVideoExercise() const { return false; }
    // A closed video exercise leaves its page: for the part screen, or for the section when the
    // unit has only that page.
    virtual void leaveVideoExercise() {}

    // The program's layers: the root of the display list, the touch blocker, the layer videos draw
    // on, the layer over everything, the top bar's height.
    virtual bool isProgramRoot(const platform::display::DisplayObject *) const { return false; }
    virtual platform::display::Quad *touchBlocker() const { return nullptr; }
    virtual void touchBlockerRectangle(const QRectF &) {}
    virtual platform::display::Sprite *videoLayer() const { return nullptr; }
    virtual platform::display::Sprite *onTopLayer() const { return nullptr; }
    virtual int topBarHeight() const { return 0; }

protected:
    // Registered implementations live for the whole run and are never deleted through this.
    ~ShellNavigation() = default;
};

} // namespace components
