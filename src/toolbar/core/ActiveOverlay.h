#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace toolbar::overlay {
class Overlay;
}

namespace toolbar::core {

// Which layers of the overlay the tools act on take touches for the selected tool. An unset
// surface keeps whatever it had.
struct TouchRouting
{
    bool canvas = false;
    bool gadgets = false;
    std::optional<bool> surface;

    bool operator==(const TouchRouting &) const = default;
};

// Everything the tool bar asks of the overlay that the tools act on now (the screen's overlay or
// the annotation page shown): its touch routing, its history commands and the zoom, spotlight,
// selection and text-style calls of its gadget layer. The tool bar reaches the overlay only
// through this, so that the drawing layers can grow behind it and tests can stand in for them.
class ActiveOverlay
{
public:
    virtual ~ActiveOverlay() = default;

    virtual void route(const TouchRouting &routing) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void clearScreen() = 0;
    virtual void deselectGadget() = 0;
    virtual bool zoomedIn() const = 0;
    virtual void zoomOut() = 0;
    virtual bool spotlightOn() const = 0;
    virtual void switchSpotlightOff() = 0;
    virtual void setFontColour(const QString &id, bool apply) = 0;
    virtual void setFontBackgroundColour(const QString &id, bool apply) = 0;
    virtual void setFontWeight(const QString &id) = 0;

    // The overlay of the facade's current page that the tools act on; none between pages.
    static overlay::Overlay *current();
    // The link the tool bar uses in the program: to `current`.
    static std::unique_ptr<ActiveOverlay> ofCurrentPage();
};

} // namespace toolbar::core
