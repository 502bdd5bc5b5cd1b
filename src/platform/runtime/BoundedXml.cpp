/*
 * Reads XML in two passes after a size check: a streaming pass that counts depth and finds syntax
 * errors, then the pass that builds the document. Each refusal goes through one helper that fills
 * in the problem, when the caller wants one, and hands back the matching result.
 */
#include "platform/runtime/BoundedXml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace platform::runtime {

QString BoundedXml::tooLargeProblem(qint64 size, qsizetype maxBytes)
{
    return QStringLiteral("holds %1 bytes, more than the %2 read").arg(size).arg(maxBytes);
}

XMLReading BoundedXml::parse(const QByteArray &bytes, const XMLBounds &bounds, QDomDocument &document,
                              QString *problem)
{
    // Emptied first, so a refusal cannot leave the caller with an earlier document.
    document = QDomDocument();
    const auto refuse = [problem](XMLReading reading, const QString &why) {
        if (problem)
            *problem = why;
        return reading;
    };
    // A file of exactly maxBytes still passes.
    if (bytes.size() > bounds.maxBytes)
        return refuse(XMLReading::TooLarge, tooLargeProblem(bytes.size(), bounds.maxBytes));

    // A first pass counts the depth as it streams, before a tree of unknown depth exists.
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // With maxDepth 2, a root and its child pass; a grandchild raises depth to 3, which
            // ends the read at once.
            if (++depth > bounds.maxDepth)
                return refuse(XMLReading::TooDeep,
                              QStringLiteral("nests elements more than %1 levels deep").arg(bounds.maxDepth));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Input cut off in the middle of an element lands here too.
    if (reader.hasError())
        return refuse(XMLReading::NotWellFormed, QStringLiteral("is not well-formed XML (line %1, column %2: %3)")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(reader.errorString()));

    QString message;
    int line = 0;
    int column = 0;
    // The tree builder may refuse what the first pass let through, so its errors are reported in
    // the same form.
    if (!document.setContent(bytes, &message, &line, &column)) {
        document = QDomDocument();
        return refuse(XMLReading::NotWellFormed, QStringLiteral("is not well-formed XML (line %1, column %2: %3)")
                                                     .arg(line)
                                                     .arg(column)
                                                     .arg(message));
    }
    return XMLReading::Read;
}

} // namespace platform::runtime
