/*
 * Builds an image from a named atlas texture and adds it to a layer, with its name and position
 * set before it joins the display list.
 */
#include "components/AtlasImage.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

namespace components {

platform::display::Image *addAtlasImage(platform::display::Sprite &layer, const platform::display::TextureAtlas &atlas,
                                        const QString &texture, double x, double y)
{
    auto *image = new platform::display::Image(atlas.texture(texture));
    image->setName(texture);
    image->setXY(x, y);
    layer.addChild(image);
    return image;
}

} // namespace components
