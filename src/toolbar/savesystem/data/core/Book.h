/*
 * Declares the in-memory book: a name and a sorted map of shared pages, with operations that pass
 * through a factory supplied on each call.
 */
#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"

namespace toolbar::savesystem::data::core {

// The notes of a whole book, one page per screen identifier.
class Book : public interfaces::IBook
{
public:
    explicit Book(const QString &bookName);

    QString bookName() const override { return _bookName; }
    // Changes only this field; an index that filed the book under its old name keeps that key.
    void setBookName(const QString &name) override { _bookName = name; }
    const QMap<QString, interfaces::PagePointer> &pages() const override { return _pages; }
    void addPage(const interfaces::PagePointer &page) override;
    // Gives a null pointer when no page has that name.
    interfaces::PagePointer getPage(const QString &name) const override { return _pages.value(name); }

    // Swaps in a whole new page object, so annotations held by the old page go with it.
    void updatePage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                    savesystem::interfaces::ISaveDataFactory &factory) override;
    void constructScreenFromPage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                                 savesystem::interfaces::ISaveDataFactory &factory) override;
    // Does nothing until the book has a page for the screen, so a new screen needs updatePage
    // first.
    void updateAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory) override;
    void constructAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory) override;

private:
    QString _bookName;
    QMap<QString, interfaces::PagePointer> _pages;
};

} // namespace toolbar::savesystem::data::core
