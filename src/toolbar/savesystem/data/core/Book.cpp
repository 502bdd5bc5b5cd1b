/*
 * Stores a book's pages by name and leaves the conversion between overlays and pages to the
 * factory passed in.
 */
#include "toolbar/savesystem/data/core/Book.h"

#include "toolbar/savesystem/interfaces/ISaveDataFactory.h"

namespace toolbar::savesystem::data::core {

Book::Book(const QString &bookName)
    : _bookName(bookName)
{
}

void Book::addPage(const interfaces::PagePointer &page)
{
    // A null page is ignored, so the page already stored stays in place.
    if (page)
        _pages.insert(page->pageName(), page);
}

void Book::updatePage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                      savesystem::interfaces::ISaveDataFactory &factory)
{
    // The key is the name the factory gives the page, not screenId itself.
    addPage(factory.createPage(screenId, overlay));
}

void Book::constructScreenFromPage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                                   savesystem::interfaces::ISaveDataFactory &factory)
{
    factory.constructScreenFromPage(screenId, overlay);
}

void Book::updateAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory)
{
    if (const interfaces::PagePointer page = getPage(screenId))
        page->updateAnnotations(factory);
}

void Book::constructAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory)
{
    // Without a page the factory gets nullopt, which it can tell from the empty list of a page
    // that has no annotations.
    if (const interfaces::PagePointer page = getPage(screenId))
        page->constructAnnotations(factory);
    else
        factory.constructPageAnnotations(std::nullopt);
}

} // namespace toolbar::savesystem::data::core
