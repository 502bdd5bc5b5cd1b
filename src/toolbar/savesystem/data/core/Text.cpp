/*
 * Builds a text element from its caption and the shared element state, leaving styles at their
 * defaults.
 */
#include "toolbar/savesystem/data/core/Text.h"

namespace toolbar::savesystem::data::core {

Text::Text(const QString &caption, const std::optional<QString> &guid, const QRectF &rect, bool visible)
    : APageElement(guid, rect, visible)
    , _caption(caption)
{
}

} // namespace toolbar::savesystem::data::core
