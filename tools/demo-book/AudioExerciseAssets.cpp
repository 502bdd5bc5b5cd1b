/*
 * Writes one small atlas for each of three audio exercise types. Folder, atlas and region names
 * come from the exercise classes' own constants, so the generated files follow a change made
 * there.
 */
#include "DemoBookWriter.h"

#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/AudioText/AudioTextExercise.h"
#include "exercises/ComicStrip/ComicStripExercise.h"
#include "exercises/ExerciseBase.h"

namespace demobook {

namespace {

// As small as a finger's tap wants, so that the button leaves the pictures it stands beside free.
const QSize audioButtonSize(40, 40);
const QSize clickAreaSize(280, 140);
const QSize hideSize(380, 50);
const QSize tapAreaSize(40, 40);

// Ends in a slash, so an atlas name can be appended directly.
QString sharedFolder(const QString &name)
{
    return exercises::ExerciseBase::SharedFolders + name + QLatin1Char('/');
}

} // namespace

// The shared folders of the audio exercise types.
void audioExerciseAssets(DemoBookWriter &writer)
{
    using exercises::AudioButton::AudioButtonExercise;
    // The suffixes keep the region names distinct, since writeAtlas throws on a name used twice.
    writer.writeAtlas(sharedFolder(AudioButtonExercise::SharedFolder) + AudioButtonExercise::AtlasName,
                      {{AudioButtonExercise::ButtonPrefix + QStringLiteral("0_idle"), audioButtonSize},
                       {AudioButtonExercise::ButtonPrefix + QStringLiteral("1_playing"), audioButtonSize}});

    using exercises::AudioText::AudioTextExercise;
    writer.writeAtlas(sharedFolder(AudioTextExercise::SharedFolder) + AudioTextExercise::AtlasName,
                      {{AudioTextExercise::ClickTexture, clickAreaSize}});
    using exercises::ComicStrip::ComicStripExercise;
    // The 380 wide strip sets the row width, so the packer puts it at (0, 0) and the two tap areas
    // below it at (0, 52) and (42, 52), in a picture of 380x92.
    writer.writeAtlas(sharedFolder(ComicStripExercise::SharedFolder) + ComicStripExercise::AtlasName,
                      {{ComicStripExercise::HideTexture, hideSize},
                       {ComicStripExercise::AreaFramesPrefix + QStringLiteral("0_plain"), tapAreaSize},
                       {ComicStripExercise::AreaFramesPrefix + QStringLiteral("1_help"), tapAreaSize}});
}

} // namespace demobook
