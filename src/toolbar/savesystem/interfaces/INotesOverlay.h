#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace toolbar::savesystem::data {
class ShapeData;
}
namespace toolbar::savesystem::data::interfaces {
class IText;
class IUrl;
class IGraphicElement;
}

namespace toolbar::savesystem::interfaces {

// One object shown on a drawing overlay, as the notes take it in. The overlay fills the fields
// of its kind; `type` is the entry type of its history ("ObjectText", "ObjectUrl",
// "ObjectMarker", "ObjectShape", "ObjectHide", "ObjectShow", "ObjectClearScreen").
struct OverlayObject
{
    QString type;
    // The live object's name, and the way to give it its notes identifier.
    QString name;
    std::function<void(const QString &)> setName;
    // Text, link and marker: position (after any move) and size (after any resize) on the gadget
    // layer, and whether the object is open.
    QRectF rect;
    bool visible = true;
    // Text and link: the text typed in. Text: the editor's colour, the background identifier,
    // weight, posture and font size.
    QString caption;
    quint32 fontColour = 0;
    QString backgroundColour;
    bool isBold = false;
    bool isItalic = false;
    quint32 fontSize = 0;
    // Marker and stroke: the display list's blend mode, and the record taken from the shape
    // (a marker's background gives a rectangle record). A shape rebuilt from the notes hands back
    // the record it was rebuilt from, so a marker rectangle stays a rectangle record.
    QString blendMode;
    std::shared_ptr<const data::ShapeData> shape;
};

// What the notes need of one drawing overlay (the screen's or an annotation page's): the objects
// it shows, in history order, and the means to rebuild notes on it. The overlay implements it.
class INotesOverlay
{
public:
    virtual ~INotesOverlay() = default;

    // The shown window of the history: from the first object after a clear screen up to, not
    // including, the first undone one.
    virtual QList<OverlayObject> shownObjects() = 0;
    // A deselected text box on the element's rectangle, named by its identifier, in the history
    // and on the gadget layer, with its caption and styles (underline is not applied).
    virtual void addText(const data::interfaces::IText &text) = 0;
    virtual void addUrl(const data::interfaces::IUrl &url) = 0;
    // A canvas shape drawn from the element's record, named by its identifier, with its blend
    // mode, added to the history.
    virtual void addShape(const data::interfaces::IGraphicElement &graphic) = 0;
    // Draws every shape of the shown window again.
    virtual void redrawCanvas() = 0;
};

} // namespace toolbar::savesystem::interfaces
