#include "exercises/DisplayExercise.h"

namespace exercises {

DisplayExercise::DisplayExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    _filesPrefix = FilesPrefix;
    loadAssets();
}

void DisplayExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    addBackground();
    presentExercise();
}

void DisplayExercise::presentExercise()
{
    initCustomTxts();
    ExerciseBase::presentExercise();
}

} // namespace exercises
