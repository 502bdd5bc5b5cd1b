/*
 * Implements a button that tracks a touch through hold, drag and release and reports a tap as a
 * Triggered event. onTouch() drives the states: hold() shows the down texture and shrinks the
 * contents, and reset() ends the hold through setPressed(true), which also restores scale and
 * position. Picture and caption sit in one inner sprite, so the hold effect leaves the button's
 * own position and scale alone. Format and bounds of the caption are stored apart from the text
 * field, so they can be set before any text exists.
 */
#include "components/WordSearch/MyButton.h"

#include "Utilities/Dispose.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <stdexcept>

namespace components::WordSearch {

namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr double kScaleWhenDownWithoutDownTexture = 0.9;
constexpr double kAlphaWhenDisabled2 = 0.3;

// Two textures count as the same when they show the same area of the same root in the same way,
// even as separate objects. Two null textures are equal; a null and a real one are not. dispose()
// depends on the answer, through _hasOwnDownState, to free a shared texture once.
bool sameTexture(const MyButton::Texture &a, const MyButton::Texture &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.sharesRootWith(b) && a.sourceRect() == b.sourceRect() && a.frame() == b.frame()
        && a.rotated() == b.rotated() && a.scale() == b.scale();
}

platform::display::TextFormat defaultCaptionFormat()
{
    platform::display::TextFormat format;
    format.fontName = QStringLiteral("Verdana");
    format.size = 12;
    format.color = QColor(0, 0, 0);
    format.bold = false;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    return format;
}

// Called from the initializer list, so a null texture throws before its width and height are read
// for the caption bounds.
MyButton::Texture required(MyButton::Texture texture)
{
    if (texture.isNull())
        throw std::invalid_argument("Texture cannot be null");
    return texture;
}
} // namespace

// Members are initialized in the order the class declares them, and the later ones read the
// earlier ones: _downState falls back to _upState, _hasOwnDownState compares both, and _background
// needs _contents as its parent. Reordering the fields in the class would break this.
MyButton::MyButton(Texture upState, const QString &text, Texture downState)
    : _upState(required(std::move(upState))), _downState(downState.isNull() ? _upState : std::move(downState)),
      _hasOwnDownState(!sameTexture(_downState, _upState)), _contents(new Sprite(this)),
      _background(new Image(_upState, _contents)), _textFormat(defaultCaptionFormat()),
      _textBounds(0, 0, _upState.width(), _upState.height()),
      _scaleWhenDown(_hasOwnDownState ? 1.0 : kScaleWhenDownWithoutDownTexture)
{
    setName(QualifiedName);
    // This goes through the button's own addEventListener(), so the hand cursor is on from the
    // start.
    addEventListener(EventType::Touch, this, &MyButton::onTouch);
    setText(text);
}

void MyButton::addEventListener(const QString &type, const void *key, std::function<void(Event &)> handler,
                                QObject *guard)
{
    Sprite::addEventListener(type, key, std::move(handler), guard);
    setBackgroundHandCursor(true);
}

void MyButton::removeEventListener(const QString &type, const void *key)
{
    Sprite::removeEventListener(type, key);
    setBackgroundHandCursor(false);
}

void MyButton::setBackgroundHandCursor(bool value)
{
    if (_background)
        _background->setUseHandCursor(value);
}

void MyButton::setPressed(bool value)
{
    _pressed = value;
    _isDown = false;
    showTexture(value ? _downState : _upState);
    // Undoes the shrink and offset that hold() applied; for a button that is not held this changes
    // nothing.
    if (_contents) {
        _contents->setXY(0, 0);
        _contents->setScale(1);
    }
}

void MyButton::setEnabled(bool value)
{
    // Setting the current value again must not reach reset(), which would switch the button to the
    // pressed look.
    if (value == _enabled)
        return;
    _enabled = value;
    if (_contents)
        _contents->setAlpha(value ? 1.0 : _alphaWhenDisabled);
    reset();
}

void MyButton::setEnabled2(bool value)
{
    // This switch leaves _enabled alone, so the two are independent: a button turned off by either
    // one does not react to touches.
    if (value) {
        addEventListener(EventType::Touch, this, &MyButton::onTouch);
        setAlpha(1);
    } else {
        removeEventListener(EventType::Touch, this, &MyButton::onTouch);
        setAlpha(kAlphaWhenDisabled2);
    }
}

