/*
 * Runs the puzzle game on a folder of generated files and checks it through taps, a hand-advanced
 * clock, sound counts and the console. A test first calls writeFolder, then start, which puts the
 * game on a page; after that it finds pieces by id, taps pieces or cells and reads the result. The
 * params text, the atlas and the tap helpers share the same side and board constants, so a change
 * of layout has to keep all three in step.
 */
#include "system/games/GameFixture.h"

#include "Games/Puzzle/Puzzle.h"
#include "controls/naviBar/ShowAllButton.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QPainter>
#include <QSet>

using Games::Puzzle::Puzzle;
using Games::Puzzle::PuzzlePiece;

namespace {

constexpr int Side = 100;     // pieces and cells are 100 by 100
constexpr int Corner = 30;    // each piece's top-left corner is transparent
constexpr double BoardX = 520;
constexpr double BoardY = 30;

// Four pieces of a 2 by 2 board, five start places on the left; pieces 2 and 3 overlap when placed.
QByteArray paramsFile()
{
    QString pieces;
    QString cells;
    for (int id = 0; id < 4; ++id) {
        // The remainder gives the column and the quotient the row: id 3 goes to x 520 + 100 = 620
        // and y 30 + 100 = 130.
        const double x = BoardX + Side * (id % 2);
        const double y = BoardY + Side * (id / 2);
        // One arg call fills both uses of %1. Piece 3 gets x 570 instead of 620, so it covers 570
        // to 670 and shares 50 pixels with piece 2, which covers 520 to 620.
        pieces += QStringLiteral("<Piece id=\"%1\" textureName=\"puzzle_%1\" x=\"%2\" y=\"%3\" scale=\"1\" name=\"puzzle_%1\"/>")
                      .arg(id)
                      .arg(id == 3 ? x - 50 : x)
                      .arg(y);
        cells += QStringLiteral("<GridRectangle id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%4\" name=\"grid_%1\"/>")
                     .arg(id)
                     .arg(x)
                     .arg(y)
                     .arg(Side);
    }
    QString places;
    // Places 0 to 2 start at x 20, 130 and 240 in the first row, places 3 and 4 at x 20 and 130,
    // 230 lower. The rectangles overlap each other, but the steps between them are larger than a
    // piece's side of 100.
    for (int id = 0; id < 5; ++id)
        places += QStringLiteral("<GridRectangle id=\"%1\" x=\"%2\" y=\"%3\" width=\"220\" height=\"233\"/>")
                      .arg(id)
                      .arg(20 + 110 * (id % 3))
                      .arg(40 + 230 * (id / 3));
    // The three texts go in with a single arg call, so a percent sign inside one of them would not
    // be taken for a marker.
    return QStringLiteral("<params><Exercise x=\"0\" y=\"0\" selectedColor=\"0x0000FF\"/>"
                          "<Background textureName=\"puzzle_BG\" x=\"517\" y=\"26\" scale=\"1\"/>"
                          "<Pieces>%1</Pieces><Grid>%2</Grid><RandomPositions>%3</RandomPositions></params>")
        .arg(pieces, cells, places)
        .toUtf8();
}

class PuzzleTest : public GameFixture
{
protected:
    // A test can pass its own params, or leave out the atlas picture while the XML that names it
    // is still written. The ASSERT inside ends only this helper when it fails, not the calling
    // test.
    void writeFolder(const QByteArray &params = paramsFile(), bool withAtlasPicture = true)
    {
        writeFile(folder() + QStringLiteral("puzzle_params.xml"), params);
        writePicture(folder() + QStringLiteral("puzzle_BG.png"), QSize(210, 210));
        // One strip of 400 by 100 holds the four pieces side by side; the format needs an alpha
        // channel for the clear corners.
        QImage atlas(4 * Side, Side, QImage::Format_ARGB32);
        atlas.fill(QColor(0x33, 0x99, 0x33));
        QPainter painter(&atlas);
        // With the default mode, painting a transparent colour would leave the green as it is.
        // Clear mode sets the pixels to zero alpha.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        QString regions;
        for (int id = 0; id < 4; ++id) {
            // For piece 2 this empties x 200 to 229 and y 0 to 29 of the strip.
            painter.fillRect(id * Side, 0, Corner, Corner, Qt::transparent);
            regions += QStringLiteral("<SubTexture name=\"puzzle_%1\" x=\"%2\" y=\"0\" width=\"%3\" height=\"%3\"/>")
                           .arg(id)
                           .arg(id * Side)
                           .arg(Side);
        }
        painter.end();
        if (withAtlasPicture) {
            ASSERT_TRUE(atlas.save(programPath(folder() + QStringLiteral("puzzle_atlas.png"))));
        }
        writeFile(folder() + QStringLiteral("puzzle_atlas.xml"),
                  QStringLiteral("<TextureAtlas imagePath=\"puzzle_atlas.png\">%1</TextureAtlas>").arg(regions).toUtf8());
        soundLasts(QStringLiteral("correct"), 200);
        soundLasts(QStringLiteral("wrong"), 200);
    }

