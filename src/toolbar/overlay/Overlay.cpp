#include "toolbar/overlay/Overlay.h"

namespace toolbar::overlay {

Overlay::Overlay(int appWidth, int appHeight, int canvasYoffest, int canvasLength)
    : _appWidth(appWidth), _appHeight(appHeight), _canvasYoffest(canvasYoffest), _canvasLength(canvasLength)
{
    setName(QStringLiteral("Overlay"));
}

void Overlay::activate()
{
}

void Overlay::destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    removeFromParent();
    dispose();
    deleteLater();
}

} // namespace toolbar::overlay
