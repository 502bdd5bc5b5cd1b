#pragma once

#include "Utilities/Unloadable.h"
#include "controls/TopBar.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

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

class UnitContainer;

// The third level of the screen tree: one chapter of the book with a button per unit. The
// common part of every section screen; each section's own class adds its row of the table and
// decides whether to show the buttons or open its only unit.
class SectionContainer : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    static constexpr int FadeStepMs = 150;
    static constexpr int FadeMs = 300;
    static constexpr double HoverScale = 1.05;
    static constexpr quint32 InactiveTint = 0x666666;

    // The folder of a section, relative to the program folder.
    static QString folderFor(int bookNo, int sectionNo);

    // One unit button: its image once built, its centre and its link ("game_3").
    struct SectionUnit
    {
        QPointer<platform::display::Image> image;
        QPointF centre;
        QString link;
    };

    SectionContainer(int _num, bool _onTopShapeVisible = false);
    ~SectionContainer() override;

    void setUnitButtonsXY(const QList<QPointF> &centres);
    void setUnitButtonsLink(const QStringList &links);
    // The build step, run when the section's folder has loaded.
    virtual void addToStage();
    void initUnitButtons();
    // Opens unit `_num` of type `_type` on the section the book container holds.
    void loadUnit(const QString &_type, int _num);
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    int currentSection = 0;
    QPointer<platform::display::Quad> bgShape;
    QPointer<UnitContainer> unitContainer;
    std::optional<controls::TopBar::Params> topBarParams;
    QList<int> inactiveUnitButtons;

    const QList<SectionUnit> &sectionUnits() const { return _sectionUnits; }
    platform::display::Image *background() const { return _background; }
    // True once the folder has loaded and the build step ran.
    bool isBuilt() const { return _built; }
    bool isUnloaded() const { return _unloaded; }

protected:
    // The base part of the build: background, and the book menu's cover hidden.
    void addBackground();

private:
    void fadeInButton(int tick);
    void finishFadeIn();
    void onButtonTouch(platform::display::TouchEvent &event);
    void openTappedUnit(const platform::display::Image &button);
    int coverIndex() const;

    QList<SectionUnit> _sectionUnits;
    QPointer<controls::Loader> _loader;
    std::unique_ptr<platform::assets::AssetQueue> _assets;
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::Image> _background;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace screens
