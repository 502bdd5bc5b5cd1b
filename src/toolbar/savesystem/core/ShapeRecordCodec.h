#pragma once

#include "toolbar/savesystem/data/ShapeData.h"

#include <QByteArray>

#include <memory>

namespace toolbar::savesystem::core {

// A stroke or rectangle record as one AMF3 typed object, the `data` of a shape library entry.
class ShapeRecordCodec
{
public:
    // The alias of the points of a stroke, written with every point; any alias reads.
    static inline const QString POINT_ALIAS = QStringLiteral("QPointF");

    static QByteArray encode(const data::ShapeData &record);
    // None unless the bytes hold an object of one of the two record aliases.
    static std::shared_ptr<data::ShapeData> decode(const QByteArray &bytes);
};

} // namespace toolbar::savesystem::core
