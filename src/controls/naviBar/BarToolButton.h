#pragma once

#include "controls/naviBar/NaviBarButton.h"
#include "exercises/ExerciseOperations.h"

#include <QPointer>

namespace UnitTypes {
class UnitTypeBase;
}

namespace controls::naviBar {

class NaviBar;

// A tool of the bar that acts through a handler of its own, whatever handler it is given: a
// touch that ends on it runs `tapped`, and a failure there is swallowed like every failure of
// the bar's buttons. It reaches the screens and the open page through the bar it serves.
class BarToolButton : public NaviBarButton
{
    Q_OBJECT
public:
    void setBar(NaviBar *bar);

protected:
    BarToolButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                  bool pictureShown, const QString &toolTipText, double toolTipScaleX, double toolTipScaleY,
                  const QString &font, double fontSize, quint32 color, bool bold);

    virtual void tapped() = 0;

    NaviBar *bar() const;
    // The page object of the part screen, or none.
    UnitTypes::UnitTypeBase *pageObject() const;

    using Operation = exercises::ExerciseOperations::Operation;
    // Calls the operation on each of the first `childrenEx` exercises of the page, in order; one
    // that lacks it, or fails in it, is named in a console line (its text form, then
    // `failureSuffix`) and skipped. Without a page nothing happens.
    void callOnPageExercises(Operation operation, void (exercises::ExerciseOperations::*call)(),
                             const QString &failureSuffix) const;

private:
    void onTouch(platform::display::TouchEvent &event);

    QPointer<NaviBar> _bar;
};

} // namespace controls::naviBar
