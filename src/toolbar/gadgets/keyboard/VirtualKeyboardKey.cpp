#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"

#include "toolbar/gadgets/keyboard/KeyboardSkins.h"
#include "toolbar/utilities/Dispose.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace toolbar::gadgets::keyboard {

using platform::display::TouchPhase;
using State = VirtualKeyboardKeyStateParams;

namespace {

constexpr double SecondaryLabelSize = 15;
constexpr double IconMargin = 4;

double sizeOrZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

platform::controls::LabelTheme themeOf(const std::optional<params::TextFormatParams> &format, bool shrink)
{
    platform::controls::LabelTheme theme;
    if (format)
        theme.format = format->toTextFormat();
    theme.format.verticalAlign = platform::display::VerticalAlign::Center;
    theme.shrinkToFit = shrink;
    return theme;
}

} // namespace

VirtualKeyboardKey::VirtualKeyboardKey(ToolbarAssetsBase *assets, const QRectF &rect, VirtualKeyboardKeyParams params,
                                       Listener triggerListener, std::optional<params::TextFormatParams> defaultTextFormat,
                                       std::optional<params::TextFormatParams> pressedTextFormat,
                                       std::optional<params::TextFormatParams> secondStateTextFormat)
    : _params(std::move(params)), _triggerListener(std::move(triggerListener)), _assets(assets)
{
    // Labels keep the default format in every look: the pressed format is taken but not drawn.
    Q_UNUSED(pressedTextFormat);
    const double width = sizeOrZero(_params.width());
    const double height = sizeOrZero(_params.height());
    const std::optional<State> initial = _params.getInitState();

    const QString skinName = QStringLiteral("keyboard_") + _params.type();
    _upSkin = addChild(KeyboardSkins::nineSlice(assets, skinName + QStringLiteral("_up"), rect, width, height));
    _downSkin = addChild(KeyboardSkins::nineSlice(assets, skinName + QStringLiteral("_down"), rect, width, height));
    _hoverSkin = addChild(KeyboardSkins::nineSlice(assets, skinName + QStringLiteral("_hover"), rect, width, height));

    QRectF labelBox(0, 0, width, height);
    if (initial && !initial->icon().isEmpty()) {
        _iconName = initial->icon();
        showIconFor(false);
        if (_icon) {
            const QString align = initial->iconAlign();
            if (align == QLatin1String("left")) {
                _icon->setXY(IconMargin, std::floor((height - _icon->height()) / 2));
                labelBox.setLeft(_icon->x() + _icon->width());
            } else if (align == QLatin1String("bottom")) {
                _icon->setXY(std::floor((width - _icon->width()) / 2), height - _icon->height() - IconMargin);
                labelBox.setBottom(_icon->y());
            } else if (align == QLatin1String("right")) {
                _icon->setXY(width - _icon->width() - IconMargin, std::floor((height - _icon->height()) / 2));
                labelBox.setRight(_icon->x());
            } else if (align == QLatin1String("top")) {
                _icon->setXY(std::floor((width - _icon->width()) / 2), IconMargin);
                labelBox.setTop(_icon->y() + _icon->height());
            } else {
                _icon->setXY(std::floor((width - _icon->width()) / 2), std::floor((height - _icon->height()) / 2));
            }
        }
    }

    const QString initialLabel = initial ? initial->label() : QString();
    _label = new platform::controls::Label(initialLabel, labelBox.width(), labelBox.height(),
                                           themeOf(defaultTextFormat, true));
    _label->setXY(labelBox.x(), labelBox.y());
    _label->setTouchable(false);
    addChild(_label);

    std::optional<State> second = _params.getState(State::TYPE_SHIFT);
    if (!second)
        second = _params.getState(State::TYPE_CAPS);
    if (second && second->visible()) {
        _secondaryLabel = new platform::controls::Label(second->label(), SecondaryLabelSize, SecondaryLabelSize,
                                                        themeOf(secondStateTextFormat, true));
        _secondaryLabel->setXY(width - SecondaryLabelSize, height - SecondaryLabelSize);
        _secondaryLabel->setTouchable(false);
        addChild(_secondaryLabel);
    }

    setHitArea([width, height](const QPointF &point) { return QRectF(0, 0, width, height).contains(point); });
    setTouchGroup(true);
    setUseHandCursor(true);
    addEventListener(platform::display::EventType::Touch, this, &VirtualKeyboardKey::onTouch);
    refreshLook();
}

