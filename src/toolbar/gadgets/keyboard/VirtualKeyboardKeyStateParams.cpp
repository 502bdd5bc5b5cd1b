/*
 * Reads one state element of a key into a record that has no setters, and answers which kinds of
 * state that look serves.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyStateParams.h"

#include "toolbar/utilities/XMLTools.h"

namespace toolbar::gadgets::keyboard {

using utilities::XMLTools;

VirtualKeyboardKeyStateParams::VirtualKeyboardKeyStateParams(QStringList types, QString label, bool visible,
                                                             QString icon, QString iconAlign, double labelOffsetX,
                                                             double labelOffsetY)
    : _types(std::move(types)), _label(std::move(label)), _visible(visible), _icon(std::move(icon)),
      _iconAlign(std::move(iconAlign)), _labelOffsetX(labelOffsetX), _labelOffsetY(labelOffsetY)
{
}

// Splitting keeps blank parts, so an absent `type` gives a list holding one empty string, not an
// empty list. With "shift, caps" the second kind is " caps", and hasType("caps") is false. Because
// each argument is passed on, the defaults of the other constructor don't apply: an absent
// `iconAlign` stays "" instead of becoming "center".
VirtualKeyboardKeyStateParams::VirtualKeyboardKeyStateParams(const QDomElement &xml)
    : VirtualKeyboardKeyStateParams(xml.attribute(QStringLiteral("type")).split(QLatin1Char(',')),
                                    xml.attribute(QStringLiteral("label")),
                                    XMLTools::string2boolean(xml.attribute(QStringLiteral("visible"))),
                                    xml.attribute(QStringLiteral("icon")), xml.attribute(QStringLiteral("iconAlign")),
                                    XMLTools::readWhole(xml.attribute(QStringLiteral("labelOffsetX"))),
                                    XMLTools::readWhole(xml.attribute(QStringLiteral("labelOffsetY"))))
{
}

bool VirtualKeyboardKeyStateParams::hasType(const QString &type) const
{
    return _types.contains(type);
}

} // namespace toolbar::gadgets::keyboard
