#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace platform::display {
class DisplayObject;
class Quad;
class Sprite;
class Stage;
}

namespace components::videoPlayer::Tools {

// Picture work shared by the players that show their video above the display list: the dimmed
// picture of the page that lies under a video while the page itself is set aside, and the
// letterbox fit of a video into an area.
class Utilities
{
public:
    // The bands of the overlay, in the pixels of the picture: above and below the hole, across
    // the whole width. `viewport` is where the stage's picture starts in the same pixels.
    struct Bands
    {
        QRectF top;
        QRectF bottom;
    };
    static Bands bandsAround(const QSize &picture, const QRectF &viewport, const QRectF &hole);

    // A picture of the stage, dimmed above and below `hole` by bands of `color` at `alpha`, and
    // clear between them, so that what lies under it shows through there. The container holds,
    // bottom to top, the picture with the bands' alpha, then the top band and the bottom band.
    // Its size is the stage's picture in pixels; the caller scales it to stage points.
    static platform::display::Sprite *createSpriteHoleOfBitmapDataWithAlpha(const platform::display::Stage &stage,
                                                                             const QRectF &hole,
                                                                             quint32 color = 0x555555,
                                                                             double alpha = 0.3);
    // The same from a picture already taken, for a stage whose picture starts at `viewport`.
    static platform::display::Sprite *createSpriteHoleOfBitmapDataWithAlpha(const QImage &screenshot,
                                                                             const QRectF &viewport,
                                                                             const QRectF &hole, quint32 color,
                                                                             double alpha);

    // A filled rectangle of the colour at that alpha, without outline.
    static platform::display::Quad *createShapeFromRectangle(const QRectF &rectangle, quint32 color = 0x000000,
                                                             double alpha = 1);

    // The letterbox fit of a video of `size` into the object's rectangle in `target`'s
    // coordinates; not rounded.
    static QRectF getVideoContainer(const platform::display::DisplayObject &object, const QSizeF &size,
                                    const platform::display::DisplayObject *target);
};

} // namespace components::videoPlayer::Tools
