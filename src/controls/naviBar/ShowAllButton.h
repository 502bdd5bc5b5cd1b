#pragma once

#include "controls/naviBar/BarToolButton.h"

namespace controls::naviBar {

// Reveals the answers of every exercise of the page and hides them again; the check button is
// dead while the answers show. The first exercise of the page that can reveal decides whether
// the button is live.
class ShowAllButton : public BarToolButton
{
    Q_OBJECT
public:
    // The handler argument is ignored: the button always acts through its own reveal.
    ShowAllButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                  bool pictureShown, Listener ignored = {}, const QString &toolTipText = QStringLiteral("Show All"),
                  double toolTipScaleX = 1, double toolTipScaleY = 1, const QString &font = QStringLiteral("Arial"),
                  double fontSize = 16, quint32 color = 0x000000, bool bold = false);

    // Sets the state for a newly presented page.
    void initButton();

    // The check button's state, kept while the answers show.
    QString checkState;

protected:
    void tapped() override;

private:
    void showAllEx();
    void hideAllEx();
};

} // namespace controls::naviBar
