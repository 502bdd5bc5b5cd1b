/*
 * Holds four songs with their line texts, positions and timing, and builds the sing-and-make pages
 * from them. Each song function returns a Song, which songPage turns into a karaoke exercise; unit
 * adds a display exercise as the second object. pages keeps the four results in a static list, and
 * build gives the chosen one to PageBuilder before it initialises the base class.
 */
#include "UnitTypes/SingMake/SingMakeBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageTableHelpers.h"

namespace UnitTypes::SingMake {

namespace {

using namespace Tables;

const QString LineFont = QStringLiteral("GillInfant");
const QString TitleFont = QStringLiteral("GillInfantBold");

// times has one entry per entry of lines, in the same order, and each entry lists the windows in
// which that line is sung, in milliseconds. size must equal the size given to column, since
// songPage uses it for the format of a highlighted line.
struct Song
{
    PicturePlacement rubrik;
    PicturePlacement background;
    double size;
    QList<TextBox> lines;
    QList<QList<Window>> times;
    TextBox title;
    bool titleAfterAdd;
};

TextBox title(const char *text, double x, double y, double width, double height, const char *vAlign)
{
    return {QString::fromUtf8(text), x, y, width, height, TitleFont, 23, 0xE5007D, true, QStringLiteral("left"),
            QString::fromLatin1(vAlign)};
}

// rows needs an entry for every text, while widths repeats: with five widths, the sixth line takes
// the first one again. widths must not be empty when there are texts, as the index is taken modulo
// its size.
QList<TextBox> column(const QStringList &texts, double x, const QList<double> &rows, const QList<double> &widths,
                      double size)
{
    QList<TextBox> lines;
    // The UTF-8 bytes are a temporary that lives until the end of the statement, long enough for
    // songLine to read them but not to be kept.
    for (qsizetype index = 0; index < texts.size(); ++index)
        lines.append(songLine(texts.at(index).toUtf8().constData(), x, rows.at(index), widths.at(index % widths.size()),
                              31, LineFont, size));
    return lines;
}

// Each of the six lines is sung once, so each has a single window.
Song song1()
{
    return {on(447.5, 4),
            on(213, 39),
            23,
            column({QStringLiteral("Paper, paper, fold it in two,"), QStringLiteral("make a hat for me and you."),
                    QStringLiteral("Paint it red and paint it blue,"), QStringLiteral("a paper hat, a hat for you!"),
                    QStringLiteral("Put it on and turn around,"), QStringLiteral("wear your hat all over town!")},
                   230, {91, 122, 153, 184, 215, 246}, {300, 280, 318, 296, 290, 310}, 23),
            {{{10276, 14009}}, {{14200, 18100}}, {{18300, 22000}}, {{22200, 26000}}, {{26200, 30100}}, {{30291, 34190}}},
            title("The Paper Hat Song", 228, 55, 286, 32, "left"),
            false};
}

// Four verses on the audio sing the one set of four lines; line 3's first window runs into line 4's.
Song song2()
{
    return {on(446, 4),
            on(82.5, 62),
            22,
            column({QStringLiteral("Cut and stick and colour too,"), QStringLiteral("a little boat for me and you."),
                    QStringLiteral("Sail it, sail it, on the sea,"), QStringLiteral("sail it home again to me!")},
                   103, {375, 405, 437, 468}, {300, 318, 280, 296}, 22),
            {
                {{12532, 15966}, {26300, 29700}, {39300, 42700}, {52062, 55421}},
                {{16100, 19300}, {29850, 33000}, {42850, 46000}, {55600, 58700}},
                {{19387, 22858}, {33150, 36400}, {46150, 49400}, {58850, 61900}},
                {{22746, 26093}, {36550, 39150}, {49550, 51950}, {61991, 66267}},
            },
            title("The Little Boat Song", 103, 329, 286, 34, "left"),
            false};
}

// Three verses; line 2's third window runs into line 3's.
Song song3()
{
    return {on(448, 4),
            on(207, 33),
            23,
            column({QStringLiteral("Here is a box, a great big box, with a lid that goes up and down,"),
                    QStringLiteral("give it some eyes and a big red nose and it's the funniest clown in town!"),
                    QStringLiteral("Here is a string, a long, long string, tie it round and round,"),
                    QStringLiteral("pull it along and sing a song and never let it touch the ground!")},
                   229, {248, 279, 310, 341}, {487, 498, 490, 495}, 23),
            {
                {{15679, 20070}, {42300, 46500}, {68964, 74500}},
                {{20300, 24900}, {46700, 51000}, {75130, 78660}},
                {{25100, 30000}, {51200, 56000}, {78275, 82298}},
                {{30215, 34837}, {56200, 61000}, {82321, 85496}},
            },
            title("The Box Clown Song", 229, 208, 437, 34, "left"),
            false};
}

// Forty lines in two columns of two verses each, down the left column and then the right; four
// pairs of neighbouring windows overlap by a few tens of milliseconds and five pairs touch.
Song song4()
{
    QStringList texts;
    const char *const verse[] = {"Take a plate,", "a paper plate,", "colour it yellow,", "it looks great!",
                                 "Cut the eyes", "and cut the nose,", "make a mouth", "and there it goes!",
                                 "A funny face", "for you and me!"};
    // Four rounds of ten lines give the forty texts, in the order sung, which the list of windows
    // follows.
    for (int round = 1; round <= 4; ++round) {
        for (const char *text : verse)
            texts.append(QString::fromUtf8(text));
        // Replaces the tenth line of the round just added, so it has to come after the inner loop;
        // round 1 ends with "Funny face number 1!".
        texts.last() = QStringLiteral("Funny face number %1!").arg(round);
    }
    // Twenty rows serve both columns. The step from 277 to 320, against about 23 elsewhere,
    // separates the two verses of a column.
    const QList<double> rows{70, 93, 115, 139, 162, 185, 208, 231, 254, 277, 320, 343, 365, 389, 412, 435, 458, 481, 504, 527};
    QList<TextBox> lines = column(texts.mid(0, 20), 31, rows, {312, 314, 317, 313, 315}, 22);
    lines += column(texts.mid(20), 341, rows, {316, 312, 315, 317, 313}, 22);
    // The first line ends at 16446 and the second starts at 16417, so these two overlap by 29 ms.
    return {on(446, 4),
            on(12, 33),
            22,
            lines,
            {{{13118, 16446}}, {{16417, 18815}}, {{18875, 20517}}, {{20577, 22219}}, {{22279, 23921}},
             {{23921, 25624}}, {{25684, 27326}}, {{27386, 29028}}, {{29088, 30730}}, {{32432, 35614}},
             {{35594, 38238}}, {{38298, 39870}}, {{39930, 41502}}, {{41562, 43135}}, {{44767, 48468}},
             {{48428, 50817}}, {{50877, 53639}}, {{53699, 56462}}, {{56522, 59284}}, {{59344, 62107}},
             {{62167, 64929}}, {{64929, 67752}}, {{67812, 70574}}, {{70634, 73396}}, {{73456, 76219}},
             {{76219, 79041}}, {{79101, 81864}}, {{81924, 84686}}, {{84686, 87509}}, {{87569, 90331}},
             {{90391, 93154}}, {{95976, 99618}}, {{99598, 102026}}, {{102086, 103514}}, {{103574, 105002}},
             {{105062, 106490}}, {{106490, 107978}}, {{108038, 109466}}, {{109526, 110954}}, {{112442, 115016}}},
            title("The Funny Face Song", 193, 40, 313, 34, "center"),
            true};
}

// The format for sung lines uses the same font as the lines themselves, and the song's own size.
ExerciseCase songPage(const Song &song)
{
    KaraokeSettings karaoke;
    karaoke.constructorFont = LineFont;
    karaoke.afterFormat = highlight(LineFont, song.size);
    karaoke.lines = song.lines;
    karaoke.times = song.times;
    karaoke.titles = {song.title};
    karaoke.titlesAfterAdd = song.titleAfterAdd;
    return exercise(karaoke, Notification::Video, song.rubrik, song.background);
}

// The song brings its own picture positions; the two extra placements belong to the second object
// only.
UnitPages unit(int number, const Song &song, PicturePlacement displayRubrik, PicturePlacement displayBackground)
{
    return {number,
            {{1, 1, {songPage(song)}, {}, {}, false},
             {1, 2, {exercise(DisplaySettings{}, Notification::VideoButton, displayRubrik, displayBackground)}, {}, {},
              false}}};
}

} // namespace

const PageRules &SingMakeBase::rules()
{
    // The wording of the line for an object without a case is the posters' one.
    static const PageRules singMakeRules{PageRules::Choice::Object, QStringLiteral("SingMake "),
                                         QStringLiteral("Poster "), std::nullopt, 1};
    return singMakeRules;
}

// Units count from 1, so unit 4 is units.at(3). The songs are assembled on the first call only; 0,
// 5 or any other number outside the list gives the empty entry.
const UnitPages &SingMakeBase::pages(int number)
{
    static const QList<UnitPages> units{
        unit(1, song1(), on(460, 4), on(296.55, 34.95)),
        unit(2, song2(), on(464.5, 4), on(300.55, 52.5)),
        unit(3, song3(), on(460, 4), on(291.05, 33.95)),
        unit(4, song4(), on(464.5, 4), on(305.05, 52.5)),
    };
    static const UnitPages none;
    return number >= 1 && number <= units.size() ? units.at(number - 1) : none;
}

void SingMakeBase::initBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

// Called from the constructors of the derived classes with their unit number. The base class is
// initialised last, without a word list and with bravo.
void SingMakeBase::build(int unit)
{
    PageBuilder::build(*this, rules(), pages(unit));
    initBase();
}

} // namespace UnitTypes::SingMake
