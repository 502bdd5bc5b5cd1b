/*
 * Holds the look names as inline constants, so that sources including this header share one
 * definition of each string without clashing when linked.
 */
#pragma once

#include <QString>

namespace components::videoPlayer::skins::button {

// The looks of a skin button.
struct VideoButtonState
{
    static inline const QString ENABLED = QStringLiteral("enabled");
    static inline const QString DISABLED = QStringLiteral("disabled");
    static inline const QString DOWN = QStringLiteral("down");
    static inline const QString OVER = QStringLiteral("over");
};

} // namespace components::videoPlayer::skins::button
