#include "FuzzApplication.h"

#include "platform/assets/AssetQueue.h"

#include <QBuffer>
#include <QDomDocument>
#include <QImage>

#include <cstdlib>

using platform::assets::AssetQueue;
using platform::assets::AssetSet;

namespace {

// The picture an atlas description may name as "atlas.png", loaded in the same set.
QByteArray atlasPicturePng()
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(qRgba(40, 120, 200, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The elements of a data XML, walked without recursion as a screen reading its records would.
qsizetype walk(const QDomDocument &document)
{
    qsizetype used = 0;
    QDomNode node = document.documentElement();
    while (!node.isNull()) {
        used += node.nodeName().size() + node.attributes().count();
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return used;
}

} // namespace

// Any bytes of an XML file in a book folder, loaded by the asset queue: an atlas description
// (when it names "atlas.png", on that picture) or a data document.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray picture = atlasPicturePng();
    AssetQueue queue;
    queue.setScale(2);
    queue.enqueue(AssetSet(QStringLiteral("fuzz"))
                      .addBytes(QStringLiteral("atlas.png"), picture)
                      .addBytes(QStringLiteral("input.xml"), fuzz::bytesOf(data, size)));
    bool loaded = false;
    queue.load(nullptr, [&loaded](double ratio) { loaded = ratio == 1.0; });
    fuzz::turnEventLoopUntil([&loaded] { return loaded; });
    if (!loaded)
        std::abort();

    qsizetype used = 0;
    if (queue.hasAtlas(QStringLiteral("input"))) {
        for (const auto &region : queue.textures())
            used += qsizetype(region.width() + region.height()) + region.alphaAt(QPointF(1, 1));
    }
    if (queue.hasXml(QStringLiteral("input")))
        used += walk(queue.xml(QStringLiteral("input")));
    queue.purge();
    fuzz::keep(used + fuzz::endInput());
    return 0;
}
