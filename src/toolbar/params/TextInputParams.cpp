/*
 * Reads the record of a text input from XML and builds the control from it. The base TextParams
 * carries the box, font and name, while this class adds the prompt, the restriction and the length
 * limit. The base gets an empty text, so the prompt is kept apart from content, and the text form
 * shows it under "prompt", not "text".
 */
#include "toolbar/params/TextInputParams.h"

#include "toolbar/utilities/XMLTools.h"

#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"

#include <cmath>

namespace toolbar::params {

using toolbar::utilities::XMLTools;

TextInputParams::TextInputParams(int id, const QString &text, double x, double y, double width, double height,
                                 const QString &fontName, int fontSize, quint32 fontColor, bool fontBold,
                                 const QString &align, int maxChars, const QString &restrict, const QString &name)
    : TextParams(id, {}, x, y, width, height, fontName, fontSize, fontColor, fontBold, align, false, name, 0, {}),
      _prompt(text), _restrict(restrict), _maxChars(maxChars)
{
    // Written from the body, when the prompt, restriction and limit are already set, since
    // toString reads them all. Copying a record does not pass through here and writes nothing.
    platform::console::Console::line(toString());
}

TextInputParams TextInputParams::fromXML(const QDomElement &element)
{
    const auto attribute = [&element](const char *name) { return element.attribute(QString::fromLatin1(name)); };
    const auto real = [&attribute](const char *name) { return XMLTools::readReal(attribute(name)); };
    const auto whole = [&attribute](const char *name) { return XMLTools::toInt(XMLTools::readWhole(attribute(name))); };
    // All arguments are given, so the constructor's defaults play no part for a record read from
    // XML.
    return TextInputParams(whole("id"), element.text(), real("x"), real("y"), real("width"), real("height"),
                           attribute("fontName"), whole("fontSize"), static_cast<quint32>(whole("fontColor")),
                           XMLTools::truthOf(element, QStringLiteral("fontBold")), attribute("align"),
                           whole("maxChars"), attribute("restrict"), attribute("name"));
}

platform::controls::TextInput *TextInputParams::toTextInput()
{
    platform::display::TextFormat format;
    format.fontName = _fontName;
    format.size = _fontSize;
    format.color = QColor::fromRgb(static_cast<QRgb>(_fontColor & 0xFFFFFF));
    format.bold = _fontBold;
    format.align = platform::display::horizontalAlignFromName(_align);
    // A width or height missing from the record is not-a-number and would spoil the control's box,
    // so it goes in as 0. The record itself keeps its not-a-number.
    auto *input = new platform::controls::TextInput(std::isnan(_width) ? 0 : _width,
                                                    std::isnan(_height) ? 0 : _height, format);
    // Sets the rest of the geometry; a value the record lacks leaves the control's own.
    toDisplayObject(*input);
    if (!_restrict.isEmpty())
        input->setRestrict(_restrict);
    // Zero and negative limits are not passed on. A record made in code without maxChars has the
    // default of 1, so its input takes a single character.
    if (_maxChars > 0)
        input->setMaxLength(_maxChars);
    // The prompt is drawn in the input's own format, the colour of typed text.
    if (!_prompt.isEmpty())
        input->setPrompt(_prompt);
    return input;
}

QString TextInputParams::toString() const
{
    return TextParams::toString() + QStringLiteral(",prompt:") + _prompt + QStringLiteral(",restrict:") + _restrict
           + QStringLiteral(",maxChars:") + QString::number(_maxChars);
}

} // namespace toolbar::params
