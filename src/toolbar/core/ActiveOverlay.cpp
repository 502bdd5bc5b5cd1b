#include "toolbar/core/ActiveOverlay.h"

#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"

#include "platform/display/RenderLayer.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"

namespace toolbar::core {

namespace {

// The link to the overlay that the facade's current page makes active, looked up at each call
// since the page is replaced on every change of screen. Between pages every call does nothing.
class PageOverlay final : public ActiveOverlay
{
public:
    void route(const TouchRouting &routing) override
    {
        if (overlay::Overlay *overlay = current()) {
            overlay->canvas()->setTouchable(routing.canvas);
            overlay->gadgets()->setTouchable(routing.gadgets);
            if (routing.surface)
                overlay->gadgets()->renderTextureContainer()->setTouchable(*routing.surface);
        }
    }
    void undo() override
    {
        if (overlay::Overlay *overlay = current())
            overlay->command_Undo();
    }
    void redo() override
    {
        if (overlay::Overlay *overlay = current())
            overlay->command_Redo();
    }
    void clearScreen() override
    {
        if (overlay::Overlay *overlay = current())
            overlay->command_ClearScreen();
    }
    void deselectGadget() override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->selectGadget(nullptr);
    }
    bool zoomedIn() const override
    {
        const overlay::OverlayGadgets *layer = gadgets();
        return layer && layer->zoomedIn();
    }
    void zoomOut() override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->onZoom(false);
    }
    bool spotlightOn() const override
    {
        const overlay::OverlayGadgets *layer = gadgets();
        return layer && layer->showToolActivated;
    }
    void switchSpotlightOff() override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->setShow(false);
    }
    void setFontColour(const QString &id, bool apply) override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->setFontColour(id, apply);
    }
    void setFontBackgroundColour(const QString &id, bool apply) override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->setFontBackgroundColour(id, apply);
    }
    void setFontWeight(const QString &id) override
    {
        if (overlay::OverlayGadgets *layer = gadgets())
            layer->setFontWeight(id);
    }

private:
    static overlay::OverlayGadgets *gadgets()
    {
        overlay::Overlay *overlay = current();
        return overlay ? overlay->gadgets() : nullptr;
    }
};

} // namespace

overlay::Overlay *ActiveOverlay::current()
{
    ToolbarPage *page = ToolbarMain::instance().toolbarPage();
    return page ? page->activeOverlay() : nullptr;
}

std::unique_ptr<ActiveOverlay> ActiveOverlay::ofCurrentPage()
{
    return std::make_unique<PageOverlay>();
}

} // namespace toolbar::core
