/*
 * Builds a page of hidden picture parts and reveals the right ones as they are tapped. Objects
 * queued with addObject must be there before presentExercise runs, because initObjects turns the
 * queue into transparent CircleObjects at that moment. A tap then goes to objClicked, which
 * reveals an answer or plays the wrong sound, and on to checkCompletion, which looks for answers
 * still unsolved. The loops over built objects go through circleObj(), so one destroyed elsewhere
 * is skipped.
 */
#include "exercises/Circle/CircleExercise.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/Circle/CircleObject.h"
#include "exercises/CompletionReward.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"

namespace exercises::Circle {

namespace {
using platform::console::Console;
} // namespace

CircleExercise::CircleExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::ShowAll);
}

CircleExercise::~CircleExercise() = default;

void CircleExercise::addObject(const CircleObjectParams &object)
{
    _params.append(object);
}

QList<CircleObject *> CircleExercise::circleObj() const
{
    QList<CircleObject *> result;
    // A QPointer turns null when its object is destroyed, so this list can be shorter than
    // circleObjLength(), which counts the stored entries.
    for (const QPointer<CircleObject> &object : _circleObj)
        if (object)
            result.append(object.data());
    return result;
}

void CircleExercise::addToStage()
{
    setParameters(assets());
    if (addBackground())
        setChildIndex(backgroundImage(), 0);
    addRubrik();
    _exAtlas = atlasOrLine(AtlasName);
    presentExercise();
}

void CircleExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    initObjects();
    ExerciseBase::presentExercise();
}

void CircleExercise::initObjects()
{
    for (const CircleObjectParams &params : _params) {
        const QString textureName = FilesPrefix + QString::number(params.id);
        const platform::display::Texture texture = _exAtlas.texture(textureName);
        // A missing texture is only logged; the object is still created and listed.
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        auto *object = new CircleObject(texture, params.id, params.x, params.y, params.width, params.height,
                                        params.answer);
        object->setName(textureName);
        // Wrong areas start transparent too, and nothing here raises their alpha later.
        object->setAlpha(0);
        addChild(object);
        listenTo(object, true);
        _circleObj.append(object);
    }
}

void CircleExercise::listenTo(CircleObject *object, bool listening)
{
    components::ItemTaps::setListening(*object, this, listening, [this, object] { objClicked(object); });
}

void CircleExercise::objClicked(CircleObject *object)
{
    if (isUnloaded())
        return;
    Console::line(name() + QStringLiteral(", Object Clicked : ") + object->name());
    if (object->answer()) {
        object->setAlpha(1);
        object->setClicked(true);
        // A found object goes deaf, so tapping it again cannot repeat the correct sound.
        listenTo(object, false);
        Utilities::Tools::playCorrectSound();
    } else {
        Utilities::Tools::playWrongSound();
    }
    checkCompletion();
}

void CircleExercise::checkCompletion()
{
    if (_completed)
        return;
    for (const CircleObject *object : circleObj()) {
        if (object->answer() && !object->solved())
            return;
    }
    // While rewardCompletion returns false, _completed stays false and a later tap on an object
    // still listening tries again.
    if (!rewardCompletion(*this, forceBravo()))
        return;
    _completed = true;
    for (CircleObject *object : circleObj())
        listenTo(object, false);
}

void CircleExercise::showAll()
{
    // Revealing does not mark anything solved, so answers shown this way do not count towards
    // completion.
    for (CircleObject *object : circleObj()) {
        if (object->answer())
            object->setAlpha(1);
        listenTo(object, false);
    }
}

void CircleExercise::hideAll()
{
    for (CircleObject *object : circleObj()) {
        // Objects the player found stay visible and deaf: with three answers and one found, only
        // the other two are hidden again.
        if (object->solved())
            continue;
        if (object->answer())
            object->setAlpha(0);
        listenTo(object, true);
    }
}

void CircleExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    Utilities::UnloadSteps own(name() + QStringLiteral(", unload Error."));
    own.run([this] { _exAtlas.release(); });
    own.run([this] {
        // circleObj() returns a separate list, so disposing objects cannot disturb this loop.
        for (CircleObject *object : circleObj())
            Utilities::Dispose::image(object);
        _circleObj.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Circle
