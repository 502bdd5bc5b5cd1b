#include "platform/display/SurfaceNotices.h"

#include "platform/console/Console.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace platform::display {

SurfaceNotices &SurfaceNotices::instance()
{
    static SurfaceNotices notices;
    return notices;
}

void SurfaceNotices::watch(QWidget *widget)
{
    if (!widget)
        return;
    // A widget gets its native window only when it is first shown (or asked for its id).
    widget->installEventFilter(this);
    attachToWindow(widget);
}

void SurfaceNotices::attachToWindow(QWidget *widget)
{
    QWindow *window = widget->window()->windowHandle();
    if (!window || _watchedWindows.contains(window))
        return;
    _watchedWindows.insert(window);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] {
        _watchedWindows.remove(window);
        _lostSurfaces.remove(window);
    });
}

void SurfaceNotices::announceContextRestored()
{
    emit contextRestored();
}

bool SurfaceNotices::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WinIdChange:
        if (auto *widget = qobject_cast<QWidget *>(watched))
            attachToWindow(widget);
        break;
    case QEvent::PlatformSurface:
        if (_watchedWindows.contains(watched)) {
            const auto kind = static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType();
            if (kind == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
                _lostSurfaces.insert(watched);
            } else if (_lostSurfaces.remove(watched)) {
                console::Console::line(QStringLiteral("SurfaceNotices, drawing surface restored"));
                announceContextRestored();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::display
