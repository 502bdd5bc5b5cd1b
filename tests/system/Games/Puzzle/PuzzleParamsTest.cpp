/*
 * Feeds puzzle descriptions as XML text to PuzzleParams::readFile, builds a PuzzleParams from the
 * document element it returns, and checks the values that come out. An empty result from readFile
 * means refusal, so the tests on limits look at that and at the console, while those on content go
 * through a helper that unwraps the document. Further tests turn grid cells into coloured quads on
 * a sprite, where unload has to take the quads away again. The last one hands raw bytes straight
 * to the fuzz entry point.
 */
#include "Games/Puzzle/PuzzleParams.h"

#include "bodies/PuzzleParamsFuzzTargets.h"

#include "harness/AppTest.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

using Games::Puzzle::Grid;
using Games::Puzzle::GridRectangle;
using Games::Puzzle::PuzzleParams;

// Adds nothing to the harness class; it gives these tests their suite name and access to the
// console helpers.
class PuzzleParamsTest : public harness::AppTest
{
};

// Goes through both stages, bytes to document and document to params. Refused text yields a
// default-constructed PuzzleParams, so a bad input shows up as failed expectations and not as a
// dereferenced empty optional.
PuzzleParams paramsOf(const QString &xml)
{
    const std::optional<QDomDocument> document = PuzzleParams::readFile(xml.toUtf8(), QStringLiteral("test"));
    return document ? PuzzleParams(document->documentElement()) : PuzzleParams();
}

// Elements out of the usual order, as the reader must accept them.
const QString kSmallFile = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<params>
  <Pieces>
    <Piece id="1" textureName="puzzle_1" x="639.5" y="30.05" scale="1" name="puzzle_1"/>
    <Piece id="0" textureName="puzzle_0" x="519.5" y="30.05" name="puzzle_0" rotation="0.5"/>
    <Piece textureName="puzzle_x" x="oops" name="puzzle_x"/>
  </Pieces>
  <Grid>
    <GridRectangle id="0" x="520" y="30" width="120" height="130" name="grid_0"/>
    <GridRectangle id="1" x="640" y="30" width="120" height="130" name="grid_1"/>
  </Grid>
  <Exercise x="0" y="12" selectedColor="0x0000FF" gridAlpha="0.4"/>
  <Background textureName="puzzle_BG" x="517" y="26" scale="1"/>
  <AudioOnOffButton x="950" y="20" scale="1" name="song"/>
  <RandomPositions>
    <GridRectangle id="0" x="28" y="38" width="220" height="233" name="position_0"/>
    <GridRectangle id="1" x="98" y="38" width="220" height="233" name="position_1"/>
    <GridRectangle id="2" x="168" y="38" name="position_2"/>
  </RandomPositions>
</params>)");

// The sample has Pieces before Grid and Exercise near the end, so a reader that relied on position
// would fail here. Its third piece and third random position lack attributes on purpose, to show
// that an incomplete entry is kept and counted.
TEST_F(PuzzleParamsTest, ReadsEveryElementInAnyOrder)
{
    const PuzzleParams params = paramsOf(kSmallFile);

    EXPECT_EQ(params.x(), 0);
    EXPECT_EQ(params.y(), 12);
    EXPECT_EQ(params.selectedColor(), 0x0000FFu);
    EXPECT_DOUBLE_EQ(params.gridAlpha(), 0.4);
    EXPECT_EQ(params.background().value("textureName").toString(), QStringLiteral("puzzle_BG"));
    EXPECT_EQ(params.background().value("x").toDouble(), 517);
    EXPECT_EQ(params.audioOnOffButton().value("x").toDouble(), 950);
    EXPECT_EQ(params.audioOnOffButton().value("y").toDouble(), 20);

    // Fatal on a wrong count, because the at() calls below need three entries.
    ASSERT_EQ(params.pieces().size(), 3);
    const auto &first = params.pieces().at(0);
    EXPECT_EQ(first.id(), 1) << "file order, not id order";
    EXPECT_EQ(first.textureName(), QStringLiteral("puzzle_1"));
    EXPECT_EQ(first.x(), 639.5);
    // Exact comparison holds for 30.05, although it has no exact binary form: the literal and the
    // parsed text both round to the same nearest double.
    EXPECT_EQ(first.y(), 30.05);
    EXPECT_EQ(first.scale(), 1);
    // NaN marks a number the file does not give, which keeps it distinct from a real 0. It never
    // compares equal, even to itself, hence isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(first.width()));
    EXPECT_TRUE(std::isnan(first.height()));
    EXPECT_EQ(first.alpha(), 1);
    EXPECT_EQ(params.pieces().at(1).rotation(), 0.5);
    EXPECT_TRUE(std::isnan(params.pieces().at(1).scale())) << "a scale the file leaves out";
    const auto &broken = params.pieces().at(2);
    EXPECT_EQ(broken.id(), 0) << "a missing id";
    EXPECT_TRUE(std::isnan(broken.x())) << "an unreadable decimal";
    EXPECT_TRUE(std::isnan(broken.y())) << "a missing decimal";
    // Rotation falls back to 0, unlike the position, and alpha above falls back to 1: a piece
    // without them is drawn upright and opaque.
    EXPECT_EQ(broken.rotation(), 0);

    ASSERT_EQ(params.grid().numRectangles(), 2);
    const GridRectangle &cell = params.grid().grid().at(1);
    EXPECT_EQ(cell.id(), 1);
    EXPECT_EQ(cell.x(), 640);
    EXPECT_EQ(cell.y(), 30);
    EXPECT_EQ(cell.width(), 120);
    EXPECT_EQ(cell.height(), 130);
    EXPECT_EQ(cell.name(), QStringLiteral("grid_1"));
    ASSERT_EQ(params.randomPositions().numRectangles(), 3);
    EXPECT_EQ(params.randomPositions().grid().at(2).x(), 168);
    // This entry has an x and a y but no width; it still counts towards the three and reports the
    // gap as NaN.
    EXPECT_TRUE(std::isnan(params.randomPositions().grid().at(2).width()));

    // Pins the text exactly, uneven spacing after the colons included. Whole numbers print without
    // a decimal part and absent ones as NaN.
    EXPECT_EQ(first.toString(), QStringLiteral("id : 1, textureName:puzzle_1, x:639.5, y:30.05, w:NaN, h:NaN, "
                                               "name:puzzle_1, rotation:0, alpha:1, scale: 1"));
}

