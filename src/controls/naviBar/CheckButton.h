#pragma once

#include "controls/naviBar/NaviBarButton.h"

#include <QList>
#include <QPointer>

namespace controls::naviBar {

class NaviBar;

// The bar's check button: one tap grades every checkable exercise of the page and sounds the
// result (the reward when all is answered and right), a second takes the marks away. Between
// taps the exercises report their changes, and the button shows whether anything is left to check.
class CheckButton : public NaviBarButton
{
    Q_OBJECT
public:
    // The handler argument is ignored: the button always acts through its own check.
    CheckButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                bool pictureShown, Listener ignored = {}, const QString &toolTipText = QStringLiteral("ToolTip"),
                double toolTipScaleX = 1, double toolTipScaleY = 1, const QString &font = QStringLiteral("Arial"),
                double fontSize = 16, quint32 color = 0x000000, bool bold = false);

    // The bar whose page it checks and whose show-all button it disables on a solved page.
    void setBar(NaviBar *bar);

    void checkEx();
    void uncheckEx();
    void checkExercises(const QList<QPointer<platform::display::DisplayObject>> &arr);
    // Recomputes the state from the exercises' counters.
    void handleCheckButton(bool _skipBravo = false, bool _traceable = true);

    // The counted exercises found by the last check or report.
    int exesToBeChecked = 0;

private:
    void checkTouched(platform::display::TouchEvent &event);
    void disableSolvedPage();

    QPointer<NaviBar> _bar;
};

} // namespace controls::naviBar
