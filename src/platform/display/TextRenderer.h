#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QTextDocument;

namespace platform::display {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };
enum class TextMarkup { Plain, Html };
enum class TextWrap { NoWrap, Wrap };

// "left", "center", "right" (anything else: left); "top", "center" or "middle", "bottom" (else top).
HorizontalAlign horizontalAlignFromName(const QString &name);
VerticalAlign verticalAlignFromName(const QString &name);

// How a text looks. Sizes are in stage points; the font name is a program font name, resolved
// through the font registry.
struct TextFormat
{
    QString fontName;
    double size = 12;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    double leading = 0;        // extra points between lines
    double letterSpacing = 0;  // extra points between characters

    bool operator==(const TextFormat &other) const = default;
};

// One text laid out in one format, ready to be measured and drawn as often as needed. Plain text
// keeps its spaces and line breaks; HTML takes b, i, u, br, p (with align) and font (color, size
// in points, face by program font name). `fontScale` multiplies every size, the HTML ones too,
// which is how text shrinks to fit a box.
class TextRenderer
{
public:
    // Blank space kept around the text inside its box, as native text fields have.
    static constexpr double Gutter = 2;

    // With `width` <= 0 the text is as wide as its longest line and never wraps.
    TextRenderer(const QString &text, TextMarkup markup, const TextFormat &format, double width, TextWrap wrap,
                 double fontScale = 1.0);
    ~TextRenderer();
    TextRenderer(TextRenderer &&) noexcept;
    TextRenderer &operator=(TextRenderer &&) noexcept;

    // The laid-out box: the width given (or the text's own) by the height of all lines, gutters included.
    QSizeF size() const;
    // Width and height the text itself needs, gutters included: what a box must be to hold it.
    QSizeF neededSize() const;
    // The lines' ink-free rectangles united, relative to the box's top left; empty for no text.
    QRectF textRect() const;
    // A thin rectangle where a caret before character `position` stands (plain text positions).
    QRectF cursorRect(int position) const;
    // The character position nearest to `point` (box coordinates).
    int positionAt(const QPointF &point) const;

    void draw(QPainter &painter, const QPointF &topLeft) const;

private:
    std::unique_ptr<QTextDocument> _document;
    QColor _color;
};

// Converts the program's HTML subset to what QTextDocument reads, with sizes times `fontScale`.
QString toDocumentHtml(const QString &html, double baseSize, double fontScale);

// Draws a text into a transparent picture `scale` pixels per point. A `height` <= 0 makes the
// picture as high as the text, a `width` <= 0 as wide; otherwise the text is aligned in the box.
QImage renderText(const QString &text, TextMarkup markup, const TextFormat &format, double width, double height,
                  TextWrap wrap = TextWrap::Wrap, double scale = 1.0);

} // namespace platform::display
