/*
 * Declares the page object that a book stores: ordered elements plus nested annotation pages,
 * which are pages of the same interface.
 */
#pragma once

#include "toolbar/savesystem/data/interfaces/IPage.h"

namespace toolbar::savesystem::data::core {

// The notes of one screen or one annotation page.
class Page : public interfaces::IPage
{
public:
    explicit Page(const QString &pageName = {});

    QString pageName() const override { return _pageName; }
    // Refers to the live list, so a later addPageElement shows through it.
    const QList<interfaces::ElementPointer> &pageElements() const override { return _pageElements; }
    const QList<interfaces::PagePointer> &annotations() const override { return _annotations; }
    void setAnnotations(const QList<interfaces::PagePointer> &pages) override { _annotations = pages; }
    // Unlike addPageElement, this checks neither for null nor for a page already in the list.
    void appendAnnotation(const interfaces::PagePointer &page) override { _annotations.append(page); }

    void addPageElement(const interfaces::ElementPointer &element) override;
    void updateAnnotations(savesystem::interfaces::ISaveDataFactory &factory) override;
    // Passes the list even when it is empty, and leaves the page itself unchanged.
    void constructAnnotations(savesystem::interfaces::ISaveDataFactory &factory) override;

private:
    QString _pageName;
    QList<interfaces::ElementPointer> _pageElements;
    QList<interfaces::PagePointer> _annotations;
};

} // namespace toolbar::savesystem::data::core
