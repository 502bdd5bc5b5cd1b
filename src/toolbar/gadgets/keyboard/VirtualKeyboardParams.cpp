/*
 * Reads the keyboard's settings from the children of the root element, in one pass through the
 * constructor's initialiser list. Small helpers look up a child by name and convert its value, and
 * a missing child passes through them as empty text, not as an error. Numbers may therefore come
 * out as not-a-number; only the rotations are replaced by 0 here, so users of the other numbers
 * have to check them.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardParams.h"

#include "toolbar/utilities/XMLTools.h"

#include <cmath>

namespace toolbar::gadgets::keyboard {

using utilities::XMLTools;

namespace {

// Gives a null element when the child is missing. Qt answers attribute() on it with an empty
// string, so the helpers below need no check of their own.
QDomElement setting(const QDomElement &root, const char *name)
{
    return root.firstChildElement(QLatin1String(name));
}

QString text(const QDomElement &root, const char *name)
{
    return setting(root, name).attribute(QStringLiteral("value"));
}

double real(const QDomElement &root, const char *name)
{
    return XMLTools::readReal(text(root, name));
}

// Takes the element that carries the attribute, unlike text() and real(), which take the root and
// a setting's name.
int whole(const QDomElement &element, const char *attribute)
{
    return XMLTools::toInt(XMLTools::readWhole(element.attribute(QLatin1String(attribute))));
}

params::TextFormatParams formatOf(const QDomElement &root, const char *name)
{
    // The braces make a list of one element, the form in which fromXMLAttributes takes its
    // sources.
    return params::TextFormatParams::fromXMLAttributes({setting(root, name)});
}

params::TextParams previewTextOf(const QDomElement &root)
{
    // This setting doesn't use `value`: its properties are attributes of the element and the
    // wording is the element's own text.
    const QDomElement element = setting(root, "previewText");
    const auto realOf = [&element](const char *attribute) {
        return XMLTools::readReal(element.attribute(QLatin1String(attribute)));
    };
    const double rotation = realOf("rotation");
    // The arguments go by position, and many share a type, so a swapped pair would still compile.
    // Position and size are passed on even if they are not-a-number; only the rotation falls back
    // to 0.
    return params::TextParams(whole(element, "id"), element.text(), realOf("x"), realOf("y"), realOf("width"),
                              realOf("height"), element.attribute(QStringLiteral("fontName")),
                              whole(element, "fontSize"), static_cast<quint32>(whole(element, "fontColor")),
                              XMLTools::truthOf(element, QStringLiteral("fontBold")),
                              element.attribute(QStringLiteral("align")),
                              XMLTools::string2boolean(element.attribute(QStringLiteral("isHTML"))),
                              element.attribute(QStringLiteral("name")), std::isnan(rotation) ? 0 : rotation,
                              element.attribute(QStringLiteral("filters")));
}

// An unreadable angle means no rotation, the same rule as for the preview line.
double rotationOf(const QDomElement &root)
{
    const double rotation = real(root, "rotation");
    return std::isnan(rotation) ? 0 : rotation;
}

} // namespace

// The base class takes the keyboard's own place, size, name and rotation, each from a child
// element of the root and not from attributes of the root.
VirtualKeyboardParams::VirtualKeyboardParams(const QDomElement &xml)
    : DisplayObjectParams(real(xml, "x"), real(xml, "y"), real(xml, "width"), real(xml, "height"), text(xml, "name"),
                          rotationOf(xml)),
      _alpha(VirtualKeyboardSliderParams::fromXML(setting(xml, "alphaSlider"))),
      _scale(VirtualKeyboardSliderParams::fromXML(setting(xml, "scaleSlider"))),
      _buttonsPadding(real(xml, "buttonsPadding")), _buttonsHorGap(real(xml, "buttonsHorGap")),
      _buttonsVerGap(real(xml, "buttonsVerGap")), _verLayoutHorAlign(text(xml, "verLayoutHorAlign")),
      _verLayoutVerAlign(text(xml, "verLayoutVerAlign")), _horLayoutHorAlign(text(xml, "horLayoutHorAlign")),
      _horLayoutVerAlign(text(xml, "horLayoutVerAlign")),
      _backgroundRectangle(rectangleFrom(text(xml, "backgroundRectangle"))),
      _keysRectangle(rectangleFrom(text(xml, "keysRectangle"))), _defaultLayout(text(xml, "defaultLayout")),
      _defaultTextFormatParams(formatOf(xml, "textFormat")), _pressedTextFormat(formatOf(xml, "textFormatPressed")),
      _secondStateTextFormatParams(formatOf(xml, "textFormatSecondState")), _previewText(previewTextOf(xml)),
      _addPreviewText(XMLTools::string2boolean(setting(xml, "previewText").attribute(QStringLiteral("visible"))))
{
}

QRectF VirtualKeyboardParams::rectangleFrom(const QString &value)
{
    // Blank parts are kept and counted: "4,4,35,35" gives a rectangle at 4,4 sized 35 by 35, and
    // "4,4,35," also has four parts, the last one read from empty text. An empty string has one
    // part and gives the empty rectangle.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {0, 0, 0, 0};
    return {XMLTools::readReal(parts[0]), XMLTools::readReal(parts[1]), XMLTools::readReal(parts[2]),
            XMLTools::readReal(parts[3])};
}

} // namespace toolbar::gadgets::keyboard
