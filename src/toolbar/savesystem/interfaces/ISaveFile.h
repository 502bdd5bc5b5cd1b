#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"

namespace toolbar::savesystem::interfaces {

// The notes files in the documents folder: one folder per notes name with "data.xml" and
// "images.bmd".
class ISaveFile
{
public:
    virtual ~ISaveFile() = default;

    virtual void init(const QString &bookTitle, const QString &companyTitle) = 0;
    // Writes the book under the name, or merges it into the notes file of that name.
    virtual void saveBook(const data::interfaces::BookPointer &book, const QString &name) = 0;
    // Reads the notes file and makes it the current book, later.
    virtual void loadBook(const QString &name) = 0;
    virtual void deleteBook(const QString &name) = 0;
};

} // namespace toolbar::savesystem::interfaces
