/*
 * Turns touches on the gadget layer into new gadgets, selections, zooms and pans, depending on the
 * selected tool. onTouch() follows a gesture from the first point through the rubber band to
 * createGadget(), onZoom(), onPan() or selectGadget(), and the last of these usually switches to
 * an editing tool. New gadgets are handed to the overlay's history, which owns them; update() only
 * attaches or detaches them to match the visible window. The spotlight cover is painted into the
 * layer's own render picture. Zoom state lives in the host's HostZoom, so it is shared with other
 * layers over that host.
 */
#include "toolbar/overlay/OverlayGadgets.h"

#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/RenderLayer.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarAnnotation.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarRestore.h"
#include "toolbar/core/ToolbarSaveLoad.h"
#include "toolbar/gadgets/HideGadget.h"
#include "toolbar/gadgets/MarkerGadget.h"
#include "toolbar/gadgets/ShowGadget.h"
#include "toolbar/gadgets/TextGadget.h"
#include "toolbar/gadgets/TimerGadget.h"
#include "toolbar/gadgets/UrlGadget.h"
#include "toolbar/overlay/HostZoom.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/ToolSelection.h"

#include <cmath>

namespace toolbar::overlay {

using gadgets::ABaseGadget;
using platform::display::BlendMode;
using platform::display::DisplayObject;
using platform::display::LineStyle;
using platform::display::TouchPhase;
using platform::display::VectorShape;

namespace {

struct ColourRow
{
    const char *id;
    quint32 value;
};
// In table order: a value names the first id that has it.
constexpr ColourRow kFontColours[] = {
    {"fontColour1", 0xFF0000}, {"fontColour2", 0x23974F},  {"fontColour4", 0x325294},
    {"fontColour8", 0xF9ED41}, {"fontColour11", 0xFFFFFF}, {"fontColour12", 0x292929},
};
// 0x000000 stands for no background.
constexpr ColourRow kFontBackgroundColours[] = {
    {"fontBackgroundColour0", 0x000000}, {"fontBackgroundColour1", 0xFF0000}, {"fontBackgroundColour2", 0x23974F},
    {"fontBackgroundColour4", 0x325294}, {"fontBackgroundColour8", 0xF9ED41}, {"fontBackgroundColour11", 0xFFFFFF},
};

// The hash has no order, so lookups by value walk the arrays instead.
template <size_t N>
QHash<QString, quint32> tableOf(const ColourRow (&rows)[N])
{
    QHash<QString, quint32> table;
    for (const ColourRow &row : rows)
        table.insert(QLatin1String(row.id), row.value);
    return table;
}

// Both arrays share the one size N, so tables of different lengths do not compile. The loops in
// value2id() and colorID2Value() rely on this when they use the length of the font table for
// either one.
template <size_t N>
const ColourRow *rowsOf(const QString &type, const ColourRow (&fonts)[N], const ColourRow (&backgrounds)[N])
{
    if (type == OverlayGadgets::FONT_COLOUR)
        return fonts;
    if (type == OverlayGadgets::FONT_BACKGROUND_COLOUR)
        return backgrounds;
    return nullptr;
}

// These tools need a dragged area. The link tool is absent because a tap places its gadget.
bool isRectangleTool(const QString &tool)
{
    using namespace tools;
    return tool == TOOL_TEXT || tool == TOOL_MARKER2 || tool == TOOL_HIDE || tool == TOOL_SHOW || tool == TOOL_ZOOM;
}

// The children of the host that stay where they are while the screen zooms.
bool staysUnzoomed(const DisplayObject *child)
{
    // Compares the exact class, so an object of a class derived from one of these would zoom with
    // the rest.
    const QMetaObject *type = child->metaObject();
    return type == &core::Toolbar::staticMetaObject || type == &gadgets::TimerGadget::staticMetaObject
           || type == &core::ToolbarRestore::staticMetaObject || type == &core::ToolbarSaveLoad::staticMetaObject
           || type == &core::ToolbarAnnotation::staticMetaObject;
}

QColor rgb(quint32 value)
{
    return QColor::fromRgb(value);
}

} // namespace

OverlayGadgets::OverlayGadgets(int appWidth, int appHeight, int canvasYoffest, int canvasLength, Overlay *overlay)
    : _overlay(overlay), _appWidth(appWidth), _canvasLength(canvasLength)
{
    Q_UNUSED(appHeight);
    setName(QStringLiteral("OverlayGadgets"));
    setY(canvasYoffest);
    _renderTextureContainer = new platform::display::RenderLayer(QSize(appWidth, canvasLength));
    _renderTextureContainer->setName(QStringLiteral("renderTextureContainer"));
    addChild(_renderTextureContainer);
    addEventListener(platform::display::EventType::Touch, this, &OverlayGadgets::onTouch);
    // The cover and its cut are never display children: they are kept as drawings that
    // redrawShow() paints into the render picture.
    _showShape = std::make_unique<VectorShape>();
    _showShape->drawRectangle(QRectF(0, 0, appWidth, canvasLength), rgb(SHOW_COVER_COLOR), 1);
    _showShapeCut = std::make_unique<VectorShape>();
    // Erase blending makes the cut open a hole in the cover instead of painting over it.
    _showShapeCut->setBlendMode(BlendMode::Erase);
}

OverlayGadgets::~OverlayGadgets() = default;

// The minimum sizes serve both the rubber band's warning colour and the decision at the end of the
// drag, so the two agree.
int OverlayGadgets::getMinDragRectWidth(const QString &toolName)
{
    if (toolName == tools::TOOL_HIDE || toolName == tools::TOOL_SHOW)
        return MIN_DRAGRECT_WIDTH_HIDE_SHOW;
    if (toolName == tools::TOOL_MARKER2)
        return MIN_DRAGRECT_WIDTH_MARKER2;
    return MIN_DRAGRECT_WIDTH;
}

int OverlayGadgets::getMinDragRectHeight(const QString &toolName)
{
    if (toolName == tools::TOOL_HIDE || toolName == tools::TOOL_SHOW)
        return MIN_DRAGRECT_HEIGHT_HIDE_SHOW;
    if (toolName == tools::TOOL_MARKER2)
        return MIN_DRAGRECT_HEIGHT_MARKER2;
    return MIN_DRAGRECT_HEIGHT;
}

const QHash<QString, quint32> &OverlayGadgets::fontColours()
{
    static const QHash<QString, quint32> table = tableOf(kFontColours);
    return table;
}

const QHash<QString, quint32> &OverlayGadgets::fontBackgroundColours()
{
    static const QHash<QString, quint32> table = tableOf(kFontBackgroundColours);
    return table;
}

// For a font colour, 0x325294 gives "fontColour4". An unknown type or a value outside the table
// gives none.
std::optional<QString> OverlayGadgets::value2id(quint32 value, const QString &type)
{
    const ColourRow *rows = rowsOf(type, kFontColours, kFontBackgroundColours);
    if (!rows)
        return std::nullopt;
    for (size_t i = 0; i < std::size(kFontColours); ++i)
        if (rows[i].value == value)
            return QString::fromLatin1(rows[i].id);
    return std::nullopt;
}

// An unknown id or type gives 0, the same value as "fontBackgroundColour0", so callers cannot tell
// the two apart.
quint32 OverlayGadgets::colorID2Value(const QString &id, const QString &type)
{
    const ColourRow *rows = rowsOf(type, kFontColours, kFontBackgroundColours);
    if (!rows)
        return 0;
    for (size_t i = 0; i < std::size(kFontColours); ++i)
        if (id == QLatin1String(rows[i].id))
            return rows[i].value;
    return 0;
}

bool OverlayGadgets::zoomedIn() const
{
    // Asking is enough to create the host's zoom record, which starts as not zoomed.
    const HostZoom *zoom = HostZoom::of(core::ToolbarMain::instance().main());
    return zoom && zoom->zoomedIn;
}

void OverlayGadgets::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(this);
    if (!touch || _destroyed)
        return;
    // Read anew for each event, so a tool change during a gesture affects its remaining events.
    const QString tool = tools::selectedTool();
    const QPointF point = touch->locationIn(this);
    switch (touch->phase) {
    case TouchPhase::Began:
        _startDragPoint = point;
        // A tap without a move finds no rectangle of an earlier gesture.
        _rectangleSelect = QRectF();
        // Pans are measured from one move to the next, so the first move needs a starting point.
        _lastPanPoint = touch->globalPosition;
        if (isRectangleTool(tool)) {
            // A band still here belongs to a gesture whose end never arrived.
            if (_rectangleShape)
                _rectangleShape->removeFromParent(true);
            _rectangleShape = new VectorShape;
            _rectangleShape->setName(QStringLiteral("rubberBand"));
            // The band grows under the pointer and must not take the touches itself.
            _rectangleShape->setTouchable(false);
            addChild(_rectangleShape);
        }
        break;
    case TouchPhase::Moved:
        _endDragPoint = point;
        if (isRectangleTool(tool)) {
            updateSelection();
            drawRubberBand();
        } else if (tool == tools::TOOL_ZOOMEDIT) {
            // The pan moves the host's children, so it is measured on the stage.
            const QPointF movement = touch->globalPosition - _lastPanPoint;
            _lastPanPoint = touch->globalPosition;
            if (const auto *host = core::ToolbarMain::instance().main())
                onPan(host->globalToLocal(touch->globalPosition) - host->globalToLocal(touch->globalPosition - movement));
        }
        break;
    case TouchPhase::Ended:
        _endDragPoint = point;
        if (isRectangleTool(tool)) {
            if (_rectangleShape)
                _rectangleShape->removeFromParent(true);
            _rectangleShape.clear();
            // The size tested is that of the last move, since the end of the touch does not
            // recompute the rectangle. After a plain tap it is still empty.
            const bool largeEnough = _rectangleSelect.width() >= getMinDragRectWidth(tool)
                                     && _rectangleSelect.height() >= getMinDragRectHeight(tool);
            if (largeEnough) {
                if (tool == tools::TOOL_ZOOM)
                    onZoom(true);
                else
                    createGadget(tool);
            }
        } else if (tool == tools::TOOL_URL) {
            // No minimum applies here; the box is laid around the point where the touch ended.
            createGadget(tool);
        } else {
            // With no clicked gadget this clears the selection.
            selectGadget(gadgetClicked.data());
        }
        // Forgotten after each gesture, so that the next tap on an empty spot does not select the
        // same gadget again.
        gadgetClicked.clear();
        break;
    default:
        break;
    }
}

