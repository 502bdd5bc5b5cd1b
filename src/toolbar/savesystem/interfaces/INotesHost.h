#pragma once

#include <QList>
#include <QString>

namespace toolbar::savesystem::interfaces {

class INotesOverlay;

// What the save system needs of the toolbar around the notes of the screen shown: its toolbar
// page with the screen overlay and the annotation overlays, the tool bar's notes marks and the
// on-screen keyboard's target. The toolbar facade provides it; until it does, the save system
// follows the screen identifier and keeps the notes files, and nothing is stored or rebuilt.
class INotesHost
{
public:
    virtual ~INotesHost() = default;

    // The prompt text of the notes name input, which names a fresh notes book.
    virtual QString filenamePrompt() const = 0;
    // Sets the keyboard's text input to none.
    virtual void clearKeyboardInput() = 0;
    // Destroys the toolbar page and makes a new, empty one.
    virtual void replaceToolbarPage() = 0;
    virtual INotesOverlay *screenOverlay() = 0;
    virtual QList<INotesOverlay *> annotationOverlays() = 0;
    virtual INotesOverlay *createAnnotationOverlay() = 0;
    virtual int annotationOverlayCount() const = 0;
    virtual void setLastAnnotationIndex(int index) = 0;
    virtual void highlightNotesExist(bool exist) = 0;
    virtual void highlightAnnotationsExist(bool exist) = 0;
};

} // namespace toolbar::savesystem::interfaces
