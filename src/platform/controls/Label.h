#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextRenderer.h"

#include <QColor>
#include <QPointer>

#include <optional>

namespace platform::display {
class Quad;
class TextField;
} // namespace platform::display

namespace platform::controls {

// The look of a label: the text's format, an optional filled background and the space kept
// between the background's edge and the text.
struct LabelTheme
{
    display::TextFormat format;
    std::optional<QColor> background;
    double padding = 0;
    bool shrinkToFit = false;
};

// A line or box of text in a theme, sized by its caller.
class Label : public display::Sprite
{
    Q_OBJECT
public:
    Label(const QString &text, double width, double height, const LabelTheme &theme = {},
          display::DisplayObject *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setHtml(bool html);
    const LabelTheme &theme() const { return _theme; }
    void setTheme(const LabelTheme &theme);
    display::TextField *textField() const { return _field; }

    void setSize(double width, double height);
    void setWidth(double value) override { setSize(value, _height); }
    void setHeight(double value) override { setSize(_width, value); }
    QRectF localBounds() const override;

private:
    void applyTheme();

    LabelTheme _theme;
    double _width;
    double _height;
    QPointer<display::Quad> _background;
    display::TextField *_field;  // child of ours
};

} // namespace platform::controls
