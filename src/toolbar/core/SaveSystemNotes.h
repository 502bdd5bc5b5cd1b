#pragma once

#include "toolbar/core/SaveLoadNotes.h"

namespace toolbar::core {

// The dialog's notes as the program's save system keeps them.
class SaveSystemNotes : public SaveLoadNotes
{
public:
    QString currentBookName() const override;
    bool hasBook(const QString &name) const override;
    QStringList booksOfCurrentScreen() const override;
    bool acceptsName(const QString &name) const override;
    void saveBook(const QString &name) override;
    void loadBook(const QString &name) override;
    void deleteBook(const QString &name) override;
    void watchFailures(QObject *context, FailureHandler handler) override;
};

} // namespace toolbar::core
