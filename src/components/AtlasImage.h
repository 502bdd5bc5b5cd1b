#pragma once

#include <QString>

namespace platform::display {
class Image;
class Sprite;
class TextureAtlas;
} // namespace platform::display

namespace components {

// A picture of the atlas, named by its texture, placed at (x, y) in `layer`.
platform::display::Image *addAtlasImage(platform::display::Sprite &layer, const platform::display::TextureAtlas &atlas,
                                        const QString &texture, double x, double y);

} // namespace components
