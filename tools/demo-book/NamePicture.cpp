#include "NamePicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace demobook {

namespace {

constexpr int textFlags = Qt::AlignCenter | Qt::TextWordWrap;
const QColor textColour(0x1d, 0x24, 0x33);

// Lets long names made of parts ("button_enabled") wrap after their separators.
QString withBreakOpportunities(const QString &name)
{
    QString text;
    for (const QChar character : name) {
        text.append(character);
        if (character == u'_' || character == u'-' || character == u'/' || character == u'.')
            text.append(QChar(0x200B));
    }
    return text;
}

QFont labelFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

void drawFittedText(QPainter &painter, const QRect &area, const QString &text)
{
    int pixelSize = std::clamp(area.height() / 2, 6, 160);
    while (pixelSize > 6) {
        const QRect needed = QFontMetrics(labelFont(pixelSize)).boundingRect(area, textFlags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
        pixelSize = std::max(6, pixelSize * 9 / 10);
    }
    painter.setFont(labelFont(pixelSize));
    painter.setPen(textColour);
    painter.drawText(area, textFlags, text);
}

} // namespace

QColor NamePicture::colourFor(const QString &name)
{
    // FNV-1a: stable across runs, unlike the seeded hashes of the containers.
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    const int hue = int(hash % 360);
    const int saturation = 70 + int((hash >> 9) % 60);
    const int value = 225 + int((hash >> 17) % 25);
    return QColor::fromHsv(hue, saturation, value);
}

QImage NamePicture::draw(const QString &name, const QSize &size, int captionSpace)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QColor background = colourFor(name);
    image.fill(background);
    const int shortSide = std::min(size.width(), size.height());
    if (shortSide < smallestLabelledSide)
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const int border = std::max(2, shortSide / 40);
    QPen borderPen(background.darker(170), border);
    borderPen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(borderPen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = border / 2.0;
    painter.drawRect(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset));

    const int margin = border + std::max(2, shortSide / 16);
    const QRect textArea = image.rect().adjusted(margin, margin, -margin, -margin - captionSpace);
    if (textArea.width() >= 4 && textArea.height() >= 4)
        drawFittedText(painter, textArea, withBreakOpportunities(name));
    return image;
}

} // namespace demobook
