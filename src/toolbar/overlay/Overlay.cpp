/*
 * Keeps the history of one drawing layer and moves the window of visible entries over it. The
 * canvas and the gadget layer append through the addObject_ methods, and undo, redo and clear go
 * through setActiveEntries(), which recomputes the window, then refresh both layers. The layers
 * read the public lists and counters directly, so lists and counters have to change together. The
 * history owns its objects, including those currently out of view.
 */
#include "toolbar/overlay/Overlay.h"

#include <algorithm>

#include "platform/console/Console.h"
#include "platform/display/RenderLayer.h"
#include "platform/display/VectorShape.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/overlay/ToolSelection.h"

namespace toolbar::overlay {

using platform::display::DisplayObject;

namespace {
// Takes the object out of events and display at once but defers its deletion to the event loop, as
// it may be handling the current event. The pointer is null if the object was deleted elsewhere.
void freeEntry(DisplayObject *object)
{
    if (!object)
        return;
    object->removeEventListeners();
    object->removeFromParent();
    object->dispose();
    object->deleteLater();
}
} // namespace

Overlay::Overlay(int appWidth, int appHeight, int canvasYoffest, int canvasLength)
    : _appWidth(appWidth), _appHeight(appHeight), _canvasYoffest(canvasYoffest), _canvasLength(canvasLength)
{
    setName(QStringLiteral("Overlay"));
    // The canvas is added first so that it lies below the gadgets.
    _canvas = new OverlayCanvas(appWidth, appHeight, canvasYoffest, canvasLength, this);
    addChild(_canvas);
    _gadgets = new OverlayGadgets(appWidth, appHeight, canvasYoffest, canvasLength, this);
    addChild(_gadgets);
}

Overlay::~Overlay()
{
    // Strokes and gadgets taken out of view have no display parent to free them.
    for (const QPointer<DisplayObject> &object : std::as_const(objects))
        if (object && !object->parentItem())
            delete object.data();
}

// The gadget layer lies on top, so it must refuse touches for a stroke to reach the canvas. A tool
// named in none of the branches leaves the settings as they were.
void Overlay::activate()
{
    const QString tool = tools::selectedTool();
    if (tool.isEmpty())
        return;
    using namespace tools;
    if (tool == TOOL_MOUSE) {
        _canvas->setTouchable(false);
        _gadgets->setTouchable(true);
        _gadgets->renderTextureContainer()->setTouchable(false);
    } else if (tool == TOOL_PENCIL || tool == TOOL_MARKER || tool == TOOL_MARKER3 || tool == TOOL_ERASER) {
        _canvas->setTouchable(true);
        _gadgets->setTouchable(false);
    } else if (QStringList{TOOL_TEXT, TOOL_URL, TOOL_ZOOM, TOOL_MARKER2, TOOL_HIDE, TOOL_SHOW, TOOL_TEXTEDIT,
                           TOOL_GENERICEDIT, TOOL_ZOOMEDIT}
                   .contains(tool)) {
        _canvas->setTouchable(false);
        _gadgets->setTouchable(true);
        // Tools that drag or tap on an empty spot need the layer's full-size picture to take the
        // touch; the mouse tool turns that off.
        _gadgets->renderTextureContainer()->setTouchable(true);
    }
}

// With H = 2 and V = 3 the indexes 2, 3 and 4 are visible.
bool Overlay::isVisibleEntry(int index) const
{
    return index >= initObjectsHidden && index < initObjectsHidden + currentObjectsVisible;
}

void Overlay::addObject_Shape(platform::display::VectorShape *shape)
{
    addObject(shape, OBJECT_SHAPE);
}
void Overlay::addObject_Text(DisplayObject *textGadget)
{
    addObject(textGadget, OBJECT_TEXT);
}
void Overlay::addObject_Url(DisplayObject *urlGadget)
{
    addObject(urlGadget, OBJECT_URL);
}
void Overlay::addObject_Show(DisplayObject *showGadget)
{
    addObject(showGadget, OBJECT_SHOW);
}
void Overlay::addObject_Hide(DisplayObject *hideGadget)
{
    addObject(hideGadget, OBJECT_HIDE);
}
void Overlay::addObject_Marker2(DisplayObject *markerGadget)
{
    addObject(markerGadget, OBJECT_MARKER2);
}
void Overlay::addObject_ClearScreen()
{
    // A marker is an empty container that is never shown.
    addObject(new platform::display::Sprite, OBJECT_CLEARSCREEN);
}

// Takes ownership of the object; once the overlay is destroyed it is deleted right away. Appending
// does not refresh the layers.
void Overlay::addObject(DisplayObject *object, const QString &type)
{
    if (_destroyed) {
        delete object;
        return;
    }
    // Must come before the counters grow, so that the new entry lands right behind the window.
    // With H = 0, V = 2 and A = 4, entries 2 and 3 go, and the new one becomes index 2 with V = A
    // = 3.
    dropRedoTail();
    ++currentObjectsVisible;
    ++allObjectsAvailable;
    objects.append(object);
    objectTypes.append(type);
}

void Overlay::dropRedoTail()
{
    removeEntries(initObjectsHidden + currentObjectsVisible, allObjectsAvailable);
}

void Overlay::removeEntries(int begin, int end)
{
    if (begin >= end)
        return;
    // Lists and counter are shortened before any object is freed, so code reacting to the removal
    // finds them in step.
    const QList<QPointer<DisplayObject>> dropped = objects.mid(begin, end - begin);
    objects.remove(begin, end - begin);
    objectTypes.remove(begin, end - begin);
    allObjectsAvailable -= end - begin;
    // A dropped gadget may still be named as the selected or last touched one: the layer holds
    // those weakly, and the object is deleted only after the current event is over.
    for (const QPointer<DisplayObject> &object : dropped)
        freeEntry(object);
}

void Overlay::command_Undo()
{
    // The window includes its clear marker, so setActiveEntries() leaves V at 0 only when nothing
    // is left to undo.
    if (currentObjectsVisible > 0)
        setActiveEntries(initObjectsHidden + currentObjectsVisible - 1);
    refreshLayers();
}

void Overlay::command_Redo()
{
    if (initObjectsHidden + currentObjectsVisible < allObjectsAvailable)
        setActiveEntries(initObjectsHidden + currentObjectsVisible + 1);
    refreshLayers();
}

void Overlay::command_ClearScreen()
{
    // Every earlier clear stays in the history with what it hid, so undoing clear after clear
    // brings back a teacher's earlier work too.
    addObject_ClearScreen();
    // The redo tail is already gone, so the count covers the whole history and the window starts
    // at the new marker.
    setActiveEntries(allObjectsAvailable);
    refreshLayers();
}

// For shape, shape, clear, shape a count of 4 gives H = 2 and V = 2. Undoing to 3 leaves only the
// marker in the window; undoing to 2 finds no clear, so H = 0, V = 2 and both earlier shapes
// return.
void Overlay::setActiveEntries(int count)
{
    // The window starts at the latest clear among the entries not undone.
    int marker = count - 1;
    while (marker >= 0 && objectTypes.at(marker) != OBJECT_CLEARSCREEN)
        --marker;
    initObjectsHidden = std::max(marker, 0);
    currentObjectsVisible = count - initObjectsHidden;
}

void Overlay::refreshLayers()
{
    _canvas->update();
    _gadgets->update();
}

void Overlay::destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    // The copy lets the history be empty before the first object is freed.
    const QList<QPointer<DisplayObject>> all = objects;
    objects.clear();
    objectTypes.clear();
    initObjectsHidden = currentObjectsVisible = allObjectsAvailable = 0;
    for (const QPointer<DisplayObject> &object : all) {
        freeEntry(object);
        platform::console::Console::line(QStringLiteral("object destroyed"));
    }
    // The layers go after the entries, which have left their display parents by now.
    _canvas->destroy();
    _gadgets->destroy();
    removeEventListeners();
    removeFromParent();
    dispose();
    deleteLater();
}

} // namespace toolbar::overlay