void OverlayGadgets::updateSelection()
{
    // Ordering the corners lets a drag run in any direction: from (50, 80) to (20, 100) gives x
    // 20, y 80, width 30 and height 20.
    const double left = std::min(_startDragPoint.x(), _endDragPoint.x());
    const double top = std::min(_startDragPoint.y(), _endDragPoint.y());
    const double width = std::abs(_endDragPoint.x() - _startDragPoint.x());
    const double height = std::abs(_endDragPoint.y() - _startDragPoint.y());
    // No extent on either axis leaves no rectangle at all.
    _rectangleSelect = width == 0 || height == 0 ? QRectF() : QRectF(left, top, width, height);
}

void OverlayGadgets::drawRubberBand()
{
    if (!_rectangleShape)
        return;
    // The band is drawn from scratch on each move, so the previous outline has to go first.
    _rectangleShape->clear();
    if (_rectangleSelect.isEmpty())
        return;
    const QString tool = tools::selectedTool();
    const bool belowMinimum = _rectangleSelect.width() < getMinDragRectWidth(tool)
                              || _rectangleSelect.height() < getMinDragRectHeight(tool);
    // The area marker previews its own colour: opaque while the drag is too small, then at the
    // strength of a real marker.
    if (tool == tools::TOOL_MARKER2) {
        const QColor colour = rgb(OverlayCanvas::colours().value(tools::option(QStringLiteral("defaultMarker2Color"))));
        _rectangleShape->drawRectangle(_rectangleSelect, colour, belowMinimum ? 1 : OverlayCanvas::MARKER_ALPHA,
                                       std::nullopt, 3);
        return;
    }
    // For the other tools red means that letting go now creates nothing, and blue that the size is
    // enough.
    QColor line = rgb(belowMinimum ? 0xFF0000 : 0x0000FF);
    line.setAlphaF(belowMinimum ? 0.5f : 0.8f);
    _rectangleShape->drawRectangle(_rectangleSelect, rgb(belowMinimum ? 0xFF5522 : 0x3377FF), 0.1, LineStyle{2, line},
                                   3);
}

