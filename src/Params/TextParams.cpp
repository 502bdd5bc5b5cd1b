/*
 * Turns an element of a parameter file into a text record, and the record into a text field on
 * request. `fromXML` reads the attributes through the leading-number and XML helpers and keeps the
 * filter text unparsed. `assignToDisplayObject` then builds the field, places it through the base
 * class and parses the filters, whose tokens `shadowOf` and `glowOf` turn into effects.
 */
#include "Params/TextParams.h"

#include "Params/LeadingNumber.h"
#include "Utilities/XMLTools.h"

#include "platform/display/TextField.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace Params {

namespace {

using platform::display::DropShadowFilter;
using platform::display::Filter;
using platform::display::GlowFilter;
using platform::display::HorizontalAlign;

// An absent attribute is answered before any conversion, so it is false whatever the helpers make
// of an empty text.
bool truthOf(const QDomElement &element, const QString &attribute)
{
    if (!element.hasAttribute(attribute))
        return false;
    return Utilities::XMLTools::isTrue(Utilities::XMLTools::convertAttribute(element.attribute(attribute)));
}

// The tokens of one effect, read as numbers; a colour may be hexadecimal. Missing ones stay unread.
struct Tokens
{
    // Piece 0 is the effect's kind, so its parameters are counted from 1.
    QStringList pieces;
    bool has(int index) const { return index < pieces.size(); }
    double number(int index) const
    {
        // `value` gives an empty text past the end, so a bad index does not crash; an unreadable
        // piece counts as 0. Callers ask `has` first where a missing piece must keep its default.
        const std::optional<double> value = Utilities::XMLTools::readNumber(pieces.value(index));
        return value ? *value : 0;
    }
    QColor colour(int index, double alpha) const
    {
        // The mask keeps the low 24 bits, red, green and blue, so opacity comes from the `alpha`
        // argument alone.
        QColor colour = QColor::fromRgb(static_cast<QRgb>(Utilities::XMLTools::toInt32(number(index))) & 0xFFFFFF);
        // Clamped because a colour's alpha must lie between 0 and 1: a listed 1.5 becomes 1.
        colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
        return colour;
    }
};

// "shadow", distance, angle in degrees, colour, alpha, blur x, blur y, strength.
Filter shadowOf(const Tokens &tokens)
{
    DropShadowFilter shadow;
    if (tokens.has(1))
        shadow.distance = tokens.number(1);
    // The file gives degrees and the filter takes radians: 45 becomes about 0.785.
    if (tokens.has(2))
        shadow.angle = tokens.number(2) * std::numbers::pi / 180;
    // Without an alpha token the filter's own default stays. The colour itself is made opaque, as
    // the shadow carries its alpha in a separate field.
    const double alpha = tokens.has(4) ? tokens.number(4) : shadow.alpha;
    if (tokens.has(3))
        shadow.color = tokens.colour(3, 1);
    shadow.alpha = alpha;
    // The filter has a single blur, so the larger of the two axes is used: "4_6" gives 6. A
    // missing second blur counts as 0.
    if (tokens.has(5))
        shadow.blur = std::max(tokens.number(5), tokens.has(6) ? tokens.number(6) : 0);
    return shadow;
}

// "glow", colour, alpha, blur x, blur y, strength.
Filter glowOf(const Tokens &tokens)
{
    GlowFilter glow;
    // Here the alpha goes into the colour, unlike the shadow's; a missing one means opaque.
    if (tokens.has(1))
        glow.color = tokens.colour(1, tokens.has(2) ? tokens.number(2) : 1);
    if (tokens.has(3))
        glow.blur = std::max(tokens.number(3), tokens.has(4) ? tokens.number(4) : 0);
    if (tokens.has(5))
        glow.strength = tokens.number(5);
    return glow;
}

} // namespace

