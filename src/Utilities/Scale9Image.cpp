/*
 * Cuts a texture into nine images along the edges of a centre rectangle, then moves and stretches
 * them to fill the asked size. The constructor builds the parts once; after that a changed width
 * or height only reruns layOut(), which treats the two directions separately and starts from the
 * stored texture size and centre rectangle, not from the previous layout. unload() disposes the
 * parts one by one and finishes with the sprite itself.
 */
#include "Utilities/Scale9Image.h"

#include "Utilities/Dispose.h"
#include "Utilities/UnloadStep.h"
#include "platform/display/Image.h"

#include <initializer_list>
#include <vector>

namespace Utilities {

using platform::display::Image;

namespace {
// A part whose texture has no width is left alone, because the scale is a division by that width.
// A centre rectangle touching the texture's edge gives such empty side parts.
void setPartWidth(Image *part, double width)
{
    if (part && part->texture().width() > 0)
        part->setScaleX(width / part->texture().width());
}

void setPartHeight(Image *part, double height)
{
    if (part && part->texture().height() > 0)
        part->setScaleY(height / part->texture().height());
}
} // namespace

Scale9Image::Scale9Image(const platform::display::Texture &texture, const QRectF &centre)
    : _textureWidth(texture.width()), _textureHeight(texture.height()), _centre(centre), _width(_textureWidth),
      _height(_textureHeight)
{
    setName(QualifiedName);
    const double left = centre.x();
    const double top = centre.y();
    // What remains beyond the centre: a texture 100 wide with a centre at x 20 and 50 wide has a
    // left column of 20 and a right one of 30.
    const double right = _textureWidth - centre.x() - centre.width();
    const double bottom = _textureHeight - centre.y() - centre.height();
    const std::array<double, 3> columnX{0, centre.x(), centre.x() + centre.width()};
    const std::array<double, 3> columnWidth{left, centre.width(), right};
    const std::array<double, 3> rowY{0, centre.y(), centre.y() + centre.height()};
    const std::array<double, 3> rowHeight{top, centre.height(), bottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF region(columnX[column], rowY[row], columnWidth[column], rowHeight[row]);
            auto *part = new Image(texture.region(region), this);
            part->setXY(columnX[column], rowY[row]);
            // The index must follow the order of Part, since layOut() looks parts up by those
            // names: row 1, column 2 is 5, CenterRight.
            _parts[row * 3 + column] = part;
        }
    }
    layOut();
}

void Scale9Image::setWidth(double value)
{
    if (value == _width)
        return;
    _width = value;
    layOut();
}

void Scale9Image::setHeight(double value)
{
    if (value == _height)
        return;
    _height = value;
    layOut();
}

void Scale9Image::layOut()
{
    const double left = _centre.x();
    const double right = _textureWidth - _centre.x() - _centre.width();
    const double top = _centre.y();
    const double bottom = _textureHeight - _centre.y() - _centre.height();
    // The asked size includes the sprite's own scale, which is divided out to get local units: a
    // width of 200 at scale 2 is laid out as 100. A scale of 0 cannot be divided by, so the size
    // is then used as it is.
    const double width = scaleX() != 0 ? _width / scaleX() : _width;
    const double height = scaleY() != 0 ? _height / scaleY() : _height;

    auto parts = [this](std::initializer_list<Part> which) {
        std::vector<Image *> chosen;
        for (const Part p : which)
            chosen.push_back(_parts.at(p).data());
        return chosen;
    };
    const auto leftColumn = parts({TopLeft, CenterLeft, BottomLeft});
    const auto centreColumn = parts({TopCenter, Center, BottomCenter});
    const auto rightColumn = parts({TopRight, CenterRight, BottomRight});
    const auto topRow = parts({TopLeft, TopCenter, TopRight});
    const auto middleRow = parts({CenterLeft, Center, CenterRight});
    const auto bottomRow = parts({BottomLeft, BottomCenter, BottomRight});
    auto setVisible = [this](std::initializer_list<Part> which, bool visible) {
        for (const Part p : which)
            if (_parts.at(p))
                _parts.at(p)->setVisible(visible);
    };

    // Across.
    double leftWidth = left;
    double rightWidth = right;
    double rightX = width - right;
    const bool narrow = width < left + right;
    setVisible({TopCenter, BottomCenter}, !narrow);
    if (narrow) {
        if (_scaleIfSmaller) {
            // Sides of 20 and 30 in a width of 25 get the factor 0.5: they become 10 and 15 wide,
            // and the right column starts at 10.
            const double factor = left + right > 0 ? width / (left + right) : 0;
            leftWidth = left * factor;
            rightWidth = right * factor;
            rightX = width - rightWidth;
        } else {
            // Unshrunk sides are placed edge to edge, so the drawn width stays left + right,
            // however little was asked for.
            rightX = left;
        }
    } else {
        // The centre column is stretched but not moved: it starts where the full-sized left column
        // ends, and that holds whenever it is shown.
        for (Image *part : centreColumn)
            setPartWidth(part, width - left - right);
    }
    // The sides are scaled on every pass, as an earlier narrow layout may have shrunk them.
    for (Image *part : leftColumn)
        setPartWidth(part, leftWidth);
    for (Image *part : rightColumn) {
        setPartWidth(part, rightWidth);
        if (part)
            part->setX(rightX);
    }

    // Down.
    double topHeight = top;
    double bottomHeight = bottom;
    double bottomY = height - bottom;
    const bool low = height < top + bottom;
    setVisible({CenterLeft, CenterRight}, !low);
    if (low) {
        if (_scaleIfSmaller) {
            const double factor = top + bottom > 0 ? height / (top + bottom) : 0;
            topHeight = top * factor;
            bottomHeight = bottom * factor;
            bottomY = height - bottomHeight;
        } else {
            bottomY = top;
        }
    } else {
        for (Image *part : middleRow)
            setPartHeight(part, height - top - bottom);
    }
    for (Image *part : topRow)
        setPartHeight(part, topHeight);
    for (Image *part : bottomRow) {
        setPartHeight(part, bottomHeight);
        if (part)
            part->setY(bottomY);
    }

    // The centre shows only where both the middle row's sides and the centre column's edges do.
    setVisible({Center}, !narrow && !low);
}

void Scale9Image::unload()
{
    if (_unloaded)
        return;
    // Set before the disposal starts, so a call that arrives during it returns at once.
    _unloaded = true;
    UnloadSteps steps(name() + QStringLiteral(", unload error."));
    for (const QPointer<Image> &part : _parts)
        steps.run([&part] { Dispose::image(part.data(), true); });
    steps.finish(this);
}

} // namespace Utilities
