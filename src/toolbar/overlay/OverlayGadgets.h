#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/ShowGadget.h"

#include <QHash>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

namespace platform::display {
class RenderLayer;
class TouchEvent;
class VectorShape;
} // namespace platform::display
namespace toolbar::gadgets {
class ABaseGadget;
class ShowGadget;
} // namespace toolbar::gadgets

namespace toolbar::overlay {

class Overlay;

// The upper layer of an overlay: dragged rectangles create text, hide, show and marker boxes or
// zoom into the screen, a tap with the link tool places a link box, taps select gadgets and switch
// the tool bar to their editing tool. It shows exactly the gadgets of the history's visible
// window, draws the spotlight's grey cover with its hole, pans the zoomed screen and passes the
// font bar's choices on to the selected text box.
class OverlayGadgets : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr int MIN_DRAGRECT_WIDTH_HIDE_SHOW = 33;
    static constexpr int MIN_DRAGRECT_HEIGHT_HIDE_SHOW = 20;
    static constexpr int MIN_DRAGRECT_WIDTH_MARKER2 = 24;
    static constexpr int MIN_DRAGRECT_HEIGHT_MARKER2 = 20;
    static constexpr int MIN_DRAGRECT_WIDTH = 80;
    static constexpr int MIN_DRAGRECT_HEIGHT = 80;
    static constexpr double ZOOM_SECONDS = 0.5;
    static constexpr quint32 SHOW_COVER_COLOR = 0x6E6E6E;

    static inline const QString FONT_COLOUR = QStringLiteral("fontColour");
    static inline const QString FONT_BACKGROUND_COLOUR = QStringLiteral("fontBackgroundColour");

    OverlayGadgets(int appWidth, int appHeight, int canvasYoffest, int canvasLength, Overlay *overlay);
    ~OverlayGadgets() override;

    // Minimums of a dragged rectangle by tool id or gadget type.
    static int getMinDragRectWidth(const QString &toolName);
    static int getMinDragRectHeight(const QString &toolName);
    // The id of a colour of the given kind ("fontColour" or "fontBackgroundColour"), or none.
    static std::optional<QString> value2id(quint32 value, const QString &type);
    // The colour of an id of the given kind; 0 for an unknown one.
    static quint32 colorID2Value(const QString &id, const QString &type);
    static const QHash<QString, quint32> &fontColours();
    static const QHash<QString, quint32> &fontBackgroundColours();

    void selectGadget(gadgets::ABaseGadget *gadget);
    // The spotlight: a grey cover over the drawing area with a hole at `rect`.
    void setShow(bool enabled, const QRectF &rect = {}, gadgets::ShowGadget *showGadget = nullptr);
    void onZoom(bool zoomIn);
    // Moves the zoomed screen by a movement in the host's coordinates, never past its edges.
    void onPan(const QPointF &movement);
    // Makes the gadget children exactly the gadgets of the visible window.
    void update();
    void setFontColour(const QString &id, bool apply);
    void setFontBackgroundColour(const QString &id, bool apply);
    void setFontWeight(const QString &id);
    void destroy();

    platform::display::RenderLayer *renderTextureContainer() const { return _renderTextureContainer; }
    gadgets::ABaseGadget *selectedGadget() const { return _selectedGadget.data(); }
    gadgets::ShowGadget *showGadget() const { return _showGadget.data(); }
    const QRectF &rectangleSelect() const { return _rectangleSelect; }
    platform::display::VectorShape *rubberBand() const { return _rectangleShape.data(); }
    bool zoomedIn() const;

    QPointer<gadgets::ABaseGadget> gadgetClicked;
    bool showToolActivated = false;

private:
    void onTouch(platform::display::TouchEvent &event);
    void updateSelection();
    void drawRubberBand();
    void createGadget(const QString &tool);
    void redrawShow();
    // The host's children that the zoom moves, by index.
    QList<QPair<int, platform::display::DisplayObject *>> zoomedChildren() const;

    QPointer<Overlay> _overlay;
    int _appWidth;
    int _canvasLength;
    platform::display::RenderLayer *_renderTextureContainer = nullptr;
    QPointer<gadgets::ABaseGadget> _selectedGadget;
    QPointer<gadgets::ShowGadget> _showGadget;
    QRectF _rectangleSelect;
    QPointF _startDragPoint;
    QPointF _endDragPoint;
    QPointF _lastPanPoint;
    QPointer<platform::display::VectorShape> _rectangleShape;
    std::unique_ptr<platform::display::VectorShape> _showShape;
    std::unique_ptr<platform::display::VectorShape> _showShapeCut;
    bool _destroyed = false;
};

} // namespace toolbar::overlay
