/*
 * Lays out a text field, and a coloured quad when the theme has a background, in a box of given
 * size. Text goes straight to the field, while a new theme or size is stored first and then pushed
 * to the children by applyTheme().
 */
#include "platform/controls/Label.h"

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace platform::controls {

Label::Label(const QString &text, double width, double height, const LabelTheme &theme,
             display::DisplayObject *parent)
    : Sprite(parent), _theme(theme), _width(std::max(0.0, width)), _height(std::max(0.0, height)),
      _field(new display::TextField(0, 0, text, theme.format, this))
{
    applyTheme();
}

QString Label::text() const
{
    return _field->text();
}

void Label::setText(const QString &text)
{
    _field->setText(text);
}

void Label::setHtml(bool html)
{
    _field->setHtml(html);
}

void Label::setTheme(const LabelTheme &theme)
{
    _theme = theme;
    applyTheme();
}

void Label::setSize(double width, double height)
{
    contentChanged();
    _width = std::max(0.0, width);
    _height = std::max(0.0, height);
    applyTheme();
}

QRectF Label::localBounds() const
{
    return {0, 0, _width, _height};
}

void Label::applyTheme()
{
    if (_theme.background && !_background) {
        _background = new display::Quad(_width, _height, *_theme.background);
        // Index 0 puts the quad behind the text field, which the constructor has already added.
        addChildAt(_background, 0);
    } else if (!_theme.background && _background) {
        removeChild(_background, true);
    }
    if (_background) {
        _background->setColor(*_theme.background);
        _background->setQuadSize(_width, _height);
    }
    const double padding = std::max(0.0, _theme.padding);
    _field->setXY(padding, padding);
    // A 100 by 40 label with padding 4 gets a 92 by 32 text box at (4, 4); padding above half the
    // width leaves a box of width 0.
    _field->setBoxSize(std::max(0.0, _width - 2 * padding), std::max(0.0, _height - 2 * padding));
    _field->setFormat(_theme.format);
    _field->setAutoScale(_theme.shrinkToFit);
}

} // namespace platform::controls
