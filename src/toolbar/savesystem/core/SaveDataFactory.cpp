/*
 * Converts between live overlay objects and stored page elements. For saving, createPage goes
 * through the objects an overlay shows and picks a creator by type name; each element shares its
 * identifier with the live object. For restoring, constructScreenFromPage adds a page's visible
 * elements to an overlay and then redraws it. The annotation methods repeat these two steps for a
 * list of overlays. The book and the host are fetched anew at each use and may be absent.
 */
#include "toolbar/savesystem/core/SaveDataFactory.h"

#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"
#include "toolbar/savesystem/data/core/Url.h"
#include "toolbar/savesystem/interfaces/INotesHost.h"
#include "toolbar/savesystem/utils/UniqueIdentifier.h"

namespace toolbar::savesystem::core {

using namespace data::interfaces;
using interfaces::INotesOverlay;
using interfaces::OverlayObject;

// Both functions are stored, so whatever they capture must outlive the factory. Either may be
// empty or return null.
SaveDataFactory::SaveDataFactory(std::function<BookPointer()> currentBook, std::function<interfaces::INotesHost *()> host)
    : _currentBook(std::move(currentBook))
    , _host(std::move(host))
{
}

BookPointer SaveDataFactory::createBook(const QString &name)
{
    return std::make_shared<data::core::Book>(name);
}

// A name counts as an identifier by its length alone. Otherwise a new one is made and given to the
// live object through setName, so a later save can find it there. The `object` passed in is not
// updated here, so call this once per object: a second call would make and assign another
// identifier.
QString SaveDataFactory::identifierOf(const OverlayObject &object)
{
    if (object.name.size() == utils::UniqueIdentifier::LENGTH)
        return object.name;
    const QString identifier = utils::UniqueIdentifier::create();
    if (object.setName)
        object.setName(identifier);
    return identifier;
}

PagePointer SaveDataFactory::createPage(const QString &name, INotesOverlay *overlay)
{
    auto page = std::make_shared<data::core::Page>(name);
    // Without an overlay the caller still gets a page with its name, only empty.
    if (!overlay)
        return page;
    // Covers, the clear-screen marker and anything unknown carry nothing worth keeping.
    for (const OverlayObject &object : overlay->shownObjects()) {
        if (object.type == u"ObjectText")
            page->addPageElement(createText(object));
        else if (object.type == u"ObjectUrl")
            page->addPageElement(createUrl(object));
        else if (object.type == u"ObjectMarker")
            page->addPageElement(createMarker2(object));
        else if (object.type == u"ObjectShape")
            page->addPageElement(createGraphic(object));
    }
    return page;
}

std::shared_ptr<ILine> SaveDataFactory::createLine(const QString &)
{
    return nullptr;
}

std::shared_ptr<IMarker> SaveDataFactory::createMarker(const QString &)
{
    return nullptr;
}

std::shared_ptr<IGraphicElement> SaveDataFactory::createMarker2(const OverlayObject &marker)
{
    const QString identifier = identifierOf(marker);
    // A record of its own, because the rectangle is moved below and the live marker's shape must
    // not move with it. A rectangle shape is copied whole, another kind gives only its common
    // ShapeData part, and no shape leaves the defaults.
    auto record = std::make_shared<data::ShapeDataRectangle>();
    if (const auto *background = dynamic_cast<const data::ShapeDataRectangle *>(marker.shape.get()))
        *record = *background;
    else if (marker.shape)
        static_cast<data::ShapeData &>(*record) = *marker.shape;
    // The background is drawn at the gadget's origin; the canvas needs it where the marker stands.
    record->rectangle.moveTopLeft(marker.rect.topLeft());
    auto element = std::make_shared<data::core::GraphicElement>(record, identifier, marker.blendMode);
    element->setVisible(marker.visible);
    return element;
}

std::shared_ptr<IText> SaveDataFactory::createText(const OverlayObject &text)
{
    auto element = std::make_shared<data::core::Text>(text.caption, identifierOf(text), text.rect, text.visible);
    element->setFontColour(text.fontColour);
    element->setBackgroundColour(text.backgroundColour);
    element->setBold(text.isBold);
    element->setItalic(text.isItalic);
    element->setFontSize(text.fontSize);
    return element;
}

std::shared_ptr<IUrl> SaveDataFactory::createUrl(const OverlayObject &url)
{
    return std::make_shared<data::core::Url>(url.caption, identifierOf(url), url.rect, url.visible);
}

// Hands on the shape's own record, without the copy and move that createMarker2 needs.
std::shared_ptr<IGraphicElement> SaveDataFactory::createGraphic(const OverlayObject &shape)
{
    const QString identifier = identifierOf(shape);
    return std::make_shared<data::core::GraphicElement>(shape.shape, identifier, shape.blendMode);
}

void SaveDataFactory::constructScreenFromPage(const QString &name, INotesOverlay *overlay, const PagePointer &annotationPage)
{
    if (!overlay)
        return;
    // A page passed in wins and `name` is then ignored; the current book is searched by name only
    // when none was given.
    PagePointer page = annotationPage;
    if (!page) {
        const BookPointer book = _currentBook ? _currentBook() : nullptr;
        page = book ? book->getPage(name) : nullptr;
    }
    if (page) {
        for (const ElementPointer &element : page->pageElements()) {
            if (!element->visible())
                continue;
            if (const auto *text = dynamic_cast<const IText *>(element.get()))
                overlay->addText(*text);
            else if (const auto *url = dynamic_cast<const IUrl *>(element.get()))
                overlay->addUrl(*url);
            // A graphic without its record has nothing to draw; the rest of the page still comes back.
            else if (const auto *graphic = dynamic_cast<const IGraphicElement *>(element.get()); graphic && graphic->shapeData())
                overlay->addShape(*graphic);
        }
    }
    // Also runs when no page was found, so the canvas is redrawn in any case.
    overlay->redrawCanvas();
}

QList<PagePointer> SaveDataFactory::createPageAnnotations()
{
    QList<PagePointer> pages;
    interfaces::INotesHost *host = _host ? _host() : nullptr;
    if (!host)
        return pages;
    const QList<INotesOverlay *> overlays = host->annotationOverlays();
    // Names follow the position, counted from 1: the overlay at index 0 gives "annotation # 1".
    // The order matters beyond the name, since SaveFile merges annotation pages by index.
    for (qsizetype index = 0; index < overlays.size(); ++index)
        pages.append(createPage(ANNOTATION_PAGE_PREFIX + QString::number(index + 1), overlays[index]));
    return pages;
}

void SaveDataFactory::constructPageAnnotations(const std::optional<QList<PagePointer>> &pages)
{
    interfaces::INotesHost *host = _host ? _host() : nullptr;
    // No list means nothing is touched; an empty list adds no overlay but still lets the index be
    // reset below.
    if (!pages || !host)
        return;
    // Each page gets a new overlay, added to those the host already has. The name can stay empty
    // because the page itself is passed.
    for (const PagePointer &page : *pages)
        constructScreenFromPage(QString(), host->createAnnotationOverlay(), page);
    // Index 0 is set only when there is an overlay it can refer to.
    if (host->annotationOverlayCount() > 0)
        host->setLastAnnotationIndex(0);
}

} // namespace toolbar::savesystem::core
