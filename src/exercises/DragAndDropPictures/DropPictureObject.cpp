/*
 * Sets up a slot with its number, place and scale; it starts empty, unsolved and unchecked, with
 * answer 0 until setAnswer is called.
 */
#include "exercises/DragAndDropPictures/DropPictureObject.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"

namespace exercises::DragAndDropPictures {

DropPictureObject::DropPictureObject(const platform::display::Texture &texture, int slot, double x, double y,
                                     double scale)
    : DragAndDropPicture(texture), _slot(slot)
{
    setName(QStringLiteral("exercises.DragAndDropPictures::DropPictureObject_") + QString::number(slot));
    setXY(x, y);
    setScale(scale);
}

} // namespace exercises::DragAndDropPictures
