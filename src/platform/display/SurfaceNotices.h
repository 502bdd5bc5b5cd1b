#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;
class QWindow;

namespace platform::display {

// Tells the display list when the window's drawing surface (and with it the GPU context that
// showed it) was lost and made again: what the surface held is gone, so layers that keep a
// picture of their own redraw it. One for the program.
class SurfaceNotices : public QObject
{
    Q_OBJECT
public:
    static SurfaceNotices &instance();

    // Watches the widget's native window, once it has one: a surface created after its surface
    // was destroyed is a restored context.
    void watch(QWidget *widget);
    // What the watch sends on a restore; also how a test simulates one.
    void announceContextRestored();

signals:
    void contextRestored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachToWindow(QWidget *widget);

    QSet<QObject *> _watchedWindows;
    QSet<QObject *> _lostSurfaces;
};

} // namespace platform::display
