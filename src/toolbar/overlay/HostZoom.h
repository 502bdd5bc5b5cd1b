#pragma once

#include <QMap>
#include <QObject>
#include <QRectF>

namespace platform::display {
class Sprite;
}

namespace toolbar::overlay {

// The zoom of one host sprite: whether it is zoomed and where each of its children stood when the
// zoom began. Held by the host itself, so that every gadget layer over it, the screen's and the
// annotation pages' alike, sees one zoom.
class HostZoom : public QObject
{
    Q_OBJECT
public:
    // The host's zoom, made on first use; none without a host.
    static HostZoom *of(platform::display::Sprite *host);

    bool zoomedIn = false;
    // Child index to the child's x, y, width and height when the zoom began.
    QMap<int, QRectF> preZoomPos;

private:
    explicit HostZoom(QObject *host);
};

} // namespace toolbar::overlay
