/*
 * Stores the dialog's settings, moving the atlas and the texts into place; the container is only
 * watched through a `QPointer`, so `container()` returns null once that sprite is destroyed.
 */
#include "iwb/updater/gui/UpdaterGuiParams.h"

#include "platform/display/Sprite.h"

namespace iwb::updater::gui {

UpdaterGuiParams::UpdaterGuiParams(platform::display::Sprite *container, const QRectF &viewport,
                                   platform::display::TextureAtlas atlas, QString fontName, QString font)
    : _container(container), _viewport(viewport), _atlas(std::move(atlas)), _fontName(std::move(fontName)),
      _font(std::move(font))
{
}

} // namespace iwb::updater::gui
