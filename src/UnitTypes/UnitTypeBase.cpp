#include "UnitTypes/UnitTypeBase.h"

#include "UnitTypes/PageArea.h"

#include "Utilities/Dispose.h"
#include "components/BravoBase.h"
#include "components/Wordlist/Wordlist.h"
#include "controls/OnTopSprite.h"
#include "exercises/ExerciseOperations.h"
#include "exercises/PageNavigation.h"

#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/display/Quad.h"

namespace UnitTypes {

namespace {
using platform::console::Console;
using platform::display::DisplayObject;


// "UnitTypes.Unit::Unit1" for the class UnitTypes::Unit::Unit1: the package path, then the class.
QString qualifiedName(const QMetaObject *type)
{
    QStringList parts = QString::fromLatin1(type->className()).split(QStringLiteral("::"));
    const QString className = parts.takeLast();
    return parts.isEmpty() ? className : parts.join(QLatin1Char('.')) + QStringLiteral("::") + className;
}
} // namespace

UnitTypeBase::UnitTypeBase()
{
    setName(qualifiedName(metaObject()));
    auto *background = new platform::display::Quad(PageArea::Width, PageArea::Height, QColor(0xFFFFFF));
    Sprite::addChild(background);
    _background = background;
    _onTopSprite = new controls::OnTopSprite(0, 0);
}

UnitTypeBase::~UnitTypeBase()
{
    // Made with the page but added only by initUnitTypeBase: a page given up before that owns it still.
    if (_onTopSprite && !_onTopSprite->parentSprite())
        delete _onTopSprite.data();
}

bool UnitTypeBase::isExercise(const DisplayObject *child)
{
    // Every exercise takes the operations of the navigation bar (the exercise base implements them).
    return dynamic_cast<const exercises::ExerciseOperations *>(child) != nullptr;
}

controls::OnTopSprite *UnitTypeBase::onTopSprite() const
{
    return static_cast<controls::OnTopSprite *>(_onTopSprite.data());
}

components::BravoBase *UnitTypeBase::bravo() const
{
    return static_cast<components::BravoBase *>(_bravo.data());
}

DisplayObject *UnitTypeBase::addChild(DisplayObject *child)
{
    Sprite::addChild(child);
    if (isExercise(child))
        _exercisesArray.append(child);
    return child;
}

void UnitTypeBase::initUnitTypeBase(bool hasWordlist, bool hasBravo)
{
    // The page class is built by now, so its own name is known.
    setName(qualifiedName(metaObject()));
    _childrenEx = 0;
    QStringList listed;
    for (const QPointer<DisplayObject> &entry : std::as_const(_exercisesArray)) {
        ++_childrenEx;
        _exercise = entry;
        listed.append(entry ? entry->name() : QStringLiteral("null"));
    }
    if (_onTopSprite)
        Sprite::addChild(_onTopSprite);
    if (hasWordlist) {
        auto *wordlist = new components::Wordlist::Wordlist();
        Sprite::addChild(wordlist);
        wordlist->setVisible(false);
        _wordlist = wordlist;
    }
    if (hasBravo) {
        auto *bravo = new components::BravoBase(exercises::PageNavigation::current().rewardNavigation());
        bravo->setVisible(false);
        Sprite::addChild(bravo);
        _bravo = bravo;
    }
    Console::line(name() + QStringLiteral(", exercises: [") + listed.join(QStringLiteral(", ")) + QStringLiteral("]"));
}

void UnitTypeBase::unloadExercises(Utilities::UnloadSteps &steps)
{
    const QList<QPointer<DisplayObject>> exercises = _exercisesArray;
    _exercisesArray.clear();
    for (const QPointer<DisplayObject> &exercise : exercises) {
        // Each exercise in its own guard: one that fails is named and the walk goes on.
        steps.run([&exercise] {
            if (!exercise)
                return;
            const QString exerciseName = exercise->name();
            Console::line(QStringLiteral("Unloading ") + exerciseName);
            // A failed unload is named by the line below, as is an exercise without one.
            if (auto *unloadable = dynamic_cast<Utilities::Unloadable *>(exercise.data());
                unloadable && platform::console::guarded(QString(), [unloadable] { unloadable->unload(); }))
                return;
            Console::line(QStringLiteral("Unloading ") + exerciseName + QStringLiteral(" error."));
            // Whatever its own unload left, the exercise leaves the page.
            if (exercise) {
                exercise->removeFromParent();
                exercise->deleteLater();
            }
        });
    }
}

void UnitTypeBase::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    steps.run([this] { Utilities::Dispose::dispose(_background); });
    unloadExercises(steps);
    steps.run([this] {
        if (auto *overlay = onTopSprite())
            overlay->unload();
    });
    steps.run([this] {
        if (auto *list = qobject_cast<components::Wordlist::Wordlist *>(_wordlist.data()))
            list->unload();
    });
    steps.run([this] {
        if (auto *reward = bravo())
            reward->unload();
    });
    // The chosen song or video is forgotten whatever the steps did.
    exercises::PageNavigation::current().forgetChosenObject();
    steps.finish(this);
}

void UnitTypeBase::setNavibarObjectInfoTexts(const QString &info1, const QString &info2, const QString &unitDetails)
{
    exercises::PageNavigation::current().setObjectDetailsTexts(info1, info2, unitDetails);
}

} // namespace UnitTypes
