#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextRenderer.h"

#include <QColor>
#include <QPicture>

#include <optional>

namespace platform::display {

// How a text field's box follows its text: not at all, in width (one line), in height
// (wrapping at the box's width) or in both.
enum class AutoSize { None, Horizontal, Vertical, Both };

// A box of text on the stage: plain or HTML, aligned both ways in its box, optionally shrunk
// until it fits or letting the box grow to the text. The text is laid out and recorded once per
// change and replayed when painted.
class TextField : public DisplayObject
{
    Q_OBJECT
public:
    TextField(double boxWidth, double boxHeight, const QString &text = {}, const TextFormat &format = {},
              DisplayObject *parent = nullptr);
    ~TextField() override;

    const QString &text() const { return _text; }
    void setText(const QString &text);
    bool isHtml() const { return _markup == TextMarkup::Html; }
    void setHtml(bool html);

    const TextFormat &format() const { return _format; }
    void setFormat(const TextFormat &format);
    void setFontName(const QString &name);
    void setFontSize(double size);
    void setColor(const QColor &color);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);
    void setLeading(double leading);
    void setLetterSpacing(double spacing);

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    // Shrinks the font (the HTML sizes too) until the text fits the box. Turns auto size off.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale);
    // Lets the box grow to the text. Turns auto scale off.
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);

    // The box, after auto size. Setting the width or height resizes the box (divided by the
    // scale), never the text, and turns auto size off in that direction.
    double boxWidth() const;
    double boxHeight() const;
    void setBoxSize(double width, double height);
    void setBoxWidth(double width) { setBoxSize(width, _boxHeight); }
    void setBoxHeight(double height) { setBoxSize(_boxWidth, height); }
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Outlines the box, to see where text fields sit.
    bool border() const { return _border; }
    void setBorder(bool border);
    void setBorderColor(const QColor &color);

    // Where the text's lines stand, in own coordinates (empty for no text).
    QRectF textBounds() const;
    // The font size drawn, after shrinking to fit.
    double drawnFontSize() const;

    QRectF localBounds() const override;

protected:
    void draw(QPainter *painter) override;

private:
    // Sets one member of the format and redraws.
    template <typename Member, typename Value>
    void changeFormat(Member TextFormat::*member, const Value &value)
    {
        TextFormat changed = _format;
        changed.*member = value;
        setFormat(changed);
    }

    struct Layout
    {
        QSizeF box;
        QPointF origin;
        QRectF textRect;
        double fontScale = 1;
        QPicture picture;
    };
    void invalidate();
    const Layout &layout() const;
    Layout buildLayout() const;
    TextRenderer rendererAt(double fontScale) const;
    bool fitsBox(const TextRenderer &renderer) const;

    QString _text;
    TextMarkup _markup = TextMarkup::Plain;
    TextFormat _format;
    double _boxWidth;
    double _boxHeight;
    bool _wordWrap = true;
    bool _autoScale = false;
    AutoSize _autoSize = AutoSize::None;
    bool _border = false;
    QColor _borderColor = Qt::black;
    mutable std::optional<Layout> _layout;
};

} // namespace platform::display
