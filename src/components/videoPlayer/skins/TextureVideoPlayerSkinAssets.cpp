/*
 * Draws the control bar's artwork in code and packs it as a texture atlas. The table kRegions
 * gives each region a name, a rectangle, a drawing and a greyed flag; picture paints its rows into
 * one image, and atlasDescription writes the same rows as XML. atlas parses that XML and joins it
 * with the picture. Nothing is cached here, so each successful call of atlas paints the picture
 * again.
 */
#include "components/videoPlayer/skins/TextureVideoPlayerSkinAssets.h"

#include <QDomDocument>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <iterator>

namespace components::videoPlayer::skins {

namespace {

enum class Drawing { Background, Exit, Play, Pause, Stop, CaptionOn, CaptionOff, ButtonFace };

// One entry of the atlas. The name has to match what the bar asks for, such as the Play-normal
// that IconButton puts together, and the rectangle is in pixels of the picture.
struct Region
{
    const char *name;
    QRect rect;
    Drawing drawing;
    bool disabled;
};

constexpr int kIcon = 32;
constexpr int kIconsY = 90;
// The face row starts at 90 + 32 + 2 = 124.
constexpr int kFacesY = kIconsY + kIcon + 2;

// Columns are 34 apart, so column 3 starts at x 102. The 2 empty pixels between icons keep a
// smoothed texture from picking up its neighbour's edge.
QRect icon(int column)
{
    return {column * (kIcon + 2), kIconsY, kIcon, kIcon};
}

// Faces are 24 wide and 26 apart, so column 3 starts at x 78.
QRect face(int column)
{
    return {column * 26, kFacesY, 24, 24};
}

// A row added here reaches both the picture and the description. Its rectangle must lie inside
// kPictureSize, or it is cut off, and must not overlap another, or the later row paints over the
// earlier.
const Region kRegions[] = {
    {"BG", {0, 0, 1024, 47}, Drawing::Background, false},
    {"exit", {0, 48, 40, 40}, Drawing::Exit, false},
    {"Play-normal", icon(0), Drawing::Play, false},
    {"Play-disabled", icon(1), Drawing::Play, true},
    {"Pause-normal", icon(2), Drawing::Pause, false},
    {"Pause-disabled", icon(3), Drawing::Pause, true},
    {"Stop-normal", icon(4), Drawing::Stop, false},
    {"Stop-disabled", icon(5), Drawing::Stop, true},
    {"CaptionOn-normal", icon(6), Drawing::CaptionOn, false},
    {"CaptionOn-disabled", icon(7), Drawing::CaptionOn, true},
    {"CaptionOff-normal", icon(8), Drawing::CaptionOff, false},
    {"CaptionOff-disabled", icon(9), Drawing::CaptionOff, true},
    {"button-up", face(0), Drawing::ButtonFace, false},
    {"button-down", face(1), Drawing::ButtonFace, false},
    {"button-disabled", face(2), Drawing::ButtonFace, true},
    {"button-hover", face(3), Drawing::ButtonFace, false},
};

// The height is 124 + 24 = 148, so it ends with the face row; a further row below needs a taller
// picture.
constexpr QSize kPictureSize(1024, kFacesY + 24);

// Filled gives white letters on a solid box, unfilled gives letters and outline in the ink colour.
void drawCaptionBox(QPainter &painter, const QRectF &box, const QColor &ink, bool filled)
{
    QPainterPath frame;
    // A 32 by 32 icon leaves a frame 28 wide and 20 high.
    frame.addRoundedRect(box.adjusted(2, 6, -2, -6), 4, 4);
    if (filled)
        painter.fillPath(frame, ink);
    else
        painter.strokePath(frame, QPen(ink, 2.5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(filled ? QColor(Qt::white) : ink);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("CC"));
}

void draw(QPainter &painter, const Region &region)
{
    // A QRectF has its right edge at x + width, while a QRect's is one less; the insets below
    // count on the former.
    const QRectF box(region.rect);
    const QColor ink = region.disabled ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x30, 0x30, 0x30);
    // The drawings change pen, brush and font, so the state is put back at the end and the next
    // region starts fresh.
    painter.save();
    painter.setPen(Qt::NoPen);
    switch (region.drawing) {
    case Drawing::Background: {
        // White, so that the bar's colour tints it; a darker line along the top edge.
        painter.fillRect(box, Qt::white);
        painter.fillRect(QRectF(box.x(), box.y(), box.width(), 2), QColor(0xC8, 0xC8, 0xC8));
        break;
    }
    case Drawing::Exit: {
        painter.setBrush(QColor(0xD0, 0x30, 0x30));
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        // The cross keeps 13 from each side: in the 40 by 40 box at 0, 48 this stroke runs from
        // 13, 61 to 27, 75.
        painter.drawLine(box.topLeft() + QPointF(13, 13), box.bottomRight() - QPointF(13, 13));
        painter.drawLine(box.topRight() + QPointF(-13, 13), box.bottomLeft() + QPointF(13, -13));
        break;
    }
    case Drawing::Play: {
        QPolygonF triangle;
        // Points to the right: for the icon at 0, 90 the corners are 8, 95 and 8, 117, with the
        // tip at 27, 106.
        triangle << box.topLeft() + QPointF(8, 5) << box.bottomLeft() + QPointF(8, -5)
                 << QPointF(box.right() - 5, box.center().y());
        painter.setBrush(ink);
        painter.drawPolygon(triangle);
        break;
    }
    case Drawing::Pause:
        // In a box 32 wide the two bars cover 7 to 14 and 18 to 25, so 4 stay free between them.
        painter.fillRect(QRectF(box.x() + 7, box.y() + 5, 7, box.height() - 10), ink);
        painter.fillRect(QRectF(box.right() - 14, box.y() + 5, 7, box.height() - 10), ink);
        break;
    case Drawing::Stop:
        painter.fillRect(box.adjusted(7, 7, -7, -7), ink);
        break;
    case Drawing::CaptionOn:
        drawCaptionBox(painter, box, ink, false);
        break;
    case Drawing::CaptionOff:
        drawCaptionBox(painter, box, ink, true);
        break;
    case Drawing::ButtonFace:
        painter.setBrush(region.disabled ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xF2, 0xF2, 0xF2));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    }
    painter.restore();
}

} // namespace

