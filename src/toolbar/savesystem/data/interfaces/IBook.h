#pragma once

#include "toolbar/savesystem/data/interfaces/IPage.h"

#include <QMap>
#include <QString>

#include <memory>

namespace toolbar::savesystem::interfaces {
class INotesOverlay;
}

namespace toolbar::savesystem::data::interfaces {

class IBook;
using BookPointer = std::shared_ptr<IBook>;

// A notes book: one page per screen identifier.
class IBook
{
public:
    virtual ~IBook() = default;

    virtual QString bookName() const = 0;
    virtual void setBookName(const QString &name) = 0;
    virtual const QMap<QString, PagePointer> &pages() const = 0;
    // Puts the page in under its name, replacing a page of that name.
    virtual void addPage(const PagePointer &page) = 0;
    virtual PagePointer getPage(const QString &name) const = 0;

    // The page of the identifier becomes what the overlay shows.
    virtual void updatePage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                            savesystem::interfaces::ISaveDataFactory &factory) = 0;
    virtual void constructScreenFromPage(const QString &screenId, savesystem::interfaces::INotesOverlay *overlay,
                                         savesystem::interfaces::ISaveDataFactory &factory) = 0;
    virtual void updateAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory) = 0;
    virtual void constructAnnotations(const QString &screenId, savesystem::interfaces::ISaveDataFactory &factory) = 0;
};

} // namespace toolbar::savesystem::data::interfaces