// Each branch hands its gadget to the history first, which also drops whatever could still be
// redone. Only then is it shown and selected. Without an overlay nothing is made, as nobody would
// own the gadget.
void OverlayGadgets::createGadget(const QString &tool)
{
    if (!_overlay)
        return;
    using namespace tools;
    ABaseGadget *gadget = nullptr;
    const QRectF rectangle = _rectangleSelect;
    if (tool == TOOL_TEXT) {
        auto *text = new gadgets::TextGadget(rectangle);
        _overlay->addObject_Text(text);
        gadget = text;
    } else if (tool == TOOL_URL) {
        // Centred on the end of the touch with the gadget's fixed size, as there is no dragged
        // rectangle to use.
        const QRectF box(_endDragPoint.x() - gadgets::UrlGadget::URL_WIDTH / 2,
                         _endDragPoint.y() - gadgets::UrlGadget::URL_HEIGHT / 2, gadgets::UrlGadget::URL_WIDTH,
                         gadgets::UrlGadget::URL_HEIGHT);
        auto *url = new gadgets::UrlGadget(box);
        _overlay->addObject_Url(url);
        gadget = url;
    } else if (tool == TOOL_SHOW) {
        // Its constructor already turns the spotlight on, so the cover goes below the gadgets
        // that were there and the new box comes above it.
        auto *show = new gadgets::ShowGadget(rectangle, this);
        _overlay->addObject_Show(show);
        gadget = show;
    } else if (tool == TOOL_MARKER2) {
        auto *marker = new gadgets::MarkerGadget(rectangle);
        _overlay->addObject_Marker2(marker);
        gadget = marker;
    } else if (tool == TOOL_HIDE) {
        auto *hide = new gadgets::HideGadget(rectangle);
        _overlay->addObject_Hide(hide);
        gadget = hide;
    }
    // Reached with no gadget for a tool that creates none.
    if (!gadget)
        return;
    addChild(gadget);
    // Selecting also switches to an editing tool, so the next drag does not create another gadget.
    selectGadget(gadget);
}

