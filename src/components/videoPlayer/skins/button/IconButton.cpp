/*
 * Shows an icon in the middle of a flat face and runs a trigger when a touch ends inside the
 * button. setIcon and setEnabled store their values and go through showIcon, which fetches the
 * matching texture and centres it. A touch colours the face while it is pressed.
 */
#include "components/videoPlayer/skins/button/IconButton.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace components::videoPlayer::skins::button {

namespace {
const QColor kFace(0xF4, 0xF4, 0xF4);
const QColor kFacePressed(0xD8, 0xD8, 0xD8);
}

IconButton::IconButton(const platform::display::TextureAtlas &atlas, double width, double height, Trigger trigger)
    : _atlas(atlas), _width(width), _height(height), _trigger(std::move(trigger))
{
    _face = new platform::display::Quad(width, height, kFace);
    _face->setAlpha(0.85);
    addChild(_face);
    _icon = new platform::display::Image();
    _icon->setTouchable(false);
    addChild(_icon);
    setUseHandCursor(true);
    addEventListener(platform::display::EventType::Touch, this,
                     [this](platform::display::Event &event) { onTouch(event); }, this);
}

void IconButton::setIcon(const QString &name, const QSizeF &size)
{
    _iconName = name;
    _iconSize = size;
    showIcon();
}

QString IconButton::iconTexture() const
{
    return _iconName + (_enabled ? QStringLiteral("-normal") : QStringLiteral("-disabled"));
}

void IconButton::setEnabled(bool value)
{
    _enabled = value;
    setUseHandCursor(value);
    showIcon();
}

void IconButton::showIcon()
{
    if (!_icon)
        return;
    _icon->setTexture(_atlas.texture(iconTexture()));
    _icon->setWidth(_iconSize.width());
    _icon->setHeight(_iconSize.height());
    // An 18 by 18 icon in a button of 62 by 37 lands at 22, 9.5.
    _icon->setXY((_width - _iconSize.width()) / 2, (_height - _iconSize.height()) / 2);
}

// Fixed by the given size, so the touch test does not depend on the icon's size.
QRectF IconButton::localBounds() const
{
    return QRectF(0, 0, _width, _height);
}

void IconButton::onTouch(platform::display::Event &event)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!touch || !_enabled)
        return;
    const platform::display::Touch &point = touch->touch();
    if (point.phase == platform::display::TouchPhase::Began && _face) {
        _face->setColor(kFacePressed);
    } else if (point.phase == platform::display::TouchPhase::Ended) {
        if (_face)
            _face->setColor(kFace);
        // Measured in the button's own coordinates; sliding off before letting go cancels the
        // press.
        const QPointF local = globalToLocal(point.globalPosition);
        // The trigger comes last, with the face already reset, so nothing here uses the button
        // after it has run.
        if (localBounds().contains(local) && _trigger)
            _trigger();
    }
}

} // namespace components::videoPlayer::skins::button