TEST_F(PuzzleParamsTest, TheExerciseAttributesAndTheirDefaults)
{
    struct Case
    {
        const char *exercise;
        unsigned int colour;
        double gridAlpha;
    };
    // A colour may be hexadecimal with 0x or plain decimal: 16711680 is 255 * 65536, so it equals
    // 0xFF0000. Unreadable text gives black, and so does 0x1000000, which is one more than the
    // largest 24-bit colour, 0xFFFFFF. A missing or unreadable gridAlpha gives 0.
    const Case cases[] = {
        {R"(<Exercise x="0" y="0" selectedColor="0x0000FF" gridAlpha="0"/>)", 0x0000FF, 0},
        {R"(<Exercise x="0" y="0" selectedColor="255"/>)", 0x0000FF, 0},
        {R"(<Exercise x="0" y="0" selectedColor="16711680" gridAlpha="1"/>)", 0xFF0000, 1},
        {R"(<Exercise x="0" y="0"/>)", 0x000000, 0},
        {R"(<Exercise x="0" y="0" selectedColor="blue" gridAlpha="half"/>)", 0x000000, 0},
        {R"(<Exercise x="0" y="0" selectedColor="0x1000000"/>)", 0x000000, 0},
    };
    for (const Case &c : cases) {
        // The element is wrapped in a root because PuzzleParams looks for Exercise beneath the
        // element it is given.
        const PuzzleParams params = paramsOf(QStringLiteral("<params>%1</params>").arg(QLatin1String(c.exercise)));
        EXPECT_EQ(params.selectedColor(), c.colour) << c.exercise;
        EXPECT_EQ(params.gridAlpha(), c.gridAlpha) << c.exercise;
    }
}

// Covers two degrees of absence: a root with just an Exercise, then a root with nothing in it.
// Both are well-formed, so lists come back empty and nothing is refused.
TEST_F(PuzzleParamsTest, MissingElementsGiveEmptyRecords)
{
    const PuzzleParams params = paramsOf(QStringLiteral("<params><Exercise x=\"4\" y=\"5\"/></params>"));
    EXPECT_EQ(params.x(), 4);
    EXPECT_TRUE(params.rubrik().value("textureName").toString().isEmpty()) << "no rubric is drawn";
    EXPECT_TRUE(params.background().isEmpty());
    EXPECT_TRUE(params.pieces().isEmpty());
    EXPECT_EQ(params.grid().numRectangles(), 0);
    EXPECT_EQ(params.randomPositions().numRectangles(), 0);

    const PuzzleParams none = paramsOf(QStringLiteral("<params/>"));
    // Without an Exercise the position is NaN and not 0, so a caller can tell it from an exercise
    // placed at the origin; the colour has no such marker and reads as black.
    EXPECT_TRUE(std::isnan(none.x()));
    EXPECT_TRUE(std::isnan(none.y()));
    EXPECT_EQ(none.selectedColor(), 0u);
}

