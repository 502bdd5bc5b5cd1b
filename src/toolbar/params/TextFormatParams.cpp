/*
 * Builds font style records from a field map or from XML attributes and turns them into the
 * display layer's TextFormat or a line of text. The two readers treat gaps differently: fromObject
 * falls back on the constructor's defaults field by field, while fromXMLAttributes uses whatever
 * an empty text converts to.
 */
#include "toolbar/params/TextFormatParams.h"

#include "toolbar/params/DisplayObjectParams.h"
#include "toolbar/utilities/XMLTools.h"

#include <QDomNamedNodeMap>
#include <QMap>

namespace toolbar::params {

using toolbar::utilities::XMLTools;

TextFormatParams::TextFormatParams(const QString &fontName, int fontSize, quint32 fontColor, bool fontBold,
                                   const QString &fontAlign, bool isHTML)
    : _fontName(fontName), _fontSize(fontSize), _fontColor(fontColor), _fontBold(fontBold), _fontAlign(fontAlign),
      _isHTML(isHTML)
{
}

TextFormatParams TextFormatParams::fromObject(const QVariantMap &object)
{
    // A default-made record supplies the fallbacks, so the default values are written down only in
    // the constructor's declaration.
    const TextFormatParams defaults;
    const auto number = [&object](const char *field, double fallback) {
        const QVariant value = object.value(QString::fromLatin1(field));
        bool ok = false;
        const double read = value.toDouble(&ok);
        // An absent field is an invalid QVariant, and a text such as "abc" fails the conversion;
        // both keep the fallback, so a fontSize of "abc" gives 20.
        return value.isValid() && ok ? read : fallback;
    };
    const auto flag = [&object](const char *field, bool fallback) {
        const QVariant value = object.value(QString::fromLatin1(field));
        return value.isValid() ? XMLTools::isTrue(value) : fallback;
    };
    const auto text = [&object](const char *field, const QString &fallback) {
        const QVariant value = object.value(QString::fromLatin1(field));
        // Only absence counts as a gap here: a fontName that is present but empty replaces the
        // default font.
        return value.isValid() ? value.toString() : fallback;
    };
    return TextFormatParams(text("fontName", defaults._fontName),
                            XMLTools::toInt(number("fontSize", defaults._fontSize)),
                            static_cast<quint32>(XMLTools::toInt(number("fontColor", defaults._fontColor))),
                            flag("fontBold", defaults._fontBold), text("fontAlign", defaults._fontAlign),
                            flag("isHTML", defaults._isHTML));
}

TextFormatParams TextFormatParams::fromXMLAttributes(const QList<QDomElement> &elements)
{
    // One map gathers the attributes of all elements, so callers pass the general element first
    // and the specific one last. With fontName and fontSize="18" on the first and fontSize="24" on
    // the second, the result has the first's font at size 24.
    QMap<QString, QString> attributes;
    for (const QDomElement &element : elements) {
        const QDomNamedNodeMap all = element.attributes();
        for (int i = 0; i < all.count(); ++i)
            attributes.insert(all.item(i).toAttr().name(), all.item(i).toAttr().value());
    }
    const auto attribute = [&attributes](const char *name) { return attributes.value(QString::fromLatin1(name)); };
    // The size goes through the real-number reader before it is cut, so "18.9" gives 18; the
    // colour goes through the whole-number reader.
    return TextFormatParams(attribute("fontName"), XMLTools::toInt(XMLTools::readReal(attribute("fontSize"))),
                            static_cast<quint32>(XMLTools::toInt(XMLTools::readWhole(attribute("fontColor")))),
                            XMLTools::string2boolean(attribute("fontBold")), attribute("fontAlign"),
                            XMLTools::string2boolean(attribute("isHTML")));
}

platform::display::TextFormat TextFormatParams::toTextFormat() const
{
    platform::display::TextFormat format;
    format.fontName = _fontName;
    format.size = _fontSize;
    // The bits above the 24 colour bits are dropped for the format alone; the record and its text
    // form keep the full number. The resulting colour is opaque.
    format.color = QColor::fromRgb(static_cast<QRgb>(_fontColor & 0xFFFFFF));
    format.bold = _fontBold;
    format.align = platform::display::horizontalAlignFromName(_fontAlign);
    return format;
}

QString TextFormatParams::toString() const
{
    return QStringLiteral("TextFormatParams, fontName:") + _fontName + QStringLiteral(", fontSize:")
           + QString::number(_fontSize) + QStringLiteral(", fontColor:") + QString::number(_fontColor)
           + QStringLiteral(", fontBold:") + DisplayObjectParams::truth(_fontBold) + QStringLiteral(", fontAlign:")
           + _fontAlign + QStringLiteral(", isHTML:") + DisplayObjectParams::truth(_isHTML);
}

} // namespace toolbar::params
