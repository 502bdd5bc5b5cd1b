/*
 * Each call draws a new UUID; its unbraced text has LENGTH characters.
 */
#include "toolbar/savesystem/utils/UniqueIdentifier.h"

#include <QUuid>

namespace toolbar::savesystem::utils {

QString UniqueIdentifier::create()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace toolbar::savesystem::utils
