/*
 * Writes the asset folders of the karaoke sampler page, driven by the table in
 * KaraokeSamplerPage::samples(). For each sample, writeSample() chooses the files by the folder
 * form (rich, malformed, missing or bare) and by the kind of exercise, with the XML put together
 * by pictureParams() or objectParams(). The time windows in that XML and the spoken page sound
 * both count in KaraokeSamplerPage::SlotMs, which keeps the highlighting in step with the voice.
 * Single word and line sounds are only collected on the way and go to the writer in one batch at
 * the end.
 */
#include "DemoBookWriter.h"
#include "PageVideo.h"

#include "UnitTypes/KaraokeSamplerPage.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise2.h"

#include <QStringList>

namespace demobook {

namespace {

using UnitTypes::KaraokeSamplerPage;
using Sample = KaraokeSamplerPage::Sample;
using Kind = KaraokeSamplerPage::Kind;
using Folder = KaraokeSamplerPage::Folder;

const QSize pageSize(1024, 582);
const QSize panelSize(900, 1200);
const QSize rubrikSize(700, 60);
const QSize backgroundSize(800, 390);
const QSize tallBackgroundSize(800, 820);
const QSize pictureSize(150, 150);
// One clip serves the whole page: karaokeAssets() writes it once, and the video.xml of each rich
// folder points to it.
const QString videoPath = QStringLiteral("assets/books/book1/videos/unit2_karaoke.mp4");

QString objectFolder(const Sample &sample)
{
    return exercises::ExerciseBase::BooksFolder + QStringLiteral("1/unit/2/part%1/obj%2/").arg(sample.partNo).arg(sample.objNo);
}

// Slots count from 0, and the end of one window is the start of the next. With slots of 3000 ms,
// slot 2 gives "6000-9000".
QString window(int slot)
{
    const double ms = KaraokeSamplerPage::SlotMs;
    return QStringLiteral("%1-%2").arg(ms * slot).arg(ms * (slot + 1));
}

// Picture n (from 1) of the scene: its centre, in a row across the background.
QPointF centreOf(int number)
{
    // Picture 1 is centred at x = 232 and picture 4 at x = 772. The step of 180 leaves a gap of 30
    // between pictures 150 wide.
    return {52 + 180.0 * number, 250};
}

// Goes in front of the exercises in both rich forms. The two textures named here are PNG files
// that writeSample() writes only for rich folders, so the bare forms leave this part out.
QString backgroundImages()
{
    return QStringLiteral("<images>"
                          "<image textureName=\"karaokeImage_BG\" x=\"112\" y=\"90\" scale=\"1\"/>"
                          "<image textureName=\"karaokeImage_rubrik\" x=\"40\" y=\"20\" scale=\"1\"/>"
                          "</images>"
                          "<texts><text x=\"112\" y=\"500\" width=\"500\" height=\"40\" fontName=\"VAGRoundedStd\""
                          " fontSize=\"24\" fontColor=\"0x1F5FC8\" fontBold=\"true\" align=\"left\">Look and listen.</text></texts>");
}

// The picture form: one picture per word, each glowing in its slot. The bare form carries an
// unreadable window and one that runs backwards, which never glow.
QString pictureParams(bool rich)
{
    QString images;
    const QStringList &words = KaraokeSamplerPage::pictureWords();
    for (int number = 1; number <= words.size(); ++number) {
        // Pictures count from 1 but slots from 0, so picture 1 glows in the first slot.
        QString times = window(number - 1);
        if (!rich && number == 3)
            times = QStringLiteral("6000-9000s");
        if (!rich && number == 4)
            times = QStringLiteral("12000-9000");
        images += QStringLiteral("<image textureName=\"karaokeImage_%1\" x=\"%2\" y=\"%3\" scale=\"1\" times=\"%4\"/>")
                      .arg(number)
                      .arg(centreOf(number).x())
                      .arg(centreOf(number).y())
                      .arg(times);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<params help=\"false\">%1"
                          "<exercises><exercise type=\"karaokeImage\" glowColor=\"0x0000FF\"><images>%2</images>"
                          "</exercise></exercises></params>\n")
        .arg(rich ? backgroundImages() : QString(), images);
}

// The object form: object n links picture n and word n; object 2's picture rests half seen,
// object 4 also shows a star that is hidden until it sings; word 2 is HTML.
QString objectParams(bool rich)
{
    // The three lists are filled in one loop and tied together by the number: it is the image's
    // name, the text's id, the object's id and the id in both links. Renumbering one list alone
    // would break the links.
    QString images;
    QString texts;
    QString objects;
    const QStringList &words = KaraokeSamplerPage::pictureWords();
    for (int number = 1; number <= words.size(); ++number) {
        const QPointF centre = centreOf(number);
        images += QStringLiteral("<image name=\"%1\" textureName=\"karaokeImage_%1\" x=\"%2\" y=\"%3\" scale=\"1\" alpha=\"1\"/>")
                      .arg(number)
                      .arg(centre.x())
                      .arg(centre.y());
        // The markup is escaped because it sits inside an XML element; once parsed, the text reads
        // as a font tag around the word.
        const QString word = number == 2 ? QStringLiteral("&lt;font color=\"#1F3F7F\"&gt;%1&lt;/font&gt;").arg(words.at(1))
                                         : words.at(number - 1);
        // The box is 150 wide, centred on the picture and then moved 14 to the right. For picture
        // 1 that gives x = 232 - 75 + 14 = 171 and y = 350, which is 25 below the picture's lower
        // edge.
        texts += QStringLiteral("<text id=\"%1\" x=\"%2\" y=\"%3\" width=\"150\" height=\"40\" fontName=\"VAGRoundedStd\""
                                " fontSize=\"28\" fontColor=\"0x1F3F7F\" fontBold=\"true\" align=\"center\" isHTML=\"%4\">%5</text>")
                     .arg(number)
                     .arg(centre.x() - 75 + 14)
                     .arg(centre.y() + 100)
                     .arg(number == 2 ? QStringLiteral("true") : QStringLiteral("false"), word);
        QString links = QStringLiteral("<link type=\"image\" id=\"%1\" touchable=\"true\" initAlpha=\"%2\"/>"
                                       "<link type=\"text\" id=\"%1\" touchable=\"true\" initAlpha=\"1\"/>")
                            .arg(number)
                            .arg(number == 2 ? QStringLiteral("0.5") : QStringLiteral("1"));
        // Image 5 has no word and no object of its own; it shows only through this third link of
        // object 4.
        if (number == 4)
            links += QStringLiteral("<link type=\"image\" id=\"5\" touchable=\"false\" visible=\"false\"/>");
        objects += QStringLiteral("<object id=\"%1\" times=\"%2\">%3</object>").arg(number).arg(window(number - 1), links);
    }
    // Placed up and to the right of picture 4, at (832, 170), in half size. The fixed name 5
    // relies on there being four picture words; a fifth word would make a second image of that
    // name.
    images += QStringLiteral("<image name=\"5\" textureName=\"karaokeImage_5\" x=\"%1\" y=\"%2\" scale=\"0.5\" alpha=\"1\"/>")
                  .arg(centreOf(4).x() + 60)
                  .arg(centreOf(4).y() - 80);
    // All five texts go in through one arg() call, which does not search inserted text for place
    // markers, so a percent sign in a word does no harm.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<params help=\"false\">%1"
                          "<exercises><exercise type=\"karaokeImage\" imageGlowColor=\"0x0000FF\""
                          " textHighlightColor=\"0xE5007D\" handleHtmlTexts=\"%2\"><images>%3</images><texts>%4</texts>"
                          "<objects>%5</objects></exercise></exercises></params>\n")
        .arg(rich ? backgroundImages() : QString(), rich ? QStringLiteral("true") : QStringLiteral("false"), images,
             texts, objects);
}

void writeRichExtras(DemoBookWriter &writer, const Sample &sample)
{
    const QString folder = objectFolder(sample);
    writer.writeTexture(folder + QStringLiteral("showText.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("grammar.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("tapescript.png"), pageSize);
    writer.writeText(folder + QStringLiteral("video.xml"), pageVideoDescription(videoPath));
    // The page sound gets the same slot length that window() uses, so the line at index i is heard
    // during window(i).
    writer.writeSpokenLines(folder + QStringLiteral("obj%1.mp3").arg(sample.objNo),
                            KaraokeSamplerPage::spokenSlots(sample.kind), KaraokeSamplerPage::SlotMs);
}

// Textures, atlas and XML are written at once, but the sounds are only appended to the list; the
// caller has to write them after the last sample.
void writeSample(DemoBookWriter &writer, const Sample &sample, QList<DemoBookWriter::SpokenSound> &sounds)
{
    // A missing folder gets no files and adds no sounds.
    if (sample.folder == Folder::Missing)
        return;
    const QString folder = objectFolder(sample);
    const bool rich = sample.folder == Folder::Rich;
    if (rich)
        writeRichExtras(writer, sample);

    // These two kinds get no atlas and no obj_params.xml, and leave the function at the end of
    // this block.
    if (sample.kind == Kind::Text || sample.kind == Kind::Scroll) {
        const QString prefix = exercises::Karaoke::KaraokeExercise::FilesPrefix;
        if (rich) {
            writer.writeTexture(folder + prefix + QStringLiteral("rubrik.png"), rubrikSize);
            writer.writeTexture(folder + prefix + QStringLiteral("BG.png"),
                                sample.kind == Kind::Scroll ? tallBackgroundSize : backgroundSize);
        }
        // The scroll kind speaks, line by line, the same texts that its page sound is made from.
        const QStringList lines = sample.kind == Kind::Text ? KaraokeSamplerPage::chantLines()
                                                            : KaraokeSamplerPage::spokenSlots(Kind::Scroll);
        // Sound files count from 0 here, while those of the picture kinds below count from 1.
        for (int line = 0; line < lines.size(); ++line) {
            // The bare chant lacks the sound of its fourth line: a tap on it lights it and plays nothing.
            if (!rich && line == 3)
                continue;
            sounds.append({folder + prefix + QStringLiteral("sound_%1.mp3").arg(line), lines.at(line)});
        }
        return;
    }

    // The region names must match the textureName values in the XML.
    QList<AtlasRegion> regions;
    const QStringList &words = KaraokeSamplerPage::pictureWords();
    for (int number = 1; number <= words.size(); ++number) {
        regions.append({QStringLiteral("karaokeImage_%1").arg(number), pictureSize});
        sounds.append({folder + QStringLiteral("sound_%1.mp3").arg(number), words.at(number - 1)});
    }
    // Only the object form shows the extra picture, so only its atlas carries it.
    if (sample.kind == Kind::LinkedImage)
        regions.append({QStringLiteral("karaokeImage_5"), pictureSize});
    writer.writeAtlas(folder + exercises::Karaoke::KaraokeImageExercise2::AtlasName, regions);
    if (rich) {
        writer.writeTexture(folder + QStringLiteral("karaokeImage_BG.png"), backgroundSize);
        writer.writeTexture(folder + QStringLiteral("karaokeImage_rubrik.png"), rubrikSize);
    }
    const QString params = QStringLiteral("obj_params.xml");
    // Cutting the object form to 200 characters ends it inside the first image tag, so the XML
    // cannot be parsed. This form is used whichever picture kind the sample has.
    if (sample.folder == Folder::Malformed)
        writer.writeText(folder + params, objectParams(false).left(200));
    else
        writer.writeText(folder + params, sample.kind == Kind::Image ? pictureParams(rich) : objectParams(rich));
}

} // namespace

// The object folders of the karaoke sampler page, each in the form its table row names, with
// page sounds spoken slot by slot so that the karaoke follows the voice.
void karaokeAssets(DemoBookWriter &writer)
{
    writePageVideo(writer, videoPath, QStringLiteral("Karaoke"));
    QList<DemoBookWriter::SpokenSound> sounds;
    for (const Sample &sample : KaraokeSamplerPage::samples())
        writeSample(writer, sample, sounds);
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
