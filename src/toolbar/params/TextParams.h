#pragma once

#include "toolbar/params/DisplayObjectParams.h"

#include "platform/display/Filters.h"

#include <QDomElement>
#include <QList>

namespace platform::controls {
class Label;
}
namespace platform::display {
class Button;
class TextField;
} // namespace platform::display

namespace toolbar::params {

// A text of the toolbar's windows: its number, the text (HTML when `isHTML`), its box, font and
// drawn effects. The save and load dialog shows the languages file's texts through it.
class TextParams : public DisplayObjectParams
{
public:
    TextParams(int id, const QString &text, double x = 0, double y = 0, double width = 200, double height = 40,
               const QString &fontName = QStringLiteral("VAGRoundedStd"), int fontSize = 20, quint32 fontColor = 0,
               bool fontBold = true, const QString &align = QStringLiteral("left"), bool isHTML = false,
               const QString &name = {}, double rotation = 0, const QString &filters = {});

    // Every attribute is read: an absent one gives "", 0, not-a-number or false, never the
    // constructor's default.
    static TextParams fromXML(const QDomElement &element);
    // One record per child element named "Text" of the elements, in document order.
    static QList<TextParams> VectorfromXML(const QList<QDomElement> &elements);

    // A text field whose pivot, the middle of a first box as wide and high as the font size, is
    // placed at (x, y); the box then takes the record's size around that pivot, and the text
    // shrinks until it fits.
    platform::display::TextField *toDisplayTextField();
    // A label of the controls named by the id, with (x, y) as its top-left corner.
    platform::controls::Label *toTextRenderer();
    // A text field laid out as the record stands (its top-left at (x, y)), always read as HTML.
    platform::display::TextField *toNativeTextField() const;
    // The label box, font, colour and bold face of a button's caption; the text stays the button's.
    void applyToButton(platform::display::Button &button) const;
    // Keeps a new `toDisplayTextField` as `displayObject`.
    void assignToDisplayObject();

    // The effects of a filter text, in order: "shadow_distance_angle_colour_alpha_blurX_blurY_strength"
    // and "glow_colour_alpha_blurX_blurY_strength", joined by ","; other kinds add nothing.
    static QList<platform::display::Filter> getFilters(const QString &filters);

    int id() const { return _id; }
    const QString &text() const { return _text; }
    const QString &fontName() const { return _fontName; }
    int fontSize() const { return _fontSize; }
    quint32 fontColor() const { return _fontColor; }
    bool fontBold() const { return _fontBold; }
    const QString &align() const { return _align; }
    bool isHTML() const { return _isHTML; }
    const QString &filters() const { return _filters; }

    QString toString() const;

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

} // namespace toolbar::params
