#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyParams.h"

#include "toolbar/utilities/XMLTools.h"

namespace toolbar::gadgets::keyboard {

using utilities::XMLTools;

namespace {

QList<VirtualKeyboardKeyStateParams> statesOf(const QDomElement &key)
{
    QList<VirtualKeyboardKeyStateParams> states;
    for (QDomElement state = key.firstChildElement(QStringLiteral("state")); !state.isNull();
         state = state.nextSiblingElement(QStringLiteral("state")))
        states.append(VirtualKeyboardKeyStateParams(state));
    return states;
}

} // namespace

VirtualKeyboardKeyParams::VirtualKeyboardKeyParams(double width, double height, QString type, quint32 keyCode,
                                                   bool toggle, QList<VirtualKeyboardKeyStateParams> states)
    : _width(width), _height(height), _type(std::move(type)), _keyCode(keyCode), _toggle(toggle),
      _states(std::move(states))
{
}

VirtualKeyboardKeyParams::VirtualKeyboardKeyParams(const QDomElement &xml)
    : VirtualKeyboardKeyParams(XMLTools::readReal(xml.attribute(QStringLiteral("width"))),
                               XMLTools::readReal(xml.attribute(QStringLiteral("height"))),
                               xml.attribute(QStringLiteral("type")),
                               static_cast<quint32>(XMLTools::toInt(XMLTools::readWhole(xml.attribute(QStringLiteral("keyCode"))))),
                               XMLTools::string2boolean(xml.attribute(QStringLiteral("toggle"))), statesOf(xml))
{
}

QList<VirtualKeyboardKeyParams> VirtualKeyboardKeyParams::vectorFromXML(const QDomElement &xml)
{
    QList<VirtualKeyboardKeyParams> keys;
    for (QDomElement key = xml.firstChildElement(QStringLiteral("key")); !key.isNull();
         key = key.nextSiblingElement(QStringLiteral("key")))
        keys.append(VirtualKeyboardKeyParams(key));
    return keys;
}

std::optional<VirtualKeyboardKeyStateParams> VirtualKeyboardKeyParams::getState(const QString &state) const
{
    for (const VirtualKeyboardKeyStateParams &each : _states)
        if (each.hasType(state))
            return each;
    return std::nullopt;
}

std::optional<VirtualKeyboardKeyStateParams> VirtualKeyboardKeyParams::getInitState() const
{
    if (auto normal = getState(VirtualKeyboardKeyStateParams::TYPE_NORMAL))
        return normal;
    return getState(VirtualKeyboardKeyStateParams::TYPE_PRESSED);
}

} // namespace toolbar::gadgets::keyboard
