#include "components/GrammarReference.h"

#include "platform/console/Console.h"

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
    try {
        freePicture();
        freeSheet();
        unloadPane();
        freePanel();
    } catch (...) {
        platform::console::Console::line(name() + QStringLiteral(", unload error."));
    }
}

} // namespace components
