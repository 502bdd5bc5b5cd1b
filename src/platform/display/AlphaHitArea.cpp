/*
 * Turns a texture's alpha into a touch test.
 */
#include "platform/display/AlphaHitArea.h"

namespace platform::display {

std::function<bool(const QPointF &)> alphaHitArea(const Texture &texture, int threshold)
{
    return [texture, threshold](const QPointF &point) {
        const int alpha = texture.alphaAt(point);  // -1 outside the texture
        // Without the first check, a threshold below -1 would accept points outside the texture.
        return alpha >= 0 && alpha > threshold;
    };
}

} // namespace platform::display
