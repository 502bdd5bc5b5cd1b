#include "iwb/updater/gui/AlertAssets.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace iwb::updater::gui {

namespace {
struct Piece
{
    const char *name;
    QRect area;
    QColor fill;
    int radius;
};

// One sheet: header strip, window body, a round exit button and two button looks, each at the
// size its stretching centre is measured in (the dialog is 512 by 384, its buttons 150 by 40).
const Piece kPieces[] = {
    {"header", QRect(0, 0, 512, 50), QColor(0x2E, 0x5E, 0xA8), 10},
    {"window", QRect(0, 52, 512, 384), QColor(0xF4, 0xF6, 0xFA), 12},
    {"exit", QRect(0, 438, 40, 40), QColor(0xC8, 0x3C, 0x3C), 20},
    {"button_enabled", QRect(42, 438, 150, 40), QColor(0x3C, 0x9A, 0x4A), 10},
    {"button_disabled", QRect(194, 438, 150, 40), QColor(0xA0, 0xA0, 0xA0), 10},
};
} // namespace

platform::display::TextureAtlas AlertAssets::atlas()
{
    QImage sheet(512, 480, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Piece &piece : kPieces) {
            QPainterPath outline;
            outline.addRoundedRect(QRectF(piece.area).adjusted(1, 1, -1, -1), piece.radius, piece.radius);
            painter.setPen(QPen(piece.fill.darker(130), 2));
            painter.setBrush(piece.fill);
            painter.drawPath(outline);
        }
        // A cross on the exit button.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 450), QPointF(28, 466));
        painter.drawLine(QPointF(28, 450), QPointF(12, 466));
    }
    platform::display::TextureAtlas result(platform::display::Texture::fromImage(sheet));
    for (const Piece &piece : kPieces)
        result.addRegion(QString::fromLatin1(piece.name), piece.area);
    return result;
}

} // namespace iwb::updater::gui
