/*
 * Hands out light handles onto shared picture roots. A handle is a rectangle in root pixels plus a
 * scale, an optional frame and a quarter turn, so cutting a region copies no pixels. The root
 * holds its image from the start or a function that yields it at the first read; the image and the
 * pixmap made from it stay in the root for all handles that share it. Callers speak in points, and
 * the methods convert with the handle's own scale.
 */
#include "platform/display/Texture.h"

#include <QImageReader>

#include <cmath>
#include <utility>

namespace platform::display {

// A null image gives a null texture. A scale of zero or less becomes 1, since the size methods
// divide by it.
Texture Texture::fromImage(const QImage &image, double scale)
{
    Texture texture;
    if (image.isNull())
        return texture;
    texture._root = std::make_shared<Root>();
    // These two formats are what drawingForm() produces, so an image already in one of them skips
    // the conversion and the pixel scan.
    const bool drawable =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    texture._root->image = drawable ? image : drawingForm(image);
    texture._root->size = image.size();
    texture._source = QRectF(0, 0, image.width(), image.height());
    texture._scale = scale > 0 ? scale : 1.0;
    return texture;
}

QImage Texture::drawingForm(QImage image)
{
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    // An alpha channel does not prove transparency, so the pixels decide: the first one with alpha
    // below 255 ends the scan and keeps the blending format.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return image;
    }
    // Opaque after all: the same pixels read as RGB32, which draws as a copy, not a blend.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

Texture Texture::fromFile(const QString &path, double scale)
{
    QImageReader reader(path);
    return fromImage(drawingForm(reader.read()), scale);
}

Texture Texture::fromPending(const QSize &size, std::function<QImage()> picture, double scale)
{
    Texture texture;
    if (size.isEmpty() || !picture)
        return texture;
    texture._root = std::make_shared<Root>();
    texture._root->pending = std::move(picture);
    texture._root->size = size;
    // The source comes from the promised size, so width(), height() and region() work without
    // running the function.
    texture._source = QRectF(QPointF(0, 0), size);
    texture._scale = scale > 0 ? scale : 1.0;
    return texture;
}

const QImage &Texture::Root::picture() const
{
    // The function is moved out before it runs, so it is called once whatever it returns. After a
    // picture of the wrong size the image stays null: drawing gets a null pixmap and alphaAt()
    // answers -1.
    if (pending) {
        // A picture of another size would not match the regions already cut from this one.
        QImage arrived = std::exchange(pending, {})();
        if (arrived.size() == size)
            image = std::move(arrived);
    }
    return image;
}

Texture Texture::region(const QRectF &regionInPoints, const QRectF &frame, bool rotated) const
{
    Texture sub = *this;
    if (!_root)
        return sub;
    // Offsets count from this handle's own source. With scale 2 and a source starting at pixel
    // 100, a region at x 10 and 20 wide starts at pixel 120 and is 40 wide.
    const QRectF inPixels(_source.x() + regionInPoints.x() * _scale, _source.y() + regionInPoints.y() * _scale,
                          regionInPoints.width() * _scale, regionInPoints.height() * _scale);
    sub._source = inPixels.intersected(QRectF(QPointF(0, 0), _root->size));
    // Frame and turn replace those of the parent handle; they are not combined with them.
    sub._frame = frame;
    sub._rotated = rotated;
    return sub;
}

double Texture::width() const
{
    if (!_root)
        return 0;
    if (!_frame.isEmpty())
        return _frame.width();
    // A turned region lies on its side in the root, so the axes swap: 40 x 100 source pixels at
    // scale 2 show as 50 x 20 points.
    return (_rotated ? _source.height() : _source.width()) / _scale;
}

double Texture::height() const
{
    if (!_root)
        return 0;
    if (!_frame.isEmpty())
        return _frame.height();
    return (_rotated ? _source.width() : _source.height()) / _scale;
}

const QPixmap &Texture::rootPixmap() const
{
    static const QPixmap none;
    if (!_root)
        return none;
    if (!_root->pixmapReady) {
        // Kept in the image's own format, the pixmap shares its pixels: one copy of each picture.
        _root->pixmap = QPixmap::fromImage(_root->picture(), Qt::NoFormatConversion);
        _root->pixmapReady = true;
    }
    return _root->pixmap;
}

const QImage &Texture::rootImage() const
{
    static const QImage none;
    return _root ? _root->picture() : none;
}

QImage Texture::toImage() const
{
    if (!_root)
        return {};
    // Fractional edges are rounded outwards to whole pixels. The frame plays no part, so trimmed
    // margins are missing from the result.
    QImage part = _root->picture().copy(_source.toAlignedRect());
    if (_rotated) {
        QTransform turn;
        turn.rotate(-90);
        part = part.transformed(turn);
    }
    return part;
}

int Texture::alphaAt(const QPointF &point) const
{
    if (!_root)
        return -1;
    // Trimmed margins are transparent.
    const QPointF inRegion = point + (_frame.isEmpty() ? QPointF() : _frame.topLeft());
    const double w = (_rotated ? _source.height() : _source.width()) / _scale;
    const double h = (_rotated ? _source.width() : _source.height()) / _scale;
    if (point.x() < 0 || point.y() < 0 || point.x() >= width() || point.y() >= height())
        return -1;
    if (inRegion.x() < 0 || inRegion.y() < 0 || inRegion.x() >= w || inRegion.y() >= h)
        return 0;
    int px = static_cast<int>(std::floor(inRegion.x() * _scale));
    int py = static_cast<int>(std::floor(inRegion.y() * _scale));
    if (_rotated) {
        // Undoes the quarter turn the same way as toImage(). In a source 40 pixels wide, upright
        // pixel (3, 5) is read from column 34, row 3.
        const int turned = static_cast<int>(_source.width()) - 1 - py;
        py = px;
        px = turned;
    }
    const int sx = static_cast<int>(_source.x()) + px;
    const int sy = static_cast<int>(_source.y()) + py;
    const QImage &picture = _root->picture();
    if (!picture.valid(sx, sy))
        return -1;
    return qAlpha(picture.pixel(sx, sy));
}

} // namespace platform::display
