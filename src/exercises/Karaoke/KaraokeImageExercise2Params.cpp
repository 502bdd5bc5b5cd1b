/*
 * Turns the exercise's XML into colours, a flag and lists while the object is being constructed.
 * Background pictures and fixed texts come from the root, while the karaoke ones and the objects
 * come from the element that exerciseOf finds for it.
 */
#include "exercises/Karaoke/KaraokeImageExercise2Params.h"

#include "exercises/Karaoke/KaraokeParamsReading.h"

namespace exercises::Karaoke {

KaraokeImageExercise2Params::KaraokeImageExercise2Params(const QDomElement &root) : ExerciseParams(root)
{
    // The body appends to the lists, so a second pass over the same element would double their
    // entries.
    processXML(root);
}

void KaraokeImageExercise2Params::processXML(const QDomElement &root)
{
    using Reading = KaraokeParamsReading;
    const QDomElement exercise = Reading::exerciseOf(root);
    // An absent colour and an explicit 0 both end up as 0 here and then as the default, so black
    // can't be chosen in the file.
    const quint32 glow = Reading::colorOf(exercise, QStringLiteral("imageGlowColor")).value_or(0);
    const quint32 highlight = Reading::colorOf(exercise, QStringLiteral("textHighlightColor")).value_or(0);
    _imageGlowColor = glow != 0 ? glow : DefaultColor;
    _textHighlightColor = highlight != 0 ? highlight : DefaultColor;
    // Only the exact text true turns this on; True, 1 or a missing attribute leaves it off.
    _handleHtmlTexts = exercise.attribute(QStringLiteral("handleHtmlTexts")) == QLatin1String("true");
    for (const QDomElement &object : Reading::itemsOf(exercise, QStringLiteral("objects"), QStringLiteral("object")))
        _karaokeObjects.append(KaraokeObjectParams::fromXML(object));
    for (const QDomElement &image : Reading::itemsOf(root, QStringLiteral("images"), QStringLiteral("image")))
        _imagesParams.append(Params::ImageParams::fromXML(image));
    for (const QDomElement &text : Reading::itemsOf(root, QStringLiteral("texts"), QStringLiteral("text")))
        _textsParams.append(Params::TextParams::fromXML(text));
    for (const QDomElement &image : Reading::itemsOf(exercise, QStringLiteral("images"), QStringLiteral("image")))
        _karaokeImagesParams.append(Params::ImageParams::fromXML(image));
    for (const QDomElement &text : Reading::itemsOf(exercise, QStringLiteral("texts"), QStringLiteral("text")))
        _karaokeTextsParams.append(Params::TextParams::fromXML(text));
}

} // namespace exercises::Karaoke