TEST_F(PuzzleParamsTest, BrokenOrOversizedFilesAreRefusedWithAConsoleLine)
{
    QString deep;
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("<a>");
    // The first case cuts the sample in half, which leaves its root unclosed; the sample is plain
    // ASCII, so its length in characters equals that in bytes. The last is one byte longer than
    // kMaxBytes.
    const QByteArray cases[] = {
        kSmallFile.toUtf8().left(kSmallFile.size() / 2),
        QByteArrayLiteral("<params><Exercise x=\"0\"></params>"),
        (QStringLiteral("<params>") + deep + QStringLiteral("</params>")).toUtf8(),
        QByteArray(PuzzleParams::kMaxBytes + 1, ' '),
    };
    for (const QByteArray &bytes : cases) {
        // Cleared for each case, or the line logged for an earlier one would satisfy the check
        // below.
        clearConsole();
        EXPECT_FALSE(PuzzleParams::readFile(bytes, QStringLiteral("game/3/part1/obj1")).has_value());
        // The label passed to readFile has to appear in the line, so that a reader of the console
        // knows which exercise failed. The failure message shows just 60 bytes, since one case is
        // over a megabyte long.
        EXPECT_TRUE(consoleContains(QStringLiteral("PuzzleParams, game/3/part1/obj1 "))) << bytes.left(60).toStdString();
    }
}

// The file on disk: one past the bound is refused from its size with the console line, one at
// the bound is read, and a missing one gives nothing and leaves the line to the game.
TEST_F(PuzzleParamsTest, AFileOnDiskIsReadUpToItsBound)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("puzzle_params.xml"));
    const QByteArray small = kSmallFile.toUtf8();
    // Writes the sample followed by spaces up to exactly size bytes, which must be no less than
    // the sample's own length. XML allows white space after the root element, so the size alone
    // decides the outcome. The file is closed before reading so that buffered bytes reach the
    // disk.
    const auto readWithPadding = [&](qsizetype size) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(small + QByteArray(size - small.size(), ' '));
        file.close();
        return PuzzleParams::readFile(platform::runtime::Runtime::instance().readFileWithin(path, PuzzleParams::kMaxBytes),
                                      QStringLiteral("game/3/part1/obj1"));
    };
    // Spelled out and not taken from kMaxBytes: if that constant moves either way, one of the two
    // reads below fails.
    constexpr qsizetype bound = 1024 * 1024;

    clearConsole();
    EXPECT_FALSE(readWithPadding(bound + 1).has_value());
    EXPECT_TRUE(consoleContains(QStringLiteral("PuzzleParams, game/3/part1/obj1 holds 1048577 bytes, more than the 1048576 read")))
        << consoleLines().join(u'\n').toStdString();

    const std::optional<QDomDocument> atBound = readWithPadding(bound);
    ASSERT_TRUE(atBound.has_value());
    EXPECT_EQ(PuzzleParams(atBound->documentElement()).pieces().size(), 3);

    // The refusal above left a line behind, and the last check needs an empty console.
    clearConsole();
    QFile::remove(path);
    EXPECT_FALSE(PuzzleParams::readFile(platform::runtime::Runtime::instance().readFileWithin(path, PuzzleParams::kMaxBytes),
                                        QStringLiteral("game/3/part1/obj1")).has_value());
    EXPECT_TRUE(consoleLines().isEmpty());
}

