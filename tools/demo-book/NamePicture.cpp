#include "NamePicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace demobook {

namespace {

constexpr int labelFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int smallestPixelSize = 6;
constexpr int largestPixelSize = 14;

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

// The name small in a corner of the area (top left unless `flags` say otherwise), taking at most
// half its height; a name too long even at the smallest size is cut at the area's edge.
void drawCornerLabel(QPainter &painter, const QRect &area, const QString &text, const QColor &colour,
                     int flags = labelFlags)
{
    const int shortSide = std::min(area.width(), area.height());
    int pixelSize = std::clamp(shortSide / 4, smallestPixelSize, largestPixelSize);
    while (pixelSize > smallestPixelSize) {
        const QRect needed = QFontMetrics(labelFont(pixelSize)).boundingRect(area, flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height() / 2)
            break;
        --pixelSize;
    }
    painter.save();
    painter.setClipRect(area);
    painter.setFont(labelFont(pixelSize));
    painter.setPen(colour);
    painter.drawText(area, flags, text);
    painter.restore();
}

// A page writes its titles and lines from the top left of its background, so a background's
// name keeps to the bottom right.
int labelFlagsFor(const QString &name)
{
    return name.endsWith(QLatin1String("BG")) ? (Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap) : labelFlags;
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

QImage NamePicture::draw(const QString &name, const QSize &size, int clockSpace)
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

    // A text that the program draws over the picture (a tooltip's, a label's) keeps the middle
    // to itself; the name, in a deep shade of the picture's colour, stays out of its way.
    const int margin = border + std::max(1, shortSide / 20);
    const QRect labelArea = image.rect().adjusted(margin, margin, -margin - clockSpace, -margin);
    if (labelArea.width() >= 4 && labelArea.height() >= 4)
        drawCornerLabel(painter, labelArea, withBreakOpportunities(name), background.darker(250), labelFlagsFor(name));
    return image;
}

QImage NamePicture::drawShape(const QString &name, const QSize &size, const QRect &shape)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor fill = colourFor(name);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int shortSide = std::min(shape.width(), shape.height());
    const int border = std::max(2, shortSide / 40);
    painter.setPen(QPen(fill.darker(170), border));
    painter.setBrush(fill);
    const qreal inset = border / 2.0;
    painter.drawEllipse(QRectF(shape).adjusted(inset, inset, -inset, -inset));
    // The largest rectangle inside the ellipse holds the name.
    const QRect labelArea = QRectF(shape).adjusted(shape.width() * 0.16, shape.height() * 0.16,
                                                   -shape.width() * 0.16, -shape.height() * 0.16)
                                .toRect();
    if (shortSide >= smallestLabelledSide && labelArea.width() >= 4 && labelArea.height() >= 4)
        drawCornerLabel(painter, labelArea, withBreakOpportunities(name), fill.darker(250));
    return image;
}

} // namespace demobook
