/*
 * Holds one rectangle read from XML and builds the touch quad that stands for it on the display.
 * Unreadable numbers are kept as they are in the fields and replaced only when toQuad draws.
 * toQuad remembers its quad and unload takes it down again.
 */
#include "Games/Puzzle/GridRectangle.h"

#include "Games/Puzzle/PuzzleXmlReading.h"

#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace Games::Puzzle {

using platform::display::Quad;

namespace {

// A size the file leaves out or spoils draws nothing.
double drawableSide(double side)
{
    // Not-a-number, infinite, zero and negative sides all become 0; 40 stays 40.
    return std::isfinite(side) && side > 0 ? side : 0;
}

} // namespace

GridRectangle::GridRectangle(int id, double x, double y, double width, double height, QString name)
    : _id(id), _x(x), _y(y), _width(width), _height(height), _name(std::move(name))
{
}

GridRectangle GridRectangle::fromXML(const QDomElement &element)
{
    return GridRectangle(wholeAttribute(element, "id"), decimalAttribute(element, "x"),
                         decimalAttribute(element, "y"), decimalAttribute(element, "width"),
                         decimalAttribute(element, "height"), element.attribute(QStringLiteral("name")));
}

Quad *GridRectangle::toQuad(unsigned int colour, double alpha, const TouchListener &listener)
{
    // The mask keeps the lower 24 bits, so 0xFFCC0000 draws as 0xCC0000; transparency comes from
    // alpha alone.
    auto *quad = new Quad(drawableSide(_width), drawableSide(_height), QColor::fromRgb(colour & 0xFFFFFF));
    quad->setAlpha(alpha);
    quad->setName(QString::number(_id));
    quad->setXY(std::isfinite(_x) ? _x : 0, std::isfinite(_y) ? _y : 0);
    if (listener) {
        quad->addEventListener(platform::display::EventType::Touch, quad,
                               [listener](platform::display::Event &event) {
                                   // The handler receives the base event type, so the cast lets
                                   // only real touch events through to the listener.
                                   if (auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event))
                                       listener(*touch);
                               });
        quad->setUseHandCursor(true);
    }
    _quad = quad;
    return quad;
}

void GridRectangle::unload()
{
    Quad *quad = _quad;
    // Cleared before the quad is taken down, so a repeated call finds nothing to do.
    _quad = nullptr;
    if (!quad || quad->isDisposed())
        return;
    quad->removeEventListeners();
    quad->removeFromParent();
    quad->dispose();
    // Deletion waits for the event loop, so code still running on the quad, such as its own touch
    // handler, does not lose it midway.
    quad->deleteLater();
}

} // namespace Games::Puzzle
