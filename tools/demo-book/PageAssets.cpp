#include "DemoBookWriter.h"
#include "GameFolders.h"
#include "PageVideo.h"

#include "page-folders/PageFolders.h"

namespace demobook {

namespace {

using pagefolders::Asset;
using pagefolders::ObjectFolder;
using Sounds = QList<DemoBookWriter::SpokenSound>;

const QSize PictureSize(150, 150);
const QSize DecorationSize(240, 120);
const QStringList ImageKaraokeWords{QStringLiteral("Hello"), QStringLiteral("Good morning"),
                                    QStringLiteral("Goodbye"), QStringLiteral("Good night")};

// Object n of an image karaoke page sings from 2 s into the audio, one every 3 s.
double imageKaraokeStart(int number)
{
    return 2000 + 3000.0 * (number - 1);
}

// Two decorative images, four pictures, four word labels and four karaoke objects, each linking
// one picture and one label with one window.
QString imageKaraokeParams()
{
    QString images = QStringLiteral("<image name=\"image1\" textureName=\"karaokeImage_image1\" x=\"249.9\" y=\"94.3\" scale=\"1\" alpha=\"1\"/>"
                                    "<image name=\"image2\" textureName=\"karaokeImage_image2\" x=\"367\" y=\"18\" scale=\"1\" alpha=\"1\"/>");
    QString texts;
    QString objects;
    for (int number = 1; number <= ImageKaraokeWords.size(); ++number) {
        const double x = 140 + 190.0 * number;
        images += QStringLiteral("<image name=\"%1\" textureName=\"karaokeImage_%1\" x=\"%2\" y=\"270\" scale=\"1\" alpha=\"1\"/>")
                      .arg(number)
                      .arg(x);
        texts += QStringLiteral("<text id=\"%1\" x=\"%2\" y=\"440\" width=\"150\" height=\"40\" fontName=\"CCW Precursive 4\""
                                " fontSize=\"33\" fontColor=\"0x000000\" fontBold=\"false\" align=\"center\" isHTML=\"false\">%3</text>")
                     .arg(number)
                     .arg(x)
                     .arg(ImageKaraokeWords.at(number - 1));
        const double from = imageKaraokeStart(number);
        objects += QStringLiteral("<object id=\"%1\" times=\"%2-%3\"><link type=\"image\" id=\"%1\" touchable=\"true\" initAlpha=\"1\"/>"
                                  "<link type=\"text\" id=\"%1\" touchable=\"true\" initAlpha=\"1\"/></object>")
                       .arg(number)
                       .arg(from)
                       .arg(from + 2500);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<params help=\"false\">"
                          "<exercises><exercise type=\"karaokeImage\" imageGlowColor=\"0x0000FF\""
                          " textHighlightColor=\"0x0000FF\" handleHtmlTexts=\"true\"><images>%1</images><texts>%2</texts>"
                          "<objects>%3</objects></exercise></exercises></params>\n")
        .arg(images, texts, objects);
}

void writeImageKaraoke(DemoBookWriter &writer, const ObjectFolder &folder, Sounds &sounds)
{
    writer.writeText(folder.path + QStringLiteral("obj_params.xml"), imageKaraokeParams());
    QList<AtlasRegion> regions;
    QList<double> starts;
    for (int number = 1; number <= ImageKaraokeWords.size(); ++number) {
        regions.append({QStringLiteral("karaokeImage_%1").arg(number), PictureSize});
        sounds.append({folder.path + QStringLiteral("sound_%1.mp3").arg(number), ImageKaraokeWords.at(number - 1)});
        starts.append(imageKaraokeStart(number));
    }
    regions.append({QStringLiteral("karaokeImage_image1"), DecorationSize});
    regions.append({QStringLiteral("karaokeImage_image2"), DecorationSize});
    writer.writeAtlas(folder.path + QStringLiteral("karaokeImage_atlas"), regions);
    writer.writeSpokenLinesAt(folder.path + QStringLiteral("obj%1.mp3").arg(folder.obj), ImageKaraokeWords, starts,
                              imageKaraokeStart(ImageKaraokeWords.size()) + 4000);
}

void writeData(DemoBookWriter &writer, const ObjectFolder &folder, const Asset &asset, Sounds &sounds)
{
    if (asset.words == QLatin1String("karaokeImage2") || asset.words == QLatin1String("karaokeImage"))
        writeImageKaraoke(writer, folder, sounds);
    else if (asset.words == QLatin1String("memory"))
        memoryAssets(writer, folder.path, asset.parts, sounds);
    else if (asset.words == QLatin1String("quiz"))
        quizAssets(writer, folder.path, quizWords().value(folder.unit, quizWords().value(1)), sounds);
    else if (asset.words == QLatin1String("race"))
        raceAssets(writer, folder.path, asset.parts, sounds);
}

// A plain page video beside the object folders, which the video button plays.
void writeVideo(DemoBookWriter &writer, const ObjectFolder &folder)
{
    const QString video = QStringLiteral("assets/books/book1/videos/%1%2_part%3_obj%4.mp4")
                              .arg(folder.unitType)
                              .arg(folder.unit)
                              .arg(folder.part)
                              .arg(folder.obj);
    writePageVideo(writer, video, QStringLiteral("%1 %2 part %3 object %4").arg(folder.unitType).arg(folder.unit)
                                      .arg(folder.part).arg(folder.obj));
    writer.writeText(folder.path + QStringLiteral("video.xml"), pageVideoDescription(video));
}

void writeFolder(DemoBookWriter &writer, const ObjectFolder &folder, Sounds &sounds)
{
    for (const Asset &asset : folder.assets) {
        const QString path = folder.path + asset.name;
        switch (asset.kind) {
        case Asset::Kind::Picture:
            writer.writeTexture(path + QStringLiteral(".png"), asset.size);
            break;
        case Asset::Kind::Atlas: {
            QList<AtlasRegion> regions;
            for (const QString &region : asset.parts)
                regions.append({region, asset.size});
            writer.writeAtlas(path, regions);
            break;
        }
        case Asset::Kind::Sound:
            sounds.append({path + QStringLiteral(".mp3"), asset.words});
            break;
        case Asset::Kind::MainAudio:
            writer.writeSpokenLinesAt(path + QStringLiteral(".mp3"), asset.parts, asset.startsMs, asset.lengthMs);
            break;
        case Asset::Kind::Data:
            writeData(writer, folder, asset, sounds);
            break;
        case Asset::Kind::VideoDescription:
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
