#pragma once

#include <QString>

namespace exercises::components {

// The colour variants of the score box's frame.
struct ScoreBoxType
{
    static inline const QString GREY = QStringLiteral("grey");
    static inline const QString ORANGE = QStringLiteral("orange");
    static inline const QString BLUE = QStringLiteral("blue");
    static inline const QString AQUA = QStringLiteral("aqua");
};

} // namespace exercises::components
