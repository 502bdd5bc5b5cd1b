#pragma once

#include "Params/DisplayObjectParams.h"

#include "platform/display/Filters.h"
#include "platform/display/TextRenderer.h"

#include <QDomElement>
#include <QList>

namespace platform::display {
class TextField;
}

namespace Params {

// A text described by a parameter file: its number (which karaoke objects link to), the text,
// its box, font and effects. Its pivot is the middle of a first box as wide and high as the font
// size, so (x, y) places that point.
class TextParams : public DisplayObjectParams
{
public:
    TextParams(int id, const QString &text, double x = 0, double y = 0, double width = 200, double height = 40,
               const QString &fontName = QStringLiteral("VAGRoundedStd"), int fontSize = 20, quint32 fontColor = 0,
               bool fontBold = true, const QString &align = QStringLiteral("left"), bool isHTML = false,
               const QString &name = {}, double rotation = 0, const QString &filters = {});

    // Every field from the attributes and the element's text; absent ones are empty, 0 or false.
    static TextParams fromXML(const QDomElement &element);

    // Builds the text field into `displayObject`.
    platform::display::TextField *assignToDisplayObject();

    // The effects of a filter text ("shadow_1_45_0_1_4_4_3,glow_0xFF0000_1_6_6_2"), in order;
    // an effect of any other kind is left out.
    static QList<platform::display::Filter> getFilters(const QString &text);
    // "left" and "right" as they say; any other alignment text centres.
    static platform::display::HorizontalAlign alignmentOf(const QString &align);

    int id() const { return _id; }
    const QString &text() const { return _text; }
    const QString &fontName() const { return _fontName; }
    int fontSize() const { return _fontSize; }
    quint32 fontColor() const { return _fontColor; }
    bool fontBold() const { return _fontBold; }
    const QString &align() const { return _align; }
    bool isHTML() const { return _isHTML; }
    const QString &filters() const { return _filters; }

protected:
    int _id;
    QString _text;
    QString _fontName;
    int _fontSize;
    quint32 _fontColor;
    bool _fontBold;
    QString _align;
    bool _isHTML;
    QString _filters;
};

} // namespace Params
