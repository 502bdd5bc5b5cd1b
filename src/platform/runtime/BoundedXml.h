#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace platform::runtime {

// How much of an outside XML file is taken in. A file past either bound is refused before any
// tree is built from it, so a huge or deeply nested file can neither exhaust memory nor the stack.
struct XMLBounds
{
    qsizetype maxBytes = 0;
    int maxDepth = 0;  // levels of elements, the root being level 1
};

// What reading an outside XML file gave.
enum class XMLReading { Read, TooLarge, TooDeep, NotWellFormed };

// The one reader of outside XML within bounds, for the platform's own files (the asset queue's)
// and the system's alike.
class BoundedXml
{
public:
    // Parses the bytes of a file, in the encoding it declares (a byte-order mark or the XML
    // declaration; UTF-8 otherwise), into `document` when it is well-formed and within `bounds`.
    // Otherwise `document` stays empty and `problem` says why: "holds N bytes, more than the M
    // read", "nests elements more than N levels deep" or "is not well-formed XML (...)".
    static XMLReading parse(const QByteArray &bytes, const XMLBounds &bounds, QDomDocument &document,
                            QString *problem = nullptr);
    // The reason given for a file of `size` bytes refused by `maxBytes`, also when the file was
    // refused from its size on disk before it was read.
    static QString tooLargeProblem(qint64 size, qsizetype maxBytes);
};

} // namespace platform::runtime
