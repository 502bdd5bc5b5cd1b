#pragma once

#include "exercises/Karaoke/KaraokeImageExercise2Params.h"
#include "exercises/Karaoke/KaraokeImageExerciseParams.h"
#include "exercises/Karaoke/TimeDuration.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>

// One run of the image karaoke's data-file reader on arbitrary bytes taken as "obj_params.xml":
// both forms' colours, pictures, texts, objects and links, every window list, each window asked for a position. The
// reader must never crash, whatever the attributes hold.
inline int fuzzKaraokeParams(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The window text form alone, as a page could pass it.
    for (const exercises::Karaoke::TimeDuration &window :
         exercises::Karaoke::TimeDuration::getVector(QString::fromUtf8(bytes.left(4096))))
        (void)(window.holds(1000) || window.canHold() || window.toString().isEmpty());

    QDomDocument document;
    if (!document.setContent(bytes))
        return 0;
    const QDomElement root = document.documentElement();
    const exercises::Karaoke::KaraokeImageExerciseParams pictures(root);
    (void)pictures.glowColor();
    for (const exercises::Karaoke::KaraokeImageParams &image : pictures.karaokeImages()) {
        (void)exercises::Karaoke::KaraokeImageParams::numberOf(image.textureName());
        (void)exercises::Karaoke::anyHolds(image.times(), 5000);
    }
    const exercises::Karaoke::KaraokeImageExercise2Params objects(root);
    for (const exercises::Karaoke::KaraokeObjectParams &object : objects.karaokeObjects()) {
        (void)exercises::Karaoke::anyHolds(object.times(), 5000);
        for (const exercises::Karaoke::ObjectLink &link : object.objectLinks())
            (void)link.toString();
    }
    for (const Params::TextParams &text : objects.karaokeTextsParams())
        (void)exercises::Karaoke::KaraokeObjectParams::rewriteFontColors(text.text(), objects.textHighlightColor());
    return 0;
}
