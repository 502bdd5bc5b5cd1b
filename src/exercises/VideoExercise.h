#pragma once

#include "exercises/ExerciseBase.h"

namespace exercises {

// An object whose only content is its video description: the video page plays it, so the
// exercise builds no pictures and has nothing to reveal or grade.
class VideoExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("video_");

    explicit VideoExercise(const OptionalNotificationList &list = std::nullopt,
                           const QString &text = QStringLiteral("Notification"));

protected:
    void addToStage() override;
};

} // namespace exercises
