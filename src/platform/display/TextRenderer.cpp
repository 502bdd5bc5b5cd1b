#include "platform/display/TextRenderer.h"

#include "platform/display/FontRegistry.h"
#include "platform/display/MarkupBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform::display {

HorizontalAlign horizontalAlignFromName(const QString &name)
{
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("center") || lower == QLatin1String("centre"))
        return HorizontalAlign::Center;
    if (lower == QLatin1String("right"))
        return HorizontalAlign::Right;
    return HorizontalAlign::Left;
}

VerticalAlign verticalAlignFromName(const QString &name)
{
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("center") || lower == QLatin1String("middle"))
        return VerticalAlign::Center;
    if (lower == QLatin1String("bottom"))
        return VerticalAlign::Bottom;
    return VerticalAlign::Top;
}

namespace {
constexpr double kMaxFontPoints = 2048;

QString cssColor(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = QLatin1Char('#') + value.mid(2);
    return QColor(value).isValid() ? QColor(value).name() : QString();
}

QString fontTagStyle(const QString &attributes, double baseSize, double fontScale)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    QStringList style;
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1).toLower();
        QString value = match.captured(2) + match.captured(3) + match.captured(4);
        if (name == QLatin1String("color")) {
            if (const QString color = cssColor(value); !color.isEmpty())
                style << QStringLiteral("color:") + color;
        } else if (name == QLatin1String("size")) {
            value = value.trimmed();
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok || !std::isfinite(number))
                continue;
            const bool relative = value.startsWith(QLatin1Char('+')) || value.startsWith(QLatin1Char('-'));
            // A size no screen can show is held to one it can, before it becomes an integer.
            const double wanted = (relative ? baseSize + number : number) * fontScale;
            if (!std::isfinite(wanted))
                continue;
            const double points = std::clamp(wanted, 1.0, kMaxFontPoints);
            style << QStringLiteral("font-size:%1px").arg(std::lround(points));
        } else if (name == QLatin1String("face")) {
            style << QStringLiteral("font-family:'%1'").arg(FontRegistry::resolve(value.trimmed()));
        }
    }
    return style.join(QLatin1Char(';'));
}

void applyBlockFormat(QTextDocument &document, const TextFormat &format)
{
    QTextBlockFormat block;
    block.setTopMargin(0);
    block.setBottomMargin(0);
    if (format.leading != 0)
        block.setLineHeight(format.leading, QTextBlockFormat::LineDistanceHeight);
    for (QTextBlock it = document.begin(); it.isValid(); it = it.next())
        QTextCursor(it).mergeBlockFormat(block);
}

Qt::Alignment qtAlignment(HorizontalAlign align)
{
    switch (align) {
    case HorizontalAlign::Center:
        return Qt::AlignHCenter;
    case HorizontalAlign::Right:
        return Qt::AlignRight;
    case HorizontalAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

template <typename Visit>
void forEachLine(const QTextDocument &document, Visit visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i)
            visit(block, origin, layout->lineAt(i));
    }
}
} // namespace

