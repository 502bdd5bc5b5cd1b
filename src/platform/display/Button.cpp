/*
 * Shows a texture with an optional caption and turns touches into Triggered events. Background and
 * caption share the _contents sprite, so showLook can scale and shift both without changing the
 * button's own coordinates, in which isOver tests touches. onTouch tracks a press in _isDown and
 * picks the look; the texture and scale setters apply showLook again, and the caption setters
 * paint the caption anew through renderCaption.
 */
#include "platform/display/Button.h"

#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace platform::display {

namespace {
// Captions are drawn at twice their size so that they stay sharp on large screens.
constexpr double kCaptionPixelRatio = 2;
// Picked in the constructor when there is no down texture; a later setDownState does not revise
// it.
constexpr double kDefaultScaleWhenDown = 0.9;
} // namespace

Button::Button(Texture upState, const QString &text, Texture downState, DisplayObject *parent)
    : Sprite(parent), _upState(std::move(upState)), _downState(std::move(downState)), _contents(new Sprite(this)),
      _background(new Image(_upState, _contents)), _scaleWhenDown(_downState ? 1.0 : kDefaultScaleWhenDown)
{
    if (_upState.isNull())
        console::Console::line(QStringLiteral("Button, texture cannot be null."));
    _textBounds = QRectF(0, 0, _upState.width(), _upState.height());
    setUseHandCursor(true);
    addEventListener(EventType::Touch, this, &Button::onTouch);
    setText(text);
}

void Button::setUpState(Texture texture)
{
    _upState = std::move(texture);
    showLook(_isDown);
}

void Button::setDownState(Texture texture)
{
    _downState = std::move(texture);
    showLook(_isDown);
}

void Button::setScaleWhenDown(double value)
{
    _scaleWhenDown = value;
    showLook(_isDown);
}

void Button::setAlphaWhenDisabled(double value)
{
    _alphaWhenDisabled = value;
    if (!_enabled)
        _contents->setAlpha(value);
}

void Button::setEnabled(bool value)
{
    if (value == _enabled)
        return;
    _enabled = value;
    _contents->setAlpha(value ? 1.0 : _alphaWhenDisabled);
    if (value) {
        setUseHandCursor(_handCursorWhenEnabled);
    } else {
        // Remembers the cursor setting so that enabling the button can restore it.
        _handCursorWhenEnabled = useHandCursor();
        setUseHandCursor(false);
    }
    // Drops a touch in progress, so its end will not trigger the button.
    _isDown = false;
    showLook(false);
}

void Button::onTouch(TouchEvent &event)
{
    if (!_enabled)
        return;
    const Touch *touch = event.touch(this);
    if (!touch)
        return;
    switch (touch->phase) {
    case TouchPhase::Began:
        if (!_isDown) {
            _isDown = true;
            showLook(true);
        }
        break;
    case TouchPhase::Moved:
        // _isDown stays true when the touch slides off, so sliding back brings the down look back.
        if (_isDown)
            showLook(isOver(touch->globalPosition));
        break;
    case TouchPhase::Ended:
        if (_isDown) {
            // The button is released before the event goes out, so a handler finds isDown() false.
            _isDown = false;
            showLook(false);
            if (isOver(touch->globalPosition))
                dispatchEventWith(EventType::Triggered, true);
        }
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

bool Button::isOver(const QPointF &globalPosition) const
{
    // The up picture's rectangle, not the current bounds, which shrink while the button is down.
    return QRectF(0, 0, _upState.width(), _upState.height()).contains(globalToLocal(globalPosition));
}

void Button::showLook(bool down)
{
    const Texture &shown = down && _downState ? _downState : _upState;
    _background->setTexture(shown, Image::TextureSize::Readjust);
    const double scale = down ? _scaleWhenDown : 1.0;
    _contents->setScale(scale);
    // Keeps the centre in place: an up texture 100 wide at scale 0.9 moves by 5 and covers 5 to
    // 95.
    _contents->setXY((1 - scale) / 2 * _upState.width(), (1 - scale) / 2 * _upState.height());
}

void Button::setText(const QString &text)
{
    _text = text;
    renderCaption();
}

void Button::setFont(const QFont &font)
{
    _font = font;
    renderCaption();
}

void Button::setTextColor(const QColor &color)
{
    _textColor = color;
    renderCaption();
}

void Button::setTextBounds(const QRectF &bounds)
{
    _textBounds = bounds;
    renderCaption();
}

void Button::renderCaption()
{
    // Bounds of 60 by 20 give a picture of 120 by 40 pixels.
    const QSize pixels = (_textBounds.size() * kCaptionPixelRatio).toSize();
    if (_text.isEmpty() || pixels.isEmpty()) {
        if (_caption)
            _caption->removeFromParent(true);
        _caption = nullptr;
        return;
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished before the picture becomes a
        // texture.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(kCaptionPixelRatio, kCaptionPixelRatio);
        const QRectF needed = QFontMetricsF(_font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop,
                                                                _text);
        // Shrinks but never enlarges: a caption that needs 120 by 20 in bounds of 60 by 20 gets
        // min(1, 0.5, 1) = 0.5. The 1e-9 prevents a division by zero for text without extent.
        const double fit = std::min({1.0, _textBounds.width() / std::max(needed.width(), 1e-9),
                                     _textBounds.height() / std::max(needed.height(), 1e-9)});
        painter.translate(_textBounds.width() / 2, _textBounds.height() / 2);
        painter.scale(fit, fit);
        painter.setFont(_font);
        painter.setPen(_textColor);
        painter.drawText(QRectF(-needed.width() / 2, -needed.height() / 2, needed.width(), needed.height()),
                         Qt::AlignCenter, _text);
    }
    const Texture texture = Texture::fromImage(picture, kCaptionPixelRatio);
    if (!_caption) {
        _caption = new Image(texture, _contents);
        // hitTest returns null for the caption from here on, so it takes no touches itself.
        _caption->setTouchable(false);
    } else {
        _caption->setTexture(texture, Image::TextureSize::Readjust);
    }
    _caption->setXY(_textBounds.x(), _textBounds.y());
}

void Button::dispose()
{
    // A second call must not release the textures again.
    if (isDisposed())
        return;
    _upState.release();
    _downState.release();
    Sprite::dispose();
}

} // namespace platform::display
