#pragma once

#include <QDomElement>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/display/Quad.h"

namespace platform::display {
class TouchEvent;
}

namespace Games::Puzzle {

// One cell of a jigsaw board, or one place a piece may start at: a rectangle in the game's own
// coordinates with the id of its cell. It makes the touch quad of its cell and frees it again.
class GridRectangle
{
public:
    using TouchListener = std::function<void(platform::display::TouchEvent &)>;

    static constexpr unsigned int kDefaultColour = 0xCCCCCC;

    GridRectangle(int id, double x, double y, double width, double height, QString name = {});
    // Reads a `GridRectangle` element: a missing or unreadable id is 0, a missing or unreadable
    // number is not-a-number.
    static GridRectangle fromXML(const QDomElement &element);

    int id() const { return _id; }
    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    const QString &name() const { return _name; }

    // A solid quad of the rectangle's size and the colour, at its place, named by the decimal id
    // so that a touch handler gets the cell back from it; with a listener it takes touches and
    // shows the hand cursor. The rectangle keeps it until `unload`.
    platform::display::Quad *toQuad(unsigned int colour = kDefaultColour, double alpha = 0,
                                    const TouchListener &listener = {});
    platform::display::Quad *quad() const { return _quad; }
    // Frees the quad made last; safe to call twice.
    void unload();

private:
    int _id;
    double _x;
    double _y;
    double _width;
    double _height;
    QString _name;
    QPointer<platform::display::Quad> _quad;
};

} // namespace Games::Puzzle
