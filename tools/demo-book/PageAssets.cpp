/*
 * Walks the object folders listed by the page tables and writes the files that each asset entry
 * calls for. Control runs from the folder loop into one switch on the asset's kind, which hands
 * pictures and atlases to the writer, and data files and videos to helpers that know their layout.
 * One list of spoken sounds is passed down by reference, filled along the way and handed to the
 * writer after the last folder, whereas a main audio is written at once. Atlas region sizes come
 * from a folder's exercises where one of them settles the size, and otherwise from the asset
 * entry.
 */
#include "FittedRegions.h"
#include "DemoBookWriter.h"
#include "GameFolders.h"
#include "ImageKaraokeAssets.h"
#include "PageVideo.h"

#include "exercises/Color/ColorClickExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "page-folders/PageFolders.h"

#include <variant>

namespace demobook {

namespace {

using pagefolders::Asset;
using pagefolders::ObjectFolder;
using Sounds = QList<DemoBookWriter::SpokenSound>;

// Built from the exercise's own prefix, so the comparison in atlasRegions follows if that prefix
// changes.
const QString DragAtlas = exercises::DragAndDropPictures::DragAndDropPicturesExercise::FilesPrefix + QStringLiteral("atlas");

// For a data asset, `words` holds the kind of game rather than text to speak, and a word that
// matches no branch writes nothing. A quiz whose unit has no word list of its own falls back to
// the list of unit 1.
void writeData(DemoBookWriter &writer, const ObjectFolder &folder, const Asset &asset, Sounds &sounds)
{
    if (asset.words == QLatin1String("karaokeImage2") || asset.words == QLatin1String("karaokeImage"))
        imageKaraokeAssets(writer, folder, sounds);
    else if (asset.words == QLatin1String("memory"))
        memoryAssets(writer, folder.path, asset.parts, sounds);
    else if (asset.words == QLatin1String("quiz"))
        quizAssets(writer, folder.path, quizWords().value(folder.unit, quizWords().value(1)), sounds);
    else if (asset.words == QLatin1String("race"))
        raceAssets(writer, folder.path, asset.parts, sounds);
    else if (asset.words == QLatin1String("puzzle"))
        puzzleAssets(writer, folder.path);
}

// Each sing-and-make object plays its own video under the chapters skin, the song's from the
// first button place below the picture and the making activity's from the next one.
void writeSingMakeVideo(DemoBookWriter &writer, const ObjectFolder &folder)
{
    // Only object 1 counts as the song; another number takes the making activity's buttons. Unit
    // 3, object 2 gives ".../singMake/3/obj2.flv" with its buttons at 121 and 145.
    const bool song = folder.obj == 1;
    const ChapterVideo video{QStringLiteral("assets/videos/book1/singMake/%1/obj%2.flv").arg(folder.unit).arg(folder.obj),
                             QStringLiteral("0:00:07,500"), song ? 85.0 : 121.0, song ? 109.0 : 145.0};
    writer.writeText(folder.path + QStringLiteral("video.xml"), chapterVideoDescription(video));
    // The length is the same constant that the description states as its duration and that ends
    // the last caption cue, so the three stay in step.
    writer.writeVideo(video.videoPath, {ChapterVideoSeconds, QSize(512, 288)});
    QString captions = video.videoPath;
    // Swaps the last dot and the three letters after it, so "obj2.flv" becomes "obj2.srt" beside
    // the video.
    captions.replace(captions.lastIndexOf(QLatin1Char('.')), 4, QStringLiteral(".srt"));
    writer.writeText(captions, chapterVideoCaptions(video, QStringLiteral("sing and make %1, object %2")
                                                               .arg(folder.unit)
                                                               .arg(folder.obj)));
}

// A plain page video beside the object folders, which the video button plays.
void writeVideo(DemoBookWriter &writer, const ObjectFolder &folder)
{
    // Sing-and-make videos have another folder, another skin and timed chapters, so they leave
    // before the plain path is built.
    if (folder.unitType == QLatin1String("singMake")) {
        writeSingMakeVideo(writer, folder);
        return;
    }
    const QString video = QStringLiteral("assets/books/book1/videos/%1%2_part%3_obj%4.mp4")
                              .arg(folder.unitType)
                              .arg(folder.unit)
                              .arg(folder.part)
                              .arg(folder.obj);
    writePageVideo(writer, video, QStringLiteral("%1 %2 part %3 object %4").arg(folder.unitType).arg(folder.unit)
                                      .arg(folder.part).arg(folder.obj));
    writer.writeText(folder.path + QStringLiteral("video.xml"), pageVideoDescription(video));
}

// The exercises are tried in order, and the first whose settings type and atlas name both fit
// decides the regions. std::get_if gives null for settings of another type, so the pointer is
// tested before it is used.
QList<AtlasRegion> atlasRegions(const ObjectFolder &folder, const Asset &asset)
{
    for (const UnitTypes::ExerciseCase &exercise : folder.exercises) {
        const auto *colour = std::get_if<UnitTypes::ColorClickSettings>(&exercise.settings);
        if (colour && asset.name == exercises::Color::ColorClickExercise::ObjectAtlasName)
            return colourRegions(*colour, asset.parts);
        const auto *drag = std::get_if<UnitTypes::DragAndDropSettings>(&exercise.settings);
        if (drag && asset.name == DragAtlas)
            return dragRegions(*drag, asset.parts);
    }
    // No exercise claimed this atlas, so every named part gets the one size given in the asset
    // entry.
    QList<AtlasRegion> regions;
    for (const QString &region : asset.parts)
        regions.append({region, asset.size});
    return regions;
}

// Folder path and asset name are joined without a separator, so the folder path has to end in a
// slash.
void writeFolder(DemoBookWriter &writer, const ObjectFolder &folder, Sounds &sounds)
{
    for (const Asset &asset : folder.assets) {
        const QString path = folder.path + asset.name;
        switch (asset.kind) {
        case Asset::Kind::Picture:
            writer.writeTexture(path + QStringLiteral(".png"), asset.size);
            break;
        case Asset::Kind::Atlas:
            writer.writeAtlas(path, atlasRegions(folder, asset));
            break;
        case Asset::Kind::Sound:
            // Only noted here; pageAssets has the sound spoken later, together with those of the
            // other folders.
            sounds.append({path + QStringLiteral(".mp3"), asset.words});
            break;
        case Asset::Kind::MainAudio:
            // Lines, start times and lengths are separate lists that describe the same recording,
            // so they must be kept in the same order.
            writer.writeSpokenLinesAt(path + QStringLiteral(".mp3"), asset.parts, asset.startsMs, asset.lengthMs);
            break;
        case Asset::Kind::Data:
            writeData(writer, folder, asset, sounds);
            break;
        case Asset::Kind::VideoDescription:
            // The asset's name plays no part here: the description is written as "video.xml"
            // whatever the entry is called.
            writeVideo(writer, folder);
            break;
        }
    }
}

} // namespace

// The object folders of the book's pages, as the page tables list them: every picture, atlas,
// sound, main audio, data file and video that their exercises read.
void pageAssets(DemoBookWriter &writer)
{
    Sounds sounds;
    for (const ObjectFolder &folder : pagefolders::objectFolders())
        if (folder.unitType != QLatin1String("work"))  // the workbook contributor fits those to their layout
            writeFolder(writer, folder, sounds);
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