    Puzzle *start(int exercisesOnPage = 1)
    {
        auto *game = new Puzzle();
        QList<exercises::ExerciseBase *> list{game};
        // Any count other than 2 leaves the puzzle alone on its page.
        if (exercisesOnPage == 2)
            list.append(new CountedExercise(1, 0));
        pageWith(list);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(presented(game));
        advance(20);  // the pixel maps come on the next frame
        return game;
    }

    // Looks the piece up by id, so tests do not depend on the order of the list. An unknown id
    // gives null, which callers use without a check: ask only for ids that the params contain.
    PuzzlePiece *piece(Puzzle *game, int id)
    {
        for (PuzzlePiece *each : game->pieces()) {
            if (each->id() == id)
                return each;
        }
        return nullptr;
    }

    // A point of the piece's opaque part, in stage coordinates.
    void tapPiece(PuzzlePiece *piece) { tapAt(piece, QPointF(Side - 20, Side - 20)); }
    // Converts through the object's present position, so the same local point works at a start
    // place and on the board.
    void tapAt(platform::display::DisplayObject *object, QPointF local)
    {
        const QPointF point = object->localToGlobal(local);
        tap(point.x(), point.y());
    }
    // Taps the middle of a cell: for cell 3 that is 670, 180. These are stage coordinates only
    // while the params place the game at 0, 0.
    void tapCell(int id)
    {
        tap(BoardX + Side * (id % 2) + Side / 2.0, BoardY + Side * (id / 2) + Side / 2.0);
    }
    // get_if gives null when the filter holds anything other than a glow.
    bool glows(const platform::display::DisplayObject *object)
    {
        return std::get_if<platform::display::GlowFilter>(&object->filter()) != nullptr;
    }
};

TEST_F(PuzzleTest, PiecesStartOnDistinctPlacesAndAPickedPieceGlowsInFront)
{
    writeFolder();
    Puzzle *game = start();
    ASSERT_EQ(game->pieces().size(), 4);
    // A set drops equal pairs, so a shared place would bring its size below 4.
    QSet<QPair<double, double>> starts;
    for (PuzzlePiece *each : game->pieces()) {
        starts.insert({each->x(), each->y()});
        EXPECT_DOUBLE_EQ(each->x(), each->initX());
    }
    EXPECT_EQ(starts.size(), 4) << "no two pieces share a start place";

    PuzzlePiece *a = piece(game, 0);
    PuzzlePiece *b = piece(game, 1);
    tapPiece(a);
    EXPECT_EQ(game->currPuzzlePiece(), a);
    EXPECT_TRUE(glows(a));
    // The last child is drawn on top of its siblings.
    EXPECT_EQ(game->childAt(game->numChildren() - 1), a);
    tapPiece(b);
    EXPECT_EQ(game->currPuzzlePiece(), b);
    EXPECT_FALSE(glows(a));
    EXPECT_TRUE(glows(b));
    EXPECT_EQ(game->childAt(game->numChildren() - 1), b);
}

TEST_F(PuzzleTest, AWrongCellKeepsTheSelectionARightCellLaysThePieceAndClosesTheCell)
{
    writeFolder();
    Puzzle *game = start();
    PuzzlePiece *a = piece(game, 0);
    const QPointF start(a->x(), a->y());
    tapPiece(a);
    tapCell(1);
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 1);
    EXPECT_EQ(game->currPuzzlePiece(), a);
    EXPECT_TRUE(glows(a));
    EXPECT_EQ(QPointF(a->x(), a->y()), start);

