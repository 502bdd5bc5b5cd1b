/*
 * Sets up a movable picture and maps its glow to the display filter, which holds one filter at a
 * time.
 */
#include "exercises/DragAndDropPictures/DragPictureObject.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"
#include "platform/display/AlphaHitArea.h"

#include <variant>

namespace exercises::DragAndDropPictures {

DragPictureObject::DragPictureObject(const platform::display::Texture &texture, int picture, int copy, double scale)
    : DragAndDropPicture(texture), _picture(picture), _copy(copy)
{
    setName(QStringLiteral("exercises.DragAndDropPictures::DragPictureObject_%1_%2").arg(picture).arg(copy));
    setHitArea(platform::display::alphaHitArea(texture, 0));
    setScale(scale);
}

void DragPictureObject::addFilter(quint32 color, double alpha, double blur, double resolution)
{
    // The resolution is accepted but has no effect on the glow.
    Q_UNUSED(resolution);
    platform::display::GlowFilter glow;
    // fromRgb ignores the alpha byte and gives an opaque colour, so 0x0000FF is full blue.
    glow.color = QColor::fromRgb(color);
    glow.strength = alpha;
    glow.blur = blur;
    setFilter(glow);
}

void DragPictureObject::removeFilter()
{
    // The empty alternative of the filter variant means no filter.
    setFilter(std::monostate{});
}

bool DragPictureObject::filterExists() const
{
    return std::holds_alternative<platform::display::GlowFilter>(filter());
}

} // namespace exercises::DragAndDropPictures
