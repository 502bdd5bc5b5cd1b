#pragma once

#include "Params/TextParams.h"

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
// drawn effects. The save and load dialog shows the languages file's texts through it. The
// application's text record, read and shown by the toolbar's own rules.
class TextParams : public ::Params::TextParams
{
public:
    using ::Params::TextParams::TextParams;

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

    // The filter texts are read as the application's: "shadow_distance_angle_colour_alpha_blurX_blurY_strength"
    // and "glow_colour_alpha_blurX_blurY_strength", joined by ","; other kinds add nothing.
    using ::Params::TextParams::getFilters;

    QString toString() const;
};

} // namespace toolbar::params
