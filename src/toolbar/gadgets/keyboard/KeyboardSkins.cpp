/*
 * Looks up a texture by name and turns it into a display object named after it. The nineSlice that
 * takes a provider hands its texture to the other overload, which chooses between a plain panel, a
 * picture stretched whole and a nine-part skin. A null provider counts as a missing texture. The
 * objects come back without a parent, so the caller has to add them to one.
 */
#include "toolbar/gadgets/keyboard/KeyboardSkins.h"

#include "ToolbarAssetsBase.h"
#include "Utilities/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <cmath>

namespace toolbar::gadgets::keyboard {

namespace {

// NaN, infinite and negative sizes become 0 before they reach a skin.
double sizeOrZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

platform::display::DisplayObject *KeyboardSkins::nineSlice(ToolbarAssetsBase *assets, const QString &textureName,
                                                           const QRectF &grid, double width, double height)
{
    const platform::display::Texture texture = assets ? assets->getTexture(textureName) : platform::display::Texture();
    return nineSlice(texture, grid, width, height, textureName);
}

platform::display::DisplayObject *KeyboardSkins::nineSlice(const platform::display::Texture &texture, const QRectF &grid,
                                                           double width, double height, const QString &textureName)
{
    const double w = sizeOrZero(width);
    const double h = sizeOrZero(height);
    // A grid at 4,4 of 35 by 35 ends at 39, so it needs a texture of at least 39 by 39; an empty
    // grid does not fit either.
    const bool gridFits = grid.isValid() && grid.right() <= texture.width() && grid.bottom() <= texture.height();
    if (texture.isNull()) {
        auto *panel = new platform::display::Quad(w, h, QColor(0x55, 0x55, 0x55));
        panel->setName(textureName);
        return panel;
    }
    if (!gridFits) {
        // A picture smaller than its grid cannot be cut into nine: it is stretched whole.
        auto *stretched = new platform::display::Image(texture);
        stretched->setWidth(w);
        stretched->setHeight(h);
        stretched->setName(textureName);
        return stretched;
    }
    auto *skin = new Utilities::Scale9Image(texture, grid);
    skin->setWidth(w);
    skin->setHeight(h);
    skin->setName(textureName);
    return skin;
}

platform::display::Image *KeyboardSkins::image(ToolbarAssetsBase *assets, const QString &textureName)
{
    const platform::display::Texture texture = assets ? assets->getTexture(textureName) : platform::display::Texture();
    if (texture.isNull())
        return nullptr;
    auto *picture = new platform::display::Image(texture);
    picture->setName(textureName);
    // Touches are off at first; a caller that wants a clickable picture turns them on again, as
    // PopUpWindow does.
    picture->setTouchable(false);
    return picture;
}

} // namespace toolbar::gadgets::keyboard
