#pragma once

#include "platform/display/Sprite.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

namespace platform::display {
class Event;
class TouchEvent;
class VectorShape;
} // namespace platform::display

namespace toolbar::core {
class ToolbarWindow;
}

namespace toolbar::gadgets {

// What every gadget shares: a rectangle, a normal face shown while it is not selected and a
// selected face inside a header window, dragging, an optional resize handle with minimum sizes,
// and reporting the end of a touch to the gadget layer, which selects it.
class ABaseGadget : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString TEXT = QStringLiteral("Text");
    static inline const QString URL = QStringLiteral("Url");
    static inline const QString HIDE = QStringLiteral("Hide");
    static inline const QString MARKER2 = QStringLiteral("Marker2");
    static inline const QString SHOW = QStringLiteral("Show");
    static constexpr double RESIZE_HANDLE_SIZE = 15;
    static constexpr quint32 HEADER_COLOR = 0x434343;
    static constexpr int HEADER_HEIGHT = 30;

    ABaseGadget(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight, bool movable,
                bool resizable, int headerTopRoundCorners);

    // The gadget's rectangle: its creation x and y, its present width and height.
    const QRectF &rect() const { return _rect; }
    // Accepts a new rectangle when the gadget is resizable and it is larger than the minimums.
    virtual void update(const QRectF &rectangle);
    // Shows the selected face in the header window, or the normal face.
    virtual void selectGadget(bool selected);

    QString gadgetType;
    bool gadgetSelected = false;

    core::ToolbarWindow *window() const { return _window; }
    platform::display::Sprite *normalContainer() const { return _normalContainer; }
    platform::display::Sprite *selectedContainer() const { return _selectedContainer; }
    platform::display::VectorShape *resizeHandle() const { return _resizeHandle; }
    bool isResizing() const { return _resizing; }

protected:
    virtual void _onHeaderButtonTriggered(platform::display::Event &event);
    virtual void _onMove(const QPointF &offset);
    // Minimum sizes that `update` must exceed.
    virtual double minimumWidth() const;
    virtual double minimumHeight() const;
    // Drags the gadget and reports the end of a touch to the gadget layer.
    virtual void _onTouch(platform::display::TouchEvent &event);
    // Stores the gadget as the one the active overlay's gadget layer selects next.
    void reportClicked();
    void _updateResizeHandler();
    // The selected face draws the background with its border over it; the normal face draws the
    // background alone, with the page.
    void placeFrame(bool selected, platform::display::DisplayObject *background,
                    platform::display::DisplayObject *border);
    // A rectangle over the gadget: an outline, a fill, or an invisible fill that takes touches.
    platform::display::VectorShape *_createSelectedWindowBorder(const QColor &fill, bool transparent,
                                                                bool withOutline = true, bool invisibleFill = false);
    platform::display::VectorShape *_updateShape(platform::display::VectorShape *shape, const QColor &fill,
                                                 bool transparent, double fillAlpha = 1, bool withOutline = true);

    QRectF _rect;
    core::ToolbarWindow *_window = nullptr;
    int _headerHeight;
    platform::display::Sprite *_normalContainer = nullptr;
    platform::display::Sprite *_selectedContainer = nullptr;
    bool _movable;
    bool _resizable;
    platform::display::VectorShape *_resizeHandle = nullptr;
    int _headerTopRoundCorners;

private:
    void onResizeTouch(platform::display::TouchEvent &event);

    QPointF _initTouchPoint;
    QPointF _lastTouchPoint;
    QPointF _lastResizePoint;
    bool _resizing = false;
};

} // namespace toolbar::gadgets
