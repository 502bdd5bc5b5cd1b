/*
 * Writes the folder of one image karaoke page. The page's content comes from a table row, or from
 * a default when the folder has no row, and is written as XML in one of two forms, chosen by the
 * settings of the folder's exercises. A picture's place in its row gives the number that joins its
 * texture, its sound and, in the linked form, its object and label. The time windows are used
 * twice: as written in the XML, and parsed and sorted to time the words of the main audio. That
 * audio is written at once, while the short sounds are only added to the caller's list.
 */
#include "ImageKaraokeAssets.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <variant>

namespace demobook {

namespace {

using pagefolders::ObjectFolder;

// A decorative picture of the page, placed by its top-left corner. Its x is text, since the
// book writes some of them with a decimal comma ("364,55").
struct Decoration
{
    // Copied to the file unchanged, whereas y goes through QString::number, which always writes a
    // decimal point.
    const char *x;
    double y;
    QSize size;
};

// One karaoke picture (in the linked form, one karaoke object with its picture): its centre, its
// windows as the file writes them, the word its sound and the main audio say, and the size of its
// linked label (0: no label).
struct Picture
{
    // The centre of the picture; writeObjects relies on this when it places the label under it.
    double x;
    double y;
    // One or more "start-end" windows in milliseconds, separated by commas. The text reaches the
    // XML untouched, and imageKaraokeAssets reads the numbers out of it.
    const char *times;
    const char *word;
    // Used by the linked form only; writePictures writes no labels.
    double labelSize = 0;
};

// One row of the table, found by its first four fields. The two decorations have no fixed roles:
// the rubric is image1 in some rows and image2 in those of unit 5 and the revision. One size
// serves all karaoke pictures of a page. The order of the pictures matters, since it numbers their
// textures and sounds.
struct ImageKaraokePage
{
    const char *unitType;
    int unit;
    int part;
    int obj;
    Decoration image1;
    Decoration image2;
    QSize pictureSize;
    QList<Picture> pictures;
};

const QSize RubricSize(300, 40);
const QSize ScenePicture(460, 480);

// The book's image karaoke pages. Positions, windows and words are course content, within what the
// pages' descriptions give; windows rise with the main audio unless a page says otherwise.
const QList<ImageKaraokePage> &imageKaraokePages()
{
    // Lives until the program ends, which lets pageOf return a pointer into it.
    static const QList<ImageKaraokePage> pages{
        {"unit", 1, 1, 1, {"367", 18, RubricSize}, {"249.9", 94.3, ScenePicture}, {150, 150},
         {{330, 270, "2000-4500", "Hello", 33}, {520, 270, "5000-7500", "Good morning", 33},
          {710, 270, "8000-10500", "Goodbye", 33}, {900, 270, "11000-13500", "Good night", 33}}},
        {"unit", 1, 3, 2, {"367", 18, RubricSize}, {"249.9", 94.3, ScenePicture}, {150, 150},
         {{330, 270, "2000-4500", "Good afternoon", 33}, {520, 270, "5000-7500", "Good evening", 33},
          {710, 270, "8000-10500", "Hello", 33}, {900, 270, "11000-13500", "Goodbye", 33}}},
        // The circle exercise lays its wrong-answer area over this picture; the first object's
        // last window carries a stray letter after its end, as the book has it, and never lights.
        {"unit", 5, 2, 1, {"307", 60.5, QSize(412, 520)}, {"338", 18, RubricSize}, {90, 70},
         {{429, 378, "2000-4000,8000-10000,14000-16000,20000-22000a", "fingers"},
          {548, 447, "5000-7000,11000-13000,17000-19000", "toes"}}},
        {"unit", 6, 1, 1, {"364,55", 8, RubricSize}, {"255", 70, QSize(520, 480)}, {140, 140},
         {{400, 250, "3000-5500", "bird"}, {620, 250, "7000-9500", "cat"}, {510, 440, "11000-13500", "rabbit"}}},
        // The second and third pictures sing in turns, twice each.
        {"unit", 6, 1, 3, {"369,5", 6, RubricSize}, {"262", 88, QSize(520, 470)}, {140, 140},
         {{400, 260, "2000-4000", "fish"}, {620, 260, "5000-7000,11000-13000", "turtle"},
          {510, 450, "8000-10000,14000-16000", "cat"}}},
        // The third picture lights first.
        {"unit", 6, 3, 2, {"340,5", 11, RubricSize}, {"249", 51, QSize(540, 500)}, {130, 130},
         {{340, 200, "6000-8000", "bird"}, {690, 180, "10000-12000", "fish"}, {420, 430, "2000-4000", "rabbit"},
          {700, 440, "14000-16000", "turtle"}}},
        // The picture placement lays its pictures and slots over this page: the karaoke pictures
        // keep to the top row.
        {"unit", 7, 1, 1, {"360", 8, RubricSize}, {"20", 60, QSize(680, 500)}, {100, 100},
         {{200, 140, "2000-4000", "apple"}, {360, 140, "5000-7000", "banana"}, {520, 140, "8000-10000", "orange"},
          {680, 140, "11000-13000", "pear"}}},
        {"unit", 7, 3, 2, {"367", 18, RubricSize}, {"249.9", 94.3, ScenePicture}, {150, 150},
         {{330, 270, "2000-4500", "apple", 33}, {520, 270, "5000-7500", "banana", 33},
          {710, 270, "8000-10500", "lemon", 33}, {900, 270, "11000-13500", "cherry", 33}}},
        // A block of two by two under the circle exercise's objects.
        {"unit", 8, 1, 1, {"336,5", 8, RubricSize}, {"287", 71, QSize(460, 500)}, {120, 110},
         {{396, 196, "2000-4000", "lion"}, {627, 196, "5000-7000", "monkey"}, {396, 448, "8000-10000", "tiger"},
          {627, 448, "11000-13000", "elephant"}}},
        {"unit", 8, 3, 2, {"340,55", 8, RubricSize}, {"200", 60, QSize(620, 500)}, {120, 120},
         {{160, 300, "2000-4000", "snake"}, {420, 180, "5000-7000", "bird"}, {700, 420, "8000-10000", "fish"},
          {880, 250, "11000-13000", "turtle"}}},
        // Six pictures, the first four with labels in the cursive face; the objects are not in the
        // order they are sung.
        {"revision", 1, 1, 1, {"249.9", 94.3, QSize(520, 470)}, {"367", 18, RubricSize}, {120, 120},
         {{359, 255, "15328-17664", "Hello", 33}, {511, 255, "10424-13351", "Good morning", 33},
          {664, 255, "19256-22645", "Goodbye", 33}, {359, 474, "33711-36818", "Good night", 34},
          {511, 474, "29809-31709", "Good afternoon"}, {664, 474, "24802-27652", "Good evening"}}},
    };
    return pages;
}

// All four parts of the key must agree, unit type included, since a revision and a unit can share
// the same numbers: both have a 1, 1, 1. Returns null when no row fits, and the caller then takes
// the default page.
const ImageKaraokePage *pageOf(const ObjectFolder &folder)
{
    for (const ImageKaraokePage &page : imageKaraokePages()) {
        if (folder.unitType == QLatin1String(page.unitType) && folder.unit == page.unit && folder.part == page.part &&
            folder.obj == page.obj)
            return &page;
    }
    return nullptr;
}

// The default page of a folder the table does not name: four labelled pictures in a row.
ImageKaraokePage defaultPage(const ObjectFolder &folder)
{
    // The pictures, positions and windows are those of the row for unit 1, part 1, object 1.
    return {"", folder.unit, folder.part, folder.obj, {"367", 18, RubricSize}, {"249.9", 94.3, ScenePicture}, {150, 150},
            {{330, 270, "2000-4500", "Hello", 33}, {520, 270, "5000-7500", "Good morning", 33},
             {710, 270, "8000-10500", "Goodbye", 33}, {900, 270, "11000-13500", "Good night", 33}}};
}

// One exercise with the second kind of settings is enough to choose the linked form for the whole
// file. A folder with no exercises gets the first form.
bool linkedForm(const ObjectFolder &folder)
{
    return std::any_of(folder.exercises.cbegin(), folder.exercises.cend(), [](const UnitTypes::ExerciseCase &exercise) {
        return std::holds_alternative<UnitTypes::KaraokeImage2Settings>(exercise.settings);
    });
}

// The leading whole number of a window's end or start ("22000a" gives 22000).
double leadingMs(const QString &text)
{
    QString digits;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        digits += c;
    }
    return digits.toDouble();
}

// The name doubles as the texture name and has to match the "image1.png" or "image2.png" that
// imageKaraokeAssets writes. The size is not in the XML: at scale 1 it comes from the texture
// alone.
void writeDecoration(QXmlStreamWriter &xml, const char *name, const Decoration &decoration)
{
    xml.writeEmptyElement(QStringLiteral("image"));
    xml.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
    xml.writeAttribute(QStringLiteral("textureName"), QString::fromLatin1(name));
    xml.writeAttribute(QStringLiteral("x"), QString::fromLatin1(decoration.x));
    xml.writeAttribute(QStringLiteral("y"), QString::number(decoration.y));
    xml.writeAttribute(QStringLiteral("scale"), QStringLiteral("1"));
}

// Both XML forms and the atlas take their names from here, so they cannot drift apart. Index 0
// gives "karaokeImage_1".
QString textureOf(qsizetype index)
{
    return QStringLiteral("karaokeImage_%1").arg(index + 1);
}

// The first form: each karaoke picture carries its own windows.
void writePictures(QXmlStreamWriter &xml, const ImageKaraokePage &page)
{
    // This attribute belongs to the "exercise" element that paramsOf has just opened. The stream
    // writer accepts attributes only before an element's first content, so it must come before
    // "images" is started.
    xml.writeAttribute(QStringLiteral("glowColor"), QStringLiteral("0x0000FF"));
    xml.writeStartElement(QStringLiteral("images"));
    for (qsizetype index = 0; index < page.pictures.size(); ++index) {
        const Picture &picture = page.pictures.at(index);
        xml.writeEmptyElement(QStringLiteral("image"));
        xml.writeAttribute(QStringLiteral("textureName"), textureOf(index));
        xml.writeAttribute(QStringLiteral("x"), QString::number(picture.x));
        xml.writeAttribute(QStringLiteral("y"), QString::number(picture.y));
        xml.writeAttribute(QStringLiteral("scale"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("times"), QString::fromLatin1(picture.times));
    }
    xml.writeEndElement();
}

// The linked form: one karaoke object per picture, linking it and its label.
void writeObjects(QXmlStreamWriter &xml, const ImageKaraokePage &page)
{
    // As in the first form, these attributes go on the open "exercise" element and must precede
    // its children.
    xml.writeAttribute(QStringLiteral("imageGlowColor"), QStringLiteral("0x0000FF"));
    xml.writeAttribute(QStringLiteral("textHighlightColor"), QStringLiteral("0x0000FF"));
    xml.writeAttribute(QStringLiteral("handleHtmlTexts"), QStringLiteral("true"));
    xml.writeStartElement(QStringLiteral("images"));
    for (qsizetype index = 0; index < page.pictures.size(); ++index) {
        const Picture &picture = page.pictures.at(index);
        xml.writeEmptyElement(QStringLiteral("image"));
        // The picture's number, counted from 1; its label and its object carry the same number as
        // their id.
        xml.writeAttribute(QStringLiteral("name"), QString::number(index + 1));
        xml.writeAttribute(QStringLiteral("textureName"), textureOf(index));
        xml.writeAttribute(QStringLiteral("x"), QString::number(picture.x));
        xml.writeAttribute(QStringLiteral("y"), QString::number(picture.y));
        xml.writeAttribute(QStringLiteral("scale"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("alpha"), QStringLiteral("1"));
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("texts"));
    for (qsizetype index = 0; index < page.pictures.size(); ++index) {
        const Picture &picture = page.pictures.at(index);
        // A picture without a label is skipped but keeps its number, so ids can have gaps: the
        // revision page has six pictures and texts 1 to 4 only.
        if (picture.labelSize <= 0)
            continue;
        const double width = 180;
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(index + 1));
        // Centres the label under its picture, 4 points below the lower edge. On the revision page
        // the first picture has its centre at 359, 255 and a height of 120, so its label starts at
        // x 359 - 90 = 269 and y 255 + 60 + 4 = 319.
        xml.writeAttribute(QStringLiteral("x"), QString::number(picture.x - width / 2));
        xml.writeAttribute(QStringLiteral("y"), QString::number(picture.y + page.pictureSize.height() / 2.0 + 4));
        xml.writeAttribute(QStringLiteral("width"), QString::number(width));
        xml.writeAttribute(QStringLiteral("height"), QStringLiteral("44"));
        xml.writeAttribute(QStringLiteral("fontName"), QStringLiteral("CCW Precursive 4"));
        xml.writeAttribute(QStringLiteral("fontSize"), QString::number(picture.labelSize));
        xml.writeAttribute(QStringLiteral("fontColor"), QStringLiteral("0x000000"));
        xml.writeAttribute(QStringLiteral("fontBold"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("align"), QStringLiteral("center"));
        xml.writeAttribute(QStringLiteral("isHTML"), QStringLiteral("false"));
        xml.writeCharacters(QString::fromLatin1(picture.word));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("objects"));
    for (qsizetype index = 0; index < page.pictures.size(); ++index) {
        const Picture &picture = page.pictures.at(index);
        const QString id = QString::number(index + 1);
        xml.writeStartElement(QStringLiteral("object"));
        xml.writeAttribute(QStringLiteral("id"), id);
        // In this form the windows stand on the object, not on the picture, so that picture and
        // label are timed together.
        xml.writeAttribute(QStringLiteral("times"), QString::fromLatin1(picture.times));
        // Writes one link of the current object. It holds the id by reference, so it is only valid
        // within this pass of the loop.
        const auto link = [&xml, &id](const char *type) {
            xml.writeEmptyElement(QStringLiteral("link"));
            xml.writeAttribute(QStringLiteral("type"), QString::fromLatin1(type));
            xml.writeAttribute(QStringLiteral("id"), id);
            xml.writeAttribute(QStringLiteral("touchable"), QStringLiteral("true"));
            xml.writeAttribute(QStringLiteral("initAlpha"), QStringLiteral("1"));
        };
        link("image");
        // The same condition as in the texts above: a link without it would name a text that was
        // never written.
        if (picture.labelSize > 0)
            link("text");
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Builds the whole file in memory. There are two "images" elements: the one directly under
// "params" holds the decorations, the one inside "exercise" the karaoke pictures.
QString paramsOf(const ImageKaraokePage &page, bool linked)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("params"));
    xml.writeAttribute(QStringLiteral("help"), QStringLiteral("false"));
    xml.writeStartElement(QStringLiteral("images"));
    writeDecoration(xml, "image1", page.image1);
    writeDecoration(xml, "image2", page.image2);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("exercises"));
    xml.writeStartElement(QStringLiteral("exercise"));
    // The type is the same for both forms; they differ only in the attributes and children that
    // follow.
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("karaokeImage"));
    if (linked)
        writeObjects(xml, page);
    else
        writePictures(xml, page);
    // Closes "exercise", "exercises" and "params" in turn; writePictures and writeObjects must
    // therefore leave "exercise" open and close all they opened themselves.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace

void imageKaraokeAssets(DemoBookWriter &writer, const ObjectFolder &folder, QList<DemoBookWriter::SpokenSound> &sounds)
{
    const ImageKaraokePage *listed = pageOf(folder);
    // A copy, since the default page is built on the spot and has no row to point to.
    const ImageKaraokePage page = listed ? *listed : defaultPage(folder);
    writer.writeText(folder.path + QStringLiteral("obj_params.xml"), paramsOf(page, linkedForm(folder)));
    writer.writeTexture(folder.path + QStringLiteral("image1.png"), page.image1.size);
    writer.writeTexture(folder.path + QStringLiteral("image2.png"), page.image2.size);

    QList<AtlasRegion> regions;
    // One entry per window, not per picture, so a picture that lights twice is spoken twice.
    struct Spoken
    {
        double from;
        QString word;
    };
    QList<Spoken> spoken;
    double lengthMs = 0;
    for (qsizetype index = 0; index < page.pictures.size(); ++index) {
        const Picture &picture = page.pictures.at(index);
        const QString word = QString::fromLatin1(picture.word);
        regions.append({textureOf(index), page.pictureSize});
        // The short sound says the word once, whatever the number of windows, and is made later by
        // the caller.
        sounds.append({folder.path + QStringLiteral("sound_%1.mp3").arg(index + 1), word});
        for (const QString &window : QString::fromLatin1(picture.times).split(QLatin1Char(','))) {
            spoken.append({leadingMs(window.section(QLatin1Char('-'), 0, 0)), word});
            // The audio runs two seconds past the latest end, which leaves room for the last word.
            // The maximum is needed because rows need not be in time order. On the unit 5 page
            // "22000a" counts as 22000 and gives 24000; read as 0 it would leave 19000 + 2000 =
            // 21000, only a second after the last word starts.
            lengthMs = std::max(lengthMs, leadingMs(window.section(QLatin1Char('-'), 1, 1)) + 2000);
        }
    }
    // Puts the words in the order they are heard, which can differ from the order of the pictures.
    // On the revision page "Good morning" at 10424 moves ahead of "Hello" at 15328, and "Good
    // night" at 33711 comes last. Windows with equal starts would have no fixed order.
    std::sort(spoken.begin(), spoken.end(), [](const Spoken &a, const Spoken &b) { return a.from < b.from; });
    QStringList words;
    QList<double> starts;
    // Splits the sorted entries into two parallel lists: the start at each index belongs to the
    // word at that index, so both must grow together.
    for (const Spoken &part : spoken) {
        words.append(part.word);
        starts.append(part.from);
    }
    writer.writeAtlas(folder.path + QStringLiteral("karaokeImage_atlas"), regions);
    // The number in the file name is the folder's object number, not a picture's. For unit 6, part
    // 1, object 3 the words are fish, turtle, cat, turtle, cat, starting at 2000, 5000, 8000,
    // 11000 and 14000, with a length of 18000.
    writer.writeSpokenLinesAt(folder.path + QStringLiteral("obj%1.mp3").arg(folder.obj), words, starts, lengthMs);
}

} // namespace demobook
