#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <QColor>
#include <QPixmap>
#include <QSizeF>

namespace platform::display {

// Shows one texture. The image holds a texture handle, never a copy of its picture, so images cut
// from one atlas share its root, and freeing one leaves the others drawn. The content size starts
// at the texture's size; the texture is stretched into it.
class Image : public DisplayObject
{
    Q_OBJECT
public:
    // Whether a new texture brings its own size or is stretched into the current one.
    enum class TextureSize { Keep, Readjust };

    explicit Image(Texture texture = {}, DisplayObject *parent = nullptr);

    const Texture &texture() const { return _texture; }
    // An image without a size yet takes the texture's size whatever `size` says.
    void setTexture(Texture texture, TextureSize size = TextureSize::Keep);
    // Makes the content size the texture's size again.
    void readjustSize();

    // Multiplies every pixel of the texture; white shows it unchanged.
    QColor color() const { return _color; }
    void setColor(const QColor &color);

    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value);

    QSizeF contentSize() const { return _size; }

    QRectF localBounds() const override;
    // Drops the texture handle; the root picture lives on while other handles hold it.
    void dispose() override;

    // Draws `texture` (trimmed margins and turned regions included) into `target`, in the
    // painter's coordinates. Shared with classes that draw textures without being images.
    static void paintTexture(QPainter &painter, const Texture &texture, const QRectF &target);

protected:
    void draw(QPainter *painter) override;

private:
    const QPixmap &tintedPixmap() const;

    Texture _texture;
    QSizeF _size;
    QColor _color = Qt::white;
    bool _smoothing = true;
    mutable QPixmap _tinted;  // the texture's region multiplied by the colour, made on first paint
    mutable bool _tintedReady = false;
};

} // namespace platform::display
