/*
 * Passes the panel's name and placement to PicturePanel and, when beginUnload allows it, frees the
 * picture, sheet, pane and panel in that order.
 */
#include "components/GrammarReference.h"

namespace components {

GrammarReference::GrammarReference(const platform::display::Texture &texture, bool autoAlign, double x, double y,
                                   double scale, DisplayObject *parent)
    : PicturePanel(DisplayName, texture, autoAlign, x, y, scale, parent)
{
}

void GrammarReference::unload()
{
    if (!beginUnload())
        return;
    freePicture();
    freeSheet();
    unloadPane();
    freePanel();
}

} // namespace components
