#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.h"
#include "toolbar/savesystem/data/interfaces/IText.h"
#include "toolbar/savesystem/interfaces/INotesOverlay.h"

#include <optional>

namespace toolbar::savesystem::interfaces {

// Turns what an overlay shows into notes pages, and pages back into objects on an overlay.
class ISaveDataFactory
{
public:
    virtual ~ISaveDataFactory() = default;

    virtual data::interfaces::BookPointer createBook(const QString &name) = 0;
    virtual data::interfaces::PagePointer createPage(const QString &name, INotesOverlay *overlay) = 0;
    // Rebuilds the annotation page when one is given, else the current book's page of the name.
    virtual void constructScreenFromPage(const QString &name, INotesOverlay *overlay,
                                         const data::interfaces::PagePointer &annotationPage = nullptr) = 0;
    virtual std::shared_ptr<data::interfaces::ILine> createLine(const QString &name) = 0;
    virtual std::shared_ptr<data::interfaces::IMarker> createMarker(const QString &name) = 0;
    virtual std::shared_ptr<data::interfaces::IGraphicElement> createMarker2(const OverlayObject &marker) = 0;
    virtual std::shared_ptr<data::interfaces::IText> createText(const OverlayObject &text) = 0;
    virtual std::shared_ptr<data::interfaces::IUrl> createUrl(const OverlayObject &url) = 0;
    virtual std::shared_ptr<data::interfaces::IGraphicElement> createGraphic(const OverlayObject &shape) = 0;
    virtual QList<data::interfaces::PagePointer> createPageAnnotations() = 0;
    virtual void constructPageAnnotations(const std::optional<QList<data::interfaces::PagePointer>> &pages) = 0;
};

} // namespace toolbar::savesystem::interfaces
