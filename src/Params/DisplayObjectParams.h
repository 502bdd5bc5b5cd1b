#pragma once

#include "platform/display/DisplayObject.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <limits>

namespace Params {

// The geometry of a display object as the parameter files describe it: position and size, of
// which a missing number (NaN) leaves the object's own, a name, a rotation and an opacity.
class DisplayObjectParams
{
public:
    static constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

    DisplayObjectParams(double x, double y, double width, double height, const QString &name = {},
                        double rotation = 0, double alpha = 1);
    virtual ~DisplayObjectParams() = default;

    // From a record of the same field names; a missing number becomes NaN, a missing name empty.
    static DisplayObjectParams fromObject(const QVariantMap &object);

    // Position, size (taken over from the object when the record has none), name, rotation, alpha.
    void toDisplayObject(platform::display::DisplayObject &object);

    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    const QString &name() const { return _name; }
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }
    platform::display::DisplayObject *displayObject() const { return _displayObject.data(); }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void setRotation(double rotation) { _rotation = rotation; }

    // "x:1, y:2, w:3, h:4, name:a, rotation:0, alpha:1", NaN as "NaN".
    QString toString() const;

    // A number of a record: NaN when absent or not a number.
    static double numberOf(const QVariantMap &object, const QString &field);
    static QString number(double value);

protected:
    double _x;
    double _y;
    double _width;
    double _height;
    QString _name;
    double _rotation;
    double _alpha;
    QPointer<platform::display::DisplayObject> _displayObject;
};

} // namespace Params
