#pragma once

#include <QString>

namespace exercises::Karaoke {

// The kinds of thing a karaoke object can be linked to.
class ObjectLinkType
{
public:
    ObjectLinkType() = delete;

    static inline const QString IMAGE = QStringLiteral("image");
    static inline const QString TEXT = QStringLiteral("text");

    static bool validateType(const QString &type) { return type == IMAGE || type == TEXT; }
};

} // namespace exercises::Karaoke
