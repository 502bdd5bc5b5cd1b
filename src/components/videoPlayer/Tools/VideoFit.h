#pragma once

#include <QRectF>

namespace components::videoPlayer::Tools {

// Where a video of the given proportions lands in an area: as large as fits, centred along the
// side that has room left over.
struct VideoFit
{
    static QRectF getVideoContainer(const QRectF &area, double videoWidth, double videoHeight)
    {
        if (videoWidth <= 0 || videoHeight <= 0 || area.isEmpty())
            return area;
        const double aspect = videoWidth / videoHeight;
        const double width = aspect * area.height();
        if (width > area.width()) {
            const double height = area.width() / aspect;
            return {area.x(), area.y() + (area.height() - height) / 2, area.width(), height};
        }
        return {area.x() + (area.width() - width) / 2, area.y(), width, area.height()};
    }
};

} // namespace components::videoPlayer::Tools
