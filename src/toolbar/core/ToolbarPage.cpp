/*
 * Builds, selects and tears down the overlays of one screen visit. The screen's overlay is a child
 * of the page, while annotation overlays live only in a list until a window takes them. Every
 * selection goes through `activate`, which keeps the one active overlay. `destroy` ends the use of
 * the overlays, and the destructor then deletes annotation overlays still without a parent.
 */
#include "toolbar/core/ToolbarPage.h"

#include "toolbar/core/ToolbarAnnotation.h"
#include "toolbar/overlay/Overlay.h"

namespace toolbar::core {

ToolbarPage::ToolbarPage(int appWidth, int appHeight, int canvasYoffset, int canvasLength)
    : _appWidth(appWidth), _appHeight(appHeight), _canvasYoffset(canvasYoffset), _canvasLength(canvasLength)
{
    setName(QStringLiteral("ToolbarPage"));
    _toolbarOverlay = new overlay::Overlay(appWidth, appHeight, canvasYoffset, canvasLength);
    addChild(_toolbarOverlay);
    activate(_toolbarOverlay);
}

ToolbarPage::~ToolbarPage()
{
    // Annotation overlays that no window shows have no parent to free them.
    for (const QPointer<overlay::Overlay> &annotation : std::as_const(_annotationOverlays))
        if (annotation && !annotation->parentItem())
            delete annotation.data();
}

unsigned ToolbarPage::createAnnotationOverlay()
{
    const QRectF window = ToolbarAnnotation::windowRectangle(_appWidth, _appHeight);
    const double border = ToolbarAnnotation::ANNOTATION_BORDER_THICKNESS;
    // One border is taken off each dimension, and the header off the height too. The casts cut
    // fractions: 590.5 becomes 590.
    const int width = static_cast<int>(window.width() - border);
    const int length = static_cast<int>(window.height() - ToolbarAnnotation::ANNOTATION_HEADER_HEIGHT - border);
    _annotationOverlays.append(new overlay::Overlay(width, _appHeight, 0, length));
    return static_cast<unsigned>(_annotationOverlays.size() - 1);
}

void ToolbarPage::selectToolbarOverlay()
{
    activate(_toolbarOverlay);
}

void ToolbarPage::selectAnnotationOverlay(unsigned index)
{
    // A negative int passed as index, such as the -1 that `lastAnnotationIndex` starts with,
    // converts to a huge unsigned value and is refused here.
    if (index >= static_cast<unsigned>(_annotationOverlays.size()))
        return;
    activate(_annotationOverlays.at(static_cast<qsizetype>(index)));
}

void ToolbarPage::removeAnnotationOverlay(unsigned index)
{
    if (index >= static_cast<unsigned>(_annotationOverlays.size()))
        return;
    // Taking the entry out shifts the rest: with overlays 0, 1 and 2, removing 1 turns 2 into 1,
    // so stored indices need adjusting.
    const QPointer<overlay::Overlay> removed = _annotationOverlays.takeAt(static_cast<qsizetype>(index));
    if (_activeOverlay == removed)
        _activeOverlay.clear();
    if (!removed)
        return;
    removed->destroy();
    removed->removeFromParent(true);
}

overlay::Overlay *ToolbarPage::toolbarOverlay() const
{
    return _toolbarOverlay.data();
}

overlay::Overlay *ToolbarPage::activeOverlay() const
{
    return _activeOverlay.data();
}

QList<overlay::Overlay *> ToolbarPage::annotationOverlays() const
{
    QList<overlay::Overlay *> overlays;
    // An overlay deleted elsewhere stays in the list as null, which keeps positions equal to the
    // indices the other methods take.
    for (const QPointer<overlay::Overlay> &annotation : _annotationOverlays)
        overlays.append(annotation.data());
    return overlays;
}

void ToolbarPage::activate(overlay::Overlay *overlay)
{
    _activeOverlay = overlay;
    if (overlay)
        overlay->activate();
}

void ToolbarPage::destroy()
{
    if (_destroyed)
        return;
    // Set before the teardown starts, so a repeated call returns at once.
    _destroyed = true;
    if (_toolbarOverlay)
        _toolbarOverlay->destroy();
    // `removeChildren` below does not reach these overlays, since they are not children of the
    // page.
    for (const QPointer<overlay::Overlay> &annotation : std::as_const(_annotationOverlays))
        if (annotation)
            annotation->destroy();
    _activeOverlay.clear();
    removeChildren(0, -1, true);
    removeEventListeners();
    dispose();
}

} // namespace toolbar::core
