#pragma once

#include "Params/ImageParams.h"
#include "Params/TextParams.h"
#include "exercises/ExerciseParams.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>

// One run of the parameter-record readers on arbitrary bytes taken as an object's parameter
// file: the root's exercise flags, then every element as an image and as a text record, with the
// text's filter list. Readers must never crash, whatever the attributes hold.
inline int fuzzDisplayParams(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))))
        return 0;
    const QDomElement root = document.documentElement();
    const exercises::ExerciseParams flags(root);
    (void)flags.help();
    QList<QDomElement> pending{root};
    while (!pending.isEmpty()) {
        const QDomElement element = pending.takeLast();
        const Params::ImageParams image = Params::ImageParams::fromXML(element);
        (void)image.toString();
        const Params::TextParams text = Params::TextParams::fromXML(element);
        (void)Params::TextParams::getFilters(text.filters());
        (void)Params::ImageParams::fromXMLAttributes({element}).scale();
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
    return 0;
}
