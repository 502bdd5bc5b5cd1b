#pragma once

#include "Games/Puzzle/PuzzlePieceParams.h"

#include "platform/display/Image.h"

namespace Games::Puzzle {

// One jigsaw piece: a picture that knows its cell, its final place and its start place, glows
// while it is picked, and takes touches only on its opaque pixels once its pixel map has come.
class PuzzlePiece : public platform::display::Image
{
    Q_OBJECT
public:
    static constexpr int AlphaThreshold = 10;
    static constexpr double GlowBlur = 15;
    static constexpr double MoveMs = 200;

    PuzzlePiece(const platform::display::Texture &texture, const PuzzlePieceParams &params,
                quint32 selectedColor = 0x0000FF);

    const PuzzlePieceParams &params() const { return _params; }
    int id() const { return _params.id(); }
    double finalX() const { return _params.x(); }
    double finalY() const { return _params.y(); }
    double initX() const { return _initX; }
    double initY() const { return _initY; }
    // Each also moves the piece there at once.
    void setInitX(double x);
    void setInitY(double y);

    void setSelected(bool selected);
    bool placed() const { return _placed; }
    void setPlaced(bool placed) { _placed = placed; }
    // The opaque pixels that take touches; until it comes the piece is never hit.
    void setBitmapData(const platform::display::Texture &pixels);
    bool hasBitmapData() const { return _hasBitmapData; }

    void goToFinalPlace();
    void goToInitPlace();

    QString toString() const { return _params.toString(); }
    void unload();

private:
    void moveTo(double x, double y);

    PuzzlePieceParams _params;
    quint32 _selectedColor;
    double _initX = 0;
    double _initY = 0;
    bool _placed = false;
    bool _hasBitmapData = false;
    bool _unloaded = false;
};

} // namespace Games::Puzzle
