#pragma once

#include "platform/display/TextRenderer.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace toolbar::params {

// A font style without a place: the on-screen keyboard's key labels are drawn in it.
class TextFormatParams
{
public:
    TextFormatParams(const QString &fontName = QStringLiteral("VAGRoundedStd"), int fontSize = 20,
                     quint32 fontColor = 0, bool fontBold = true, const QString &fontAlign = QStringLiteral("left"),
                     bool isHTML = false);

    // From the fields of the same names; a field that is absent keeps the constructor's default.
    static TextFormatParams fromObject(const QVariantMap &object);
    // From the attributes of the elements, a later element's replacing an earlier one's: the
    // size is a real number cut to a whole one, and the two flags are set only by "true".
    static TextFormatParams fromXMLAttributes(const QList<QDomElement> &elements);

    // Font, size, colour, bold face and alignment; `isHTML` is no part of a format.
    platform::display::TextFormat toTextFormat() const;

    const QString &fontName() const { return _fontName; }
    int fontSize() const { return _fontSize; }
    quint32 fontColor() const { return _fontColor; }
    bool fontBold() const { return _fontBold; }
    const QString &fontAlign() const { return _fontAlign; }
    bool isHTML() const { return _isHTML; }

    QString toString() const;

protected:
    QString _fontName;
    int _fontSize;
    quint32 _fontColor;
    bool _fontBold;
    QString _fontAlign;
    bool _isHTML;
};

} // namespace toolbar::params
