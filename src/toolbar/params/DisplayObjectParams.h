#pragma once

#include "platform/display/DisplayObject.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <limits>

namespace toolbar::params {

// Where a toolbar element sits: position, size, name and rotation, read from one XML element. A
// value the record does not give (not-a-number, "", 0 rotation) leaves the object's own.
class DisplayObjectParams
{
public:
    static constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

    DisplayObjectParams(double x, double y, double width, double height, const QString &name = {},
                        double rotation = 0);
    virtual ~DisplayObjectParams() = default;

    // From the fields "x", "y", "width", "height", "name" and "rotation" of a plain object; a
    // missing or non-numeric number is not-a-number.
    static DisplayObjectParams fromObject(const QVariantMap &object);

    // Position, size, name and rotation onto the object. A size the record does not give, or
    // gives equal to the object's, is taken over from the object into the record.
    void toDisplayObject(platform::display::DisplayObject &object);

    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    const QString &name() const { return _name; }
    double rotation() const { return _rotation; }
    platform::display::DisplayObject *displayObject() const { return _displayObject.data(); }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void setRotation(double rotation) { _rotation = rotation; }

    // "x:1, y:2, w:3, h:4, name:a, rotation:0"
    QString toString() const;

    // The shortest decimal form of a number; "NaN" for not-a-number.
    static QString number(double value);
    // "true" or "false".
    static QString truth(bool value);

protected:
    double _x;
    double _y;
    double _width;
    double _height;
    QString _name;
    double _rotation;
    QPointer<platform::display::DisplayObject> _displayObject;
};

} // namespace toolbar::params
