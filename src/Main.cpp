#include "Main.h"

#include "platform/display/Quad.h"

Main::Main() = default;

Main::~Main() = default;

void Main::touchBlockerRectangle(const QRectF &rectangle)
{
    if (!touchBlocker)
        return;
    touchBlocker->setXY(rectangle.x(), rectangle.y());
    touchBlocker->setQuadSize(rectangle.width(), rectangle.height());
}

void Main::resetStatics()
{
    mainContainer.clear();
    homeContainer.clear();
    topBar.clear();
    naviBarSprite.clear();
    onTopSprite.clear();
    videoSprite.clear();
    touchBlocker.clear();
}
