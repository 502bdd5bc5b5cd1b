/*
 * Gives the save system a toolbar made of plain data that tests can fill and inspect. Shown
 * objects are read from an overlay's list, and rebuilt ones are appended to the same list, so a
 * later store reads them back like drawn ones. The host owns the overlays and hands out raw
 * pointers, which stay valid until the page is replaced or the host is destroyed. Counters and
 * lists record the calls, so tests can check how often something happened as well as the result.
 */
#pragma once

#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"
#include "toolbar/savesystem/data/interfaces/IText.h"
#include "toolbar/savesystem/interfaces/INotesHost.h"
#include "toolbar/savesystem/interfaces/INotesOverlay.h"

#include <QStringList>

#include <memory>
#include <vector>

// Stand-ins for the toolbar around the notes: an overlay that keeps its shown objects as plain
// records (rebuilt objects join them as a live overlay's would), and a host that replaces its
// page and records the marks.
namespace notes_support {

using toolbar::savesystem::interfaces::OverlayObject;

// Only type and name are set; the other fields keep the defaults of OverlayObject.
inline OverlayObject overlayObject(const QString &type, const QString &name)
{
    OverlayObject object;
    object.type = type;
    object.name = name;
    return object;
}

class FakeOverlay : public toolbar::savesystem::interfaces::INotesOverlay
{
public:
    QList<OverlayObject> objects;
    // A readable log of the add calls in order, such as "Text hello", kept apart from objects
    // because tests also fill that list directly.
    QStringList rebuilt;
    int redraws = 0;

    QList<OverlayObject> shownObjects() override
    {
        QList<OverlayObject> shown = objects;
        // The caller gets copies, so a new name must be written back to the original or the next
        // store would see the old one. The index finds the original again even if appending moves
        // the list's storage, but it is only right while no earlier object is removed or
        // reordered.
        for (qsizetype index = 0; index < shown.size(); ++index)
            shown[index].setName = [this, index](const QString &name) { objects[index].name = name; };
        return shown;
    }
    void addText(const toolbar::savesystem::data::interfaces::IText &text) override
    {
        // The stored identifier becomes the object's name. This is how a later store can recognise
        // the element and keep its identifier instead of making a new one.
        OverlayObject object = overlayObject(QStringLiteral("ObjectText"), text.guid());
        object.rect = text.rect();
        object.caption = text.caption();
        object.fontColour = text.fontColour();
        object.backgroundColour = text.backgroundColour();
        object.isBold = text.isBold();
        object.isItalic = text.isItalic();
        object.fontSize = text.fontSize();
        objects.append(object);
        rebuilt << QStringLiteral("Text ") + text.caption();
    }
    void addUrl(const toolbar::savesystem::data::interfaces::IUrl &url) override
    {
        OverlayObject object = overlayObject(QStringLiteral("ObjectUrl"), url.guid());
        object.rect = url.rect();
        object.caption = url.caption();
        objects.append(object);
        rebuilt << QStringLiteral("Url ") + url.caption();
    }
    void addShape(const toolbar::savesystem::data::interfaces::IGraphicElement &graphic) override
    {
        // No rect is set here, unlike for texts and links: the shape data carries its own
        // coordinates, such as the marker rectangle already placed at (50, 60).
        OverlayObject object = overlayObject(QStringLiteral("ObjectShape"), graphic.guid());
        object.blendMode = graphic.blendMode();
        object.shape = graphic.shapeData();
        objects.append(object);
        rebuilt << QStringLiteral("Shape ") + graphic.blendMode();
    }
    void redrawCanvas() override { ++redraws; }
};

class FakeNotesHost : public toolbar::savesystem::interfaces::INotesHost
{
public:
    std::unique_ptr<FakeOverlay> screen = std::make_unique<FakeOverlay>();
    // Held by pointer, so an overlay stays at its address when the vector grows and earlier
    // results of createAnnotationOverlay remain usable.
    std::vector<std::unique_ptr<FakeOverlay>> annotations;
    int pagesReplaced = 0;
    int keyboardClears = 0;
    int lastAnnotationIndex = -1;
    QList<bool> notesMarks;
    QList<bool> annotationMarks;

    QString filenamePrompt() const override { return QStringLiteral("untitled"); }
    void clearKeyboardInput() override { ++keyboardClears; }
    void replaceToolbarPage() override
    {
        // The old overlay is destroyed with its objects, so whatever has to survive must be stored
        // before this call. The new one starts with an empty log and zero redraws, which is why
        // tests see only the latest rebuild.
        screen = std::make_unique<FakeOverlay>();
        annotations.clear();
        lastAnnotationIndex = -1;
        ++pagesReplaced;
    }
    toolbar::savesystem::interfaces::INotesOverlay *screenOverlay() override { return screen.get(); }
    QList<toolbar::savesystem::interfaces::INotesOverlay *> annotationOverlays() override
    {
        // The order is that of creation, and the stored names "annotation # 1", "annotation # 2"
        // follow from it.
        QList<toolbar::savesystem::interfaces::INotesOverlay *> overlays;
        for (const auto &overlay : annotations)
            overlays.append(overlay.get());
        return overlays;
    }
    toolbar::savesystem::interfaces::INotesOverlay *createAnnotationOverlay() override
    {
        annotations.push_back(std::make_unique<FakeOverlay>());
        return annotations.back().get();
    }
    int annotationOverlayCount() const override { return static_cast<int>(annotations.size()); }
    void setLastAnnotationIndex(int index) override { lastAnnotationIndex = index; }
    // Appended rather than overwritten, so a repeated call shows up even when the value is the
    // same.
    void highlightNotesExist(bool exist) override { notesMarks.append(exist); }
    void highlightAnnotationsExist(bool exist) override { annotationMarks.append(exist); }
};

} // namespace notes_support
