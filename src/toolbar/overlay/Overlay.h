#pragma once

#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace platform::display {
class VectorShape;
}

namespace toolbar::overlay {

class OverlayCanvas;
class OverlayGadgets;

// One transparent drawing layer laid over a screen area: a drawing canvas under a gadget layer,
// and one ordered history of everything drawn or placed on it. The history is split into a prefix
// hidden by the latest clear screen in force, the visible window and the redo tail; undo, redo and
// clear screen move the split, and the two layers show the visible window. Clears never drop what
// they hid, so undo walks back through every one of them.
class Overlay : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString OBJECT_SHAPE = QStringLiteral("ObjectShape");
    static inline const QString OBJECT_TEXT = QStringLiteral("ObjectText");
    static inline const QString OBJECT_URL = QStringLiteral("ObjectUrl");
    static inline const QString OBJECT_SHOW = QStringLiteral("ObjectShow");
    static inline const QString OBJECT_HIDE = QStringLiteral("ObjectHide");
    static inline const QString OBJECT_MARKER2 = QStringLiteral("ObjectMarker");
    static inline const QString OBJECT_CLEARSCREEN = QStringLiteral("ObjectClearScreen");

    Overlay(int appWidth, int appHeight, int canvasYoffest, int canvasLength);
    ~Overlay() override;

    // Lets the layer that the selected tool works on take touches.
    void activate();

    void addObject_Shape(platform::display::VectorShape *shape);
    void addObject_Text(platform::display::DisplayObject *textGadget);
    void addObject_Url(platform::display::DisplayObject *urlGadget);
    void addObject_Show(platform::display::DisplayObject *showGadget);
    void addObject_Hide(platform::display::DisplayObject *hideGadget);
    void addObject_Marker2(platform::display::DisplayObject *markerGadget);
    void addObject_ClearScreen();

    void command_Undo();
    void command_Redo();
    void command_ClearScreen();

    // Frees the overlay and everything on it; a second call does nothing.
    void destroy();

    OverlayCanvas *canvas() const { return _canvas; }
    OverlayGadgets *gadgets() const { return _gadgets; }
    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }
    int canvasYoffest() const { return _canvasYoffest; }
    int canvasLength() const { return _canvasLength; }

    // The history, read by both layers and by the notes model. Entry i is objects[i] of type
    // objectTypes[i]; the counters keep 0 <= H, 0 <= V, H + V <= A, A the length of both lists.
    QList<QPointer<platform::display::DisplayObject>> objects;
    QStringList objectTypes;
    int initObjectsHidden = 0;     // H
    int currentObjectsVisible = 0; // V
    int allObjectsAvailable = 0;   // A

    // Whether index i lies in the visible window.
    bool isVisibleEntry(int index) const;

private:
    void addObject(platform::display::DisplayObject *object, const QString &type);
    void dropRedoTail();
    // Takes entries [begin, end) out of the history and frees their objects.
    void removeEntries(int begin, int end);
    void refreshLayers();
    // Makes the first `count` entries the ones not undone, the window starting at the latest
    // clear among them.
    void setActiveEntries(int count);

    OverlayCanvas *_canvas = nullptr;
    OverlayGadgets *_gadgets = nullptr;
    int _appWidth;
    int _appHeight;
    int _canvasYoffest;
    int _canvasLength;
    bool _destroyed = false;
};

} // namespace toolbar::overlay
