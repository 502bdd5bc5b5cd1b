/*
 * Checks that the built demo book holds the files its word tools ask for. The word list and the
 * flash cards are taken from the program's own data classes, and each entry's names are turned
 * into paths under the book folder and looked up there. The jigsaw tests work the other way round:
 * they read a puzzle's description from the book and compare its layout with fixed numbers, then
 * look for the matching pictures.
 */
#include "Games/Puzzle/PuzzleParams.h"
#include "components/FlashCards/FlashCardsData.h"
#include "components/WordSearch/WordSearchData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using components::FlashCards::FlashCardsData;
using components::WordSearch::WordSearchData;
using Games::Puzzle::PuzzleParams;

// Returns an empty array when the file can't be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDir book()
{
    return QDir(QStringLiteral(EBOOK_PROGRAM_DIR));
}

// "unit12" gives "unit/12/".
QString folderOf(const QString &unit)
{
    // The name must be non-digits followed by digits up to its end. Anything else, such as "unit",
    // captures nothing and gives "//".
    const QRegularExpressionMatch parts = QRegularExpression(QStringLiteral("^(\\D+)(\\d+)$")).match(unit);
    return parts.captured(1) + QLatin1Char('/') + parts.captured(2) + QLatin1Char('/');
}

TEST(DemoBookWordToolsTest, EveryWordHasItsSoundsAndPicture)
{
    const auto items = WordSearchData::itemsFromJSON(WordSearchData::embeddedJSON());
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(items.isEmpty());
    for (const auto &item : items) {
        const QString folder = folderOf(item.unit());
        EXPECT_TRUE(book().exists(QStringLiteral("assets/wordlist/audio/") + folder + item.sound() + QStringLiteral(".mp3")))
            << item.sound().toStdString();
        EXPECT_TRUE(book().exists(QStringLiteral("assets/wordlist/audio/") + folder + item.example() + QStringLiteral(".mp3")))
            << item.example().toStdString();
        // A word may come without a picture, but its sound and its example are required.
        if (!item.image().isEmpty()) {
            EXPECT_TRUE(book().exists(QStringLiteral("assets/wordlist/images/") + folder + item.image() + QStringLiteral(".jpg")))
                << item.image().toStdString();
        }
    }
    // Two fixed names, independent of the list, that pin down the folder layout: "hello1" becomes
    // "hello/1/".
    EXPECT_TRUE(book().exists(QStringLiteral("assets/wordlist/audio/hello/1/word1.mp3")));
    EXPECT_TRUE(book().exists(QStringLiteral("assets/wordlist/images/hello/1/image1.jpg")));
}

TEST(DemoBookWordToolsTest, EveryFlashCardHasItsSoundAndPicture)
{
    const FlashCardsData cards;
    for (const auto &card : cards.data()) {
        // A card may be silent, and without this test the path would end in a bare ".mp3". The
        // picture is required.
        if (!card.sound().isEmpty()) {
            EXPECT_TRUE(book().exists(QStringLiteral("assets/flashcards/audio/") + card.sound() + QStringLiteral(".mp3")))
                << card.sound().toStdString();
        }
        EXPECT_TRUE(book().exists(QStringLiteral("assets/flashcards/images/") + card.image() + QStringLiteral(".png")))
            << card.image().toStdString();
    }
    EXPECT_TRUE(book().exists(QStringLiteral("assets/flashcards/audio/Good morning.mp3")));
    EXPECT_TRUE(book().exists(QStringLiteral("assets/flashcards/images/7.png")));
}

// The folder ends in a slash because file names are appended to it directly. The flag tells
// whether the description mentions gridAlpha at all.
struct JigsawCase
{
    const char *folder;
    bool hasGridAlpha;
};

class DemoBookJigsawTest : public ::testing::TestWithParam<JigsawCase>
{
};

