/*
 * Shows a number as text and changes it by one from two arrow buttons. The display's text is the
 * only store of the value: up and down parse it, step it, wrap it and write it back, so a setText
 * from outside takes effect at the next step. Text that is no number counts as 0.
 */
#include "toolbar/gadgets/TimerCounter.h"

#include "ToolbarAssetsBase.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ToolbarMain.h"

namespace toolbar::gadgets {

using platform::display::Button;

namespace {
platform::display::Texture textureOf(const QString &name)
{
    ToolbarAssetsBase *assets = core::ToolbarMain::assets();
    return assets ? assets->getTexture(name) : platform::display::Texture();
}
} // namespace

TimerCounter::TimerCounter(bool arrowsOnRight, const QString &texturePrefix, double fontSize, quint32 fontColor,
                           bool bold)
    : onRight(arrowsOnRight)
{
    platform::display::TextFormat format;
    format.fontName = core::ToolbarMain::fontName();
    format.size = fontSize;
    format.color = QColor::fromRgb(fontColor);
    format.bold = bold;
    _display = new platform::display::TextField(90, 70, QStringLiteral("00"), format);
    _display->setTouchable(false);
    addChild(_display);
    // The display is 90 wide, so arrows on the right, at 84, overlap its last 6 units, and arrows
    // on the left start 17 before its edge.
    const double arrowX = arrowsOnRight ? 84 : -17;
    _up = new Button(textureOf(texturePrefix + QStringLiteral("_ArrowUp_0")));
    _up->setXY(arrowX, 3);
    addChild(_up);
    _down = new Button(textureOf(texturePrefix + QStringLiteral("_ArrowDown_0")));
    _down->setXY(arrowX, 37);
    addChild(_down);
    _up->addEventListener(platform::display::EventType::Triggered, this, &TimerCounter::onUp);
    _down->addEventListener(platform::display::EventType::Triggered, this, &TimerCounter::onDown);
}

QString TimerCounter::text() const
{
    return _display->text();
}

void TimerCounter::setText(const QString &text)
{
    _display->setText(text);
}

void TimerCounter::enableButtons(bool enabled)
{
    _up->setEnabled(enabled);
    _down->setEnabled(enabled);
}

bool TimerCounter::buttonsEnabled() const
{
    return _up->enabled() && _down->enabled();
}

QString TimerCounter::twoDigits(int value)
{
    return (value < 10 ? QStringLiteral("0") : QString()) + QString::number(value);
}

// With maxValue 59, "58" gives "59", and "59" gives 60, which is past the limit and becomes "00".
void TimerCounter::up()
{
    int value = text().toInt() + 1;
    if (value > maxValue)
        value = 0;
    setText(twoDigits(value).left(2));
}

// With maxValue 59, "00" gives -1 and wraps to "59", while "10" gives 9, written as "09".
void TimerCounter::down()
{
    int value = text().toInt() - 1;
    if (value < 0)
        value = maxValue;
    setText(twoDigits(value).left(2));
}

void TimerCounter::onUp(platform::display::Event &event)
{
    Q_UNUSED(event);
    up();
}

void TimerCounter::onDown(platform::display::Event &event)
{
    Q_UNUSED(event);
    down();
}

} // namespace toolbar::gadgets
