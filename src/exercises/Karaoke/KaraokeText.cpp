/*
 * Builds the fields that show karaoke lines, recolours them against the audio position and
 * releases them. Each record keeps a guarded pointer to its field, which turns null when the field
 * is deleted elsewhere, so recolouring can go on over records whose field is gone. Who deletes a
 * field depends on whether it was ever given a parent.
 */
#include "exercises/Karaoke/KaraokeText.h"

#include "Utilities/Dispose.h"

#include "platform/display/TextField.h"

namespace exercises::Karaoke {

namespace {

QColor colorOf(quint32 rgb)
{
    // Masking here and in the stored own colour keeps both to 24 bits: 0x1FF0000 becomes 0xFF0000.
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

} // namespace

KaraokeText KaraokeText::create(const QString &text, double x, double y, double width, double height,
                                const QString &fontName, double fontSize, quint32 ownColor, bool bold,
                                const QString &hAlign, const QString &vAlign, platform::display::TextMarkup markup)
{
    platform::display::TextFormat format;
    format.fontName = fontName;
    format.size = fontSize;
    format.color = colorOf(ownColor);
    format.bold = bold;
    format.align = platform::display::horizontalAlignFromName(hAlign);
    format.verticalAlign = platform::display::verticalAlignFromName(vAlign);

    auto *field = new platform::display::TextField(width, height, {}, format);
    field->setHtml(markup == platform::display::TextMarkup::Html);
    field->setText(text);
    field->setAutoScale(true);
    field->setXY(x, y);

    KaraokeText record;
    record.textField = field;
    record.text = text;
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    record.fontName = fontName;
    record.fontSize = fontSize;
    record.ownColor = ownColor & 0xFFFFFF;
    record.bold = bold;
    record.hAlign = hAlign;
    record.vAlign = vAlign;
    return record;
}

void KaraokeText::showColor(quint32 color) const
{
    // Unchanged colours keep the field's laid-out text, so a frame with nothing new costs nothing.
    if (textField)
        textField->setColor(colorOf(color));
}

void highlightTexts(const KaraokeTexts &texts, const KaraokeTimes &times, double positionMs,
                    quint32 highlightColor)
{
    for (qsizetype number = 0; number < texts.size(); ++number) {
        // The index is checked first because `at` must not be called past the end. With three
        // texts and two entries, the third text stays in its own colour.
        const bool lit = number < times.size() && anyHolds(times.at(number), positionMs);
        const KaraokeText &text = texts.at(number);
        // Both cases set a colour, so a line goes back to its own one on the first frame after its
        // window ends.
        text.showColor(lit ? highlightColor : text.ownColor);
    }
}

void showOwnColors(const KaraokeTexts &texts)
{
    for (const KaraokeText &text : texts)
        text.showOwnColor();
}

bool isHighlighted(const KaraokeText &text, quint32 highlightColor)
{
    // Both sides are built from the same kind of opaque RGB colour, so they compare directly. A
    // line whose own colour equals the highlight colour also counts as highlighted.
    return text.textField && text.textField->format().color == colorOf(highlightColor);
}

void freeTexts(KaraokeTexts &texts)
{
    for (KaraokeText &text : texts) {
        Utilities::Dispose::displayObj(text.textField);
        text.textField.clear();
    }
}

void deleteUnplacedTexts(KaraokeTexts &texts)
{
    for (KaraokeText &text : texts) {
        // A field with a parent item is left to that parent; deleting it here would take it out
        // from under the display. In both cases the record's pointer is cleared.
        if (text.textField && !text.textField->parentItem())
            delete text.textField.data();
        text.textField.clear();
    }
}

} // namespace exercises::Karaoke
