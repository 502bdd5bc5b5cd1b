#pragma once

#include "platform/display/Quad.h"

#include <QPointF>

namespace exercises::Matching {

// One straight stroke from the centre of a start to the centre of an end: a thin rectangle turned
// toward the end. Starts and ends never move, so a line is laid once. It takes no taps, so a tap
// on it reaches what lies below.
class MatchingLine : public platform::display::Quad
{
    Q_OBJECT
public:
    static constexpr double Thickness = 3;

    MatchingLine(int from, int to, const QPointF &fromPoint, const QPointF &toPoint, quint32 color);

    // The 0-based start and end the line joins.
    int from() const { return _from; }
    int to() const { return _to; }
    quint32 rgb() const { return _rgb; }

private:
    int _from;
    int _to;
    quint32 _rgb;
};

} // namespace exercises::Matching
