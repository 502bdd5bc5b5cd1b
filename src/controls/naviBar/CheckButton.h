#pragma once

#include "controls/naviBar/BarToolButton.h"

#include <QList>
#include <QPointer>

namespace controls::naviBar {

// The bar's check button: one tap grades every checkable exercise of the page and sounds the
// result (the reward when all is answered and right), a second takes the marks away. Between
// taps the exercises report their changes, and the button shows whether anything is left to check.
class CheckButton : public BarToolButton
{
    Q_OBJECT
public:
    // The handler argument is ignored: the button always acts through its own check.
    CheckButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                bool pictureShown, Listener ignored = {}, const QString &toolTipText = QStringLiteral("ToolTip"),
                double toolTipScaleX = 1, double toolTipScaleY = 1, const QString &font = QStringLiteral("Arial"),
                double fontSize = 16, quint32 color = 0x000000, bool bold = false);

    void checkEx();
    void uncheckEx();
    void checkExercises(const QList<QPointer<platform::display::DisplayObject>> &arr);
    // Recomputes the state from the exercises' counters.
    void handleCheckButton(bool _skipBravo = false, bool _traceable = true);

    // The counted exercises found by the last check or report.
    int exesToBeChecked = 0;

protected:
    void tapped() override;

private:
    // The check button and the bar's show-all button, on a page all answered and right.
    void disableSolvedPage();
};

} // namespace controls::naviBar
