#include "DemoBookWriter.h"

#include "UnitTypes/Work/WorkBase.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/DisplayExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace demobook {

namespace {

using namespace UnitTypes;
using UnitTypes::Work::WorkBase;
using UnitTypes::Work::WorkPage;

const QSize rubrikSize(260, 44);
const QSize revealSize(80, 44);
const QSize answerPictureSize(150, 110);
const QSize dragPictureSize(120, 120);
const QSize arrowSize(40, 90);
// The karaoke page's four pictures, each lit for its slot of the page's spoken sound.
const QStringList karaokeWords{QStringLiteral("a crayon"), QStringLiteral("scissors"), QStringLiteral("a book"),
                               QStringLiteral("a desk")};
constexpr double karaokeSlotMs = 1500;

QString objectFolder(int unit, const WorkPage &row)
{
    return exercises::ExerciseBase::BooksFolder +
           QStringLiteral("1/work/%1/part%2/obj%3/").arg(unit).arg(row.page.part).arg(row.page.obj);
}

// The background reaches to the page's foot and to the palette (or the page's right edge).
QSize backgroundSize(const PicturePlacement &background, double rightEdge)
{
    const int width = std::max(120, static_cast<int>(rightEdge - background.x));
    const int height = std::max(100, static_cast<int>(572 - background.y));
    return QSize(width, height);
}

void writePictures(DemoBookWriter &writer, const QString &folder, const QString &prefix, const PicturePlacement &rubrik,
                   const PicturePlacement &background, double rightEdge = 1014)
{
    if (rubrik.exists)
        writer.writeTexture(folder + prefix + QStringLiteral("rubrik.png"), rubrikSize);
    if (background.exists)
        writer.writeTexture(folder + prefix + QStringLiteral("BG.png"), backgroundSize(background, rightEdge));
}

// Every region of a page as large as the smallest gap between neighbours across and down allows,
// so that none covers another.
QSize regionSize(const QList<ColorItem> &items)
{
    double across = 120;
    double down = 120;
    for (const ColorItem &item : items) {
        for (const ColorItem &other : items) {
            if (other.id == item.id)
                continue;
            const double dx = std::abs(other.x - item.x);
            const double dy = std::abs(other.y - item.y);
            if (dy < 1 && dx > 0)
                across = std::min(across, dx);
            if (dy >= 1)
                down = std::min(down, dy);
        }
    }
    return QSize(std::max(16, static_cast<int>(across * 0.9)), std::max(16, static_cast<int>(down * 0.9)));
}

void writeColouring(DemoBookWriter &writer, const QString &folder, const ExerciseCase &exercise,
                    const ColorClickSettings &colour)
{
    using exercises::Color::ColorClickExercise;
    writePictures(writer, folder, ColorClickExercise::FilesPrefix, exercise.rubrik, exercise.background,
                  colour.palette.x - 6);
    const QSize size = regionSize(colour.items);
    QList<AtlasRegion> regions;
    for (const ColorItem &item : colour.items)
        regions.append({ColorClickExercise::FilesPrefix + QStringLiteral("item_") + QString::number(item.id - 1), size});
    writer.writeAtlas(folder + ColorClickExercise::ObjectAtlasName, regions);
}

void writeMatching(DemoBookWriter &writer, const QString &folder, const ExerciseCase &exercise)
{
    writePictures(writer, folder, exercises::Matching::MatchingExercise::FilesPrefix, exercise.rubrik,
                  exercise.background);
}

void writeCircle(DemoBookWriter &writer, const QString &folder, const ExerciseCase &exercise,
                 const CircleSettings &circle)
{
    using exercises::Circle::CircleExercise;
    writePictures(writer, folder, CircleExercise::FilesPrefix, exercise.rubrik, exercise.background);
    QList<AtlasRegion> regions;
    for (const CircleObject &object : circle.objects)
        regions.append({CircleExercise::FilesPrefix + QString::number(object.id),
                        QSize(std::max(8, static_cast<int>(object.width)), std::max(8, static_cast<int>(object.height)))});
    writer.writeAtlas(folder + CircleExercise::AtlasName, regions);
}

void writeDragAndDrop(DemoBookWriter &writer, const QString &folder, const ExerciseCase &exercise,
                      const DragAndDropSettings &drag)
{
    using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
    const QString prefix = DragAndDropPicturesExercise::FilesPrefix;
    writePictures(writer, folder, prefix, exercise.rubrik, exercise.background);
    QList<AtlasRegion> regions;
    for (qsizetype picture = 0; picture < drag.dropXY.size(); ++picture)
        regions.append({prefix + QStringLiteral("drag_") + QString::number(picture), dragPictureSize});
    regions.append({prefix + QStringLiteral("drop_0"), dragPictureSize});
    writer.writeAtlas(folder + prefix + QStringLiteral("atlas"), regions);
}

void writeShowAnswer(DemoBookWriter &writer, const QString &folder, const ExerciseCase &exercise,
                     const ShowAnswerSettings &answers)
{
    using exercises::ShowAnswer::ShowAnswerPicturesExercise;
    writePictures(writer, folder, ShowAnswerPicturesExercise::FilesPrefix, exercise.rubrik, exercise.background);
    for (qsizetype picture = 1; picture <= answers.picturesXY.size(); ++picture)
        writer.writeTexture(folder + ShowAnswerPicturesExercise::PicturePrefix + QString::number(picture) +
                                QStringLiteral(".png"),
                            answerPictureSize);
}

void writeFollow(DemoBookWriter &writer, const QString &folder, const WorkPage &row)
{
    using exercises::Follow::FollowExercise;
    writePictures(writer, folder, FollowExercise::FilesPrefix, row.followRubrik, row.followBackground);
    QList<AtlasRegion> arrows;
    for (qsizetype arrow = 1; arrow <= row.follow->arrowXY.size(); ++arrow)
        arrows.append({FollowExercise::ArrowPrefix + QString::number(arrow), arrowSize});
    writer.writeAtlas(folder + FollowExercise::ArrowAtlasName, arrows);
}

QString karaokeParams()
{
    QString images;
    for (qsizetype number = 1; number <= karaokeWords.size(); ++number) {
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

void writeKaraokeImage(DemoBookWriter &writer, const QString &folder, QList<DemoBookWriter::SpokenSound> &sounds)
{
    writer.writeTexture(folder + QStringLiteral("karaokeImage_BG.png"), QSize(900, 400));
    for (qsizetype number = 1; number <= karaokeWords.size(); ++number) {
        writer.writeTexture(folder + QStringLiteral("karaokeImage_%1.png").arg(number), QSize(160, 160));
        sounds.append({folder + QStringLiteral("sound_%1.mp3").arg(number), karaokeWords.at(number - 1)});
    }
    writer.writeText(folder + QStringLiteral("obj_params.xml"), karaokeParams());
}

void writeRow(DemoBookWriter &writer, int unit, const WorkPage &row, QList<DemoBookWriter::SpokenSound> &sounds)
{
    const QString folder = objectFolder(unit, row);
    if (row.follow) {
        writeFollow(writer, folder, row);
    } else if (!row.page.exercises.isEmpty()) {
        const ExerciseCase &exercise = row.page.exercises.constFirst();
        const ExerciseSettings &settings = exercise.settings;
        if (const auto *colour = std::get_if<ColorClickSettings>(&settings))
            writeColouring(writer, folder, exercise, *colour);
        else if (std::holds_alternative<MatchingSettings>(settings))
            writeMatching(writer, folder, exercise);
        else if (const auto *circle = std::get_if<CircleSettings>(&settings))
            writeCircle(writer, folder, exercise, *circle);
        else if (const auto *drag = std::get_if<DragAndDropSettings>(&settings))
            writeDragAndDrop(writer, folder, exercise, *drag);
        else if (const auto *answers = std::get_if<ShowAnswerSettings>(&settings))
            writeShowAnswer(writer, folder, exercise, *answers);
        else if (std::holds_alternative<DisplaySettings>(settings))
            writePictures(writer, folder, exercises::DisplayExercise::FilesPrefix, exercise.rubrik,
                          exercise.background);
        else if (std::holds_alternative<KaraokeImageSettings>(settings))
            writeKaraokeImage(writer, folder, sounds);
    }
    // The pages that point at the audio player have a sound for it to play.
    if (row.audioPlayerNotification) {
        const QString sound = folder + QStringLiteral("obj%1.mp3").arg(row.page.obj);
        if (row.page.exercises.size() == 1 &&
            std::holds_alternative<KaraokeImageSettings>(row.page.exercises.constFirst().settings))
            writer.writeSpokenLines(sound, karaokeWords, karaokeSlotMs);
        else
            sounds.append({sound, QStringLiteral("Listen: activity book, unit %1, part %2.").arg(unit).arg(row.page.part)});
    }
}

} // namespace

// The object folders of the activity book's pages, from the pages' own tables: each type's
// pictures and atlases at the sizes its row's layout leaves room for, and a spoken sound for each
// page that points at the audio player.
void workbookAssets(DemoBookWriter &writer)
{
    QList<DemoBookWriter::SpokenSound> sounds;
    for (int unit = 1; unit <= WorkBase::Units; ++unit)
        for (const WorkPage &row : WorkBase::pages(unit).pages)
            writeRow(writer, unit, row, sounds);
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
