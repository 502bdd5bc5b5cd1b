/*
 * Hands each input to a fresh queue as an in-memory file, turns the event loop until the load
 * reports its end, then reads the document back if the queue holds one.
 */
#include "FuzzApplication.h"

#include "platform/assets/AssetQueue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

using platform::assets::AssetQueue;
using platform::assets::AssetSet;

// Any bytes of a JSON file in a book folder, loaded by the asset queue as a document.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AssetQueue queue;
    queue.enqueue(AssetSet(QStringLiteral("fuzz")).addBytes(QStringLiteral("input.json"), fuzz::bytesOf(data, size)));
    bool loaded = false;
    queue.load(nullptr, [&loaded](double ratio) { loaded = ratio == 1.0; });
    fuzz::turnEventLoopUntil([&loaded] { return loaded; });
    // Bytes that give no document are acceptable, but the load must still reach a ratio of exactly
    // 1.0; one that never does is a failure.
    if (!loaded)
        std::abort();

    qsizetype used = 0;
    if (queue.hasJson(QStringLiteral("input"))) {
        const QJsonDocument document = queue.json(QStringLiteral("input"));
        used += document.isObject() ? document.object().keys().size() : document.array().size();
        used += document.toJson(QJsonDocument::Compact).size();
    }
    fuzz::keep(used + fuzz::endInput());
    return 0;
}
