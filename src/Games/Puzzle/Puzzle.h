#pragma once

#include "platform/display/Sprite.h"
#include "Games/GameSong.h"
#include "Games/Puzzle/PuzzleParams.h"
#include "Games/Puzzle/PuzzlePiece.h"
#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace Games::Puzzle {

// The jigsaw: pieces scattered on the left of the page, a board of cells on the right. A tap
// picks a piece (it glows and comes to the front), a tap on its own cell lays it there with the
// correct sound, another cell plays the wrong sound. Laying the last piece asks for the reward
// where the page holds this game alone or forces it. Its layout is the object folder's
// "puzzle_params.xml", its pieces the atlas "puzzle_atlas".
class Puzzle : public exercises::ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("puzzle_");
    static inline const QString AtlasNotFoundLine = QStringLiteral("loadAtlasAsBitmap atlas not found");

    explicit Puzzle(const OptionalNotificationList &list = std::nullopt, const QString &text = {});

    bool offers(Operation operation) const override;
    void showAll() override;
    void hideAll() override;
    void presentExercise() override;

    // Lower ids below higher ones in the layer of placed pieces.
    static int sortPuzzlePieces(const PuzzlePiece *piece1, const PuzzlePiece *piece2);

    const std::optional<PuzzleParams> &params() const { return _params; }
    const QList<QPointer<PuzzlePiece>> &pieces() const { return _pieces; }
    PuzzlePiece *currPuzzlePiece() const { return _currPuzzlePiece.data(); }
    platform::display::Sprite *completedPuzzleSprite() const { return _completedPuzzleSprite.data(); }
    bool isSolved() const;
    const GameSong &song() const { return _song; }

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void addPieces();
    void loadAtlasAsBitmap();
    void onPieceTouch(platform::display::TouchEvent &event);
    void select(PuzzlePiece *piece);
    void onCellTouch(platform::display::TouchEvent &event);
    void place(PuzzlePiece *piece, platform::display::DisplayObject *cell);
    void sortPlaced();
    void testCompletion();

    std::optional<PuzzleParams> _params;
    platform::display::TextureAtlas _atlas;
    QList<QPointer<PuzzlePiece>> _pieces;
    QPointer<PuzzlePiece> _currPuzzlePiece;
    quint32 _selectedPieceColor = 0x0000FF;
    double _gridAlpha = 0;
    QPointer<platform::display::Sprite> _completedPuzzleSprite;
    GameSong _song;
};

} // namespace Games::Puzzle
