#include "exercises/DragAndDropPictures/DragAndDropPicture.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"

namespace exercises::DragAndDropPictures {

DragAndDropPicture::DragAndDropPicture(const platform::display::Texture &texture) : Image(texture) {}

void DragAndDropPicture::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    try {
        Utilities::Dispose::image(this);
    } catch (...) {
        platform::console::Console::line(name() + QStringLiteral(", unload error."));
    }
}

} // namespace exercises::DragAndDropPictures
