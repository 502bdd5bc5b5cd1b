/*
 * Renders a status as one line of text.
 */
#include "platform/net/ReachabilityTypes.h"

namespace platform::net {

QString ReachabilityStatus::toText() const
{
    QString text = QStringLiteral("%1 (HTTP %2")
                       .arg(available ? QStringLiteral("available") : QStringLiteral("unavailable"))
                       .arg(httpStatus);
    // Appended after both arg() calls, so a %1 within the error stays literal.
    if (!error.isEmpty())
        text += QStringLiteral(": ") + error;
    return text + u')';
}

} // namespace platform::net
