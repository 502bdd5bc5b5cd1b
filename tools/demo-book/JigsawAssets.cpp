#include "DemoBookWriter.h"
#include "GameFolders.h"

#include <QStringList>

namespace demobook {

namespace {

// The jigsaw pages of the book share one layout: 16 pieces laid on a 4 by 4 board of cells
// 120 by 130 points right of the page's middle, 16 start places on its left, and the song button
// below the start places, clear of the board and of every piece wherever it lies.
constexpr int kSide = 4;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 130;
constexpr int kBoardX = 520;
constexpr int kBoardY = 30;
constexpr int kStartX = 2;
constexpr int kStartY = 2;
constexpr int kStartStepX = kCellWidth + 4;
constexpr int kStartStepY = kCellHeight + 2;
constexpr int kSongButtonX = 455;
constexpr int kSongButtonY = 532;
const QSize piecePicture(kCellWidth, kCellHeight);
const QSize boardPicture(kSide * kCellWidth + 6, kSide * kCellHeight + 8);

struct JigsawPage
{
    const char *folder;
    bool writesGridAlpha;
};

// The object folders of the jigsaw pages; one file gives the cells' opacity, the other leaves it
// to its default.
const JigsawPage jigsawPages[] = {
    {"assets/books/book1/game/3/part1/obj1/", true},
    {"assets/books/book1/game/4/part2/obj1/", false},
    {"assets/books/book1/game/6/part3/obj1/", true},
    {"assets/books/book1/game/7/part3/obj1/", false},
    {"assets/books/book1/game/8/part3/obj1/", true},
};

// One start place per piece, in four rows of four left of the board, far enough apart that no
// piece starts on another, so that each can be picked up where it lies.
QString startPlaces()
{
    QStringList places;
    for (int id = 0; id < kSide * kSide; ++id)
        places.append(QStringLiteral("    <GridRectangle id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" "
                                     "name=\"position_%1\"/>")
                          .arg(id)
                          .arg(kStartX + kStartStepX * (id % kSide))
                          .arg(kStartY + kStartStepY * (id / kSide))
                          .arg(kCellWidth)
                          .arg(kCellHeight));
    return places.join(QLatin1Char('\n'));
}

QString paramsText(bool writesGridAlpha)
{
    QStringList pieces;
    QStringList cells;
    for (int id = 0; id < kSide * kSide; ++id) {
        const int column = id % kSide;
        const int row = id / kSide;
        // The pieces' own pictures stand a little off the cell corners, as cut pieces do.
        pieces.append(QStringLiteral("    <Piece id=\"%1\" textureName=\"puzzle_%1\" x=\"%2\" y=\"%3\" scale=\"1\" "
                                     "name=\"puzzle_%1\"/>")
                          .arg(id)
                          .arg(519.5 + 117.8 * column)
                          .arg(30.05 + 127.3 * row));
        cells.append(QStringLiteral("    <GridRectangle id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" "
                                    "name=\"grid_%1\"/>")
                         .arg(id)
                         .arg(kBoardX + kCellWidth * column)
                         .arg(kBoardY + kCellHeight * row)
                         .arg(kCellWidth)
                         .arg(kCellHeight));
    }
    const QString gridAlpha = writesGridAlpha ? QStringLiteral(" gridAlpha=\"0\"") : QString();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<params>\n"
                          "  <Exercise x=\"0\" y=\"0\" selectedColor=\"0x0000FF\"%1/>\n"
                          "  <Background textureName=\"puzzle_BG\" x=\"517\" y=\"26\" scale=\"1\" name=\"puzzle_BG\"/>\n"
                          "  <AudioOnOffButton x=\"%5\" y=\"%6\" scale=\"1\" name=\"audioOnOff\"/>\n"
                          "  <Pieces>\n%2\n  </Pieces>\n  <Grid>\n%3\n  </Grid>\n"
                          "  <RandomPositions>\n%4\n  </RandomPositions>\n</params>\n")
        .arg(gridAlpha, pieces.join(QLatin1Char('\n')), cells.join(QLatin1Char('\n')), startPlaces())
        .arg(kSongButtonX)
        .arg(kSongButtonY);
}

} // namespace

void puzzleAssets(DemoBookWriter &writer, const QString &folder, bool writesGridAlpha)
{
    QList<AtlasRegion> regions;
    for (int id = 0; id < kSide * kSide; ++id)
        regions.append({QStringLiteral("puzzle_%1").arg(id), piecePicture});
    writer.writeText(folder + QStringLiteral("puzzle_params.xml"), paramsText(writesGridAlpha));
    writer.writeAtlas(folder + QStringLiteral("puzzle_atlas"), regions);
    writer.writeTexture(folder + QStringLiteral("puzzle_BG.png"), boardPicture);
}

// Each jigsaw page of the game sections: its "puzzle_params.xml", its piece atlas and its board
// picture.
void jigsawAssets(DemoBookWriter &writer)
{
    for (const JigsawPage &page : jigsawPages)
        puzzleAssets(writer, QString::fromLatin1(page.folder), page.writesGridAlpha);
}

} // namespace demobook
