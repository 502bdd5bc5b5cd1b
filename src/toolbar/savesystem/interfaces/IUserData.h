#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"

#include <QList>
#include <QMap>

#include <optional>

namespace toolbar::savesystem::interfaces {

// The index of the notes books saved on disk, and which of them hold notes for one screen.
class IUserData
{
public:
    virtual ~IUserData() = default;

    virtual const QMap<QString, data::interfaces::BookPointer> &books() const = 0;
    virtual void addBook(const data::interfaces::BookPointer &book) = 0;
    virtual void removeBook(const QString &name) = 0;
    // The lists of the last `update`; none before the first.
    virtual std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPage() const = 0;
    virtual std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPageAnnotations() const = 0;
    virtual std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPageBoth() const = 0;
    virtual data::interfaces::BookPointer getBook(const QString &name) const = 0;
    virtual void update(const QString &screenId) = 0;
};

} // namespace toolbar::savesystem::interfaces
