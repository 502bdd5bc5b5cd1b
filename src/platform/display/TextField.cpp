#include "platform/display/TextField.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
constexpr double kFitTolerance = 0.01;
}

TextField::TextField(double boxWidth, double boxHeight, const QString &text, const TextFormat &format,
                     DisplayObject *parent)
    : DisplayObject(parent), _text(text), _format(format), _boxWidth(std::max(0.0, boxWidth)),
      _boxHeight(std::max(0.0, boxHeight))
{
}

TextField::~TextField() = default;

void TextField::invalidate()
{
    contentChanged();  // before the bounds change
    _layout.reset();
}

void TextField::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void TextField::setHtml(bool html)
{
    const TextMarkup markup = html ? TextMarkup::Html : TextMarkup::Plain;
    if (markup == _markup)
        return;
    _markup = markup;
    invalidate();
}

void TextField::setFormat(const TextFormat &format)
{
    if (format == _format)
        return;
    _format = format;
    invalidate();
}

void TextField::setFontName(const QString &name)
{
    changeFormat(&TextFormat::fontName, name);
}

void TextField::setFontSize(double size)
{
    changeFormat(&TextFormat::size, size);
}

void TextField::setColor(const QColor &color)
{
    changeFormat(&TextFormat::color, color);
}

void TextField::setBold(bool bold)
{
    changeFormat(&TextFormat::bold, bold);
}

void TextField::setItalic(bool italic)
{
    changeFormat(&TextFormat::italic, italic);
}

void TextField::setUnderline(bool underline)
{
    changeFormat(&TextFormat::underline, underline);
}

void TextField::setHorizontalAlign(HorizontalAlign align)
{
    changeFormat(&TextFormat::align, align);
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    changeFormat(&TextFormat::verticalAlign, align);
}

void TextField::setLeading(double leading)
{
    changeFormat(&TextFormat::leading, leading);
}

void TextField::setLetterSpacing(double spacing)
{
    changeFormat(&TextFormat::letterSpacing, spacing);
}

void TextField::setWordWrap(bool wrap)
{
    if (wrap == _wordWrap)
        return;
    _wordWrap = wrap;
    invalidate();
}

void TextField::setAutoScale(bool autoScale)
{
    if (autoScale == _autoScale)
        return;
    _autoScale = autoScale;
    if (autoScale)
        _autoSize = AutoSize::None;
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (autoSize == _autoSize)
        return;
    _autoSize = autoSize;
    if (autoSize != AutoSize::None)
        _autoScale = false;
    invalidate();
}

double TextField::boxWidth() const
{
    return layout().box.width();
}

double TextField::boxHeight() const
{
    return layout().box.height();
}

void TextField::setBoxSize(double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == _boxWidth && height == _boxHeight)
        return;
    _boxWidth = width;
    _boxHeight = height;
    invalidate();
}

void TextField::setWidth(double value)
{
    const double height = boxHeight();
    if (_autoSize == AutoSize::Horizontal)
        _autoSize = AutoSize::None;
    else if (_autoSize == AutoSize::Both)
        _autoSize = AutoSize::Vertical;
    const double scale = scaleX() != 0 ? std::abs(scaleX()) : 1;
    _boxWidth = std::max(0.0, value / scale);
    _boxHeight = height;
    invalidate();
}

void TextField::setHeight(double value)
{
    const double width = boxWidth();
    if (_autoSize == AutoSize::Vertical)
        _autoSize = AutoSize::None;
    else if (_autoSize == AutoSize::Both)
        _autoSize = AutoSize::Horizontal;
    const double scale = scaleY() != 0 ? std::abs(scaleY()) : 1;
    _boxWidth = width;
    _boxHeight = std::max(0.0, value / scale);
    invalidate();
}

void TextField::setBorder(bool border)
{
    if (border == _border)
        return;
    _border = border;
    update();
}

void TextField::setBorderColor(const QColor &color)
{
    _borderColor = color;
    if (_border)
        update();
}

QRectF TextField::textBounds() const
{
    return layout().textRect;
}

double TextField::drawnFontSize() const
{
    return _format.size * layout().fontScale;
}

QRectF TextField::localBounds() const
{
    return QRectF(QPointF(0, 0), layout().box);
}

void TextField::draw(QPainter *painter)
{
    const Layout &current = layout();
    const QRectF box(QPointF(0, 0), current.box);
    if (_border) {
        painter->save();
        painter->setPen(QPen(_borderColor, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        painter->restore();
    }
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    painter->drawPicture(0, 0, current.picture);
    painter->restore();
}

const TextField::Layout &TextField::layout() const
{
    if (!_layout)
        _layout = buildLayout();
    return *_layout;
}

TextRenderer TextField::rendererAt(double fontScale) const
{
    const bool growsInWidth = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
    const TextWrap wrap = _wordWrap && !growsInWidth ? TextWrap::Wrap : TextWrap::NoWrap;
    return TextRenderer(_text, _markup, _format, growsInWidth ? 0 : _boxWidth, wrap, fontScale);
}

bool TextField::fitsBox(const TextRenderer &renderer) const
{
    const QSizeF needed = renderer.neededSize();
    return needed.width() <= _boxWidth + kFitTolerance && needed.height() <= _boxHeight + kFitTolerance;
}

TextField::Layout TextField::buildLayout() const
{
    Layout result;
    std::optional<TextRenderer> renderer(rendererAt(1));
    if (_autoScale && !_text.isEmpty() && _format.size > 1 && !fitsBox(*renderer)) {
        // The largest whole size that fits; the smallest one if none does.
        int low = 1;
        int high = static_cast<int>(std::ceil(_format.size)) - 1;
        int best = 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fitsBox(rendererAt(middle / _format.size))) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        result.fontScale = best / _format.size;
        renderer.emplace(rendererAt(result.fontScale));
    }

    const QSizeF needed = renderer->neededSize();
    switch (_autoSize) {
    case AutoSize::None:
        result.box = QSizeF(_boxWidth, _boxHeight);
        break;
    case AutoSize::Horizontal:
        result.box = QSizeF(needed.width(), _boxHeight);
        break;
    case AutoSize::Vertical:
        result.box = QSizeF(_boxWidth, needed.height());
        break;
    case AutoSize::Both:
        result.box = needed;
        break;
    }

    const double free = result.box.height() - renderer->size().height();
    if (_format.verticalAlign == VerticalAlign::Center)
        result.origin.setY(free / 2);
    else if (_format.verticalAlign == VerticalAlign::Bottom)
        result.origin.setY(free);
    const QRectF textRect = renderer->textRect();
    result.textRect = textRect.isNull() ? QRectF() : textRect.translated(result.origin);

    QPainter recorder(&result.picture);
    recorder.setRenderHint(QPainter::Antialiasing);
    recorder.setRenderHint(QPainter::TextAntialiasing);
    renderer->draw(recorder, result.origin);
    recorder.end();
    return result;
}

} // namespace platform::display
