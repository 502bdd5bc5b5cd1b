#pragma once

#include "exercises/ExerciseBase.h"

namespace exercises {

// A static page: its rubric, its background above it and the page's custom texts, with the
// object's extras in the navigation bar and nothing to answer.
class DisplayExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("display_");

    explicit DisplayExercise(const OptionalNotificationList &list = std::nullopt,
                             const QString &text = QStringLiteral("Notification"));

    void presentExercise() override;

protected:
    void addToStage() override;
};

} // namespace exercises
