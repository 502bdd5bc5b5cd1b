#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <array>

namespace Utilities {

// One texture cut into a three-by-three grid so that it stretches to any size while its corners
// keep theirs: the edges stretch along one direction, the centre in both. Asked for less than its
// two side columns (or rows), the sides shrink in proportion or keep their size, as
// scaleIfSmaller says. Width and height read back the asked size, not the drawn bounds.
class Scale9Image : public platform::display::Sprite, public Unloadable
{
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(double height READ height WRITE setHeight)
public:
    static inline const QString QualifiedName = QStringLiteral("Utilities.Scale9Image");

    // The nine parts, bottom to top: row by row from the top-left.
    enum Part { TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight };

    // `centre` is the stretching rectangle in the texture's own units.
    Scale9Image(const platform::display::Texture &texture, const QRectF &centre);

    double width() const { return _width; }
    double height() const { return _height; }
    void setWidth(double value) override;
    void setHeight(double value) override;
    // Takes effect at the next change of width or height.
    bool scaleIfSmaller() const { return _scaleIfSmaller; }
    void setScaleIfSmaller(bool value) { _scaleIfSmaller = value; }

    platform::display::Image *part(Part which) const { return _parts.at(which); }

    // Frees the nine images and the container; the source texture's root lives on while others
    // hold it. Safe to call twice.
    void unload() override;

private:
    void layOut();

    double _textureWidth;
    double _textureHeight;
    QRectF _centre;
    double _width;
    double _height;
    bool _scaleIfSmaller = true;
    bool _unloaded = false;
    std::array<QPointer<platform::display::Image>, 9> _parts;
};

} // namespace Utilities
