/*
 * Parses the bytes, formats a line for each piece, then builds the grid on a temporary sprite and
 * unloads it.
 */
#include "bodies/PuzzleParamsFuzzTargets.h"

#include "Games/Puzzle/PuzzleParams.h"

#include "platform/display/Sprite.h"

int fuzzPuzzleParams(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QDomDocument> document = Games::Puzzle::PuzzleParams::readFile(bytes, QStringLiteral("fuzz"));
    if (!document)
        return 0;
    Games::Puzzle::PuzzleParams params(document->documentElement());
    for (const Games::Puzzle::PuzzlePieceParams &piece : params.pieces())
        static_cast<void>(piece.toString());
    // A file may name any number of cells; build a bounded share of them.
    if (params.grid().numRectangles() <= 64) {
        // A grid of 65 cells or more skips this block, after its pieces have already been read.
        platform::display::Sprite board;
        params.grid().addQuads(&board, std::nullopt, params.gridAlpha());
        // Unloads the quads while the board they were added to still exists.
        params.grid().unload();
    }
    return 0;
}
