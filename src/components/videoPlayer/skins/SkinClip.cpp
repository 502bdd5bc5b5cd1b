/*
 * Shows one picture of a timeline at a time through a single image child, or puts an invisible
 * quad in its place when there is only an area. Changing the frame, the shown width or the colour
 * works on that one image and leaves the clip's other children alone.
 */
#include "components/videoPlayer/skins/SkinClip.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace components::videoPlayer::skins {

using platform::display::Image;
using platform::display::Texture;

SkinClip::SkinClip(QList<Texture> frames, QSizeF area)
{
    setTimeline(std::move(frames), area);
}

// Meant to run with content once per clip, as it adds a child and removes none. Index 0 puts that
// child beneath those already there.
void SkinClip::setTimeline(QList<Texture> frames, QSizeF area)
{
    _frames = std::move(frames);
    _area = area;
    _currentFrame = 1;
    if (!_frames.isEmpty()) {
        _picture = new Image(_frames.first());
        _picture->setSmoothing(true);
        addChildAt(_picture, 0);
    } else if (!_area.isEmpty()) {
        // Invisible but hit: the area of a click or of the video.
        auto *quad = new platform::display::Quad(_area.width(), _area.height(), Qt::black);
        quad->setAlpha(0);
        addChildAt(quad, 0);
    }
}

// With three frames, nextFrame() on frame 3 stays on 3. The early return matters because clamping
// to a range of 1 to 0 is undefined.
void SkinClip::gotoAndStop(int frame)
{
    if (_frames.isEmpty())
        return;
    _currentFrame = std::clamp(frame, 1, totalFrames());
    if (_picture)
        _picture->setTexture(_frames.at(_currentFrame - 1));
}

double SkinClip::naturalWidth() const
{
    if (!_frames.isEmpty())
        return _frames.first().width();
    return _area.width();
}

// Scales the picture horizontally: a natural width of 200 and a width of 50 give a scale of 0.25.
// Without a picture the width is only remembered. Negative widths become 0, which keeps the
// initial -1 free to mean "never set" in shownWidth().
void SkinClip::setShownWidth(double width)
{
    _shownWidth = std::max(0.0, width);
    const double natural = naturalWidth();
    if (_picture && natural > 0)
        _picture->setScaleX(_shownWidth / natural);
}

double SkinClip::shownWidth() const
{
    return _shownWidth < 0 ? naturalWidth() : _shownWidth;
}

void SkinClip::paintFlat(const QColor &color)
{
    for (Texture &frame : _frames) {
        // This format is not premultiplied, so the colour can be replaced while alpha stays exact:
        // pixel 80FF0000 painted in 00FF00 becomes 8000FF00.
        QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba(color.red(), color.green(), color.blue(), qAlpha(line[x]));
        }
        frame = Texture::fromImage(image, frame.scale());
    }
    // The image still holds the texture from before the painting and has to be given the new one.
    if (_picture)
        _picture->setTexture(_frames.at(_currentFrame - 1));
}

} // namespace components::videoPlayer::skins
