/*
 * Sets up a coloured rectangle at a given place and opacity, and tears it down once however often
 * `unload` is called, leaving the deletion itself to the event loop.
 */
#include "exercises/components/ClickBG.h"

#include "Utilities/Dispose.h"

namespace exercises::components {

ClickBG::ClickBG(double alpha, quint32 color, double x, double y, double width, double height)
    : Quad(width, height, QColor::fromRgb(color))
{
    setName(QualifiedName);
    setXY(x, y);
    setAlpha(alpha);
}

void ClickBG::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::Dispose::displayObj(this);
    if (parentSprite())
        removeFromParent();
    deleteLater();
}

} // namespace exercises::components
