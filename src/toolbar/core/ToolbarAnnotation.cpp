#include "toolbar/core/ToolbarAnnotation.h"

namespace toolbar::core {

ToolbarAnnotation::ToolbarAnnotation()
{
    setName(QStringLiteral("ToolbarAnnotation"));
}

QRectF ToolbarAnnotation::windowRectangle(int appWidth, int appHeight)
{
    const double width = 0.9 * appWidth;
    return QRectF((appWidth - width) / 2, 0.03 * appWidth, width, 0.83 * appHeight);
}

void ToolbarAnnotation::show()
{
    setVisible(true);
}

void ToolbarAnnotation::hide()
{
    setVisible(false);
}

} // namespace toolbar::core