    tapCell(0);
    EXPECT_EQ(playCount(QStringLiteral("correct")), 1);
    EXPECT_TRUE(a->placed());
    EXPECT_FALSE(glows(a));
    EXPECT_EQ(game->currPuzzlePiece(), nullptr);
    EXPECT_EQ(a->parentSprite(), game->completedPuzzleSprite());
    // The state above is checked with no time passed; the position is read only after the clock
    // has moved on.
    advance(250);
    EXPECT_NEAR(a->x(), BoardX, 1e-9);
    EXPECT_NEAR(a->y(), BoardY, 1e-9);
    EXPECT_LT(game->childIndex(game->completedPuzzleSprite()), game->childIndex(piece(game, 1)))
        << "placed pieces lie below the loose ones";

    PuzzlePiece *b = piece(game, 1);
    tapPiece(b);
    tapCell(0);  // the cell has its piece: no sound, nothing laid
    // Both counts are still those of the two cell taps made with piece 0.
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 1);
    EXPECT_EQ(playCount(QStringLiteral("correct")), 1);
    EXPECT_FALSE(b->placed());
}

TEST_F(PuzzleTest, ATransparentCornerOfAPieceOverACellLetsTheTapReachTheCell)
{
    writeFolder();
    Puzzle *game = start();
    PuzzlePiece *a = piece(game, 0);
    PuzzlePiece *b = piece(game, 1);
    tapPiece(b);
    // Piece 0 now begins at 535, 45, so its local point 5, 5 is stage point 540, 50, inside cell
    // 0.
    a->setInitX(BoardX + 15);  // over cell 0, its transparent corner over the cell's middle part
    a->setInitY(BoardY + 15);
    tapAt(a, QPointF(5, 5));
    EXPECT_EQ(game->currPuzzlePiece(), b) << "the corner does not pick piece A";
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 1) << "the tap went to cell 0, wrong for piece B";
}

TEST_F(PuzzleTest, ShowAllMovesLoosePiecesToTheirPlacesAndHideAllBackWithTheGlow)
{
    writeFolder();
    Puzzle *game = start();
    PuzzlePiece *a = piece(game, 0);
    tapPiece(a);
    game->showAll();
    advance(250);
    for (PuzzlePiece *each : game->pieces()) {
        EXPECT_NEAR(each->x(), each->finalX(), 1e-9);
        // Shown pieces stand at their final places without counting as laid, which is why the
        // puzzle is not solved below.
        EXPECT_FALSE(each->placed());
    }
    EXPECT_FALSE(glows(a));
    EXPECT_FALSE(game->isSolved());
    game->hideAll();
    advance(250);
    for (PuzzlePiece *each : game->pieces())
        EXPECT_NEAR(each->x(), each->initX(), 1e-9);
    // Showing took the glow away but kept the selection, so the glow can return here.
    EXPECT_TRUE(glows(a));

    game->showAll();
    advance(250);
    // Stage point 530, 40 is 10 pixels into piece 0, within its 30 pixel corner.
    tap(BoardX + 10, BoardY + 10);  // still selected: laid on its cell, reached through its clear corner
    EXPECT_TRUE(a->placed());
}

// One page setup and its outcome. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores.
struct CompletionCase
{
    const char *name;
    int exercisesOnPage;
    bool forceBravo;
    int rewards;
};

class PuzzleCompletionTest : public PuzzleTest, public ::testing::WithParamInterface<CompletionCase>
{
};

