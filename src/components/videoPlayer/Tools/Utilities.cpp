/*
 * Builds the dimmed page picture that lies under a video. The hole is first turned into two bands
 * in picture pixels; the bands then serve twice, as the mask that decides where the page's pixels
 * show and as coloured quads laid on top. The fit of a video into an object is left to VideoFit.
 */
#include "components/videoPlayer/Tools/Utilities.h"

#include "components/videoPlayer/Tools/VideoFit.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace components::videoPlayer::Tools {

namespace {

using platform::display::Quad;
using platform::display::Sprite;

// A hole that reaches past the picture would give a band of negative height; it becomes an empty
// one here.
QRectF nonNegative(const QRectF &rectangle)
{
    return QRectF(rectangle.x(), rectangle.y(), std::max(rectangle.width(), 0.0), std::max(rectangle.height(), 0.0));
}

} // namespace

// With a picture of 1024 × 768, a viewport starting at y 20 and a hole at y 100 of height 500, the
// hole's top is 80: the top band covers 0 to 80 and the bottom band starts at 580 with height 188.
Utilities::Bands Utilities::bandsAround(const QSize &picture, const QRectF &viewport, const QRectF &hole)
{
    const double width = picture.width();
    const double height = picture.height();
    const double holeTop = hole.y() - viewport.y();
    Bands bands;
    bands.top = nonNegative(QRectF(0, 0, width, holeTop));
    bands.bottom = nonNegative(QRectF(0, holeTop + hole.height(), width, height - holeTop - hole.height()));
    return bands;
}

Sprite *Utilities::createSpriteHoleOfBitmapDataWithAlpha(const platform::display::Stage &stage, const QRectF &hole,
                                                         quint32 color, double alpha)
{
    // The viewport passed on starts at (0, 0), so the hole's coordinates are used as picture
    // pixels without an offset.
    const QImage screenshot = stage.render(1.0);
    return createSpriteHoleOfBitmapDataWithAlpha(screenshot, QRectF(QPointF(0, 0), QSizeF(screenshot.size())), hole,
                                                 color, alpha);
}

Sprite *Utilities::createSpriteHoleOfBitmapDataWithAlpha(const QImage &screenshot, const QRectF &viewport,
                                                         const QRectF &hole, quint32 color, double alpha)
{
    const QSize size = screenshot.size();
    const Bands bands = bandsAround(size, viewport, hole);
    // Scaled to 0–255, with halves rounded up: 0.5 gives 127.5 and so 128. An alpha outside 0 to 1
    // is clamped.
    const int bandAlpha = std::clamp(static_cast<int>(std::lround(alpha * 255)), 0, 255);

    // The page's colours with the bands' alpha: visible only where a band lies.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the same image's pixels are written directly
        // below.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor band = QColor::fromRgb(color & 0xFFFFFF);
        band.setAlpha(bandAlpha);
        painter.fillRect(bands.top, band);
        painter.fillRect(bands.bottom, band);
    }
    // In this format a row is an array of QRgb whose colours are not multiplied by alpha, so
    // colour and alpha can be mixed from two images.
    const QImage page = screenshot.convertToFormat(QImage::Format_ARGB32);
    // Only the alpha painted above survives; the band colour in the picture is replaced by the
    // page's own, and the tint comes from the quads added later.
    for (int y = 0; y < size.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = qRgba(qRed(from[x]), qGreen(from[x]), qBlue(from[x]), qAlpha(to[x]));
    }

    auto *overlay = new Sprite();
    overlay->setName(QStringLiteral("screenshotOverlay"));
    overlay->addChild(new platform::display::Image(platform::display::Texture::fromImage(picture)));
    overlay->addChild(createShapeFromRectangle(bands.top, color, alpha));
    overlay->addChild(createShapeFromRectangle(bands.bottom, color, alpha));
    return overlay;
}

Quad *Utilities::createShapeFromRectangle(const QRectF &rectangle, quint32 color, double alpha)
{
    auto *shape = new Quad(rectangle.width(), rectangle.height(), QColor::fromRgb(color & 0xFFFFFF));
    shape->setXY(rectangle.x(), rectangle.y());
    shape->setAlpha(alpha);
    return shape;
}

QRectF Utilities::getVideoContainer(const platform::display::DisplayObject &object, const QSizeF &size,
                                    const platform::display::DisplayObject *target)
{
    return VideoFit::getVideoContainer(object.bounds(target), size.width(), size.height());
}

} // namespace components::videoPlayer::Tools