QImage TextureVideoPlayerSkinAssets::picture()
{
    QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the smoothed edges blend with what lies beneath, so
    // it is cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Region &region : kRegions)
        draw(painter, region);
    return image;
}

QByteArray TextureVideoPlayerSkinAssets::atlasDescription()
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("TextureAtlas"));
    xml.writeAttribute(QStringLiteral("imagePath"), QStringLiteral("TextureVideoPlayerSkin.png"));
    for (const Region &region : kRegions) {
        xml.writeEmptyElement(QStringLiteral("SubTexture"));
        // Attributes go to the element opened last, so all five must be written before the next
        // SubTexture starts.
        xml.writeAttribute(QStringLiteral("name"), QString::fromLatin1(region.name));
        xml.writeAttribute(QStringLiteral("x"), QString::number(region.rect.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(region.rect.y()));
        xml.writeAttribute(QStringLiteral("width"), QString::number(region.rect.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(region.rect.height()));
    }
    xml.writeEndElement();
    return text;
}

platform::display::TextureAtlas TextureVideoPlayerSkinAssets::atlas()
{
    QDomDocument description;
    // A description that does not parse and an atlas that cannot be made end alike, in a default
    // TextureAtlas.
    if (!description.setContent(atlasDescription()))
        return {};
    return platform::display::TextureAtlas::fromXml(platform::display::Texture::fromImage(picture()), description)
        .value_or(platform::display::TextureAtlas());
}

} // namespace components::videoPlayer::skins