// Passing null clears the selection. Repeating the current choice, null included, returns early
// and leaves the tool as it is.
void OverlayGadgets::selectGadget(ABaseGadget *gadget)
{
    if (gadget == _selectedGadget.data())
        return;
    // The old gadget is told first, so two gadgets are never marked as selected together.
    if (_selectedGadget)
        _selectedGadget->selectGadget(false);
    using namespace tools;
    if (gadget) {
        gadget->selectGadget(true);
        // Stored before the tool changes, so code reacting to the change already finds the new
        // selection.
        _selectedGadget = gadget;
        selectTool(gadget->gadgetType == ABaseGadget::TEXT ? TOOL_TEXTEDIT : TOOL_GENERICEDIT);
        return;
    }
    _selectedGadget.clear();
    const QString tool = selectedTool();
    // Only the creating tools give way to editing here. Others, such as the mouse or the zoomed
    // view's tool, stay selected.
    if (tool == TOOL_TEXT || tool == TOOL_URL || tool == TOOL_MARKER2 || tool == TOOL_HIDE || tool == TOOL_SHOW)
        selectTool(TOOL_GENERICEDIT);
}

// Brings the children in line with the history window by touching only those on the wrong side of
// it. Strokes and clear markers are skipped, as they are not shown by this layer.
void OverlayGadgets::update()
{
    if (_destroyed || !_overlay)
        return;
    for (int i = 0; i < _overlay->objects.size(); ++i) {
        const QString &type = _overlay->objectTypes.at(i);
        if (type == Overlay::OBJECT_SHAPE || type == Overlay::OBJECT_CLEARSCREEN)
            continue;
        DisplayObject *object = _overlay->objects.at(i).data();
        if (!object)
            continue;
        const bool isChild = object->parentSprite() == this;
        if (_overlay->isVisibleEntry(i) && !isChild)
            addChild(object);
        else if (!_overlay->isVisibleEntry(i) && isChild)
            removeChild(object);
    }
}

