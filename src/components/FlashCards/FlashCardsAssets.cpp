/*
 * Reads the screen's atlas from built-in resources and loads card pictures from disk through an
 * asset queue. Each request empties the texture cache and discards the running queue, then starts
 * a new one. The progress callback stores the finished texture and passes it to the image, but
 * only if its queue is still the current one.
 */
#include "components/FlashCards/FlashCardsAssets.h"

#include "Utilities/Tools.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"

#include <QDomDocument>
#include <QFile>

// Resources of a static library are linked in only when something names them.
static void initFlashCardsAtlasResources()
{
    // The macro declares a global function, so this wrapper has to stay outside the namespaces
    // below.
    Q_INIT_RESOURCE(FlashCardsAtlas);
}

namespace components::FlashCards {

using platform::console::Console;
using platform::display::Image;
using platform::display::Texture;
using platform::display::TextureAtlas;

namespace {
const QString kAtlasPicture = QStringLiteral(":/components/FlashCards/atlas/flashcards_atlas.png");
const QString kAtlasDescription = QStringLiteral(":/components/FlashCards/atlas/flashcards_atlas.xml");
} // namespace

FlashCardsAssets::FlashCardsAssets() = default;

FlashCardsAssets::~FlashCardsAssets() = default;

TextureAtlas FlashCardsAssets::screenAtlas()
{
    initFlashCardsAtlasResources();
    QFile file(kAtlasDescription);
    QDomDocument description;
    const Texture picture = Texture::fromFile(kAtlasPicture);
    // The order matters: the file has to be open before setContent reads from it.
    if (picture.isNull() || !file.open(QIODevice::ReadOnly) || !description.setContent(&file)) {
        Console::line(QStringLiteral("FlashCardsAssets, the screen atlas cannot be read."));
        return {};
    }
    return TextureAtlas::fromXml(picture, description).value_or(TextureAtlas());
}

void FlashCardsAssets::getTexture(const QString &name, Image *image)
{
    freeAll();
    if (const Texture held = _textures.value(name); !held.isNull()) {
        if (image)
            image->setTexture(held, Image::TextureSize::Keep);
        return;
    }
    _queue = std::make_unique<platform::assets::AssetQueue>();
    _queue->enqueueFile(Utilities::Tools::appFilePath(ImagesFolder + name + ImageExtension));
    // The image may be destroyed while the file loads; the pointer then turns null and the texture
    // is only stored.
    const QPointer<Image> target(image);
    platform::assets::AssetQueue *queue = _queue.get();
    queue->load(this, [this, queue, name, target](double ratio) {
        Console::line(QStringLiteral("FlashCardsAssets, loading ") + name + QStringLiteral(": ")
                      + Utilities::Tools::numberToString(ratio));
        // This comparison has to come before the queue is used below, because freeAll destroys a
        // queue that a newer request replaces.
        if (ratio < 1 || queue != _queue.get())
            return;
        const Texture texture = queue->texture(name);
        if (texture.isNull())
            return;  // a missing picture leaves the box as it is: transparent
        _textures.insert(name, texture);
        if (target)
            target->setTexture(texture, Image::TextureSize::Keep);
    });
}

bool FlashCardsAssets::isLoading() const
{
    return _queue && _queue->isLoading();
}

void FlashCardsAssets::freeAll()
{
    _textures.clear();
    if (_queue) {
        _queue->purge();
        _queue.reset();
    }
}

void FlashCardsAssets::unload()
{
    freeAll();
}

} // namespace components::FlashCards
