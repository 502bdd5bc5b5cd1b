#pragma once

#include "controls/naviBar/BarToolButton.h"
#include "screens/ScreenState.h"

namespace screens {
class HomeContainer;
}

namespace controls::naviBar {

// Takes the user from a section or unit of the pupil's book to its twin in the activity book
// and back; its picture and tooltip name the half a tap leads to.
class WB_CB_Button : public BarToolButton
{
    Q_OBJECT
public:
    // The handler argument is ignored: the button always acts through its own switch. The four
    // text-placement numbers are kept for callers and not used.
    WB_CB_Button(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                 bool pictureShown, Listener ignored = {}, const QString &toolTipText = QStringLiteral("Workbook"),
                 double toolTipScaleX = 1, double toolTipScaleY = 1, double textX = 0, double textY = 0,
                 double textWidth = 70, double textHeight = 35, const QString &font = QStringLiteral("Arial"),
                 double fontSize = 16, quint32 color = 0x000000, bool bold = false);

    // "enabled" and "disabled" also choose the frame (and the tooltip) for the current half.
    void setState(const QString &state) override;

    // The twins; 0 (or empty) for none.
    static int twinSection(int section);
    static QString twinUnitType(const QString &unitType);

protected:
    void tapped() override;

private:
    // The home screen of the bar this button sits on; null before it is on one.
    screens::HomeContainer *homeScreen() const;
    // Each answers false when the step could not be taken.
    bool switchBook(screens::ScreenState state);
    bool loadSection();
    bool loadUnit();
};

} // namespace controls::naviBar
