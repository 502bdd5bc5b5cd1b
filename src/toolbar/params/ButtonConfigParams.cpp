/*
 * Reads one button's attributes into a record and turns that record into a core ButtonConfig or a
 * line of text. The colour text is resolved once, in the constructor, so a record made from XML
 * and one made in code both hold a plain 24-bit number.
 */
#include "toolbar/params/ButtonConfigParams.h"

#include "toolbar/core/ButtonConfig.h"
#include "toolbar/params/DisplayObjectParams.h"
#include "toolbar/utilities/XMLTools.h"

#include <cmath>

namespace toolbar::params {

using toolbar::utilities::XMLTools;

ButtonConfigParams::ButtonConfigParams(const QString &name, double x, bool visible, const QString &toolTip,
                                       const QString &fontName, double fontSize, double scaleX, double scaleY,
                                       const QString &glowColor, const QString &align)
    : _name(name), _x(x), _visible(visible), _toolTip(toolTip), _fontName(fontName), _fontSize(fontSize),
      _scaleX(scaleX), _scaleY(scaleY), _glowColor(glowColorOf(glowColor)), _align(align)
{
}

ButtonConfigParams ButtonConfigParams::fromXML(const QDomElement &element)
{
    const auto attribute = [&element](const char *name) { return element.attribute(QString::fromLatin1(name)); };
    return ButtonConfigParams(attribute("name"), XMLTools::readReal(attribute("x")),
                              XMLTools::truthOf(element, QStringLiteral("visible")), attribute("tooltip"),
                              attribute("fontName"), XMLTools::readWhole(attribute("fontSize")),
                              XMLTools::readReal(attribute("scaleX")), XMLTools::readReal(attribute("scaleY")),
                              attribute("glowColor"), attribute("align"));
}

quint32 ButtonConfigParams::glowColorOf(const QString &text)
{
    // Tested before any parsing, so an absent attribute gives blue whatever the number reader
    // makes of an empty text.
    if (text.isEmpty())
        return DefaultGlowColor;
    const double value = XMLTools::readWhole(text);
    if (std::isnan(value))
        return DefaultGlowColor;
    // The mask keeps the low 24 bits, red, green and blue: "0x1FF8800" becomes 0xFF8800.
    return static_cast<quint32>(XMLTools::toInt(value)) & 0xFFFFFF;
}

// The name, glow colour and align word are not handed over, so a caller that files the result
// under the button's name must take it from this record.
core::ButtonConfig ButtonConfigParams::toButtonConfig() const
{
    return core::ButtonConfig(_x, _visible, _toolTip, _fontName, XMLTools::toInt(_fontSize), _scaleX, _scaleY);
}

// The colour is written in decimal, so green, 0x00FF00, appears as 65280.
QString ButtonConfigParams::toString() const
{
    using Text = DisplayObjectParams;
    return QStringLiteral("name:") + _name + QStringLiteral(", x:") + Text::number(_x) + QStringLiteral(", visible:")
           + Text::truth(_visible) + QStringLiteral(", toolTip:") + _toolTip + QStringLiteral(", fontName:")
           + _fontName + QStringLiteral(", fontSize:") + Text::number(_fontSize) + QStringLiteral(", scaleX:")
           + Text::number(_scaleX) + QStringLiteral(", scaleY:") + Text::number(_scaleY)
           + QStringLiteral(", glowColor:") + QString::number(_glowColor) + QStringLiteral(", align:") + _align;
}

} // namespace toolbar::params
