#pragma once

#include "toolbar/savesystem/interfaces/INotesHost.h"

namespace toolbar::core {

class ToolbarMain;

// The toolbar as the save system meets it: the facade's toolbar page with its screen and
// annotation overlays, the tool bar's notes marks, the on-screen keyboard's target and the name
// input's prompt from the language texts. It keeps nothing of its own: every call asks the
// facade, so it always speaks of the page shown now.
class ToolbarNotesHost : public savesystem::interfaces::INotesHost
{
public:
    explicit ToolbarNotesHost(ToolbarMain &facade);

    QString filenamePrompt() const override;
    void clearKeyboardInput() override;
    void replaceToolbarPage() override;
    savesystem::interfaces::INotesOverlay *screenOverlay() override;
    QList<savesystem::interfaces::INotesOverlay *> annotationOverlays() override;
    savesystem::interfaces::INotesOverlay *createAnnotationOverlay() override;
    int annotationOverlayCount() const override;
    void setLastAnnotationIndex(int index) override;
    void highlightNotesExist(bool exist) override;
    void highlightAnnotationsExist(bool exist) override;

private:
    ToolbarMain &_facade;
};

} // namespace toolbar::core
