#pragma once

#include "screens/Parameters/PartContainerParams.h"
#include "screens/BranchScreen.h"

#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Image;
class TouchEvent;
} // namespace platform::display
namespace controls {
class ExerciseButton;
class Loader;
} // namespace controls
namespace iwb::controls::navibar {
class NaviBarMigration;
}
namespace UnitTypes {
class UnitTypeBase;
}

namespace screens {

class UnitContainer;

// The fifth level of the screen tree: the page picture of one part with a pulsing button per
// object of the page; a tap opens that object's page object on top. Some unit types open their
// page object at once, without buttons. The background and the page picture are textures of the
// unit screen's queue, borrowed: this screen frees its images of them, never the textures.
class PartContainer : public BranchScreen
{
    Q_OBJECT
public:
    using Params = Parameters::PartContainerParams;

    static inline const QString DisplayName = QStringLiteral("screens.PartContainer");
    static inline const QString ButtonPrefix = QStringLiteral("part_obj_");
    static constexpr double PictureY = 291;
    static constexpr double NarrowPictureX = 442;  // beside the side column of "unit" and "revision"
    static constexpr double CentredPictureX = 512;

    // One object button, with its centre from the table.
    struct ExButton
    {
        QPointer<controls::ExerciseButton> button;
        double x = 0;
        double y = 0;
    };

    PartContainer(HomeContainer *home, platform::display::Texture background, platform::display::Texture pagePicture);
    ~PartContainer() override;

    // Replaces the page object with a new one for `objNo` of the navigation position.
    void loadExercise();
    // `unload` frees the page object, the images, the buttons, the queue and the screen. It changes
    // nothing of the navigation position.
    // Reads the table row of the unit, for the part of the navigation position, into the fields.
    void getPartParameters(const QString &unitType, int unitNo);

    // The page object shown; still set after the navigation bar has unloaded it, until replaced.
    QPointer<UnitTypes::UnitTypeBase> exerciseContainer;
    QList<ExButton> exButtons;
    QStringList exButtonsType;
    Params::ExButtonsParams exButtonsParams;
    bool loaderVisible = false;
    static constexpr int delayTimer = 150;      // ms between the starts of two button fades
    static constexpr double delayTween = 0.3;   // s, one button fade

    platform::display::Image *partBG() const;
    platform::display::Image *partImage() const;
    controls::Loader *partLoader() const;
    platform::assets::AssetQueue *partAssetManager() const;

private:
    iwb::controls::navibar::NaviBarMigration *naviBar() const;
    // The kind of button `index` (from 0); a place without a kind has the plain look.
    QString kindOf(qsizetype index) const;
    void addToStage() override;
    void unloadChild() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;
    void initExButtons();
    void openAtOnce(int objectNumber);
    void addExButtons();
    void exBtnClicked(platform::display::TouchEvent &event);
    void unloadPage();

    platform::display::Texture _background;
    platform::display::Texture _pagePicture;
    QPointer<platform::display::Image> _partBG;
    QPointer<platform::display::Image> _partImage;
};

} // namespace screens
