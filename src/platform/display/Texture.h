#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace platform::display {

// A picture or a region of one, shared by reference: copies are cheap and freeing one user's
// handle never blanks another that shows the same root picture. Sizes are in points; a texture
// made for a 2x stage has scale 2.
class Texture
{
public:
    Texture() = default;
    static Texture fromImage(const QImage &image, double scale = 1.0);
    // The picture in the form a texture keeps and draws without a copy: opaque pictures as
    // RGB32, the others premultiplied. Scans the pixels: run it where decoding runs, off the
    // main thread.
    static QImage drawingForm(QImage image);
    static Texture fromFile(const QString &path, double scale = 1.0);
    // A texture of a known size whose pixels `picture` gives the first time they are needed
    // (drawing, a hit test, a copy), on the main thread: the picture may still be decoding
    // elsewhere then, and `picture` waits for it. Sizes and regions are at hand at once.
    static Texture fromPending(const QSize &size, std::function<QImage()> picture, double scale = 1.0);
    // A region of this texture, in points of this texture; `frame` describes trimmed margins:
    // its position is the negative offset of the region inside the untrimmed picture.
    Texture region(const QRectF &regionInPoints, const QRectF &frame = {}, bool rotated = false) const;

    bool isNull() const { return !_root; }
    explicit operator bool() const { return !isNull(); }
    double width() const;
    double height() const;
    double scale() const { return _scale; }
    // The region inside the root picture, in pixels.
    QRectF sourceRect() const { return _source; }
    QRectF frame() const { return _frame; }
    bool rotated() const { return _rotated; }
    const QPixmap &rootPixmap() const;
    const QImage &rootImage() const;
    // This region alone as an image.
    QImage toImage() const;
    // Alpha (0..255) of the pixel under a point in points, -1 outside.
    int alphaAt(const QPointF &point) const;

    bool sharesRootWith(const Texture &other) const { return _root && _root == other._root; }
    long useCount() const { return _root.use_count(); }
    // Drops this handle's reference.
    void release() { *this = Texture(); }

private:
    struct Root
    {
        const QImage &picture() const;

        mutable QImage image;
        mutable std::function<QImage()> pending;
        QSize size;
        mutable QPixmap pixmap;
        mutable bool pixmapReady = false;
    };
    std::shared_ptr<Root> _root;
    QRectF _source;
    QRectF _frame;
    double _scale = 1.0;
    bool _rotated = false;
};

} // namespace platform::display
