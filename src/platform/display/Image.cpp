/*
 * Draws a texture scaled to the object's own size and optionally multiplied by a colour. The size
 * is kept apart from the texture, so a new texture can fill the old rectangle. White draws
 * straight from the texture's root pixmap; other colours draw from a tinted copy, made at the
 * first paint that needs it and dropped when texture or colour changes. Both paths place the
 * region inside the untrimmed frame by the same arithmetic.
 */
#include "platform/display/Image.h"

#include <QPainter>

namespace platform::display {

namespace {
QSizeF sizeOf(const Texture &texture)
{
    return {texture.width(), texture.height()};
}

// Multiplies the colour channels of a premultiplied picture; alpha stays, so edges keep their shape.
QImage multiplied(QImage image, const QColor &color)
{
    // Premultiplied 32-bit pixels let each scan line be read as QRgb. Channels stay at or below
    // alpha, as the format requires, since the factor is at most 1: red 200 times 128 / 255 gives
    // 100.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                            qAlpha(pixel));
        }
    }
    return image;
}
} // namespace

Image::Image(Texture texture, DisplayObject *parent) : DisplayObject(parent), _texture(std::move(texture))
{
    _size = sizeOf(_texture);
}

void Image::setTexture(Texture texture, TextureSize size)
{
    _texture = std::move(texture);
    _tintedReady = false;
    _tinted = QPixmap();
    // An empty size takes the texture's even without Readjust, so an image that started with no
    // size gets one from its first real texture.
    const QSizeF wanted = (size == TextureSize::Readjust || _size.isEmpty()) ? sizeOf(_texture) : _size;
    if (wanted != _size) {
        // Qt must hear of this before the bounds change, and localBounds() reads _size.
        prepareGeometryChange();
        _size = wanted;
    }
    update();
}

void Image::readjustSize()
{
    setTexture(_texture, TextureSize::Readjust);
}

void Image::setColor(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    _tintedReady = false;
    _tinted = QPixmap();
    update();
}

void Image::setSmoothing(bool value)
{
    if (value == _smoothing)
        return;
    _smoothing = value;
    update();
}

QRectF Image::localBounds() const
{
    return {QPointF(0, 0), _size};
}

void Image::dispose()
{
    if (isDisposed())
        return;
    _texture.release();
    _tinted = QPixmap();
    _tintedReady = false;
    update();
    DisplayObject::dispose();
}

const QPixmap &Image::tintedPixmap() const
{
    if (!_tintedReady) {
        _tinted = QPixmap::fromImage(multiplied(_texture.toImage(), _color));
        _tintedReady = true;
    }
    return _tinted;
}

void Image::draw(QPainter *painter)
{
    if (_texture.isNull() || _size.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    // Multiplying by white changes no channel, so the tinted copy is skipped. The colour's alpha
    // is ignored here and in multiplied().
    if (_color.rgb() == QColor(Qt::white).rgb()) {
        paintTexture(*painter, _texture, localBounds());
        return;
    }
    // The tinted copy is already the upright region: only the trimmed margins remain to place.
    const QRectF target = localBounds();
    const double scaleX = target.width() / _texture.width();
    const double scaleY = target.height() / _texture.height();
    // The frame's top left is negated to get the left and top margins: at x = -5, with a texture
    // 100 wide drawn 200 wide, the region starts 10 from the left.
    const QPointF offset = _texture.frame().isEmpty() ? QPointF() : -_texture.frame().topLeft();
    const QPixmap &pixmap = tintedPixmap();
    const QRectF drawn(target.x() + offset.x() * scaleX, target.y() + offset.y() * scaleY,
                       pixmap.width() / _texture.scale() * scaleX, pixmap.height() / _texture.scale() * scaleY);
    painter->drawPixmap(drawn, pixmap, QRectF(pixmap.rect()));
}

void Image::paintTexture(QPainter &painter, const Texture &texture, const QRectF &target)
{
    if (texture.isNull() || texture.width() <= 0 || texture.height() <= 0)
        return;
    const QRectF source = texture.sourceRect();
    if (source.isEmpty())
        return;
    const double scaleX = target.width() / texture.width();
    const double scaleY = target.height() / texture.height();
    // The region's upright size in points, placed inside the untrimmed frame.
    const double regionWidth = (texture.rotated() ? source.height() : source.width()) / texture.scale();
    // A turned region has its sides swapped: a 30 by 20 source at scale 1 is 20 wide and 30 high
    // when upright.
    const double regionHeight = (texture.rotated() ? source.width() : source.height()) / texture.scale();
    const QPointF offset = texture.frame().isEmpty() ? QPointF() : -texture.frame().topLeft();
    const QRectF drawn(target.x() + offset.x() * scaleX, target.y() + offset.y() * scaleY, regionWidth * scaleX,
                       regionHeight * scaleY);
    if (!texture.rotated()) {
        painter.drawPixmap(drawn, texture.rootPixmap(), source);
        return;
    }
    // A turned region lies a quarter turn clockwise in the atlas: turn it back while drawing.
    // Source (u, v) in pixels of the region goes to (v, width - u), scaled into `drawn`.
    const QTransform turn(0, -drawn.height() / source.width(), drawn.width() / source.height(), 0, drawn.x(),
                          drawn.y() + drawn.height());
    painter.save();
    // For a 30 by 20 source drawn 20 by 30 at the origin, source (0, 0) lands at (0, 30) and (30,
    // 0) at (0, 0). The true argument combines the turn with the painter's current transform
    // instead of replacing it.
    painter.setTransform(turn, true);
    painter.drawPixmap(QRectF(0, 0, source.width(), source.height()), texture.rootPixmap(), source);
    painter.restore();
}

} // namespace platform::display
