/*
 * Runs the inherited presentation without building display items of its own; the parameters have
 * to be set first.
 */
#include "exercises/VideoExercise.h"

namespace exercises {

VideoExercise::VideoExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::None);
}

void VideoExercise::addToStage()
{
    setParameters(assets());
    presentExercise();
}

} // namespace exercises
