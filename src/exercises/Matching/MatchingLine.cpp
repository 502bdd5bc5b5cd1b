/*
 * Turns two points into a stroke's length, angle and position, all worked out once in the
 * constructor.
 */
#include "exercises/Matching/MatchingLine.h"

#include <QLineF>

#include <cmath>

namespace exercises::Matching {

// Points (0, 0) and (30, 40) give length 50; coinciding points still give width 1.
MatchingLine::MatchingLine(int from, int to, const QPointF &fromPoint, const QPointF &toPoint, quint32 color)
    : Quad(std::max(QLineF(fromPoint, toPoint).length(), 1.0), Thickness, QColor::fromRgb(color)), _from(from),
      _to(to), _rgb(color)
{
    setName(QStringLiteral("exercises.Matching::MatchingLine_%1_%2").arg(from).arg(to));
    setPivotY(Thickness / 2);
    setXY(fromPoint.x(), fromPoint.y());
    setRotation(std::atan2(toPoint.y() - fromPoint.y(), toPoint.x() - fromPoint.x()));
    setTouchable(false);
}

} // namespace exercises::Matching
