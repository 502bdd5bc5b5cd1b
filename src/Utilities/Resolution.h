#pragma once

#include <QRectF>
#include <QString>

namespace Utilities {

// Where the logical stage is drawn on the screen: the viewport rectangle in pixels, the size of
// the logical stage inside it and the zoom factor. An immutable value.
class Resolution
{
public:
    // The computed numbers. A scale of 0 means "not given" and becomes 1.
    struct Values
    {
        double x = 0;
        double y = 0;
        int viewportWidth = 0;
        int viewportHeight = 0;
        int stageWidth = 0;
        int stageHeight = 0;
        double scale = 0;
    };

    // The record of a 1024 by 768 screen: viewport and stage 1024 by 768 at 0, 0, scale 1.
    Resolution();
    Resolution(const Values &values, int maxWidth, int maxHeight);

    double x() const { return _x; }
    double y() const { return _y; }
    int viewportWidth() const { return _viewportWidth; }
    int viewportHeight() const { return _viewportHeight; }
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    int maxWidth() const { return _maxWidth; }
    int maxHeight() const { return _maxHeight; }
    double scale() const { return _scale; }

    QRectF viewportRectangle() const;
    // "{ x:240, y:0, scale:1, viewport:1440x1080, stage:1024x768, max:2048x1536 }"
    QString toString() const;

    bool operator==(const Resolution &other) const = default;

private:
    double _x = 0;
    double _y = 0;
    int _viewportWidth = 0;
    int _viewportHeight = 0;
    int _stageWidth = 0;
    int _stageHeight = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    double _scale = 1;
};

} // namespace Utilities
