/*
 * Reads the language blocks of the languages file into lists of records, finds records by name and
 * stores a block's buttons in the toolbar's configuration table. Choosing the block to apply is
 * left to the caller.
 */
#include "toolbar/params/LanguageParams.h"

#include "toolbar/core/ToolbarMain.h"

namespace toolbar::params {

namespace {

// The pointer leads into the searched list, so it holds only while the block that owns the list
// lives.
template <typename Record>
const Record *firstNamed(const QList<Record> &records, const QString &name)
{
    for (const Record &record : records)
        if (record.name() == name)
            return &record;
    return nullptr;
}

// Visits direct children only. A null parent has none, so a language without `loadSave` or
// `toolTips` simply keeps empty lists and needs no check in the constructor.
template <typename Visit>
void forEachChild(const QDomElement &parent, const QString &tagName, Visit visit)
{
    for (QDomElement child = parent.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName))
        visit(child);
}

} // namespace

LanguageParams::LanguageParams(const QDomElement &language) : _id(language.attribute(QStringLiteral("id")))
{
    const QDomElement loadSave = language.firstChildElement(QStringLiteral("loadSave"));
    forEachChild(loadSave, QStringLiteral("text"),
                 [this](const QDomElement &text) { _loadSaveTexts.append(TextParams::fromXML(text)); });
    forEachChild(loadSave, QStringLiteral("textInput"),
                 [this](const QDomElement &input) { _inputTexts.append(TextInputParams::fromXML(input)); });
    forEachChild(language.firstChildElement(QStringLiteral("toolTips")), QStringLiteral("toolTip"),
                 [this](const QDomElement &button) { _buttonConfigs.append(ButtonConfigParams::fromXML(button)); });
}

QList<LanguageParams> LanguageParams::vectorFromXML(const QDomElement &root)
{
    QList<LanguageParams> blocks;
    forEachChild(root, QStringLiteral("language"),
                 [&blocks](const QDomElement &language) { blocks.append(LanguageParams(language)); });
    return blocks;
}

void LanguageParams::applyParams(const LanguageParams &params)
{
    // Duplicates end differently here than in getButtonConfig: with two records named "Mouse", the
    // table keeps the second while the lookup returns the first.
    for (const ButtonConfigParams &button : params._buttonConfigs)
        core::ToolbarMain::addConfig(button);
}

const ButtonConfigParams *LanguageParams::getButtonConfig(const QString &name) const
{
    return firstNamed(_buttonConfigs, name);
}

const TextParams *LanguageParams::getLoadSaveText(const QString &name) const
{
    return firstNamed(_loadSaveTexts, name);
}

const TextInputParams *LanguageParams::getTextInput(const QString &name) const
{
    return firstNamed(_inputTexts, name);
}

} // namespace toolbar::params
