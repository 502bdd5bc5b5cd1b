/*
 * Fills the object folder of each game in the GamesBase table with placeholder pictures, tones and
 * data. gameAssets walks units and parts, builds the folder path and hands it to the function for
 * that kind of game, which writes its own atlas or textures and then the song and audio buttons
 * that the kinds share. Word sounds take another path: the memory, quiz and race functions only
 * append them to one list, which gameAssets passes to the writer once after the walk. A word's key
 * ties a game together, since picture names, quiz answers and sound files are all built from it.
 */
#include "GameFolders.h"

#include "Games/SnakesAndLadders/SnakesAndLadders.h"
#include "UnitTypes/Game/GamesBase.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

namespace demobook {

namespace {

using UnitTypes::Game::GamesBase;
using Sounds = QList<DemoBookWriter::SpokenSound>;

const QSize cardPicture(144, 160);  // the card flip turns about the line 72 points in
// The answers in quizParams stand 245 or 250 apart, so a width of 235 leaves a gap of 10 to 15
// between neighbours at scale 1.
const QSize answerPicture(235, 170);
// Shared by the race's empty button and its word pictures, so that both have the same outline.
const QSize raceWordPicture(250, 150);
const QSize teamLogo(160, 60);

} // namespace

// The quizzes' words by unit, eight each: every word is asked once.
const QHash<int, QStringList> &quizWords()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A unit without a row, such as 6, gives an empty list through value(). Changing the
    // length of a row affects the choice of wrong answers in quizParams.
    static const QHash<int, QStringList> words{
        {1, {"hello", "goodbye", "goodmorning", "goodnight", "mum", "dad", "grace", "jack"}},
        {2, {"board", "book", "crayon", "desk", "pencil", "scissors", "rubber", "ruler"}},
        {3, {"black", "blue", "green", "purple", "red", "yellow", "orange", "pink"}},
        {4, {"one", "two", "three", "four", "five", "six", "seven", "eight"}},
        {5, {"ears", "eyes", "fingers", "mouth", "nose", "toes", "hands", "feet"}},
        {7, {"apple", "banana", "orange", "pear", "lemon", "cherry", "grapes", "melon"}},
        {8, {"bird", "cat", "elephant", "fish", "lion", "monkey", "snake", "tiger"}},
    };
    return words;
}

namespace {

// The spoken form of a key: "goodMorning" and "goodmorning" say "good morning".
QString spoken(const QString &key)
{
    // Second halves of the greetings that keys may write as one lower-case word. Only a whole key
    // of "good" plus one of these is split, so "goodbye" becomes "good bye" while other words stay
    // whole.
    static const QStringList joined{"morning", "afternoon", "evening", "night", "bye"};
    QString words = key;
    // The capitals mark the word breaks, so this has to run before toLower() removes them:
    // "goodMorning" becomes "good Morning", then "good morning". That form already has its space
    // and matches no tail below.
    words.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    words = words.toLower();
    for (const QString &tail : joined) {
        if (words == QStringLiteral("good") + tail)
            return QStringLiteral("good ") + tail;
    }
    return words;
}

// Unit and part count from 1, as in the folder names. The result ends in a slash, so callers
// append a file name directly; unit 3, part 2 gives "assets/books/book1/game/3/part2/obj1/".
QString objectFolder(int unit, int part)
{
    return QStringLiteral("assets/books/book1/game/%1/part%2/obj1/").arg(unit).arg(part);
}

// The song and the two audio button pictures, needed by all four kinds of game. For a jigsaw this
// is all that gameAssets writes.
void writeShared(DemoBookWriter &writer, const QString &folder)
{
    writer.writeTone(folder + QStringLiteral("song.mp3"), {6.0, 330, 392, Tone::Wave::Triangle});
    writer.writeTexture(folder + QStringLiteral("audio_on.png"), QSize(48, 48));
    writer.writeTexture(folder + QStringLiteral("audio_off.png"), QSize(48, 48));
}

// The file name keeps the key as it stands and only the speech goes through spoken():
// "goodmorning" is stored as "goodmorning.mp3" and says "good morning". Nothing is written here;
// the caller must pass the collected list to the writer. Words share the folder with the fixed
// sounds, so a key must not be a name such as "song" or "wrong".
void writeWordSounds(const QString &folder, const QStringList &words, Sounds &sounds)
{
    for (const QString &word : words)
        sounds.append({folder + word + QStringLiteral(".mp3"), spoken(word)});
}

} // namespace

void memoryAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words, Sounds &sounds)
{
    // One back for the whole deck, then a picture face and a word face for each word: 8 words give
    // 17 regions. All have one size, so that a card keeps its outline when it turns.
    QList<AtlasRegion> regions{{QStringLiteral("card_back"), cardPicture}};
    for (const QString &word : words) {
        regions.append({word + QStringLiteral("_picture"), cardPicture});
        regions.append({word + QStringLiteral("_word"), cardPicture});
    }
    writer.writeAtlas(folder + QStringLiteral("memory_cards"), regions);
    writer.writeTexture(folder + QStringLiteral("background.png"), QSize(1000, 560));
    writer.writeTone(folder + QStringLiteral("wrong.mp3"), {0.45, 392, 196, Tone::Wave::Triangle});
    writer.writeTone(folder + QStringLiteral("card_flip.mp3"), {0.12, 900, 1400, Tone::Wave::Square});
    writeShared(writer, folder);
    writeWordSounds(folder, words, sounds);
}

