/*
 * Builds a static page in one pass: parameters, rubric and background first, then presentExercise
 * creates the custom texts before the base class presents the exercise.
 */
#include "exercises/DisplayExercise.h"

namespace exercises {

DisplayExercise::DisplayExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::None);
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
