/*
 * Sets up the state that page elements share, creating an identifier only when the caller passes
 * none.
 */
#include "toolbar/savesystem/data/core/APageElement.h"

#include "toolbar/savesystem/utils/UniqueIdentifier.h"

namespace toolbar::savesystem::data::core {

APageElement::APageElement(const std::optional<QString> &guid, const QRectF &rect, bool visible)
    : _guid(guid ? *guid : utils::UniqueIdentifier::create())
    , _rect(rect)
    , _visible(visible)
{
}

} // namespace toolbar::savesystem::data::core