// Moves the cover within the child order and then repaints it. Turning it on again while it is
// already on replaces the previous hole and the remembered gadget.
void OverlayGadgets::setShow(bool enabled, const QRectF &rect, gadgets::ShowGadget *showGadget)
{
    if (_destroyed)
        return;
    if (enabled) {
        // Taken out first so that the count below covers only the others. With children A, B and C
        // the count is 3 and the cover goes in at 2, giving A, B, cover, C; without others it goes
        // in at 0.
        removeChild(_renderTextureContainer);
        // Just below the topmost other child: over every gadget but the one on top.
        addChildAt(_renderTextureContainer, std::max(0, numChildren() - 1));
        _showShapeCut->clear();
        _showShapeCut->drawRectangle(rect, rgb(0x0000FF), 1);
        showToolActivated = true;
        _showGadget = showGadget;
    } else {
        removeChild(_renderTextureContainer);
        // At the bottom the emptied picture covers no gadget, yet can still take touches for the
        // whole layer when it is touchable.
        addChildAt(_renderTextureContainer, 0);
        showToolActivated = false;
        if (_showGadget)
            _showGadget->setVisible(false);
        _showGadget.clear();
    }
    redrawShow();
}

void OverlayGadgets::redrawShow()
{
    // The cover must come before the cut, since erasing affects only what is already drawn. An
    // empty list wipes the picture.
    if (showToolActivated)
        _renderTextureContainer->redraw({_showShape.get(), _showShapeCut.get()});
    else
        _renderTextureContainer->redraw({});
}

// Pairs each child with its index in the host, not with its place in this list: if child 1 is the
// toolbar, the result holds 0 and 2. Those indexes are the keys of preZoomPos, so a saved place
// belongs to its child only while the host's child order stays the same.
QList<QPair<int, DisplayObject *>> OverlayGadgets::zoomedChildren() const
{
    QList<QPair<int, DisplayObject *>> children;
    const platform::display::Sprite *host = core::ToolbarMain::instance().main();
    if (!host)
        return children;
    for (int i = 0; i < host->numChildren(); ++i) {
        DisplayObject *child = host->childAt(i);
        if (!staysUnzoomed(child))
            children.append({i, child});
    }
    return children;
}

// Zooming in saves each child's place and enlarges the selection to the full width; zooming out
// animates back to the saved places. Both choose the tool that fits the new state.
void OverlayGadgets::onZoom(bool zoomIn)
{
    platform::display::Sprite *host = core::ToolbarMain::instance().main();
    HostZoom *zoom = HostZoom::of(host);
    if (!zoom)
        return;
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    const double durationMs = ZOOM_SECONDS * 1000;
    if (zoomIn) {
        // The selection as the host sees it: an annotation page's layer lies elsewhere on the
        // stage than the screen's, and the host's children are what the zoom moves.
        const QRectF selection(host->globalToLocal(localToGlobal(_rectangleSelect.topLeft())),
                               host->globalToLocal(localToGlobal(_rectangleSelect.bottomRight())));
        // Keeps the division below away from zero.
        if (selection.width() <= 0)
            return;
        // Places from an earlier zoom could carry indexes that no longer fit.
        zoom->preZoomPos.clear();
        zoom->zoomedIn = true;
        // Only the width decides the scale, so the picture keeps its proportions. With an
        // application width of 1000, a selection 250 wide at (100, 50) gives factor 4 and moves
        // the children to (-400, -200), which brings the selection's corner to the host's origin.
        const double factor = core::ToolbarMain::instance().appWidth() / std::abs(selection.width());
        for (const auto &[index, child] : zoomedChildren()) {
            zoom->preZoomPos.insert(index, QRectF(child->x(), child->y(), child->width(), child->height()));
            // An older animation still running would pull the same properties towards other
            // targets.
            clock.killTweensOf(child);
            clock.tween(child, durationMs,
                        {{"scaleX", factor},
                         {"scaleY", factor},
                         {"x", -selection.x() * factor},
                         {"y", -selection.y() * factor}});
        }
        // From now on drags are pans, which onTouch() passes to onPan().
        tools::selectTool(tools::TOOL_ZOOMEDIT);
        return;
    }
    // Changed at once, so zoomedIn() reports false while the children are still moving back.
    zoom->zoomedIn = false;
    for (const auto &[index, child] : zoomedChildren()) {
        clock.killTweensOf(child);
        // A child the host gained while zoomed has no place to go back to: it only unscales.
        const QRectF before = zoom->preZoomPos.value(index, QRectF(child->x(), child->y(), 0, 0));
        clock.tween(child, durationMs, {{"scaleX", 1}, {"scaleY", 1}, {"x", before.x()}, {"y", before.y()}});
    }
    tools::selectTool(tools::TOOL_GENERICEDIT);
}

