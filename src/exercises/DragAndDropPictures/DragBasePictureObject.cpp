/*
 * Sets up a source picture, whose name, hit area, place, scale and transparency are given in the
 * constructor.
 */
#include "exercises/DragAndDropPictures/DragBasePictureObject.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"
#include "platform/display/AlphaHitArea.h"

namespace exercises::DragAndDropPictures {

DragBasePictureObject::DragBasePictureObject(const platform::display::Texture &texture, int picture, int times,
                                             double x, double y, double scale, double alpha)
    : DragAndDropPicture(texture), _picture(picture), _times(times)
{
    setName(QStringLiteral("exercises.DragAndDropPictures::DragBasePictureObject_") + QString::number(picture));
    // Made from the same texture as the picture, so taps follow the drawn shape and not the
    // rectangle.
    setHitArea(platform::display::alphaHitArea(texture, 0));
    setXY(x, y);
    setScale(scale);
    setAlpha(alpha);
}

} // namespace exercises::DragAndDropPictures
