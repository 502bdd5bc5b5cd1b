#pragma once

#include "toolbar/savesystem/data/interfaces/IBook.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace toolbar::savesystem::data {
class ShapeData;
}

namespace toolbar::savesystem::core {

class ShapeLibrary;

// A notes book as the text of "data.xml": UTF-8 without declaration, indented by two spaces.
class NotesXml
{
public:
    using RecordLookup = std::function<std::shared_ptr<const data::ShapeData>(const QString &guid)>;

    // The book under `bookName` (the name of the folder it is written to).
    static QByteArray encode(const data::interfaces::IBook &book, const QString &bookName);
    // None, with the reason, when the text is not well-formed or its root is not a book. Elements
    // of unknown types are passed over; graphic elements take their records from the lookup.
    static data::interfaces::BookPointer decode(const QByteArray &bytes, const RecordLookup &records,
                                                QString *error = nullptr);
    // The same with the records of the library, each decoded when it is first asked for.
    static data::interfaces::BookPointer decodeWithLibrary(const QByteArray &bytes, const ShapeLibrary &library,
                                                           QString *error = nullptr);
};

} // namespace toolbar::savesystem::core
