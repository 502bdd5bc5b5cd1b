#pragma once

#include "Utilities/Unloadable.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}
namespace controls {
class Loader;
}

namespace screens {

class PartContainer;

// The fourth level of the screen tree: the unit picture with one button per part. A unit with a
// single part shows no buttons and opens its part screen at once. The unit screen owns every
// texture of its folder, including the two that its part screen borrows.
class UnitContainer : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("screens.UnitContainer");
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    static constexpr double HoverScale = 1.05;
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

    UnitContainer(const QString &unitType, int unitNo);
    ~UnitContainer() override;

    // Opens the part screen of part `partNo` (from 1) with the part background.
    void loadPart(int partNo);
    // Every part button back at its table scale.
    void resetPartButtonsScale();
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }
    void getPartParameters(const QString &unitType, int unitNo);

    QPointer<PartContainer> partContainer;
    QPointer<platform::display::Quad> bgShape;
    QList<int> inactiveParts;
    bool loaderVisible = false;
    int delayTimer = 150;     // ms between the starts of two button fades
    double delayTween = 0.3;  // s, one fade
    int callerID = -1;        // the part button last touched

    const QList<UnitPart> &unitParts() const { return _unitParts; }
    platform::display::Image *unitBG() const { return _unitBG; }
    const platform::assets::AssetQueue &unitAssetManager() const { return *_unitAssetManager; }
    // True once the folder has loaded and the build step ran.
    bool isBuilt() const { return _built; }
    bool isUnloaded() const { return _unloaded; }

private:
    void addToStage();
    void initPartButtons();
    void openOnlyPart();
    void fadeInButton(int tick);
    void finishFadeIn();
    void btnClicked(platform::display::TouchEvent &event);
    int findCaller(const platform::display::DisplayObject *button) const;
    void openPartScreen(const QString &background, int partNo);
    int coverIndex() const;

    QList<UnitPart> _unitParts;
    QPointer<platform::display::Image> _unitBG;
    QPointer<controls::Loader> _unitLoader;
    std::unique_ptr<platform::assets::AssetQueue> _unitAssetManager;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace screens