QString VirtualKeyboardKey::label() const
{
    return _label ? _label->text() : QString();
}

QString VirtualKeyboardKey::secondaryLabel() const
{
    return _secondaryLabel ? _secondaryLabel->text() : QString();
}

void VirtualKeyboardKey::setSelected(bool selected)
{
    if (!_params.toggle() || selected == _selected)
        return;
    _selected = selected;
    showIconFor(_selected);
    refreshLook();
    if (_heldStateListener)
        _heldStateListener(*this);
}

void VirtualKeyboardKey::changeStates(const QString &primary, const QString &secondary)
{
    if (const std::optional<State> shown = _params.getState(primary)) {
        if (_label)
            _label->setText(shown->label());
        _keyState = primary;
    }
    if (_secondaryLabel)
        if (const std::optional<State> corner = _params.getState(secondary))
            _secondaryLabel->setText(corner->label());
}

void VirtualKeyboardKey::setLabel(const QString &text, std::optional<quint32> color,
                                  const QList<platform::display::Filter> &filters)
{
    if (!_label)
        return;
    if (color) {
        platform::controls::LabelTheme theme = _label->theme();
        theme.format.color = QColor::fromRgb(*color & 0xFFFFFFu);
        _label->setTheme(theme);
    }
    _label->setText(text);
    if (!filters.isEmpty())
        _label->setFilter(filters.constFirst());
}

void VirtualKeyboardKey::setIcon(platform::display::Image *icon)
{
    if (_icon)
        utilities::Dispose::dispose(_icon.data());
    _icon = icon;
    if (_icon) {
        _iconName.clear();
        _icon->setTouchable(false);
        addChildAt(_icon, childIndex(_label));
    }
}

void VirtualKeyboardKey::press()
{
    if (_unloaded)
        return;
    if (_params.toggle())
        setSelected(!_selected);
    if (_triggerListener)
        _triggerListener(*this);
}

void VirtualKeyboardKey::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    _triggerListener = {};
    _heldStateListener = {};
    utilities::Dispose::dispose(_secondaryLabel.data());
    utilities::Dispose::dispose(this);
}

void VirtualKeyboardKey::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch &touch = event.touch();
    const bool within = event.touch(this) != nullptr;
    const bool over = QRectF(0, 0, sizeOrZero(_params.width()), sizeOrZero(_params.height()))
                          .contains(globalToLocal(touch.globalPosition));
    switch (touch.phase) {
    case TouchPhase::Began:
        if (within) {
            _isDown = true;
            _hovered = true;
            refreshLook();
        }
        break;
    case TouchPhase::Moved:
        if (_isDown) {
            _hovered = over;
            refreshLook();
        }
        break;
    case TouchPhase::Ended:
        if (_isDown) {
            _isDown = false;
            _hovered = over;
            refreshLook();
            if (over)
                press();
        }
        break;
    case TouchPhase::Hover:
        _hovered = within && over;
        refreshLook();
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void VirtualKeyboardKey::refreshLook()
{
    if (_isDown)
        showLook(_hovered || _selected ? Look::Down : Look::Up);
    else if (_hovered)
        showLook(Look::Hover);
    else
        showLook(_selected ? Look::Down : Look::Up);
}

void VirtualKeyboardKey::showLook(Look look)
{
    if (_upSkin)
        _upSkin->setVisible(look == Look::Up);
    if (_downSkin)
        _downSkin->setVisible(look == Look::Down);
    if (_hoverSkin)
        _hoverSkin->setVisible(look == Look::Hover);
}

void VirtualKeyboardKey::showIconFor(bool held)
{
    if (_iconName.isEmpty())
        return;
    const QString suffix = held && _params.toggle() ? QStringLiteral("_pressed") : QStringLiteral("_normal");
    platform::display::Image *picture = KeyboardSkins::image(_assets, QStringLiteral("keyboard_icon_") + _iconName + suffix);
    if (!picture)
        return;
    if (_icon) {
        picture->setXY(_icon->x(), _icon->y());
        const int index = childIndex(_icon);
        utilities::Dispose::dispose(_icon.data());
        addChildAt(picture, index);
    } else {
        addChild(picture);
    }
    _icon = picture;
}

} // namespace toolbar::gadgets::keyboard
