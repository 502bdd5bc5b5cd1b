#pragma once

#include "Utilities/UnloadStep.h"
#include "Utilities/Unloadable.h"

#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace platform::display {
class Quad;
}
namespace controls {
class OnTopSprite;
}
namespace components {
class BravoBase;
}

namespace UnitTypes {

// The base of every page object: a white sheet over the part screen that collects the exercises
// its page class adds, and finishes the page with its overlay layer and its hidden reward.
class UnitTypeBase : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    UnitTypeBase();
    ~UnitTypeBase() override;

    // Adds the child and, when it is an exercise (it takes the navigation bar's exercise
    // operations), lists it in `exercisesArray`; returns it.
    platform::display::DisplayObject *addChild(platform::display::DisplayObject *child);

    // The last step of a page's constructor: counts the exercises, takes the last as `exercise`,
    // adds the overlay layer above them and, when asked, the word list and the hidden reward.
    void initUnitTypeBase(bool hasWordlist = false, bool hasBravo = true);

    // Frees the exercises, the overlay layer, the reward and the page itself, and sets
    // `objOverride` of the navigation position back to 0. Later calls do nothing.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    // Hands the two object texts and the unit details to the top bar.
    void setNavibarObjectInfoTexts(const QString &info1 = {}, const QString &info2 = {},
                                   const QString &unitDetails = {});

    platform::display::DisplayObject *exercise() const { return _exercise.data(); }
    int childrenEx() const { return _childrenEx; }
    const QList<QPointer<platform::display::DisplayObject>> &exercisesArray() const { return _exercisesArray; }
    controls::OnTopSprite *onTopSprite() const;
    platform::display::DisplayObject *wordlist() const { return _wordlist.data(); }
    components::BravoBase *bravo() const;
    bool isUnloaded() const { return _unloaded; }

private:
    static bool isExercise(const platform::display::DisplayObject *child);
    void unloadExercises(Utilities::UnloadSteps &steps);

    QPointer<platform::display::DisplayObject> _exercise;
    int _childrenEx = 0;
    QPointer<platform::display::DisplayObject> _wordlist;
    QPointer<platform::display::Sprite> _bravo;
    QList<QPointer<platform::display::DisplayObject>> _exercisesArray;
    QPointer<platform::display::Sprite> _onTopSprite;
    QPointer<platform::display::Quad> _background;
    bool _unloaded = false;
};

} // namespace UnitTypes
