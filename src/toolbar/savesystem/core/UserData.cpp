/*
 * Keeps saved notes books by name and sorts them, for one screen identifier, into books with
 * elements on the screen's own page, books with elements on its annotation pages, and the union of
 * both. The lists are computed only in update, so an added or removed book affects them from the
 * next call.
 */
#include "toolbar/savesystem/core/UserData.h"

namespace toolbar::savesystem::core {

using data::interfaces::BookPointer;
using data::interfaces::PagePointer;

void UserData::addBook(const BookPointer &book)
{
    if (book)
        _books.insert(book->bookName(), book);
}

void UserData::update(const QString &screenId)
{
    QList<BookPointer> notes;
    QList<BookPointer> annotations;
    QList<BookPointer> both;
    for (const BookPointer &book : std::as_const(_books)) {
        const PagePointer page = book->getPage(screenId);
        if (!page)
            continue;
        // Every element counts, shown or closed.
        if (!page->pageElements().isEmpty()) {
            notes.append(book);
            both.append(book);
        }
        for (const PagePointer &annotation : page->annotations()) {
            if (annotation->pageElements().isEmpty())
                continue;
            annotations.append(book);
            // A book with elements of its own on the page is already in the union.
            if (!both.contains(book))
                both.append(book);
            // One annotation page with elements is enough; going on would list the book once for
            // each.
            break;
        }
    }
    _notes = notes;
    _annotations = annotations;
    _both = both;
}

} // namespace toolbar::savesystem::core
