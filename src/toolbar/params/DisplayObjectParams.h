#pragma once

#include "Params/DisplayObjectParams.h"

#include <QString>
#include <QVariantMap>

namespace toolbar::params {

// Where a toolbar element sits: position, size, name and rotation, read from one XML element. A
// value the record does not give (not-a-number, "", 0 rotation) leaves the object's own. The
// application's geometry record with its opacity kept at 1; it differs in how it reads a plain
// object and writes itself as text.
class DisplayObjectParams : public ::Params::DisplayObjectParams
{
public:
    DisplayObjectParams(double x, double y, double width, double height, const QString &name = {},
                        double rotation = 0);

    // From the fields "x", "y", "width", "height", "name" and "rotation" of a plain object; a
    // missing or non-numeric number is not-a-number.
    static DisplayObjectParams fromObject(const QVariantMap &object);

    // "x:1, y:2, w:3, h:4, name:a, rotation:0"
    QString toString() const;
    // The same text for any geometry record.
    static QString geometryText(const ::Params::DisplayObjectParams &record);

    // The shortest decimal form of a number; "NaN" for not-a-number.
    static QString number(double value);
    // "true" or "false".
    static QString truth(bool value);
};

} // namespace toolbar::params
