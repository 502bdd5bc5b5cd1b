/*
 * Turns the page listing's "work" folders into textures, atlases, spoken sounds and the karaoke
 * page's data file. workbookAssets filters the folders and hands each to writeFolder, which picks
 * a writer call by the kind of asset. The listing's sizes are only a starting point: pictureSize
 * and atlasRegions replace them where the exercise's own settings say how much room there is.
 * Plain sounds gather in one list across the folders and are written in a single call at the end,
 * while the karaoke page's timed sound is written at once. A folder that breaks the expected shape
 * throws DemoBookError.
 */
#include "FittedRegions.h"
#include "DemoBookError.h"
#include "DemoBookWriter.h"

#include "exercises/Circle/CircleExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "page-folders/PageFolders.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace demobook {

namespace {

using namespace UnitTypes;
using pagefolders::Asset;
using pagefolders::ObjectFolder;
using Sounds = QList<DemoBookWriter::SpokenSound>;

const QSize rubrikSize(260, 44);
const QSize answerPictureSize(150, 110);
const QSize dragPictureSize(120, 120);
const QSize arrowSize(40, 90);
// The karaoke page's four pictures, each lit for its slot of the page's spoken sound.
const QStringList karaokeWords{QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book"),
                               QStringLiteral("a desk")};
// Shared by the picture windows in karaokeParams and the spoken lines in writeFolder, so that a
// picture lights while its own word sounds.
constexpr double karaokeSlotMs = 1500;

// The background reaches to the page's foot and to the palette (or the page's right edge).
QSize backgroundSize(const PicturePlacement &background, double rightEdge)
{
    // With no palette, a background at x 62 gets 1014 - 62 = 952. The floors keep the size
    // positive when the place lies close to, or past, the edge.
    const int width = std::max(120, static_cast<int>(rightEdge - background.x));
    const int height = std::max(100, static_cast<int>(572 - background.y));
    return QSize(width, height);
}

// The size of a picture the listing names, fitted to the row's layout where it says where the
// picture lies.
QSize pictureSize(const ExerciseCase &exercise, const Asset &asset)
{
    // Names carry a prefix that differs by exercise type, so the rubric and the background are
    // told by their endings.
    if (asset.name.endsWith(QStringLiteral("rubrik")))
        return rubrikSize;
    if (asset.name.endsWith(QStringLiteral("BG"))) {
        // Only a colouring page has a palette; the background stops 6 short of it, so a palette at
        // x 800 gives a right edge of 794.
        const auto *colour = std::get_if<ColorClickSettings>(&exercise.settings);
        return backgroundSize(exercise.background, colour ? colour->palette.x - 6 : 1014);
    }
    if (asset.name.startsWith(exercises::ShowAnswer::ShowAnswerPicturesExercise::PicturePrefix))
        return answerPictureSize;
    return asset.size;
}

// The regions of an atlas the listing names, each as large as the row's layout leaves room for.
QList<AtlasRegion> atlasRegions(const ExerciseCase &exercise, const Asset &asset)
{
    const ExerciseSettings &settings = exercise.settings;
    const auto *colour = std::get_if<ColorClickSettings>(&settings);
    const auto *circle = std::get_if<CircleSettings>(&settings);
    // Colouring and drag pages have their whole atlas laid out by a helper; the loop below serves
    // the other types.
    if (colour)
        return colourRegions(*colour, asset.parts);
    if (const auto *drag = std::get_if<DragAndDropSettings>(&settings))
        return dragRegions(*drag, asset.parts, dragPictureSize.width());
    QList<AtlasRegion> regions;
    for (const QString &name : asset.parts) {
        QSize size = asset.size;
        // The region name is rebuilt from each object's id exactly as the listing builds it; a
        // name that matches no object keeps the listed size. Fractions are cut and 8 is the least
        // side, so 42.9 by 5.6 becomes 42 by 8.
        if (circle) {
            for (const CircleObject &object : circle->objects)
                if (name == exercises::Circle::CircleExercise::FilesPrefix + QString::number(object.id))
                    size = QSize(std::max(8, static_cast<int>(object.width)), std::max(8, static_cast<int>(object.height)));
        } else if (std::holds_alternative<FollowSettings>(settings)) {
            size = arrowSize;
        }
        regions.append({name, size});
    }
    return regions;
}

// Builds the XML whose texture names must match the files that writeKaraokeImage writes.
QString karaokeParams()
{
    QString images;
    for (qsizetype number = 1; number <= karaokeWords.size(); ++number) {
        // Slots follow one another from 0 and each window closes 100 ms early, so neighbours never
        // overlap: picture 1 gets 0-1400, picture 2 gets 1500-2900 and picture 4 gets 4500-5900.
        // The x places run 212, 412, 612, 812.
        const double from = karaokeSlotMs * static_cast<double>(number - 1);
        images += QStringLiteral("<image name=\"%1\" textureName=\"karaokeImage_%1\" x=\"%2\" y=\"300\" scale=\"1\""
                                 " rotation=\"0\" times=\"%3-%4\"/>")
                      .arg(number)
                      .arg(212 + 200 * (number - 1))
                      .arg(from)
                      .arg(from + karaokeSlotMs - 100);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<params>"
                          "<images><image textureName=\"karaokeImage_BG\" x=\"62\" y=\"60\" scale=\"1\"/></images>"
                          "<texts><text x=\"62\" y=\"480\" width=\"600\" height=\"40\" fontName=\"Chalkboard\""
                          " fontSize=\"24\" fontColor=\"0x1F5FC8\" fontBold=\"false\" align=\"left\">"
                          "Listen and look.</text></texts>"
                          "<exercises><exercise glowColor=\"0x0000FF\"><images>%1</images></exercise></exercises>"
                          "</params>\n")
        .arg(images);
}

void writeKaraokeImage(DemoBookWriter &writer, const QString &folder, Sounds &sounds)
{
    writer.writeTexture(folder + QStringLiteral("karaokeImage_BG.png"), QSize(900, 400));
    // Files count from 1 and the word list from 0, hence the word at number - 1.
    for (qsizetype number = 1; number <= karaokeWords.size(); ++number) {
        writer.writeTexture(folder + QStringLiteral("karaokeImage_%1.png").arg(number), QSize(160, 160));
        sounds.append({folder + QStringLiteral("sound_%1.mp3").arg(number), karaokeWords.at(number - 1)});
    }
    writer.writeText(folder + QStringLiteral("obj_params.xml"), karaokeParams());
}

void writeFolder(DemoBookWriter &writer, const ObjectFolder &folder, Sounds &sounds)
{
    // One exercise's settings decide every size in the folder, and constFirst needs a list that is
    // not empty.
    if (folder.exercises.size() != 1)
        throw DemoBookError(QStringLiteral("an activity-book page builds one exercise: ") + folder.path);
    const ExerciseCase &exercise = folder.exercises.constFirst();
    const bool karaoke = std::holds_alternative<KaraokeImageSettings>(exercise.settings);
    for (const Asset &asset : folder.assets) {
        const QString path = folder.path + asset.name;
        switch (asset.kind) {
        case Asset::Kind::Picture:
            writer.writeTexture(path + QStringLiteral(".png"), pictureSize(exercise, asset));
            break;
        case Asset::Kind::Atlas:
            writer.writeAtlas(path, atlasRegions(exercise, asset));
            break;
        case Asset::Kind::Sound:
            // The karaoke page's own sound speaks its four words, one per picture's slot.
            if (karaoke && asset.name == QStringLiteral("obj%1").arg(folder.obj))
                writer.writeSpokenLines(path + QStringLiteral(".mp3"), karaokeWords, karaokeSlotMs);
            else
                sounds.append({path + QStringLiteral(".mp3"), asset.words});
            break;
        // A single data asset stands for the karaoke page's whole set: background, four pictures,
        // four word sounds and the parameters.
        case Asset::Kind::Data:
            if (!karaoke)
                throw DemoBookError(QStringLiteral("no data file for this activity-book page: ") + path);
            writeKaraokeImage(writer, folder.path, sounds);
            break;
        // Song audio and video descriptions have no writer here, so a work page that lists one
        // stops the run.
        case Asset::Kind::MainAudio:
        case Asset::Kind::VideoDescription:
            throw DemoBookError(QStringLiteral("no such file for an activity-book page: ") + path);
        }
    }
}

} // namespace

// The object folders of the activity book's pages as the page listing names them, with what the
// listing cannot say: picture and region sizes fitted to each row's layout, and the karaoke
// page's data file, pictures and timed sound.
void workbookAssets(DemoBookWriter &writer)
{
    Sounds sounds;
    for (const ObjectFolder &folder : pagefolders::objectFolders())
        if (folder.unitType == QLatin1String("work"))
            writeFolder(writer, folder, sounds);
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