namespace {

QJsonObject placement(double x, double y, double scale = 1)
{
    return {{"x", x}, {"y", y}, {"scale", scale}};
}

// The initial value is a variant so that its JSON type survives: a team's counter starts as the
// number 0, the question field as the string "result". The colour becomes a plain decimal number,
// since JSON has no hexadecimal form: 0xBA2280 is written as 12198528.
QJsonObject text(double x, double y, double width, double height, const QString &font, double size, int colour,
                 bool bold, const QString &hAlign, const QVariant &initial)
{
    return {{"text", QJsonValue::fromVariant(initial)},
            {"width", width},
            {"height", height},
            {"fontName", font},
            {"fontSize", size},
            {"fontColor", colour},
            {"fontBold", bold},
            {"fontHAlign", hAlign},
            {"fontVAlign", "center"},
            {"x", x},
            {"y", y}};
}

// Builds the quiz's data: two teams, four answer places and one question per word. Answers are
// named by the word's key, the same key that quizAssets puts after "button_" in the atlas, so the
// two must be changed together.
QByteArray quizParams(const QStringList &words)
{
    QJsonArray teams;
    // Indexed by team id minus one, as is counterX; another team needs an entry in both arrays and
    // a "team_" region in quizAssets.
    const double logoX[] = {235, 620};
    const double counterX[] = {268, 655};
    for (int id = 1; id <= 2; ++id)
        teams.append(QJsonObject{{"id", id},
                                 {"name", id == 1 ? "Team A" : "Team B"},
                                 {"logo", placement(logoX[id - 1], 30)},
                                 {"counter", text(counterX[id - 1], 98, 64, 44, "JuniorMyriad", 29, 0, true, "right", 0)}});
    QJsonArray answers;
    for (int id = 1; id <= 4; ++id) {
        const double x[] = {20, 270, 515, 765};
        QJsonObject entry = placement(x[id - 1], 260);
        entry.insert("id", id);
        answers.append(entry);
    }
    QJsonArray questions;
    for (int index = 0; index < words.size(); ++index) {
        QJsonArray offered;
        // Step 0 offers the correct word, so it always comes first in the list; the others lie 3,
        // 6 and 9 places on, wrapping round. With eight words, question 8 (index 7) offers the
        // words at 7, 2, 5 and 0. The four differ only while the number of words divides none of
        // 3, 6 and 9: six words would offer two words twice each. An empty list never reaches the
        // remainder.
        for (int step = 0; step < 4; ++step)
            offered.append(words.at((index + step * 3) % words.size()));
        questions.append(QJsonObject{{"id", index + 1},
                                     {"text", "Listen and touch <b>" + words.at(index) + "</b>."},
                                     {"correct", words.at(index)},
                                     {"answers", offered}});
    }
    QJsonObject background = placement(0, 0);
    background.insert("exists", true);
    QJsonObject rubrik = placement(0, 0, 0);
    rubrik.insert("exists", false);
    const QJsonObject root{
        {"background", background},
        {"rubrik", rubrik},
        {"teams", QJsonObject{{"array", teams}}},
        {"questionTextField", text(210, 451, 600, 170, "Myriad", 44, 0xBA2280, false, "center", "result")},
        {"answers", QJsonObject{{"array", answers}}},
        {"questions", QJsonObject{{"array", questions}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

void quizAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words, Sounds &sounds)
{
    writer.writeText(folder + QStringLiteral("cg_params.json"), QString::fromUtf8(quizParams(words)));
    // The fixed regions come first, then one button per word. "button_clr" has the size of the
    // word buttons, so it covers the same area.
    QList<AtlasRegion> regions{{QStringLiteral("background"), QSize(1024, 582)},
                               {QStringLiteral("team_1"), teamLogo},
                               {QStringLiteral("team_2"), teamLogo},
                               {QStringLiteral("button_clr"), answerPicture},
                               {QStringLiteral("ab_button"), QSize(56, 56)}};
    for (const QString &word : words)
        regions.append({QStringLiteral("button_") + word, answerPicture});
    writer.writeAtlas(folder + QStringLiteral("cg_atlas"), regions);
    writer.writeTone(folder + QStringLiteral("correct.mp3"), {0.35, 523, 1046, Tone::Wave::Sine});
    writer.writeTone(folder + QStringLiteral("wrong.mp3"), {0.45, 392, 196, Tone::Wave::Triangle});
    writer.writeTone(folder + QStringLiteral("bravo.mp3"), {1.2, 523, 1568, Tone::Wave::Sine});
    writeShared(writer, folder);
    writeWordSounds(folder, words, sounds);
}

namespace {

// The race's board: the path's cells as numbered rings on a green field.
QImage raceBoard()
{
    QImage board(1024, 582, QImage::Format_ARGB32);
    board.fill(QColor(0xCF, 0xEB, 0xC4));
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    const QList<QPointF> &cells = Games::SnakesAndLadders::SnakesAndLadders::positions();
    for (int cell = 0; cell < cells.size(); ++cell) {
        // A cell's position lies 12 points left of and above the middle of its ring, so the shift
        // moves from one to the other. Any change here moves the rings against the positions that
        // the game itself holds.
        const QPointF centre = cells.at(cell) + QPointF(12, 12);
        painter.setPen(QPen(QColor(0x55, 0x33, 0x11), 3));
        // The last cell is the goal and is filled in gold, the others in cream.
        painter.setBrush(cell == cells.size() - 1 ? QColor(0xFF, 0xD7, 0x00) : QColor(0xFF, 0xF8, 0xE7));
        painter.drawEllipse(centre, 27, 27);
        // The number's box runs from 6 to 26 points below the centre, so it sits in the lower half
        // of the ring, whose radius is 27. The cell index counts from 0, the printed number from
        // 1.
        painter.drawText(QRectF(centre.x() - 27, centre.y() + 6, 54, 20), Qt::AlignCenter, QString::number(cell + 1));
    }
    return board;
}

} // namespace

void raceAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words, Sounds &sounds)
{
    // The writer receives the painting function itself, not a finished image.
    writer.writePicture(folder + QStringLiteral("background.png"), QStringLiteral("race board v1"), &raceBoard);
    writer.writeTexture(folder + QStringLiteral("spinBG.png"), QSize(150, 150));
    for (int number = 1; number <= 6; ++number)
        writer.writeLabelledTexture(folder + QStringLiteral("spin_%1.png").arg(number), QSize(32, 32),
                                    QString::number(number));
    writer.writeTexture(folder + QStringLiteral("button.png"), raceWordPicture);
    writer.writeLabelledTexture(folder + QStringLiteral("ab_button_1.png"), QSize(64, 64), QStringLiteral("play"));
    writer.writeLabelledTexture(folder + QStringLiteral("ab_button_2.png"), QSize(64, 64), QStringLiteral("..."));
    // Each pawn is told apart by the first letter of its colour as well as by its file name:
    // "pawn_red.png" shows "R".
    for (const char *colour : {"red", "blue", "green", "purple"})
        writer.writeLabelledTexture(folder + QStringLiteral("pawn_%1.png").arg(QLatin1String(colour)), QSize(26, 26),
                                    QString::fromLatin1(colour).left(1).toUpper());
    writer.writeTexture(folder + QStringLiteral("frame.png"), QSize(500, 250));
    for (const char *count : {"two", "three", "four"})
        writer.writeTexture(folder + QLatin1String(count) + QStringLiteral(".png"), QSize(110, 90));
    // Word pictures lie beside the fixed ones under the bare key, so a race's words must avoid
    // names such as "frame", "button" or "two".
    for (const QString &word : words)
        writer.writeLabelledTexture(folder + word + QStringLiteral(".png"), raceWordPicture, spoken(word));
    writeShared(writer, folder);
    writeWordSounds(folder, words, sounds);
}


// The object folders of the game pages: the memory games' card atlases, the quizzes' data files
// and atlases, the board races' pictures, with every word's spoken sound, and the dice sounds.
// The jigsaws' folders come from the jigsaw contributor; their song and button pictures from here.
void gameAssets(DemoBookWriter &writer)
{
    Sounds sounds;
    const QList<QList<GamesBase::Entry>> &units = GamesBase::table();
    // Units and parts count from 1 to match the folder names, while the table counts from 0, hence
    // the subtraction in both lookups. A unit with no entries writes nothing.
    for (int unit = 1; unit <= units.size(); ++unit) {
        for (int part = 1; part <= units.at(unit - 1).size(); ++part) {
            const GamesBase::Entry &entry = units.at(unit - 1).at(part - 1);
            const QString folder = objectFolder(unit, part);
            switch (entry.kind) {
            case GamesBase::Kind::MemoryCards:
                memoryAssets(writer, folder, entry.words, sounds);
                break;
            case GamesBase::Kind::ChoosingGame:
                // The quiz takes its words from quizWords(), not from the table entry as the
                // memory game and the race do.
                quizAssets(writer, folder, quizWords().value(unit), sounds);
                break;
            case GamesBase::Kind::SnakesAndLadders:
                raceAssets(writer, folder, entry.words, sounds);
                break;
            case GamesBase::Kind::Puzzle:
                writeShared(writer, folder);
                break;
            }
        }
    }
    // Each face has its own length and pitches, all rising with the number: face 1 gets 0.28, 360
    // and 260, face 6 gets 0.68, 660 and 560.
    for (int number = 1; number <= 6; ++number)
        writer.writeTone(QStringLiteral("assets/dice/sounds/dice_%1.mp3").arg(number),
                         {0.2 + 0.08 * number, 300 + 60 * number, 200 + 60 * number, Tone::Wave::Square});
    // Has to follow the whole walk, since each game adds to the list; a sound appended later would
    // not be made.
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
