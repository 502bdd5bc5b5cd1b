/*
 * Guards the picture's disposal with a flag, so that repeated unload calls dispose of it once.
 */
#include "exercises/DragAndDropPictures/DragAndDropPicture.h"

#include "Utilities/Dispose.h"

namespace exercises::DragAndDropPictures {

DragAndDropPicture::DragAndDropPicture(const platform::display::Texture &texture) : Image(texture) {}

void DragAndDropPicture::unload()
{
    if (_unloaded)
        return;
    // Set before the disposal, so a call arriving during it returns at once.
    _unloaded = true;
    Utilities::Dispose::image(this);
}

} // namespace exercises::DragAndDropPictures
