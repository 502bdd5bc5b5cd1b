#pragma once

#include "platform/display/Image.h"
#include "screens/BranchScreen.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}

namespace screens {

class PartContainer;

// The fourth level of the screen tree: the unit picture with one button per part. A unit with a
// single part shows no buttons and opens its part screen at once. The unit screen owns every
// texture of its folder, including the two that its part screen borrows.
class UnitContainer : public BranchScreen
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("screens.UnitContainer");
    static inline const QString UnitPicture = QStringLiteral("parts_BG");
    static inline const QString PartBackground = QStringLiteral("parts_BG2");
    static inline const QString PartPicturePrefix = QStringLiteral("parts_part_");

    // The unit's "parts" folder, relative to the program folder. All songs, grammar videos and
    // content pages live in unit folder 1.
    static QString folderFor(int bookNo, const QString &unitType, int unitNo);
    static QString partPicture(int partNo) { return PartPicturePrefix + QString::number(partNo); }

    // One part button: its image once built, its centre and its table scale.
    struct UnitPart
    {
        QPointer<platform::display::Image> image;
        QPointF centre;
        double scale = 1;
    };

    UnitContainer(HomeContainer *home, const QString &unitType, int unitNo);
    ~UnitContainer() override;

    // Opens the part screen of part `partNo` (from 1) with the part background.
    void loadPart(int partNo);
    // Every part button back at its table scale.
    void resetPartButtonsScale();
    void getPartParameters(const QString &unitType, int unitNo);

    QPointer<PartContainer> partContainer;
    QList<int> inactiveParts;
    bool loaderVisible = false;
    int delayTimer = 150;     // ms between the starts of two button fades
    double delayTween = 0.3;  // s, one fade
    int callerID = -1;        // the part button last touched

    const QList<UnitPart> &unitParts() const { return _unitParts; }
    platform::display::Image *unitBG() const { return _unitBG; }
    const platform::assets::AssetQueue &unitAssetManager() const { return assets(); }

private:
    void addToStage() override;
    void unloadChild() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;
    void initPartButtons();
    void openOnlyPart();
    void finishFadeIn();
    void btnClicked(platform::display::TouchEvent &event);
    int findCaller(const platform::display::DisplayObject *button) const;
    void openPartScreen(const QString &background, int partNo);

    QList<UnitPart> _unitParts;
    QPointer<platform::display::Image> _unitBG;
};

} // namespace screens
