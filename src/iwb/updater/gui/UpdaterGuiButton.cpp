/*
 * Draws a push button and turns touches on it into a "triggered" event. `_enabled` and `_pressed`
 * hold the whole state; `showState` derives the visible background, label colour and scale from
 * them, so code that changes either one calls it afterwards. A press is armed when a touch begins
 * and resolved when it ends, and disabling the button in between cancels it.
 */
#include "iwb/updater/gui/UpdaterGuiButton.h"

#include "Utilities/Scale9Image.h"
#include "iwb/updater/gui/UpdaterGUI.h"
#include "iwb/updater/gui/UpdaterGuiObject.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace iwb::updater::gui {

namespace {
using platform::display::Texture;

// Where a button's pictures stretch.
const QRectF kButtonCentre(7, 6, 136, 28);

// Returns null for an empty texture, so a button may lack either background and `showState` has to
// test both. The picture ignores touches because the button's own hit area answers for the whole
// face.
Utilities::Scale9Image *stretched(const Texture &texture, double width, double height,
                                  platform::display::Sprite *parent)
{
    if (!texture)
        return nullptr;
    auto *image = new Utilities::Scale9Image(texture, kButtonCentre);
    image->setWidth(width);
    image->setHeight(height);
    image->setTouchable(false);
    parent->addChild(image);
    return image;
}
} // namespace

// The pictures are added before the label, which keeps the text on top. Moving the pivot to the
// middle makes x and y the centre: x = 90 with a width of 150 covers 15 to 165.
UpdaterGuiButton::UpdaterGuiButton(const QString &label, double x, double y, double width, double height,
                                   const Texture &enabledTexture, const Texture &disabledTexture, bool active,
                                   const QString &fontName, double size, QRgb color, bool bold, const QString &align)
    : _width(width), _height(height), _color(color)
{
    _background = stretched(enabledTexture, width, height, this);
    _disabledBackground = stretched(disabledTexture, width, height, this);
    _label = new platform::display::TextField(
        width, height, label,
        platform::display::TextFormat{fontName, size, _color, bold, false, false,
                                      platform::display::horizontalAlignFromName(align),
                                      platform::display::VerticalAlign::Center},
        this);
    _label->setAutoScale(true);
    _label->setTouchable(false);
    // The whole face takes touches, with or without pictures.
    setHitArea([width, height](const QPointF &point) { return QRectF(0, 0, width, height).contains(point); });
    // `showState` reads this flag and uses the label without a null test, so both must be set
    // before it is called.
    _enabled = active;
    setUseHandCursor(active);
    showState();
    addEventListener(platform::display::EventType::Touch, this, &UpdaterGuiButton::onTouch);
    setXY(x, y);
    setPivotX(width / 2);
    setPivotY(height / 2);
}

QString UpdaterGuiButton::label() const
{
    return _label->text();
}

// Overrides the font, size, alignment and colour given at construction; bold and the vertical
// alignment survive, since the current format is copied first.
void UpdaterGuiButton::enable(bool value)
{
    _enabled = value;
    setUseHandCursor(value);
    // `QColor` ignores the alpha byte of a `QRgb`, so 0xFFFFFF gives opaque white.
    _color = QColor(value ? EnabledLabelColor : DisabledLabelColor);
    platform::display::TextFormat format = _label->format();
    format.fontName = UpdaterGUI::buttonFontName();
    format.size = 20;
    format.align = platform::display::HorizontalAlign::Center;
    _label->setFormat(format);
    // Drops a press in progress. Otherwise a button disabled under the finger would stay shrunk,
    // because `onTouch` ignores the end of a touch while disabled.
    _pressed = false;
    showState();
}

void UpdaterGuiButton::showState()
{
    // Without a disabled picture the normal one stays visible, and only the label shows that the
    // button is off.
    if (_background)
        _background->setVisible(_enabled || !_disabledBackground);
    if (_disabledBackground)
        _disabledBackground->setVisible(!_enabled);
    // A disabled label keeps its format in grey.
    _label->setColor(_enabled ? _color : QColor(DisabledLabelColor));
    // Scaling works around the central pivot: a width of 150 becomes 144 while pressed, 3 less on
    // each side.
    setScale(_pressed ? ScaleWhenDown : 1.0);
}

bool UpdaterGuiButton::isOver(const QPointF &globalPosition) const
{
    // Measured unpressed, as the finger sees the button.
    return QRectF(0, 0, _width, _height).contains(globalToLocal(globalPosition));
}

// Phases other than began and ended are ignored, so sliding off the button keeps it shrunk until
// release. A touch that ends without having begun here triggers nothing.
void UpdaterGuiButton::onTouch(platform::display::TouchEvent &event)
{
    using platform::display::TouchPhase;
    const platform::display::Touch *touch = event.touch(this);
    if (!_enabled || !touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        _pressed = true;
        showState();
    } else if (touch->phase == TouchPhase::Ended && _pressed) {
        // The scale must be restored before `isOver` converts the point. At a width of 150, a
        // release 74 right of the centre is at 149 unpressed, inside, but at about 152 when still
        // scaled by 0.96, outside.
        _pressed = false;
        showState();
        if (isOver(touch->globalPosition))
            dispatchEventWith(platform::display::EventType::Triggered, true);
    }
}

// Missing fields follow `ObjectFields`, not the constructor's defaults: height 40 instead of 50,
// size 22 instead of 20, and a button that starts disabled. The result has no parent yet; the
// caller has to place it.
UpdaterGuiButton *UpdaterGuiButton::fromObject(const QVariantMap &object)
{
    const ObjectFields fields(object);
    const auto texture = [&](const QString &key) { return object.value(key).value<Texture>(); };
    return new UpdaterGuiButton(fields.text(QStringLiteral("label")), fields.number(QStringLiteral("x")),
                                fields.number(QStringLiteral("y")), fields.width(), fields.height(),
                                texture(QStringLiteral("bgSkinTexture")),
                                texture(QStringLiteral("bgSkinTextureDisabled")), fields.flag(QStringLiteral("active")),
                                fields.fontName(), fields.fontSize(), fields.fontColor(), false, fields.fontAlign());
}

void UpdaterGuiButton::dispose()
{
    // Makes a repeated call harmless. On the first call the listeners, the button's own touch
    // handler among them, are removed before the base disposal runs.
    if (isDisposed())
        return;
    removeEventListeners();
    Sprite::dispose();
}

} // namespace iwb::updater::gui
