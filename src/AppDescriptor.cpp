#include "AppDescriptor.h"

namespace AppDescriptor {

platform::runtime::ApplicationDescriptor compiledIn()
{
    return platform::runtime::ApplicationDescriptor{
        QStringLiteral("com.schoolbooks.ebook.level1"),
        QStringLiteral("English Adventures 1"),
        QStringLiteral("Schoolbooks Press"),
        QStringLiteral("1.0.0"),
        QStringLiteral("ebook"),
    };
}

} // namespace AppDescriptor