// Indices count from zero, so 24 means the 25th cell. With no list given the colour comes from the
// built-in defaults; with a list, the cells take its entries in turn.
TEST_F(PuzzleParamsTest, DefaultCellColoursAndGivenColoursRepeatedOrCut)
{
    EXPECT_EQ(Grid::colourFor(0, std::nullopt), 0xFF0000u);
    EXPECT_EQ(Grid::colourFor(2, std::nullopt), 0x0000FFu);
    EXPECT_EQ(Grid::colourFor(18, std::nullopt), 0x000000u) << "the 19th cell";
    EXPECT_EQ(Grid::colourFor(24, std::nullopt), 0x003333u) << "the 25th cell";
    EXPECT_EQ(Grid::colourFor(25, std::nullopt), 0x000000u) << "the 26th cell";

    // Eight cells side by side, each 120 wide: id 0 starts at x 520 and id 7 at 520 + 120 * 7 =
    // 1360.
    QString cells;
    for (int id = 0; id < 8; ++id)
        cells += QStringLiteral("<GridRectangle id=\"%1\" x=\"%2\" y=\"30\" width=\"120\" height=\"130\"/>")
                     .arg(id)
                     .arg(520 + 120 * id);
    PuzzleParams params = paramsOf(QStringLiteral("<params><Grid>%1</Grid></params>").arg(cells));
    platform::display::Sprite board;
    // Three colours for eight cells wrap round: cell 7 gets entry 7 % 3 = 1, which is 0x222222.
    params.grid().addQuads(&board, QList<unsigned int>{0x111111, 0x222222, 0x333333}, 0.5);
    ASSERT_EQ(board.numChildren(), 8);
    const unsigned int expected[] = {0x111111, 0x222222, 0x333333, 0x111111, 0x222222, 0x333333, 0x111111, 0x222222};
    for (int i = 0; i < 8; ++i) {
        const auto *quad = qobject_cast<const platform::display::Quad *>(board.childAt(i));
        ASSERT_NE(quad, nullptr);
        // QColor::fromRgb ignores the alpha bits of its argument, so 0x111111 compares as an
        // opaque colour; the quad's transparency is checked separately.
        EXPECT_EQ(quad->color(), QColor::fromRgb(expected[i])) << i;
        EXPECT_EQ(quad->alpha(), 0.5);
    }
    // The board has to be empty before the second addQuads, or its count would mix old quads with
    // new ones.
    params.grid().unload();
    EXPECT_EQ(board.numChildren(), 0);

    const QList<unsigned int> longer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    params.grid().addQuads(&board, longer);
    ASSERT_EQ(board.numChildren(), 8) << "a longer list is cut to the cells";
    // Cell 7 takes the eighth entry, and the values 9 and 10 go unused.
    EXPECT_EQ(qobject_cast<const platform::display::Quad *>(board.childAt(7))->color(), QColor::fromRgb(8));
    params.grid().unload();
}

TEST_F(PuzzleParamsTest, ACellsQuadIsNamedByItsIdAndTakesTouchesOnlyWithAListener)
{
    // The id and the name differ here, which shows that the quad is named after the id, "7", and
    // not after "grid_7".
    GridRectangle cell(7, 640, 160, 120, 130, QStringLiteral("grid_7"));
    QStringList touched;
    platform::display::Sprite board;
    // The listener writes to touched by reference, so that list must outlive the quad.
    auto *quad = cell.toQuad(0xCCCCCC, 0, [&touched](platform::display::TouchEvent &event) {
        touched.append(event.currentTarget()->name());
    });
    board.addChild(quad);
    EXPECT_EQ(quad->name(), QStringLiteral("7"));
    EXPECT_EQ(quad->x(), 640);
    EXPECT_EQ(quad->y(), 160);
    EXPECT_EQ(quad->quadWidth(), 120);
    EXPECT_EQ(quad->quadHeight(), 130);
    EXPECT_EQ(quad->alpha(), 0) << "invisible, and still touchable";
    EXPECT_TRUE(quad->useHandCursor());
    // The event is dispatched on the quad itself, so no hit test on the stage takes part.
    platform::display::TouchEvent tap(platform::display::Touch{});
    quad->dispatchEvent(tap);
    EXPECT_EQ(touched, QStringList{QStringLiteral("7")});

    // Built without a name, and turned into a quad with the default arguments: grey, no listener
    // and therefore no hand cursor.
    GridRectangle quiet(3, 0, 0, 10, 10);
    auto *plain = quiet.toQuad();
    EXPECT_EQ(plain->color(), QColor::fromRgb(0xCCCCCC));
    EXPECT_FALSE(plain->useHandCursor());
    EXPECT_FALSE(plain->hasEventListener(platform::display::EventType::Touch));

    // The second call checks that unloading twice does no harm. The quiet cell's quad was never
    // added to a parent, and unload has to cope with that too. Neither quad pointer may be used
    // from here on.
    cell.unload();
    cell.unload();
    quiet.unload();
    EXPECT_EQ(board.numChildren(), 0);
}

TEST_F(PuzzleParamsTest, TheFuzzEntryTakesAnyBytes)
{
    // Besides whole, cut and empty input, the seeds hold an id too large for a 32-bit int, a
    // negative width, a byte order mark before the root and a colour that is a bare 0x prefix.
    const QByteArray seeds[] = {
        kSmallFile.toUtf8(),
        kSmallFile.toUtf8().left(300),
        QByteArrayLiteral("<params><Grid><GridRectangle id=\"99999999999\" width=\"-5\" height=\"nan\"/></Grid></params>"),
        QByteArrayLiteral("\xEF\xBB\xBF<params><Exercise selectedColor=\"0x\"/></params>"),
        QByteArray(),
    };
    // Reaching the end without a crash is the main result. The length goes along with the pointer
    // because the entry takes raw bytes.
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzPuzzleParams(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