QString toDocumentHtml(const QString &html, double baseSize, double fontScale)
{
    static const QRegularExpression openFont(QStringLiteral(R"(<\s*font\b([^>]*)>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closeFont(QStringLiteral(R"(<\s*/\s*font\s*>)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString converted;
    qsizetype last = 0;
    for (auto it = openFont.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        converted += html.mid(last, match.capturedStart() - last);
        converted += QStringLiteral("<span style=\"%1\">").arg(fontTagStyle(match.captured(1), baseSize, fontScale));
        last = match.capturedEnd();
    }
    converted += html.mid(last);
    converted.replace(closeFont, QStringLiteral("</span>"));
    converted.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Spaces and line breaks of the source count, as in plain text.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + converted + QStringLiteral("</div>");
}

TextRenderer::TextRenderer(const QString &text, TextMarkup markup, const TextFormat &format, double width,
                           TextWrap wrap, double fontScale)
    : _document(std::make_unique<QTextDocument>()), _color(format.color)
{
    QFont font = FontRegistry::font(format.fontName, format.size * fontScale, format.bold, format.italic);
    font.setUnderline(format.underline);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing * fontScale);
    _document->setDefaultFont(font);
    _document->setDocumentMargin(Gutter);
    _document->setUndoRedoEnabled(false);

    QTextOption option;
    option.setAlignment(qtAlignment(format.align));
    option.setWrapMode(wrap == TextWrap::Wrap && width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    _document->setDefaultTextOption(option);

    // Markup past the bounds would stall the layout: it shows as its plain text. Readers of
    // outside files check their texts first and say which file was at fault.
    if (markup == TextMarkup::Html && MarkupBounds::faultOf(text) == MarkupBounds::Fault::None) {
        _document->setHtml(toDocumentHtml(text, format.size, fontScale));
    } else {
        QString plain = markup == TextMarkup::Html ? MarkupBounds::plainTextOf(text) : text;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        _document->setPlainText(plain);
    }
    applyBlockFormat(*_document, format);
    _document->setTextWidth(width > 0 ? width : -1);
    _document->size();  // lays the lines out now: the queries below read them
    if (width <= 0) {
        // Without a box the document is as wide as its longest line; align within that.
        _document->setTextWidth(neededSize().width());
        _document->size();
    }
}

TextRenderer::~TextRenderer() = default;
TextRenderer::TextRenderer(TextRenderer &&) noexcept = default;
TextRenderer &TextRenderer::operator=(TextRenderer &&) noexcept = default;

QSizeF TextRenderer::size() const
{
    return _document->size();
}

QSizeF TextRenderer::neededSize() const
{
    double widest = 0;
    forEachLine(*_document, [&](const QTextBlock &, const QPointF &, const QTextLine &line) {
        widest = std::max(widest, line.naturalTextWidth());
    });
    return {std::ceil(widest) + 2 * Gutter, _document->size().height()};
}

QRectF TextRenderer::textRect() const
{
    QRectF united;
    forEachLine(*_document, [&](const QTextBlock &block, const QPointF &origin, const QTextLine &line) {
        if (block.length() <= 1 && block.layout()->lineCount() == 1)
            return;  // an empty line has no text to bound
        const QRectF rect = line.naturalTextRect().translated(origin);
        united = united.isNull() ? rect : united.united(rect);
    });
    return united;
}

QRectF TextRenderer::cursorRect(int position) const
{
    const QTextBlock block = _document->findBlock(std::clamp(position, 0, _document->characterCount() - 1));
    const QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
    if (!layout || layout->lineCount() == 0)
        return {Gutter, Gutter, 1, _document->defaultFont().pixelSize() * 1.2};
    const int inBlock = std::clamp(position - block.position(), 0, block.length() - 1);
    QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    const double x = line.cursorToX(inBlock);
    return QRectF(layout->position().x() + x, layout->position().y() + line.y(), 1, line.height());
}

int TextRenderer::positionAt(const QPointF &point) const
{
    return std::max(0, _document->documentLayout()->hitTest(point, Qt::FuzzyHit));
}

void TextRenderer::draw(QPainter &painter, const QPointF &topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, _color);
    _document->documentLayout()->draw(&painter, context);
    painter.restore();
}

QImage renderText(const QString &text, TextMarkup markup, const TextFormat &format, double width, double height,
                  TextWrap wrap, double scale)
{
    const TextRenderer renderer(text, markup, format, width, wrap);
    const QSizeF laidOut = renderer.size();
    const double boxWidth = width > 0 ? width : laidOut.width();
    const double boxHeight = height > 0 ? height : laidOut.height();
    const double free = boxHeight - laidOut.height();
    double top = 0;
    if (format.verticalAlign == VerticalAlign::Center)
        top = free / 2;
    else if (format.verticalAlign == VerticalAlign::Bottom)
        top = free;
    QImage image(std::max(1, static_cast<int>(std::ceil(boxWidth * scale))),
                 std::max(1, static_cast<int>(std::ceil(boxHeight * scale))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    renderer.draw(painter, QPointF(0, top));
    return image;
}

} // namespace platform::display
