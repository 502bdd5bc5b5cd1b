#pragma once

#include <QDomElement>
#include <QString>

namespace Games::Puzzle {

// One jigsaw piece: its picture in the piece atlas, its final place and optional sizing (as a
// picture record has them), and the id of the cell it belongs to. A piece is always opaque.
class PuzzlePieceParams
{
public:
    PuzzlePieceParams(QString textureName, int id, double x, double y, double width, double height,
                      double scale = 1, QString name = {}, double rotation = 0);
    // Reads a `Piece` element: a missing or unreadable id is 0, a missing or unreadable number is
    // not-a-number, the texts stand as they are.
    static PuzzlePieceParams fromXML(const QDomElement &element);

    int id() const { return _id; }
    const QString &textureName() const { return _textureName; }
    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    double scale() const { return _scale; }
    const QString &name() const { return _name; }
    double rotation() const { return _rotation; }
    double alpha() const { return 1; }

    // "id : " and the id, then the picture record's line.
    QString toString() const;

private:
    QString _textureName;
    int _id;
    double _x;
    double _y;
    double _width;
    double _height;
    double _scale;
    QString _name;
    double _rotation;
};

} // namespace Games::Puzzle
