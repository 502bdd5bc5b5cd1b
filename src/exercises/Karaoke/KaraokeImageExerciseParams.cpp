/*
 * Reads the XML of a picture karaoke into a glow colour and three lists at construction, keeping
 * the exercise element's karaoke pictures apart from the root's own pictures and texts.
 */
#include "exercises/Karaoke/KaraokeImageExerciseParams.h"

#include "exercises/Karaoke/KaraokeParamsReading.h"

namespace exercises::Karaoke {

KaraokeImageExerciseParams::KaraokeImageExerciseParams(const QDomElement &root) : ExerciseParams(root)
{
    // The call belongs in this constructor: made from the base's, it wouldn't reach this override.
    processXML(root);
}

void KaraokeImageExerciseParams::processXML(const QDomElement &root)
{
    const QDomElement exercise = KaraokeParamsReading::exerciseOf(root);
    _glowColor = KaraokeParamsReading::colorOf(exercise, QStringLiteral("glowColor")).value_or(0);
    // Both picture lists use the same images and image tags, so the parent passed decides which
    // kind an entry becomes.
    for (const QDomElement &image : KaraokeParamsReading::itemsOf(exercise, QStringLiteral("images"), QStringLiteral("image")))
        _karaokeImages.append(KaraokeImageParams::fromXML(image));
    for (const QDomElement &image : KaraokeParamsReading::itemsOf(root, QStringLiteral("images"), QStringLiteral("image")))
        _imagesParams.append(Params::ImageParams::fromXML(image));
    for (const QDomElement &text : KaraokeParamsReading::itemsOf(root, QStringLiteral("texts"), QStringLiteral("text")))
        _textsParams.append(Params::TextParams::fromXML(text));
}

} // namespace exercises::Karaoke