// The shared layout of the book's jigsaws: a 4 by 4 board of 120 by 130 cells at 520, 30, one
// piece per cell, 16 start places apart from one another left of it, a blue glow, and the song
// button clear of the start places and of the board.
TEST_P(DemoBookJigsawTest, TheFileDescribesTheBooksJigsawLayout)
{
    const QString folder = QString::fromLatin1(GetParam().folder);
    const QByteArray text = contents(book().filePath(folder + QStringLiteral("puzzle_params.xml")));
    const auto document = PuzzleParams::readFile(text, folder);
    ASSERT_TRUE(document.has_value());
    // Searched in the raw text, since the parsed value can't tell the two files apart: it must be
    // 0 whether the setting is written or left out.
    EXPECT_EQ(text.contains("gridAlpha"), GetParam().hasGridAlpha);
    const PuzzleParams params(document->documentElement());

    EXPECT_EQ(params.x(), 0);
    EXPECT_EQ(params.y(), 0);
    EXPECT_EQ(params.selectedColor(), 0x0000FFu);
    EXPECT_EQ(params.gridAlpha(), 0);
    EXPECT_EQ(params.background().value("textureName").toString(), QStringLiteral("puzzle_BG"));
    EXPECT_TRUE(params.rubrik().isEmpty());
    ASSERT_EQ(params.grid().numRectangles(), 16);
    // Cells are numbered row by row. Row 1, column 2 is cell 6, at x 520 + 240 = 760 and y 30 +
    // 130 = 160.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const auto &cell = params.grid().grid().at(4 * r + c);
            EXPECT_EQ(cell.id(), 4 * r + c);
            EXPECT_EQ(cell.x(), 520 + 120 * c);
            EXPECT_EQ(cell.y(), 30 + 130 * r);
            EXPECT_EQ(cell.width(), 120);
            EXPECT_EQ(cell.height(), 130);
        }
    }
    // The sizes are asserted before the loops because at() must not be called with an index out of
    // range.
    ASSERT_EQ(params.pieces().size(), 16);
    const QByteArray atlas = contents(book().filePath(folder + QStringLiteral("puzzle_atlas.xml")));
    for (int id = 0; id < 16; ++id) {
        const auto &piece = params.pieces().at(id);
        EXPECT_EQ(piece.id(), id);
        EXPECT_EQ(piece.textureName(), QStringLiteral("puzzle_%1").arg(id));
        EXPECT_EQ(piece.name(), piece.textureName());
        // The closing quote keeps "puzzle_1" from being found in "puzzle_10".
        EXPECT_TRUE(atlas.contains(QStringLiteral("name=\"puzzle_%1\"").arg(id).toUtf8())) << id;
    }
    // The first piece sits within half a unit of its cell's corner at 520, 30, not exactly on it.
    EXPECT_EQ(params.pieces().first().x(), 519.5);
    EXPECT_EQ(params.pieces().first().y(), 30.05);
    ASSERT_EQ(params.randomPositions().numRectangles(), 16);
    const QRectF song(params.audioOnOffButton().value("x").toDouble(), params.audioOnOffButton().value("y").toDouble(),
                      48, 48);
    // Reaches from 520 to 1000 across and from 30 to 550 down.
    const QRectF board(520, 30, 4 * 120, 4 * 130);
    EXPECT_FALSE(song.intersects(board));
    EXPECT_TRUE(QRectF(0, 0, 1024, 582).contains(song));
    for (int one = 0; one < 16; ++one) {
        const auto &start = params.randomPositions().grid().at(one);
        const QRectF place(start.x(), start.y(), 120, 130);
        // Edges may touch, so a start place can have x up to 400 and y up to 452.
        EXPECT_TRUE(QRectF(0, 0, board.left(), 582).contains(place)) << one;
        EXPECT_FALSE(place.intersects(song)) << one;
        // Starting at one + 1 compares each pair once and no place with itself. Places that merely
        // share an edge don't count as intersecting.
        for (int other = one + 1; other < 16; ++other) {
            const auto &next = params.randomPositions().grid().at(other);
            EXPECT_FALSE(place.intersects(QRectF(next.x(), next.y(), 120, 130))) << one << " and " << other;
        }
    }
    EXPECT_TRUE(book().exists(folder + QStringLiteral("puzzle_BG.png")));
}

INSTANTIATE_TEST_SUITE_P(BookOne, DemoBookJigsawTest,
                         ::testing::Values(JigsawCase{"assets/books/book1/game/3/part1/obj1/", true},
                                           JigsawCase{"assets/books/book1/game/4/part2/obj1/", false}));

} // namespace
