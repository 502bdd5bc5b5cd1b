/*
 * Looks up a button's record by id, either in the selected language block alone or in the
 * completed configuration table.
 */
#include "toolbar/core/ToolbarRecords.h"

#include "toolbar/core/ToolbarMain.h"
#include "toolbar/params/ButtonConfigParams.h"
#include "toolbar/params/LanguageParams.h"

namespace toolbar::core {

const params::ButtonConfigParams *languageRecord(const QString &id)
{
    const params::LanguageParams *language = ToolbarMain::language();
    return language ? language->getButtonConfig(id) : nullptr;
}

// Returns a copy, so the result stays valid if the table changes later. An unknown id gives no
// value.
std::optional<ButtonConfig> buttonRecord(const QString &id)
{
    const ButtonConfigTable &table = ToolbarMain::configuration();
    const auto found = table.find(id);
    if (found == table.end())
        return std::nullopt;
    return *found;
}

QColor glowColorOf(const QString &id)
{
    // Asks the language block, not the configuration table, so a record found only in the table
    // does not affect the glow. `fromRgb` ignores alpha, so the colour is opaque.
    const params::ButtonConfigParams *record = languageRecord(id);
    return QColor::fromRgb(record ? record->glowColor() : params::ButtonConfigParams::DefaultGlowColor);
}

} // namespace toolbar::core