void MyButton::onTouch(TouchEvent &event)
{
    if (!_enabled)
        return;
    const platform::display::Touch *touch = event.touch(this);
    if (!touch)
        return;
    switch (touch->phase) {
    case TouchPhase::Began:
        if (!_isDown)
            hold();
        break;
    case TouchPhase::Moved:
        // reset() clears _isDown, so a finger that strays too far and then comes back no longer
        // counts as a tap when it lifts.
        if (_isDown && draggedAway(touch->globalPosition))
            reset();
        break;
    case TouchPhase::Ended:
        // A scroll pane that takes a drag over ends the touch far away: no tap then.
        if (_isDown) {
            // Measured before reset(), because reset() undoes the shrink and so changes the bounds
            // that draggedAway() reads.
            const bool tapped = !draggedAway(touch->globalPosition);
            // Ends the hold before listeners run, so that a listener calling setPressed(false) has
            // the last word on the look. Nothing of the button is used after the dispatch.
            reset();
            if (tapped)
                dispatchEventWith(EventType::Triggered, true);
        }
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

void MyButton::hold()
{
    // The texture goes first, since it can change the picture size that the offset below is
    // computed from.
    showTexture(_downState);
    if (_contents && _background) {
        const double width = _background->width();
        const double height = _background->height();
        _contents->setScale(_scaleWhenDown);
        // Moves the contents by half of the lost size so they shrink towards the middle: at scale
        // 0.9 and width 200 the offset is 0.1 / 2 * 200 = 10 on each side. At scale 1 the offset
        // is 0.
        _contents->setXY((1 - _scaleWhenDown) / 2 * width, (1 - _scaleWhenDown) / 2 * height);
    }
    _isDown = true;
}

bool MyButton::draggedAway(const QPointF &globalPosition) const
{
    // The bounds are taken on the stage, like the touch position. The limit itself still counts as
    // on the button: with a left edge at 100, x = 50 is kept and x = 49 is away.
    const QRectF onStage = bounds(nullptr);
    return globalPosition.x() < onStage.left() - MAX_DRAG_DIST || globalPosition.y() < onStage.top() - MAX_DRAG_DIST
        || globalPosition.x() > onStage.right() + MAX_DRAG_DIST
        || globalPosition.y() > onStage.bottom() + MAX_DRAG_DIST;
}

void MyButton::showTexture(const Texture &texture)
{
    if (_background)
        _background->setTexture(texture, Image::TextureSize::Readjust);
}

QString MyButton::text() const
{
    return _textField ? _textField->text() : QString();
}

void MyButton::setText(const QString &text)
{
    if (text.isEmpty()) {
        if (_textField)
            _textField->removeFromParent(true);
        // Forgetting the field makes the next non-empty text build a new one from the stored
        // bounds and format.
        _textField = nullptr;
        return;
    }
    if (!_textField) {
        _textField = new TextField(_textBounds.width(), _textBounds.height(), text, _textFormat);
        // The hand cursor is set on the picture, so the caption on top must not take the pointer
        // from it.
        _textField->setTouchable(false);
        _textField->setAutoScale(true);
        _textField->setXY(_textBounds.x(), _textBounds.y());
    } else {
        _textField->setText(text);
    }
    if (_contents && _textField->parentSprite() != _contents)
        _contents->addChild(_textField);
}

void MyButton::updateCaption()
{
    // The setters below store their value first and then call this, so without a caption the value
    // waits until setText() creates one.
    if (!_textField)
        return;
    _textField->setFormat(_textFormat);
    _textField->setAutoScale(true);
}

void MyButton::setFontName(const QString &name)
{
    _textFormat.fontName = name;
    updateCaption();
}

void MyButton::setFontSize(double size)
{
    _textFormat.size = size;
    updateCaption();
}

void MyButton::setFontColor(quint32 color)
{
    // Keeps the lower 24 bits only, the same range fontColor() returns: 0xFF2795C2 becomes
    // 0x2795C2.
    _textFormat.color = QColor::fromRgb(color & 0xFFFFFF);
    updateCaption();
}

void MyButton::setFontBold(bool bold)
{
    _textFormat.bold = bold;
    updateCaption();
}

void MyButton::setTextVAlign(platform::display::VerticalAlign align)
{
    _textFormat.verticalAlign = align;
    updateCaption();
}

void MyButton::setTextHAlign(platform::display::HorizontalAlign align)
{
    _textFormat.align = align;
    updateCaption();
}

void MyButton::setTextBounds(const QRectF &bounds)
{
    _textBounds = bounds;
    if (!_textField)
        return;
    _textField->setXY(bounds.x(), bounds.y());
    _textField->setBoxSize(bounds.width(), bounds.height());
    _textField->setAutoScale(true);
}

void MyButton::setUpState(const Texture &texture)
{
    if (sameTexture(texture, _upState))
        return;
    _upState = texture;
    if (!_isDown)
        showTexture(_upState);
}

void MyButton::setDownState(const Texture &texture)
{
    if (sameTexture(texture, _downState))
        return;
    _downState = texture;
    // Must follow each change of the down texture, because dispose() uses it to decide whether
    // there is a second texture to free. _scaleWhenDown is not recomputed and stays as it was set.
    _hasOwnDownState = !sameTexture(_downState, _upState);
    if (_isDown)
        showTexture(_downState);
}

void MyButton::dispose()
{
    if (isDisposed())
        return;
    // Listeners go first, so no touch can reach the button while its parts are being freed. The
    // picture and caption then go before the sprite that holds them, and the base class comes
    // last.
    removeEventListeners();
    Utilities::Dispose::texture(_upState);
    if (_hasOwnDownState)
        Utilities::Dispose::texture(_downState);
    else
        _downState.release();  // the same texture as the up state, already freed
    Utilities::Dispose::image(_background);
    Utilities::Dispose::displayObj(_textField);
    Utilities::Dispose::sprite(_contents);
    Sprite::dispose();
}

} // namespace components::WordSearch
