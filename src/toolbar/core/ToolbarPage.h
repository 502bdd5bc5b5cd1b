#pragma once

#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>

namespace toolbar::overlay {
class Overlay;
}

namespace toolbar::core {

// The drawing surface of one visit of a screen: the screen's overlay (its only child), the
// overlays of the screen's annotation pages (shown by the annotation window, not children of
// the page), and which of them the tools act on now. It owns all of its overlays.
class ToolbarPage : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarPage(int appWidth, int appHeight, int canvasYoffset, int canvasLength);
    ~ToolbarPage() override;

    // A new annotation overlay sized to the annotation window; neither the active overlay nor
    // `lastAnnotationIndex` changes. Its index.
    unsigned createAnnotationOverlay();
    void selectToolbarOverlay();
    // The caller keeps the index in range; one out of range changes nothing.
    void selectAnnotationOverlay(unsigned index);
    // Takes the annotation overlay out of the list and frees it with its drawings; the later
    // ones move down by one. The caller selects another; one out of range changes nothing.
    void removeAnnotationOverlay(unsigned index);
    // Frees every overlay and the page's listeners. The page stays in its container until the
    // facade replaces it, and is never used again.
    void destroy();

    overlay::Overlay *toolbarOverlay() const;
    QList<overlay::Overlay *> annotationOverlays() const;
    overlay::Overlay *activeOverlay() const;
    int lastAnnotationIndex = -1;

    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }
    int canvasYoffset() const { return _canvasYoffset; }
    int canvasLength() const { return _canvasLength; }

private:
    void activate(overlay::Overlay *overlay);

    int _appWidth;
    int _appHeight;
    int _canvasYoffset;
    int _canvasLength;
    QPointer<overlay::Overlay> _toolbarOverlay;
    QList<QPointer<overlay::Overlay>> _annotationOverlays;
    QPointer<overlay::Overlay> _activeOverlay;
    bool _destroyed = false;
};

} // namespace toolbar::core
