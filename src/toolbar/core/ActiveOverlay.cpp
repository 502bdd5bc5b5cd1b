#include "toolbar/core/ActiveOverlay.h"

#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"

#include "platform/console/Console.h"

namespace toolbar::core {

namespace {

// The overlay holds no canvas and no gadget layer yet: routing has nothing to switch, and each
// command says that it reached no drawing layer, so that a walk of the program shows the call.
class PageOverlay final : public ActiveOverlay
{
public:
    void route(const TouchRouting &) override {}
    void undo() override { unserved(QStringLiteral("Undo")); }
    void redo() override { unserved(QStringLiteral("Redo")); }
    void clearScreen() override { unserved(QStringLiteral("ClearScreen")); }
    void deselectGadget() override {}
    bool zoomedIn() const override { return false; }
    void zoomOut() override {}
    bool spotlightOn() const override { return false; }
    void switchSpotlightOff() override {}
    void setFontColour(const QString &id, bool) override { unserved(id); }
    void setFontBackgroundColour(const QString &id, bool) override { unserved(id); }
    void setFontWeight(const QString &id) override { unserved(id); }

private:
    static void unserved(const QString &what)
    {
        platform::console::Console::line(QStringLiteral("Toolbar, the overlay has no drawing layers yet: ") + what);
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
