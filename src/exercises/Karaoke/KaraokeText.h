#pragma once

#include "exercises/Karaoke/TimeDuration.h"

#include "platform/display/TextRenderer.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
}

namespace exercises::Karaoke {

// One line of a karaoke text as the page gave it, with the field that shows it. The field is made
// at once, before the exercise shows anything, and goes to the exercise when it presents; until
// then nothing else holds it, so `freeTexts` releases it either way.
struct KaraokeText
{
    QPointer<platform::display::TextField> textField;
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString fontName;
    double fontSize = 14;
    // The colour when not highlighted, 24-bit RGB.
    quint32 ownColor = 0;
    bool bold = false;
    QString hAlign;
    QString vAlign;

    // The record with its field: the box at (x, y), the text shrinking to fit it, in the font,
    // size, own colour, weight and alignments given ("left", "center", "right"; "top", "center",
    // "bottom"). `markup` Html lets the text carry the text field's HTML markup.
    static KaraokeText create(const QString &text, double x, double y, double width, double height,
                              const QString &fontName = QStringLiteral("Arial"), double fontSize = 14,
                              quint32 ownColor = 0, bool bold = false,
                              const QString &hAlign = QStringLiteral("center"),
                              const QString &vAlign = QStringLiteral("center"),
                              platform::display::TextMarkup markup = platform::display::TextMarkup::Plain);

    // Only the colour of a field ever changes; font, size, weight and alignment stay.
    void showColor(quint32 color) const;
    void showOwnColor() const { showColor(ownColor); }
};

using KaraokeTexts = QList<KaraokeText>;

// The highlight format of `setAfterFormat`. Only its colour is shown; the rest is kept as given.
struct KaraokeAfterFormat
{
    static constexpr quint32 DefaultColor = 0x0000FF;

    QString fontName;
    double size = 0;
    quint32 color = DefaultColor;
    bool bold = true;
    bool italic = false;
    QString hAlign = QStringLiteral("left");
    QString vAlign = QStringLiteral("center");
};

// The highlight step of every karaoke text, run each frame while the main audio is in use: a text
// takes `highlightColor` when one of its windows strictly holds `positionMs` and its own colour
// otherwise. Text i takes its windows from entry i of `times`; entries beyond the texts are
// ignored, and a text without an entry is never highlighted. Overlapping windows of two texts
// light both.
void highlightTexts(const KaraokeTexts &texts, const KaraokeTimes &times, double positionMs,
                    quint32 highlightColor);

// Every text back to its own colour.
void showOwnColors(const KaraokeTexts &texts);

// Whether the text shows `highlightColor` now.
bool isHighlighted(const KaraokeText &text, quint32 highlightColor);

// Frees every field (listeners, filter, hidden, detached, released) and forgets them; the
// records stay. Safe to run again.
void freeTexts(KaraokeTexts &texts);

// Deletes the fields that were never placed on the display (their exercise went before it
// presented them); placed ones belong to their parent.
void deleteUnplacedTexts(KaraokeTexts &texts);

} // namespace exercises::Karaoke