TEST_P(PuzzleCompletionTest, TheLastPieceRewardsOnlyAloneOrForcedAndHigherIdsLieAbove)
{
    writeFolder();
    Puzzle *game = start(GetParam().exercisesOnPage);
    game->setForceBravo(GetParam().forceBravo);
    // Enabled beforehand, so that a disabled button at the end can only come from play.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    // Piece 3 is laid before piece 2, so layers kept simply in order of laying would put 2 on top
    // and fail the last check.
    for (int id : {3, 0, 2, 1}) {
        PuzzlePiece *each = piece(game, id);
        const QPointF opaque = each->localToGlobal(QPointF(Side - 10, Side - 10));
        tap(opaque.x(), opaque.y());
        tapCell(id);
        advance(250);
    }
    EXPECT_TRUE(game->isSolved());
    EXPECT_EQ(bravoRequests, GetParam().rewards);
    EXPECT_EQ(stateOf(bar().naviBar_showAll), GetParam().rewards ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    platform::display::Sprite *layer = game->completedPuzzleSprite();
    EXPECT_LT(layer->childIndex(piece(game, 2)), layer->childIndex(piece(game, 3)))
        << "piece 3 overlaps piece 2 and is drawn over it";
}

// A puzzle alone is rewarded, a second exercise on the page holds the reward back, and forcing
// brings it back.
INSTANTIATE_TEST_SUITE_P(Pages, PuzzleCompletionTest,
                         ::testing::Values(CompletionCase{"alone", 1, false, 1},
                                           CompletionCase{"withAnother", 2, false, 0},
                                           CompletionCase{"withAnotherForced", 2, true, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PuzzleTest, WithoutTheAtlasPictureNoPieceCanBePicked)
{
    writeFolder(paramsFile(), false);
    Puzzle *game = start();
    EXPECT_TRUE(consoleContains(Puzzle::AtlasNotFoundLine));
    // The piece must exist even without its picture, as the tap needs its position.
    tapPiece(piece(game, 0));
    EXPECT_EQ(game->currPuzzlePiece(), nullptr);
}

struct BadParamsCase
{
    const char *name;
    QByteArray content;
};

class PuzzleBadParamsTest : public PuzzleTest, public ::testing::WithParamInterface<BadParamsCase>
{
};

TEST_P(PuzzleBadParamsTest, ARefusedFileWritesALineAndLeavesAPageThatCanBeLeft)
{
    writeFolder(GetParam().content);
    Puzzle *game = start();
    EXPECT_TRUE(game->pieces().isEmpty());
    EXPECT_TRUE(consoleContains(QStringLiteral("puzzle_params")));
    // Events are pumped after the unload, so a line written by work still queued would be seen
    // too.
    game->pageObject()->unload();
    pumpEvents();
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

// The first 120 bytes end just inside the opening Pieces tag, so the XML is cut off. The second
// file is well formed but has another root.
INSTANTIATE_TEST_SUITE_P(Files, PuzzleBadParamsTest,
                         ::testing::Values(BadParamsCase{"truncated", paramsFile().left(120)},
                                           BadParamsCase{"otherRoot", "<settings><Exercise x=\"0\" y=\"0\"/></settings>"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(PuzzleTest, AScaleSizesAPieceBeforeAWidthAndHeightDo)
{
    // Three pieces cover the cases: scale with width and height, width and height alone, and
    // neither. The game stands at 10, 20 here, so tapCell would miss by that much.
    writeFolder(QByteArrayLiteral(
        "<params><Exercise x=\"10\" y=\"20\"/>"
        "<Pieces><Piece id=\"0\" textureName=\"puzzle_0\" x=\"520\" y=\"30\" scale=\"0.5\" width=\"80\" height=\"90\" name=\"puzzle_0\"/>"
        "<Piece id=\"1\" textureName=\"puzzle_1\" x=\"620\" y=\"30\" width=\"80\" height=\"90\" name=\"puzzle_1\"/>"
        "<Piece id=\"2\" textureName=\"puzzle_2\" x=\"520\" y=\"130\" name=\"puzzle_2\"/></Pieces>"
        "<Grid><GridRectangle id=\"0\" x=\"520\" y=\"30\" width=\"100\" height=\"100\"/></Grid>"
        "<RandomPositions><GridRectangle id=\"0\" x=\"20\" y=\"40\"/><GridRectangle id=\"1\" x=\"20\" y=\"240\"/>"
        "<GridRectangle id=\"2\" x=\"200\" y=\"240\"/></RandomPositions></params>"));
    Puzzle *game = start();
    EXPECT_EQ(QPointF(game->x(), game->y()), QPointF(10, 20)) << "the game stands where the file puts it";
    ASSERT_EQ(game->pieces().size(), 3);
    // The scale wins over the width of 80: 0.5 of the 100 pixel texture is 50. Piece 1 has no
    // scale and takes 80 by 90; piece 2 keeps the texture's size.
    EXPECT_DOUBLE_EQ(piece(game, 0)->width(), 50);
    EXPECT_DOUBLE_EQ(piece(game, 1)->width(), 80);
    EXPECT_DOUBLE_EQ(piece(game, 1)->height(), 90);
    EXPECT_DOUBLE_EQ(piece(game, 2)->width(), Side);
    EXPECT_FALSE(game->song().exists()) << "a folder without a song starts none";
}

} // namespace
