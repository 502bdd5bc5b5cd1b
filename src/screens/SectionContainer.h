#pragma once

#include "controls/TopBar.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "screens/BranchScreen.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <optional>

namespace platform::display {
class TouchEvent;
}

namespace screens {

class UnitContainer;

// The third level of the screen tree: one chapter of the book with a button per unit. The
// common part of every section screen; each section's own class adds its row of the table and
// decides whether to show the buttons or open its only unit.
class SectionContainer : public BranchScreen
{
    Q_OBJECT
public:
    // The folder of a section, relative to the program folder.
    static QString folderFor(int bookNo, int sectionNo);

    // One unit button: its image once built, its centre and its link ("game_3").
    struct SectionUnit
    {
        QPointer<platform::display::Image> image;
        QPointF centre;
        QString link;
    };

    SectionContainer(HomeContainer *home, int _num, bool _onTopShapeVisible = false);
    ~SectionContainer() override;

    void setUnitButtonsXY(const QList<QPointF> &centres);
    void setUnitButtonsLink(const QStringList &links);
    // The build step, run when the section's folder has loaded.
    void addToStage() override;
    void initUnitButtons();
    // Opens unit `_num` of type `_type` on the section the book container holds.
    void loadUnit(const QString &_type, int _num);

    int currentSection = 0;
    QPointer<UnitContainer> unitContainer;
    std::optional<controls::TopBar::Params> topBarParams;
    QList<int> inactiveUnitButtons;

    const QList<SectionUnit> &sectionUnits() const { return _sectionUnits; }
    platform::display::Image *background() const { return _background; }

protected:
    // The base part of the build: background, and the book menu's cover hidden.
    void addBackground();

private:
    void unloadChild() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;
    void finishFadeIn();
    void onButtonTouch(platform::display::TouchEvent &event);
    void openTappedUnit(const platform::display::Image &button);

    QList<SectionUnit> _sectionUnits;
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::Image> _background;
};

} // namespace screens
