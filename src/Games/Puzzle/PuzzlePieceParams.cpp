/*
 * Holds the values of one jigsaw piece, filled from an XML element by fromXML, and writes them out
 * as a line of text. Not-a-number stands for a missing measure from reading through to printing,
 * except for rotation, which the constructor settles as 0.
 */
#include "Games/Puzzle/PuzzlePieceParams.h"

#include "Games/Puzzle/PuzzleXmlReading.h"

#include <cmath>

namespace Games::Puzzle {

namespace {

// Fifteen significant digits hide binary rounding noise, so 0.1 prints as 0.1, and trailing zeros
// are dropped.
QString plain(double value)
{
    return std::isnan(value) ? QStringLiteral("NaN") : QString::number(value, 'g', 15);
}

} // namespace

PuzzlePieceParams::PuzzlePieceParams(QString textureName, int id, double x, double y, double width, double height,
                                     double scale, QString name, double rotation)
    : _textureName(std::move(textureName)), _id(id), _x(x), _y(y), _width(width), _height(height), _scale(scale),
      _name(std::move(name)), _rotation(std::isnan(rotation) ? 0 : rotation)
{
}

PuzzlePieceParams PuzzlePieceParams::fromXML(const QDomElement &element)
{
    // Passes scale explicitly, so an element without one gives not-a-number and not the
    // constructor's default of 1. Users of scale() must test for that, as the piece's own
    // constructor does.
    return PuzzlePieceParams(element.attribute(QStringLiteral("textureName")), wholeAttribute(element, "id"),
                             decimalAttribute(element, "x"), decimalAttribute(element, "y"),
                             decimalAttribute(element, "width"), decimalAttribute(element, "height"),
                             decimalAttribute(element, "scale"), element.attribute(QStringLiteral("name")),
                             decimalAttribute(element, "rotation"));
}

QString PuzzlePieceParams::toString() const
{
    return QStringLiteral("id : ") + QString::number(_id) + QStringLiteral(", textureName:") + _textureName
           + QStringLiteral(", x:") + plain(_x) + QStringLiteral(", y:") + plain(_y) + QStringLiteral(", w:")
           + plain(_width) + QStringLiteral(", h:") + plain(_height) + QStringLiteral(", name:") + _name
           + QStringLiteral(", rotation:") + plain(_rotation) + QStringLiteral(", alpha:") + plain(alpha())
           + QStringLiteral(", scale: ") + plain(_scale);
}

} // namespace Games::Puzzle
