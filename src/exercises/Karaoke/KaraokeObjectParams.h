#pragma once

#include "exercises/Karaoke/ObjectLink.h"
#include "exercises/Karaoke/TimeDuration.h"

#include <QDomElement>
#include <QList>

namespace exercises::Karaoke {

// One karaoke object of the linked image karaoke: a number (which names its sound), its windows
// of the main audio, and its links to pictures and texts of the page. It highlights and resets
// the things it is linked to.
class KaraokeObjectParams
{
public:
    static constexpr double GlowBlur = 16;
    static constexpr double GlowResolution = 0.5;

    KaraokeObjectParams(int id, TimeWindows times, QList<ObjectLink> links);

    // The element's `id`, `times` and `link` children; writes the object's description.
    static KaraokeObjectParams fromXML(const QDomElement &element);

    int id() const { return _id; }
    const TimeWindows &times() const { return _times; }
    QList<ObjectLink> &objectLinks() { return _objectLinks; }
    const QList<ObjectLink> &objectLinks() const { return _objectLinks; }

    // Start or stop listening for `listener` on every touchable linked thing, hand cursor with it.
    void addListeners(QObject *listener, const ObjectLink::TapHandler &tapHandler) const;
    void removeListeners(QObject *listener) const;
    // Whether a touchable link of this object leads to `object`; writes the match when it does.
    bool hasLinkedTouchableObject(const platform::display::DisplayObject *object) const;

    // Linked texts take the text colour (HTML ones with their font colours rewritten when
    // `rewrite` is on), linked pictures glow; both are shown fully.
    void highlight(quint32 textColor, quint32 glowColor, bool rewrite = true, double glowAlpha = 1,
                   double blur = GlowBlur, double resolution = GlowResolution) const;
    // Every linked thing back to the look its link gives it, texts to their text as the file has it.
    void reset() const;
    // Frees every linked display object; failures are ignored.
    void unload() const;

    // Each font colour written color="#..." (one to six characters) of a font element closed on
    // the same line becomes `color` in six upper-case hexadecimal digits; the rest stays.
    static QString rewriteFontColors(const QString &html, quint32 color);

    // "id:1,times:from:8095, to:12749\nlinks:type:image, id:1, ...".
    QString toString() const;

private:
    int _id;
    TimeWindows _times;
    QList<ObjectLink> _objectLinks;
};

} // namespace exercises::Karaoke
