/*
 * Holds the numbers of a computed viewport and gives them back as a rectangle or one line of text;
 * the default constructor delegates to the full one, so both pass the same scale check.
 */
#include "Utilities/Resolution.h"

#include "Utilities/Tools.h"

namespace Utilities {

Resolution::Resolution()
    : Resolution(Values{0, 0, 1024, 768, 1024, 768, 1}, 2048, 1536)
{
}

// The stored scale is never 0, so a caller may divide by it.
Resolution::Resolution(const Values &values, int maxWidth, int maxHeight)
    : _x(values.x),
      _y(values.y),
      _viewportWidth(values.viewportWidth),
      _viewportHeight(values.viewportHeight),
      _stageWidth(values.stageWidth),
      _stageHeight(values.stageHeight),
      _maxWidth(maxWidth),
      _maxHeight(maxHeight),
      _scale(values.scale != 0 ? values.scale : 1)
{
}

QRectF Resolution::viewportRectangle() const
{
    return QRectF(_x, _y, _viewportWidth, _viewportHeight);
}

QString Resolution::toString() const
{
    return QStringLiteral("{ x:%1, y:%2, scale:%3, viewport:%4x%5, stage:%6x%7, max:%8x%9 }")
        .arg(Tools::numberToString(_x), Tools::numberToString(_y), Tools::numberToString(_scale))
        .arg(_viewportWidth)
        .arg(_viewportHeight)
        .arg(_stageWidth)
        .arg(_stageHeight)
        .arg(_maxWidth)
        .arg(_maxHeight);
}

} // namespace Utilities
