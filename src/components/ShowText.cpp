/*
 * Passes its arguments on to the picture panel and, on the first unload only, frees the pane, then
 * the sheet, then the panel itself.
 */
#include "components/ShowText.h"

namespace components {

ShowText::ShowText(const platform::display::Texture &texture, bool autoAlign, double x, double y, double scale,
                   DisplayObject *parent)
    : PicturePanel(DisplayName, texture, autoAlign, x, y, scale, parent)
{
}

void ShowText::unload()
{
    if (!beginUnload())
        return;
    unloadPane();  // frees the picture with it
    freeSheet();
    freePanel();
}

} // namespace components
