/*
 * Keeps a page's elements unique by identifier and exchanges its annotation pages with the
 * factory.
 */
#include "toolbar/savesystem/data/core/Page.h"

#include "toolbar/savesystem/interfaces/ISaveDataFactory.h"

namespace toolbar::savesystem::data::core {

Page::Page(const QString &pageName)
    : _pageName(pageName)
{
}

void Page::addPageElement(const interfaces::ElementPointer &element)
{
    if (!element)
        return;
    for (interfaces::ElementPointer &held : _pageElements) {
        if (held->guid() == element->guid()) {
            // The replacement takes over the old position, so the element order does not change.
            held = element;
            return;
        }
    }
    _pageElements.append(element);
}

void Page::updateAnnotations(savesystem::interfaces::ISaveDataFactory &factory)
{
    // The whole list is replaced, so annotation pages held before are dropped.
    _annotations = factory.createPageAnnotations();
}

void Page::constructAnnotations(savesystem::interfaces::ISaveDataFactory &factory)
{
    factory.constructPageAnnotations(_annotations);
}

} // namespace toolbar::savesystem::data::core
