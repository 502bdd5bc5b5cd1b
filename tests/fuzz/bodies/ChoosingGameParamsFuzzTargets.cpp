/*
 * Reads the bytes into a document and the document into records, ending quietly at whichever step
 * yields nothing.
 */
#include "bodies/ChoosingGameParamsFuzzTargets.h"

#include "Games/ChoosingGame/ChoosingGameParams.h"

int fuzzChoosingGameParams(const uint8_t *data, size_t size)
{
    using Games::ChoosingGame::ChoosingGameParams;
    // Wraps the caller's buffer without copying, so the buffer must outlive this array.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto document = ChoosingGameParams::readFile(bytes, QStringLiteral("fuzz"))) {
        if (const auto params = ChoosingGameParams::fromJson(*document, QStringLiteral("fuzz"))) {
            for (const auto &answer : params->answers())
                static_cast<void>(answer.widthFactor() * answer.heightFactor());
        }
    }
    return 0;
}