void OverlayGadgets::onPan(const QPointF &movement)
{
    HostZoom *zoom = HostZoom::of(core::ToolbarMain::instance().main());
    if (!zoom)
        return;
    // Every zoomed child gets the same movement but is held to its own limits.
    for (const auto &[index, child] : zoomedChildren()) {
        // Without a saved place there are no limits to hold the child to, so it is not moved.
        if (!zoom->preZoomPos.contains(index))
            continue;
        const QRectF before = zoom->preZoomPos.value(index);
        // Keeps the enlarged child over the area it covered before. With a saved x of 0 and width
        // of 1000, and a width of 4000 now, x stays between -3000 and 0: from -400, a movement of
        // 500 stops at 0 and one of -3000 stops at -3000.
        double x = std::min(before.x(), child->x() + movement.x());
        double y = std::min(before.y(), child->y() + movement.y());
        // Applied last, so this limit wins if the two ever contradict each other.
        x = std::max(before.width() - child->width(), x);
        y = std::max(before.height() - child->height(), y);
        child->setXY(x, y);
        platform::console::Console::line(QStringLiteral("OverlayGadgets, pan %1: x %2 y %3 scale %4 width %5 of %6")
                                             .arg(index)
                                             .arg(x)
                                             .arg(y)
                                             .arg(child->scaleX())
                                             .arg(child->width())
                                             .arg(before.width()));
    }
}

// Has an effect only with a text gadget selected and apply set. The cast gives null for no
// selection as well as for another kind of gadget.
void OverlayGadgets::setFontColour(const QString &id, bool apply)
{
    if (auto *text = qobject_cast<gadgets::TextGadget *>(_selectedGadget.data()); apply && text)
        text->setFontColour(id);
}

void OverlayGadgets::setFontBackgroundColour(const QString &id, bool apply)
{
    if (auto *text = qobject_cast<gadgets::TextGadget *>(_selectedGadget.data()); apply && text)
        text->setFontBackgroundColour(id);
}

void OverlayGadgets::setFontWeight(const QString &id)
{
    // Unlike the colour setters this one has no apply switch: a selected text gadget changes at
    // once.
    if (auto *text = qobject_cast<gadgets::TextGadget *>(_selectedGadget.data()))
        text->setFontWeight(id);
}

void OverlayGadgets::destroy()
{
    if (_destroyed)
        return;
    // Set before anything is taken apart, so touches, updates and spotlight calls arriving later
    // return early.
    _destroyed = true;
    _selectedGadget.clear();
    _showGadget.clear();
    gadgetClicked.clear();
    // The gadgets belong to the overlay's history, which frees them; only the layer's own
    // children go here.
    const QList<DisplayObject *> children = this->children();
    // Walks a copy of the list, as each removal changes the layer's own one.
    for (DisplayObject *child : children)
        if (child == _renderTextureContainer || child == _rectangleShape.data())
            removeChild(child, true);
        else
            removeChild(child);
    removeEventListeners();
    dispose();
    deleteLater();
}

} // namespace toolbar::overlay
