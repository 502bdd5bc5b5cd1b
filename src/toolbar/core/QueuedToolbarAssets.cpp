/*
 * Answers asset lookups from an owned queue, except for the cursors bitmap, which is handed in
 * separately. XML and atlases are checked for first and come back empty when absent, while
 * textures and sounds pass straight through.
 */
#include "toolbar/core/QueuedToolbarAssets.h"

#include "platform/assets/AssetQueue.h"

namespace toolbar::core {

QueuedToolbarAssets::QueuedToolbarAssets(std::unique_ptr<platform::assets::AssetQueue> queue)
    : _queue(std::move(queue))
{
}

// Defined here, where AssetQueue is a complete type, because the unique_ptr must be able to delete
// it.
QueuedToolbarAssets::~QueuedToolbarAssets() = default;

std::optional<QDomDocument> QueuedToolbarAssets::getXml(const QString &name)
{
    if (!_queue->hasXml(name))
        return std::nullopt;
    return _queue->xml(name);
}

QList<platform::display::Texture> QueuedToolbarAssets::getTextures(const QString &prefix)
{
    return _queue->textures(prefix);
}

platform::display::Texture QueuedToolbarAssets::getTexture(const QString &name)
{
    return _queue->texture(name);
}

std::optional<platform::display::TextureAtlas> QueuedToolbarAssets::getTextureAtlas(const QString &name)
{
    if (!_queue->hasAtlas(name))
        return std::nullopt;
    return _queue->atlas(name);
}

std::optional<QImage> QueuedToolbarAssets::getBitmap(const QString &name)
{
    // Until the image is set, this name too gives nothing, as other names do.
    if (name == CursorsBitmap && !_cursorsBitmap.isNull())
        return _cursorsBitmap;
    return std::nullopt;
}

platform::audio::Sound QueuedToolbarAssets::getSound(const QString &name)
{
    return _queue->sound(name);
}

} // namespace toolbar::core
