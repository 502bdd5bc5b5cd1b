#include "DemoBookWriter.h"

#include "exercises/ExerciseBase.h"
#include "exercises/Write/WriteExercise.h"

namespace demobook {

// The shared folders of the exercise framework's own types.
void exerciseAssets(DemoBookWriter &writer)
{
    // The write exercise's check buttons: four frames in name order, disabled, enabled, correct, wrong.
    using exercises::Write::WriteExercise;
    const QString prefix = WriteExercise::CheckButtonPrefix;
    const QSize button(48, 48);
    writer.writeAtlas(exercises::ExerciseBase::SharedFolders + WriteExercise::SharedFolder + QLatin1Char('/') +
                          WriteExercise::AtlasName,
                      {{prefix + QStringLiteral("0_disabled"), button},
                       {prefix + QStringLiteral("1_enabled"), button},
                       {prefix + QStringLiteral("2_correct"), button},
                       {prefix + QStringLiteral("3_wrong"), button}});
}

} // namespace demobook
