/*
 * Makes display pieces for the save and load windows by looking up a named record in the selected
 * language and converting it. A failed lookup is written to the console and answered with a plain
 * substitute, so callers get an object to place in either case. The new objects are returned as
 * raw pointers and nothing here keeps or deletes them.
 */
#include "toolbar/core/SaveLoadTexts.h"

#include "ToolbarAssetsBase.h"
#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::core {

namespace {
// Null both when no language is selected and when the language lacks the text; the console line is
// the same for the two.
const params::TextParams *loadSaveText(const QString &name)
{
    const params::LanguageParams *language = ToolbarMain::language();
    const params::TextParams *text = language ? language->getLoadSaveText(name) : nullptr;
    if (!text)
        platform::console::Console::line(QStringLiteral("SaveLoadTexts, no text ") + name);
    return text;
}

} // namespace

platform::display::Texture SaveLoadTexts::texture(const QString &textureName)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    return assets ? assets->getTexture(textureName) : platform::display::Texture();
}

platform::display::Image *SaveLoadTexts::picture(const QString &textureName)
{
    return new platform::display::Image(texture(textureName));
}

platform::display::TextField *SaveLoadTexts::textField(const QString &textName)
{
    const params::TextParams *text = loadSaveText(textName);
    if (!text)
        return new platform::display::TextField(0, 0);
    // Converted from a copy, so the language's own record, reached through a const pointer, stays
    // unchanged.
    params::TextParams record = *text;
    platform::display::TextField *field = record.toDisplayTextField();
    field->setName(textName);
    return field;
}

platform::display::Button *SaveLoadTexts::button(const QString &textName)
{
    const params::TextParams *text = loadSaveText(textName);
    // A missing text costs the button its label and style, but not its picture or its name.
    auto *made = new platform::display::Button(texture(QStringLiteral("saveLoad_button")), text ? text->text() : QString());
    made->setName(textName);
    if (text)
        text->applyToButton(*made);
    return made;
}

platform::controls::TextInput *SaveLoadTexts::textInput(const QString &inputName)
{
    const params::LanguageParams *language = ToolbarMain::language();
    const params::TextInputParams *input = language ? language->getTextInput(inputName) : nullptr;
    if (!input) {
        platform::console::Console::line(QStringLiteral("SaveLoadTexts, no text input ") + inputName);
        // This substitute, 238 by 32, is returned before setName, so a search by name will not
        // find it.
        return new platform::controls::TextInput(238, 32);
    }
    params::TextInputParams record = *input;
    platform::controls::TextInput *made = record.toTextInput();
    made->setName(inputName);
    return made;
}

} // namespace toolbar::core
