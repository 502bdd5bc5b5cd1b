/*
 * Reads text records from XML and turns them into something the toolbar can show: a text field, a
 * label, or the caption style of an existing button. toDisplayTextField leaves the work to the
 * application's own text record, while the other makers map font, colour and box here.
 * toTextRenderer and toNativeTextField create a new object on each call and keep no pointer to it;
 * assignToDisplayObject stores its field in the record.
 */
#include "toolbar/params/TextParams.h"

#include "toolbar/params/DisplayObjectParams.h"
#include "toolbar/utilities/XMLTools.h"

#include "platform/controls/Label.h"
#include "platform/display/Button.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace toolbar::params {

namespace {

using toolbar::utilities::XMLTools;

QColor colourOf(quint32 rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

// Not-a-number marks a value the record does not give. It has to be replaced before it reaches a
// size or a rectangle, where it would spread through the layout.
double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

TextParams TextParams::fromXML(const QDomElement &element)
{
    const auto attribute = [&element](const char *name) { return element.attribute(QString::fromLatin1(name)); };
    const auto real = [&attribute](const char *name) { return XMLTools::readReal(attribute(name)); };
    const auto whole = [&attribute](const char *name) { return XMLTools::toInt(XMLTools::readWhole(attribute(name))); };
    // Rotation is the one geometry value that gets a fallback on reading: an element with just
    // x="10" gives x 10, y not-a-number and rotation 0.
    const double rotation = real("rotation");
    return TextParams(whole("id"), element.text(), real("x"), real("y"), real("width"), real("height"),
                      attribute("fontName"), whole("fontSize"), static_cast<quint32>(whole("fontColor")),
                      XMLTools::truthOf(element, QStringLiteral("fontBold")), attribute("align"),
                      XMLTools::truthOf(element, QStringLiteral("isHTML")), attribute("name"),
                      std::isnan(rotation) ? 0 : rotation, attribute("filters"));
}

QList<TextParams> TextParams::VectorfromXML(const QList<QDomElement> &elements)
{
    QList<TextParams> records;
    // Takes direct children named "Text" with a capital T, unlike the lower-case `text` elements
    // of the languages file. The records follow the order of the given elements, then document
    // order within each.
    for (const QDomElement &element : elements)
        for (QDomElement child = element.firstChildElement(QStringLiteral("Text")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("Text")))
            records.append(fromXML(child));
    return records;
}

platform::display::TextField *TextParams::toDisplayTextField()
{
    // The application's text record builds its fields the same way: pivot, shrinking box, HTML,
    // alignment (centred when none is given) and the effect; the copy keeps `displayObject` as it is.
    ::Params::TextParams shared(*this);
    platform::display::TextField *field = shared.assignToDisplayObject();
    // Building the field may settle on another box size, and that happens in the copy. The size is
    // taken back so that later readers of this record see the box as built, which is why this
    // method is not const.
    _width = shared.width();
    _height = shared.height();
    return field;
}

platform::controls::Label *TextParams::toTextRenderer()
{
    platform::controls::LabelTheme theme;
    theme.format.fontName = _fontName;
    theme.format.size = _fontSize;
    theme.format.color = colourOf(_fontColor);
    theme.format.bold = _fontBold;
    theme.format.align = ::Params::TextParams::alignmentOf(_align);
    auto *label = new platform::controls::Label(_text, orZero(_width), orZero(_height), theme);
    // The id is a fallback name and must be set before toDisplayObject, which replaces it when the
    // record has a name and leaves it when the name is empty.
    label->setName(QString::number(_id));
    label->setHtml(_isHTML);
    toDisplayObject(*label);
    // The label takes one effect, so of several listed filters the first is used.
    if (const QList<platform::display::Filter> effects = getFilters(_filters); !effects.isEmpty())
        label->setFilter(effects.constFirst());
    return label;
}

platform::display::TextField *TextParams::toNativeTextField() const
{
    platform::display::TextFormat format;
    format.fontName = _fontName;
    format.size = _fontSize;
    format.color = colourOf(_fontColor);
    format.bold = _fontBold;
    format.align = ::Params::TextParams::alignmentOf(_align);
    // A record without a size or place gives an empty box at the origin rather than a box of
    // not-a-number points.
    auto *field = new platform::display::TextField(orZero(_width), orZero(_height), {}, format);
    // toDisplayObject is not called on this path, so the field is named by its id even when the
    // record has a name, and the record's rotation is not applied.
    field->setName(QString::number(_id));
    field->setXY(orZero(_x), orZero(_y));
    // Set whatever `isHTML` says, so "<" and "&" in the text are read as markup here, while the
    // label follows the flag.
    field->setHtml(true);
    field->setText(_text);
    if (const QList<platform::display::Filter> effects = getFilters(_filters); !effects.isEmpty())
        field->setFilter(effects.constFirst());
    return field;
}

// Passes on the caption's box, font and colour only. The button's caption text is left alone, and
// the record's alignment, HTML flag, rotation and filters are not used.
void TextParams::applyToButton(platform::display::Button &button) const
{
    button.setTextBounds(QRectF(orZero(_x), orZero(_y), orZero(_width), orZero(_height)));
    button.setFont(platform::display::FontRegistry::font(_fontName, _fontSize, _fontBold));
    button.setTextColor(colourOf(_fontColor));
}

// Goes through toDisplayTextField, so the record's width and height may change along with the
// stored field.
void TextParams::assignToDisplayObject()
{
    _displayObject = toDisplayTextField();
}

QString TextParams::toString() const
{
    // The namespace is spelled out because, inside this class, the bare name DisplayObjectParams
    // would find the application's geometry record among the base classes, which is not the one
    // with truth and geometryText.
    return QStringLiteral("text:") + _text + QStringLiteral(", fontName:") + _fontName + QStringLiteral(", fontSize:")
           + QString::number(_fontSize) + QStringLiteral(", fontColor:") + QString::number(_fontColor)
           + QStringLiteral(", fontBold:") + toolbar::params::DisplayObjectParams::truth(_fontBold) + QStringLiteral(", align:") + _align
           + QStringLiteral(", isHTML:") + toolbar::params::DisplayObjectParams::truth(_isHTML) + QStringLiteral(", id:") + QString::number(_id)
           + QStringLiteral(",filters:") + _filters + QStringLiteral(", ") + toolbar::params::DisplayObjectParams::geometryText(*this);
}

} // namespace toolbar::params
