/*
 * Converts in both directions between the live objects of an overlay and the records that the
 * notes work with. Reading walks the visible window of the overlay's history and turns each live
 * object there into an OverlayObject according to its type tag. Writing builds a gadget or shape
 * from a stored element, names it after the element's guid and registers it with the overlay. Both
 * directions share a cache of shape records, so a shape drawn from a record is read back with that
 * same record while its vertex count holds. Without an overlay, reading gives an empty list and
 * writing does nothing.
 */
#include "toolbar/overlay/OverlayNotes.h"

#include "platform/controls/TextInput.h"
#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/MarkerGadget.h"
#include "toolbar/gadgets/TextGadget.h"
#include "toolbar/gadgets/UrlGadget.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"
#include "toolbar/savesystem/data/interfaces/IText.h"

#include <algorithm>
#include <cmath>

namespace toolbar::overlay {

using platform::display::BlendMode;
using platform::display::DisplayObject;
using platform::display::LineStyle;
using platform::display::VectorShape;
using savesystem::data::ShapeData;
using savesystem::data::ShapeDataRectangle;
using savesystem::interfaces::OverlayObject;

namespace {

// Blend mode names as the records hold them. When a shape is drawn back, only the erase name is
// tested; every other value counts as normal.
const QString kNormal = QStringLiteral("normal");
const QString kErase = QStringLiteral("erase");

// QColor::rgb() carries the alpha in its top byte, which the mask drops: 0xFF336699 becomes
// 0x336699. Records keep the alpha in a field of its own.
quint32 rgbOf(const QColor &colour)
{
    return colour.rgb() & 0xFFFFFF;
}

// A colour keeps its alpha in 16 bits: 0.7 comes back as 0.7000076. Rounded to four places, the
// opacities the tools give come back as given.
double alphaOf(const QColor &colour)
{
    return std::round(static_cast<double>(colour.alphaF()) * 10000.0) / 10000.0;
}

// Joins the colour and alpha that rgbOf and alphaOf take apart. A recorded alpha outside 0 to 1 is
// clamped to the range setAlphaF accepts, so 1.5 becomes 1.0.
QColor colourOf(quint32 rgb, double alpha)
{
    QColor colour = QColor::fromRgb(rgb & 0xFFFFFF);
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// Whether the object itself is shown: a gadget closed by its header is hidden, while one on a
// hidden annotation page or an overlay off the stage is not.
bool isOpen(const DisplayObject &object)
{
    return object.isVisibleTo(object.parentItem());
}

// Fills in what all object types have in common. The setter holds a guarded pointer because the
// returned record can outlive the display object; once that is deleted, setting a name does
// nothing.
OverlayObject objectOf(const QString &type, DisplayObject &object)
{
    OverlayObject made;
    made.type = type;
    made.name = object.name();
    made.setName = [live = QPointer<DisplayObject>(&object)](const QString &name) {
        if (live)
            live->setName(name);
    };
    return made;
}

// Position after any move, size after any resize.
QRectF placeOf(const gadgets::ABaseGadget &gadget)
{
    return QRectF(gadget.x(), gadget.y(), gadget.rect().width(), gadget.rect().height());
}

OverlayObject textObject(gadgets::TextGadget &gadget)
{
    OverlayObject made = objectOf(Overlay::OBJECT_TEXT, gadget);
    made.rect = placeOf(gadget);
    made.visible = isOpen(gadget);
    const platform::display::TextFormat &format = gadget.textInput()->format();
    made.caption = gadget.textInput()->text();
    made.fontColour = rgbOf(format.color);
    made.backgroundColour = gadget.backgroundColor;
    made.isBold = format.bold;
    made.isItalic = format.italic;
    // A negative size becomes 0 first, as converting a negative double to an unsigned type is
    // undefined. Fractions are cut off: 14.8 is stored as 14.
    made.fontSize = static_cast<quint32>(std::max(0.0, format.size));
    return made;
}

OverlayObject urlObject(gadgets::UrlGadget &gadget)
{
    OverlayObject made = objectOf(Overlay::OBJECT_URL, gadget);
    made.rect = placeOf(gadget);
    made.visible = isOpen(gadget);
    made.caption = gadget.textInput()->text();
    return made;
}

// The marker's background as a rectangle record: its fill, its outline as the line style, and
// its place in the gadget. The notes factory moves it to where the marker stands.
std::shared_ptr<const ShapeData> backgroundRecord(const gadgets::MarkerGadget &gadget)
{
    auto record = std::make_shared<ShapeDataRectangle>();
    record->rectangle = QRectF(0, 0, gadget.rect().width(), gadget.rect().height());
    const VectorShape *background = gadget.shapeBG();
    if (!background)
        return record;
    // The first fill and the first outline found win, and they may come from different rectangles.
    // Only the fill sets the recorded rectangle; a background with just an outline keeps the
    // gadget's full size at 0,0.
    bool filled = false;
    bool outlined = false;
    for (const VectorShape::Rectangle &rectangle : background->rectangles()) {
        if (rectangle.fill && !filled) {
            filled = true;
            record->fillColor = rgbOf(*rectangle.fill);
            record->fillAlpha = alphaOf(*rectangle.fill);
            // Shifts from the background's coordinates to the gadget's: a rectangle at 0,0 in a
            // background placed at 5,5 is recorded at 5,5.
            record->rectangle = rectangle.rectangle.translated(background->pos());
        }
        if (rectangle.outline && !outlined) {
            outlined = true;
            record->strokeThickness = rectangle.outline->thickness;
            record->strokeColor = rgbOf(rectangle.outline->color);
            record->strokeAlpha = alphaOf(rectangle.outline->color);
        }
    }
    // The exact comparison works because alphaOf rounds: an alpha of 3/65535, about 0.000046, is
    // already 0 here. drawRecord then leaves the fill out.
    record->transparent = record->fillAlpha == 0;
    return record;
}

OverlayObject markerObject(gadgets::MarkerGadget &gadget)
{
    OverlayObject made = objectOf(Overlay::OBJECT_MARKER2, gadget);
    made.rect = placeOf(gadget);
    made.visible = isOpen(gadget);
    // A marker box keeps the display list's default blend mode.
    made.blendMode = kNormal;
    made.shape = backgroundRecord(gadget);
    return made;
}

// Takes the shape's current line style and its vertices in drawing order. A shape without a style
// leaves the record's stroke fields at their defaults.
std::shared_ptr<const ShapeData> strokeRecord(const VectorShape &shape)
{
    auto record = std::make_shared<ShapeData>();
    if (const std::optional<LineStyle> &style = shape.currentLineStyle()) {
        record->strokeThickness = style->thickness;
        record->strokeColor = rgbOf(style->color);
        record->strokeAlpha = alphaOf(style->color);
    }
    record->lines.reserve(static_cast<qsizetype>(shape.vertices().size()));
    for (const QPointF &vertex : shape.vertices())
        record->lines.append(vertex);
    return record;
}

// Draws the record as the canvas would have drawn it: a stroke through its points in order, or a
// marker rectangle with its fill (unless transparent) and its outline.
void drawRecord(VectorShape &shape, const ShapeData &record)
{
    const QColor line = colourOf(record.strokeColor, record.strokeAlpha);
    // The record's runtime type decides the form, so a rectangle must be tested before its
    // inherited stroke fields are read as a line.
    if (const auto *rectangle = dynamic_cast<const ShapeDataRectangle *>(&record)) {
        std::optional<LineStyle> outline;
        // A thickness of 0 means no outline. A transparent rectangle without an outline draws
        // nothing at all.
        if (rectangle->strokeThickness > 0)
            outline = LineStyle{rectangle->strokeThickness, line};
        if (!rectangle->transparent)
            shape.drawRectangle(rectangle->rectangle, QColor::fromRgb(rectangle->fillColor & 0xFFFFFF), rectangle->fillAlpha, outline);
        else if (outline)
            shape.drawOutline(rectangle->rectangle, *outline);
        return;
    }
    shape.lineStyle(record.strokeThickness, QColor::fromRgb(record.strokeColor & 0xFFFFFF), record.strokeAlpha);
    if (record.lines.isEmpty())
        return;
    // The first point only places the pen, so the loop starts at 1: three points give one move and
    // two lines, a single point gives just the move.
    shape.moveTo(record.lines.first());
    for (qsizetype index = 1; index < record.lines.size(); ++index)
        shape.lineTo(record.lines[index]);
}

// The text box's font within the sizes its font bar can give it; a record without a size keeps
// the box's own.
double boxFontSize(quint32 saved, double own)
{
    if (saved == 0)
        return own;
    return std::clamp(static_cast<double>(saved), gadgets::TextGadget::MIN_FONT_SIZE, gadgets::TextGadget::MAX_FONT_SIZE);
}

} // namespace

OverlayNotes::OverlayNotes(Overlay *overlay)
    : QObject(overlay)
    , _overlay(overlay)
{
}

// Returns the overlay's existing instance or creates one as its child, which is deleted along with
// it. Going through here matters because the record cache lives in the instance: a second one
// would not know the records of shapes the first has drawn. A null overlay gives null.
OverlayNotes *OverlayNotes::of(Overlay *overlay)
{
    if (!overlay)
        return nullptr;
    if (auto *known = overlay->findChild<OverlayNotes *>(QString(), Qt::FindDirectChildrenOnly))
        return known;
    return new OverlayNotes(overlay);
}

std::shared_ptr<const ShapeData> OverlayNotes::recordOf(VectorShape &shape)
{
    // An unseen shape gets an empty entry here, which the missing record below then causes to be
    // filled.
    KnownRecord &known = _records[&shape];
    // The key is a bare address, which a new shape can reuse after the old one is deleted; the
    // guarded pointer in the entry is null by then and exposes the stale record. A differing
    // vertex count, such as a stroke grown from 10 points to 11, also rebuilds it.
    if (known.shape != &shape || !known.record || known.vertices != shape.vertices().size()) {
        known.shape = &shape;
        known.record = strokeRecord(shape);
        known.vertices = shape.vertices().size();
    }
    return known.record;
}

QList<OverlayObject> OverlayNotes::shownObjects()
{
    QList<OverlayObject> shown;
    if (!_overlay)
        return shown;
    // Drops the entries of deleted shapes, which would otherwise pile up in the cache.
    _records.removeIf([](const auto &entry) { return entry.value().shape.isNull(); });
    const int first = _overlay->initObjectsHidden;
    // The window is cut at the end of the list: with 2 hidden and 3 visible, indexes 2 to 4 are
    // read, but only 2 and 3 if there are four objects. The type list is read by the same index
    // and must stay parallel to the objects.
    const int end = std::min<int>(first + _overlay->currentObjectsVisible, static_cast<int>(_overlay->objects.size()));
    for (int index = first; index < end; ++index) {
        DisplayObject *object = _overlay->objects.at(index).data();
        const QString &type = _overlay->objectTypes.at(index);
        if (!object)
            continue;
        if (type == Overlay::OBJECT_TEXT) {
            // An object whose class does not match its type tag is left out, here and in the
            // branches below.
            if (auto *text = qobject_cast<gadgets::TextGadget *>(object))
                shown.append(textObject(*text));
        } else if (type == Overlay::OBJECT_URL) {
            if (auto *url = qobject_cast<gadgets::UrlGadget *>(object))
                shown.append(urlObject(*url));
        } else if (type == Overlay::OBJECT_MARKER2) {
            if (auto *marker = qobject_cast<gadgets::MarkerGadget *>(object))
                shown.append(markerObject(*marker));
        } else if (type == Overlay::OBJECT_SHAPE) {
            if (auto *shape = qobject_cast<VectorShape *>(object)) {
                // A stroke gets no rectangle or visibility of its own here; its geometry is in the
                // shape record.
                OverlayObject stroke = objectOf(type, *shape);
                stroke.blendMode = shape->blendMode() == BlendMode::Erase ? kErase : kNormal;
                stroke.shape = recordOf(*shape);
                shown.append(stroke);
            }
        } else {
            // Covers and the clear-screen marker: the notes pass them over.
            shown.append(objectOf(type, *object));
        }
    }
    return shown;
}

void OverlayNotes::addText(const savesystem::data::interfaces::IText &text)
{
    if (!_overlay)
        return;
    auto *gadget = new gadgets::TextGadget(text.rect());
    gadget->setName(text.guid());
    _overlay->addObject_Text(gadget);
    _overlay->gadgets()->addChild(gadget);
    platform::controls::TextInput *input = gadget->textInput();
    input->setText(text.caption());
    input->setVisible(true);
    gadget->selectGadget(false);
    // Starting from the box's own format keeps every setting that is not overwritten below, and
    // provides the size to fall back on when the record has none.
    platform::display::TextFormat format = input->format();
    format.color = QColor::fromRgb(text.fontColour() & 0xFFFFFF);
    // Underline is not applied: the box's underline option does nothing either.
    format.bold = text.isBold();
    format.italic = text.isItalic();
    format.size = boxFontSize(text.fontSize(), format.size);
    input->setFormat(format);
    input->setDisabledColor(format.color);
    gadget->setFontBackgroundColour(text.backgroundColour());
}

void OverlayNotes::addUrl(const savesystem::data::interfaces::IUrl &url)
{
    if (!_overlay)
        return;
    auto *gadget = new gadgets::UrlGadget(url.rect());
    gadget->setName(url.guid());
    _overlay->addObject_Url(gadget);
    _overlay->gadgets()->addChild(gadget);
    gadget->textInput()->setText(url.caption());
    gadget->textInput()->setVisible(true);
    gadget->selectGadget(false);
}

void OverlayNotes::addShape(const savesystem::data::interfaces::IGraphicElement &graphic)
{
    const std::shared_ptr<const ShapeData> record = graphic.shapeData();
    if (!_overlay || !record)
        return;
    auto *shape = new VectorShape;
    // Must be drawn before the record is cached below: the vertex count stored there has to be
    // that of the finished shape, or recordOf would see a change and rebuild a marker rectangle as
    // a stroke.
    drawRecord(*shape, *record);
    shape->setName(graphic.guid());
    shape->setBlendMode(graphic.blendMode() == kErase ? BlendMode::Erase : BlendMode::Normal);
    _overlay->addObject_Shape(shape);
    // Stored again, the shape hands back this record: a marker rectangle stays a rectangle.
    _records.insert(shape, KnownRecord{shape, record, shape->vertices().size()});
}

// addShape does not call this itself, so a caller can add several shapes and then redraw once.
void OverlayNotes::redrawCanvas()
{
    if (_overlay && _overlay->canvas())
        _overlay->canvas()->update();
}

} // namespace toolbar::overlay
