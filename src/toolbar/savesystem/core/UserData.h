#pragma once

#include "toolbar/savesystem/interfaces/IUserData.h"

namespace toolbar::savesystem::core {

// The index of saved notes books, keyed by notes name (the folder's name), with the three lists
// that the tool bar's marks and the save dialog read for the screen shown.
class UserData : public interfaces::IUserData
{
public:
    const QMap<QString, data::interfaces::BookPointer> &books() const override { return _books; }
    void addBook(const data::interfaces::BookPointer &book) override;
    void removeBook(const QString &name) override { _books.remove(name); }
    std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPage() const override { return _notes; }
    std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPageAnnotations() const override
    {
        return _annotations;
    }
    std::optional<QList<data::interfaces::BookPointer>> getBooksThatContainCurrentPageBoth() const override { return _both; }
    data::interfaces::BookPointer getBook(const QString &name) const override { return _books.value(name); }
    void update(const QString &screenId) override;

private:
    QMap<QString, data::interfaces::BookPointer> _books;
    std::optional<QList<data::interfaces::BookPointer>> _notes;
    std::optional<QList<data::interfaces::BookPointer>> _annotations;
    std::optional<QList<data::interfaces::BookPointer>> _both;
};

} // namespace toolbar::savesystem::core
