#pragma once

#include "Games/Puzzle/Grid.h"
#include "Games/Puzzle/PuzzlePieceParams.h"

#include "platform/runtime/FileStore.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QVariantMap>

#include <limits>
#include <optional>

namespace Games::Puzzle {

// A jigsaw game as its object folder's "puzzle_params.xml" describes it: where the game stands,
// the glow colour of the picked piece, how visible the cells are, the board and rubric pictures,
// the song button's place, the pieces, the cells and the start places. Elements may come in any
// order; a missing one gives an empty record.
class PuzzleParams
{
public:
    // Bounds of a file read from the book: far above any real jigsaw, low enough that a broken or
    // hostile file neither fills memory nor nests deeper than the reader's stack allows.
    static constexpr qsizetype kMaxBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 16;

    PuzzleParams() = default;
    // Reads the root `params` element of the file.
    explicit PuzzleParams(const QDomElement &root);

    // The file's text parsed within the bounds, or nothing with a console line naming `source`.
    static std::optional<QDomDocument> readFile(const QByteArray &bytes, const QString &source);
    // The same for a file read within `kMaxBytes`: one past the bound is refused with a console
    // line. A missing file gives nothing without a line; the game says which file it missed.
    static std::optional<QDomDocument> readFile(const platform::runtime::BoundedFile &file, const QString &source);

    double x() const { return _x; }
    double y() const { return _y; }
    unsigned int selectedColor() const { return _selectedColor; }
    double gridAlpha() const { return _gridAlpha; }
    // The board and rubric pictures and the song button as their elements' attributes, each
    // converted to a number, a flag or a text; a missing element gives an empty record, so the
    // picture has no texture name.
    const QVariantMap &background() const { return _background; }
    const QVariantMap &rubrik() const { return _rubrik; }
    const QVariantMap &audioOnOffButton() const { return _audioOnOffButton; }
    const QList<PuzzlePieceParams> &pieces() const { return _pieces; }
    const Grid &grid() const { return _grid; }
    Grid &grid() { return _grid; }
    const Grid &randomPositions() const { return _randomPositions; }

private:
    void readExercise(const QDomElement &exercise);

    double _x = std::numeric_limits<double>::quiet_NaN();
    double _y = std::numeric_limits<double>::quiet_NaN();
    unsigned int _selectedColor = 0x000000;
    double _gridAlpha = 0;
    QVariantMap _background;
    QVariantMap _rubrik;
    QVariantMap _audioOnOffButton;
    QList<PuzzlePieceParams> _pieces;
    Grid _grid;
    Grid _randomPositions;
};

} // namespace Games::Puzzle
