#pragma once

#include "toolbar/savesystem/data/interfaces/IPageElement.h"

#include <QList>
#include <QString>

#include <memory>

namespace toolbar::savesystem::interfaces {
class ISaveDataFactory;
}

namespace toolbar::savesystem::data::interfaces {

class IPage;
using PagePointer = std::shared_ptr<IPage>;
using ElementPointer = std::shared_ptr<IPageElement>;

// The notes of one screen (or of one annotation page over it): its elements in history order and
// its annotation pages in order.
class IPage
{
public:
    virtual ~IPage() = default;

    virtual QString pageName() const = 0;
    virtual const QList<ElementPointer> &pageElements() const = 0;
    virtual const QList<PagePointer> &annotations() const = 0;
    virtual void setAnnotations(const QList<PagePointer> &pages) = 0;
    virtual void appendAnnotation(const PagePointer &page) = 0;

    // An element with the identifier of one held takes its place; any other is appended.
    virtual void addPageElement(const ElementPointer &element) = 0;
    // The annotation pages become those of the toolbar page's annotation overlays.
    virtual void updateAnnotations(savesystem::interfaces::ISaveDataFactory &factory) = 0;
    // Makes one annotation overlay per annotation page.
    virtual void constructAnnotations(savesystem::interfaces::ISaveDataFactory &factory) = 0;
};

} // namespace toolbar::savesystem::data::interfaces
