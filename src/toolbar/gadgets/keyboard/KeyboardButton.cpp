/*
 * Turns touches on a fixed rectangle into a call of one listener, which is handed the button
 * itself. The constructor puts two skins of equal size and a label into one container; onTouch
 * then drives the look through showDown and showHover, with _isDown marking a touch that began
 * here. A release inside the rectangle ends in press(), which other code may also call directly.
 */
#include "toolbar/gadgets/keyboard/KeyboardButton.h"

#include "toolbar/gadgets/keyboard/KeyboardSkins.h"

#include "platform/controls/Label.h"
#include "platform/display/TouchEvent.h"

namespace toolbar::gadgets::keyboard {

using platform::display::TouchPhase;

KeyboardButton::KeyboardButton(ToolbarAssetsBase *assets, const QString &label, double width, double height,
                               const QRectF &grid, const params::TextFormatParams &format, Listener listener)
    : _width(width), _height(height), _listener(std::move(listener))
{
    setName(label);
    // The look lies in a container centred on the button, so that it shrinks about its middle.
    _contents = new platform::display::Sprite(this);
    // Pivot and position are the same point, so at full size the container's corner stays at 0,0;
    // at 0.9 a button 100 wide is drawn from 5 to 95.
    _contents->setPivotX(width / 2);
    _contents->setPivotY(height / 2);
    _contents->setXY(width / 2, height / 2);
    _upSkin = _contents->addChild(KeyboardSkins::nineSlice(assets, QStringLiteral("keyboard_normal_up"), grid, width, height));
    _hoverSkin =
        _contents->addChild(KeyboardSkins::nineSlice(assets, QStringLiteral("keyboard_normal_hover"), grid, width, height));
    platform::controls::LabelTheme theme;
    theme.format = format.toTextFormat();
    theme.format.verticalAlign = platform::display::VerticalAlign::Center;
    theme.shrinkToFit = true;
    _label = new platform::controls::Label(label, width, height, theme);
    _label->setTouchable(false);
    _contents->addChild(_label);
    showHover(false);
    // The hit area keeps the full size while the contents shrink, so a press near the edge does
    // not lose its pointer.
    setHitArea([width, height](const QPointF &point) { return QRectF(0, 0, width, height).contains(point); });
    setTouchGroup(true);
    setUseHandCursor(true);
    addEventListener(platform::display::EventType::Touch, this, &KeyboardButton::onTouch);
}

QString KeyboardButton::label() const
{
    return _label ? _label->text() : QString();
}

void KeyboardButton::setLabel(const QString &label)
{
    if (_label)
        _label->setText(label);
}

void KeyboardButton::press()
{
    if (_listener)
        _listener(*this);
}

void KeyboardButton::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch &touch = event.touch();
    const bool over = QRectF(0, 0, _width, _height).contains(globalToLocal(touch.globalPosition));
    switch (touch.phase) {
    case TouchPhase::Began:
        if (event.touch(this)) {
            _isDown = true;
            showDown(true);
        }
        break;
    case TouchPhase::Moved:
        // Sliding off a held button shows it released and sliding back shows it pressed; _isDown
        // stays set meanwhile.
        if (_isDown)
            showDown(over);
        break;
    case TouchPhase::Ended:
        if (_isDown) {
            _isDown = false;
            showDown(false);
            // Has to follow showDown(false), which hides the hover skin as well.
            showHover(over);
            // The listener runs last, when state and look are already back to released.
            if (over)
                press();
        }
        break;
    case TouchPhase::Hover:
        showHover(event.touch(this) && over);
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void KeyboardButton::showDown(bool down)
{
    if (_contents)
        _contents->setScale(down ? ScaleWhenDown : 1);
    showHover(down);
}

void KeyboardButton::showHover(bool hover)
{
    if (_upSkin)
        _upSkin->setVisible(!hover);
    if (_hoverSkin)
        _hoverSkin->setVisible(hover);
}

} // namespace toolbar::gadgets::keyboard
