/*
 * Paints the spinner's frames side by side into one transparent image and cuts that into named
 * atlas regions.
 */
#include "net/LoadingAssets.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace net {

namespace {
constexpr int kDots = LoadingAssets::FrameCount;
constexpr double kDotRadius = 5;
// 64 / 2 - 5 - 2 = 25, so the dots reach 30 pixels from the centre and leave 2 free, which keeps
// them out of the neighbouring frame.
constexpr double kRingRadius = LoadingAssets::FrameSize / 2.0 - kDotRadius - 2;
const QColor kDotColor(0x33, 0x66, 0xCC);

// The brightest dot moves one place per frame; the others fade behind it.
void drawFrame(QPainter &painter, int frame, const QPointF &centre)
{
    for (int dot = 0; dot < kDots; ++dot) {
        // Adding kDots keeps the remainder from going negative: frame 0, dot 1 gives 11, the
        // faintest dot, with alpha 1 - 0.8 = 0.2.
        const int behind = (frame - dot + kDots) % kDots;
        QColor color = kDotColor;
        color.setAlphaF(1.0 - 0.8 * behind / (kDots - 1));
        // The quarter turn taken off puts dot 0 at the top; since y grows downwards, the dots run
        // clockwise.
        const double angle = 2 * std::numbers::pi * dot / kDots - std::numbers::pi / 2;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * kRingRadius;
        painter.setBrush(color);
        painter.drawEllipse(at, kDotRadius, kDotRadius);
    }
}
} // namespace

QString LoadingAssets::frameName(int frame)
{
    return FramePrefix + QStringLiteral("%1").arg(frame, 2, 10, QLatin1Char('0'));
}

platform::display::TextureAtlas LoadingAssets::atlas()
{
    QImage sheet(FrameSize * FrameCount, FrameSize, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        // The inner block ends the painter before the sheet is made into a texture.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int frame = 0; frame < FrameCount; ++frame)
            drawFrame(painter, frame, QPointF(FrameSize * (frame + 0.5), FrameSize / 2.0));
    }
    platform::display::TextureAtlas atlas(platform::display::Texture::fromImage(sheet));
    for (int frame = 0; frame < FrameCount; ++frame)
        atlas.addRegion(frameName(frame), QRectF(FrameSize * frame, 0, FrameSize, FrameSize));
    return atlas;
}

} // namespace net
