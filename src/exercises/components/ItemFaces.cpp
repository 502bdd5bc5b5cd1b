#include "exercises/components/ItemFaces.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/FrameClip.h"

namespace exercises::components {

int ItemFaces::indexOf(const platform::display::DisplayObject &object)
{
    return object.name().split(QLatin1Char('_')).value(2).toInt();
}

void ItemFaces::showFace(platform::display::FrameClip *clip, int frame)
{
    if (clip) {
        clip->stop();
        clip->setCurrentFrame(frame);
    }
}

void ItemFaces::scaleBy(platform::display::DisplayObject &object, double factor)
{
    object.setWidth(object.width() * factor);
    object.setHeight(object.height() * factor);
}

} // namespace exercises::components
