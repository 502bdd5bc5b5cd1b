#pragma once

#include "toolbar/core/ButtonConfig.h"

#include <QColor>
#include <QString>

#include <optional>

namespace toolbar::params {
class ButtonConfigParams;
}

// What the languages file and the configuration say of a toolbar button.
namespace toolbar::core {

const params::ButtonConfigParams *languageRecord(const QString &id);
std::optional<ButtonConfig> buttonRecord(const QString &id);
// The glow of the button's record, the default one without a record.
QColor glowColorOf(const QString &id);

} // namespace toolbar::core
