/*
 * Builds a new descriptor on each call; the strings are matched by position, so their order must
 * follow the struct's fields.
 */
#include "AppDescriptor.h"

namespace AppDescriptor {

platform::runtime::ApplicationDescriptor compiledIn()
{
    return platform::runtime::ApplicationDescriptor{
        QStringLiteral("example.publisher.ebook.level1"),
        QStringLiteral("Classroom e-book, level 1"),
        QStringLiteral("Example Publisher"),
        QStringLiteral("1.0.0"),
        QStringLiteral("ebook"),
    };
}

} // namespace AppDescriptor
