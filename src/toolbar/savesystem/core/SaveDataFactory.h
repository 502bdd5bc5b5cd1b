#pragma once

#include "toolbar/savesystem/interfaces/ISaveDataFactory.h"

#include <functional>

namespace toolbar::savesystem::interfaces {
class INotesHost;
}

namespace toolbar::savesystem::core {

// Makes notes pages from what an overlay shows, and rebuilds pages on overlays. The current book
// and the toolbar around the overlays come in as functions, since both change during the run.
class SaveDataFactory : public interfaces::ISaveDataFactory
{
public:
    SaveDataFactory(std::function<data::interfaces::BookPointer()> currentBook,
                    std::function<interfaces::INotesHost *()> host);

    data::interfaces::BookPointer createBook(const QString &name) override;
    data::interfaces::PagePointer createPage(const QString &name, interfaces::INotesOverlay *overlay) override;
    void constructScreenFromPage(const QString &name, interfaces::INotesOverlay *overlay,
                                 const data::interfaces::PagePointer &annotationPage = nullptr) override;
    std::shared_ptr<data::interfaces::ILine> createLine(const QString &name) override;
    std::shared_ptr<data::interfaces::IMarker> createMarker(const QString &name) override;
    std::shared_ptr<data::interfaces::IGraphicElement> createMarker2(const interfaces::OverlayObject &marker) override;
    std::shared_ptr<data::interfaces::IText> createText(const interfaces::OverlayObject &text) override;
    std::shared_ptr<data::interfaces::IUrl> createUrl(const interfaces::OverlayObject &url) override;
    std::shared_ptr<data::interfaces::IGraphicElement> createGraphic(const interfaces::OverlayObject &shape) override;
    QList<data::interfaces::PagePointer> createPageAnnotations() override;
    void constructPageAnnotations(const std::optional<QList<data::interfaces::PagePointer>> &pages) override;

    static inline const QString ANNOTATION_PAGE_PREFIX = QStringLiteral("annotation # ");

private:
    // The live object's identifier, given to it first unless it already has one.
    static QString identifierOf(const interfaces::OverlayObject &object);

    std::function<data::interfaces::BookPointer()> _currentBook;
    std::function<interfaces::INotesHost *()> _host;
};

} // namespace toolbar::savesystem::core