// The base class always receives an alpha of 1, as a text record has no alpha parameter of its
// own.
TextParams::TextParams(int id, const QString &text, double x, double y, double width, double height,
                       const QString &fontName, int fontSize, quint32 fontColor, bool fontBold, const QString &align,
                       bool isHTML, const QString &name, double rotation, const QString &filters)
    : DisplayObjectParams(x, y, width, height, name, rotation, 1), _id(id), _text(text), _fontName(fontName),
      _fontSize(fontSize), _fontColor(fontColor), _fontBold(fontBold), _align(align), _isHTML(isHTML),
      _filters(filters)
{
}

// The comparison is exact, so "Left" centres. So does the empty text `fromXML` passes for an
// absent attribute, although the constructor's default is "left".
HorizontalAlign TextParams::alignmentOf(const QString &align)
{
    if (align == QLatin1String("left"))
        return HorizontalAlign::Left;
    if (align == QLatin1String("right"))
        return HorizontalAlign::Right;
    return HorizontalAlign::Center;
}

TextParams TextParams::fromXML(const QDomElement &element)
{
    // Placing attributes stay not a number when absent or out of range, which keeps "not given"
    // distinct from 0.
    auto real = [&element](const char *attribute) {
        return LeadingNumber::placement(element, QString::fromLatin1(attribute), QStringLiteral("TextParams"));
    };
    auto integer = [&element](const char *attribute) {
        return LeadingNumber::integer(element.attribute(QString::fromLatin1(attribute)));
    };
    // The colour passes through a signed integer, and the cast back restores its bits:
    // "0xFF112233" is negative in between, yet ends as 0xFF112233.
    return TextParams(integer("id"), element.text(), real("x"), real("y"), real("width"), real("height"),
                      element.attribute(QStringLiteral("fontName")), integer("fontSize"),
                      static_cast<quint32>(integer("fontColor")), truthOf(element, QStringLiteral("fontBold")),
                      element.attribute(QStringLiteral("align")), truthOf(element, QStringLiteral("isHTML")),
                      element.attribute(QStringLiteral("name")), real("rotation"),
                      element.attribute(QStringLiteral("filters")));
}

platform::display::TextField *TextParams::assignToDisplayObject()
{
    platform::display::TextFormat format;
    format.fontName = _fontName;
    format.size = _fontSize;
    format.color = QColor::fromRgb(static_cast<QRgb>(_fontColor & 0xFFFFFF));
    format.bold = _fontBold;
    format.align = alignmentOf(_align);
    // The field starts as a square of the font size, and the pivot below is its centre: size 20
    // gives a 20 by 20 box with its pivot at (10, 10).
    auto *field = new platform::display::TextField(_fontSize, _fontSize, {}, format);
    field->setAutoScale(true);
    field->setHtml(_isHTML);
    field->setText(_text);
    field->setPivotX(_fontSize / 2.0);
    field->setPivotY(_fontSize / 2.0);
    toDisplayObject(*field);
    if (!_filters.isEmpty()) {
        const QList<Filter> effects = getFilters(_filters);
        // A display object carries one effect: the first one listed.
        if (!effects.isEmpty())
            field->setFilter(effects.constFirst());
    }
    // The record keeps the same pointer it returns; another call builds a new field and replaces
    // it.
    _displayObject = field;
    return field;
}

QList<Filter> TextParams::getFilters(const QString &text)
{
    QList<Filter> effects;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        // Commas separate effects and underscores their tokens. "glow_0xFF0000_1_6_6_2" gives six
        // pieces: a red glow with alpha 1, blur 6 and strength 2. Trimming allows spaces around
        // the commas.
        const Tokens tokens{piece.trimmed().split(QLatin1Char('_'))};
        const QString kind = tokens.pieces.value(0);
        if (kind == QLatin1String("shadow"))
            effects.append(shadowOf(tokens));
        else if (kind == QLatin1String("glow"))
            effects.append(glowOf(tokens));
    }
    return effects;
}

} // namespace Params
