/*
 * Passes the save system's requests on to the facade, its current page and its tool bar. Overlay
 * requests go through the page, and `OverlayNotes::of` gives the notes interface of each overlay.
 * While the facade has no page they yield null, an empty list or zero, and the setters do nothing.
 */
#include "toolbar/core/ToolbarNotesHost.h"

#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/overlay/OverlayNotes.h"
#include "toolbar/params/LanguageParams.h"

namespace toolbar::core {

using savesystem::interfaces::INotesOverlay;

// Only a reference is kept, so the facade must outlive this host; it does, as it owns the host.
ToolbarNotesHost::ToolbarNotesHost(ToolbarMain &facade)
    : _facade(facade)
{
}

QString ToolbarNotesHost::filenamePrompt() const
{
    // Both the language block and its "FilenameInput" entry may be absent; either case gives an
    // empty prompt.
    const params::LanguageParams *language = ToolbarMain::language();
    const params::TextInputParams *input = language ? language->getTextInput(QStringLiteral("FilenameInput")) : nullptr;
    return input ? input->prompt() : QString();
}

void ToolbarNotesHost::clearKeyboardInput()
{
    gadgets::keyboard::VirtualKeyboard::setCurrentTextInput(nullptr);
}

void ToolbarNotesHost::replaceToolbarPage()
{
    // The order matters: the old page has to go before the facade makes its successor. Overlay
    // pointers taken earlier must be fetched again afterwards.
    _facade.destroyCurrentToolbarPage();
    _facade.createNewToolbarPage();
}

INotesOverlay *ToolbarNotesHost::screenOverlay()
{
    const ToolbarPage *page = _facade.toolbarPage();
    return page ? overlay::OverlayNotes::of(page->toolbarOverlay()) : nullptr;
}

QList<INotesOverlay *> ToolbarNotesHost::annotationOverlays()
{
    QList<INotesOverlay *> overlays;
    if (const ToolbarPage *page = _facade.toolbarPage())
        for (overlay::Overlay *annotation : page->annotationOverlays())
            if (INotesOverlay *notes = overlay::OverlayNotes::of(annotation))
                overlays.append(notes);
    return overlays;
}

INotesOverlay *ToolbarNotesHost::createAnnotationOverlay()
{
    ToolbarPage *page = _facade.toolbarPage();
    if (!page)
        return nullptr;
    // The page appends the new overlay last, so the returned index is valid for the list read
    // next.
    const unsigned index = page->createAnnotationOverlay();
    return overlay::OverlayNotes::of(page->annotationOverlays().value(static_cast<qsizetype>(index)));
}

int ToolbarNotesHost::annotationOverlayCount() const
{
    // Counts the page's slots directly, without the null filter of `annotationOverlays`.
    const ToolbarPage *page = _facade.toolbarPage();
    return page ? static_cast<int>(page->annotationOverlays().size()) : 0;
}

void ToolbarNotesHost::setLastAnnotationIndex(int index)
{
    if (ToolbarPage *page = _facade.toolbarPage())
        page->lastAnnotationIndex = index;
}

void ToolbarNotesHost::highlightNotesExist(bool exist)
{
    if (Toolbar *toolbar = _facade.toolbar())
        toolbar->highlightNotesExist(exist);
}

void ToolbarNotesHost::highlightAnnotationsExist(bool exist)
{
    if (Toolbar *toolbar = _facade.toolbar())
        toolbar->highlightAnnotationsExist(exist);
}

} // namespace toolbar::core
