#include "DemoBookWriter.h"
#include "PageVideo.h"

#include "UnitTypes/ExerciseSamplerPage.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Write/WriteExercise.h"

namespace demobook {

namespace {

using UnitTypes::ExerciseSamplerPage;

const QSize pageSize(1024, 582);
const QSize rubrikSize(700, 60);
const QSize backgroundSize(800, 390);
const QSize panelSize(900, 1200);

QString objectFolder(const ExerciseSamplerPage::Sample &sample)
{
    return exercises::ExerciseBase::BooksFolder + QStringLiteral("1/unit/1/part%1/obj%2/")
        .arg(sample.partNo)
        .arg(sample.objNo);
}

QString videoFile(const ExerciseSamplerPage::Sample &sample)
{
    // Beside the object folders, so that the exercise's queue does not read the film.
    return QStringLiteral("assets/books/book1/videos/unit1_part%1_obj%2.mp4").arg(sample.partNo).arg(sample.objNo);
}

// A page video in the short description form, played in the page area.
void writeSample(DemoBookWriter &writer, const ExerciseSamplerPage::Sample &sample)
{
    if (sample.folder == ExerciseSamplerPage::Folder::Missing)
        return;
    const QString folder = objectFolder(sample);
    const QString prefix = ExerciseSamplerPage::filesPrefix(sample.kind);
    if (sample.pictures) {
        writer.writeTexture(folder + prefix + QStringLiteral("rubrik.png"), rubrikSize);
        writer.writeTexture(folder + prefix + QStringLiteral("BG.png"), backgroundSize);
    }
    const bool rich = sample.folder == ExerciseSamplerPage::Folder::Rich;
    if (rich || sample.kind == ExerciseSamplerPage::Kind::Video) {
        writePageVideo(writer, videoFile(sample), QStringLiteral("Object %1").arg(sample.objNo));
        writer.writeText(folder + QStringLiteral("video.xml"), pageVideoDescription(videoFile(sample)));
    }
    if (!rich)
        return;
    writer.writeTexture(folder + QStringLiteral("showText.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("grammar.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("tapescript.png"), pageSize);
    writer.writeSpokenSound(folder + QStringLiteral("obj%1.mp3").arg(sample.objNo),
                            QStringLiteral("Listen to object %1.").arg(sample.objNo));
}

} // namespace

// The object folders of the exercise sampler page, each in the form its table row names, and
// the shared folders of the exercise types.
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
    for (const ExerciseSamplerPage::Sample &sample : ExerciseSamplerPage::samples())
        writeSample(writer, sample);
}

} // namespace demobook
