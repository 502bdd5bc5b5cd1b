/*
 * Parses a languages file within fixed limits, applies its blocks one after another to the
 * toolbar's shared configuration, and reads back texts, filters and button records. The shared
 * instance is reset on both sides of this work, so that runs stay independent.
 */
#include "bodies/ToolbarLanguagesFuzzTargets.h"

#include "Utilities/XMLTools.h"
#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/params/LanguageParams.h"

#include <QDomDocument>

int fuzzToolbarLanguages(const uint8_t *data, size_t size)
{
    using toolbar::core::ToolbarMain;
    using toolbar::params::LanguageParams;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QDomDocument file;
    if (Utilities::XMLTools::parseWithin(bytes, {1 << 20, 64}, file) != Utilities::XMLReading::Read)
        return 0;
    ToolbarMain::resetInstance();
    qsizetype used = 0;
    // No reset happens between blocks, so each one is applied over what the earlier ones left.
    for (const LanguageParams &block : LanguageParams::vectorFromXML(file.documentElement())) {
        LanguageParams::applyParams(block);
        toolbar::core::ButtonConfig::defaultConfigs(ToolbarMain::configuration());
        for (const auto &button : block.buttonConfigs())
            used += button.toString().size();
        for (const auto &text : block.loadSaveTexts())
            used += text.toString().size() + toolbar::params::TextParams::getFilters(text.filters()).size();
        // The lookups return pointers, null when the block has no such record.
        if (const auto *input = block.getTextInput(QStringLiteral("FilenameInput")))
            used += input->prompt().size();
        if (const auto *notes = block.getButtonConfig(QStringLiteral("SaveExists")))
            used += notes->glowColor() & 1;
    }
    for (const auto &record : ToolbarMain::configuration())
        used += record.tooltipCaption.size();
    ToolbarMain::resetInstance();
    // Only sizes and single bits are added, so the total stays non-negative and the result is 0.
    return used < 0 ? 1 : 0;
}
