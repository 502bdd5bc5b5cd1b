#pragma once

#include "ToolbarAssetsBase.h"

#include <memory>

namespace platform::assets {
class AssetQueue;
}

namespace toolbar::core {

// The toolbar's assets loaded from a folder or a list of sources into an asset queue, answering
// the provider's lookups under the same names. The cursors bitmap, which the queue holds as
// undecoded bytes, is given once the facade has decoded it.
class QueuedToolbarAssets : public ToolbarAssetsBase
{
public:
    explicit QueuedToolbarAssets(std::unique_ptr<platform::assets::AssetQueue> queue);
    ~QueuedToolbarAssets() override;

    platform::assets::AssetQueue &queue() const { return *_queue; }
    void setCursorsBitmap(const QImage &image) { _cursorsBitmap = image; }

    std::optional<QDomDocument> getXml(const QString &name) override;
    QList<platform::display::Texture> getTextures(const QString &prefix) override;
    platform::display::Texture getTexture(const QString &name) override;
    std::optional<platform::display::TextureAtlas> getTextureAtlas(const QString &name) override;
    std::optional<QImage> getBitmap(const QString &name) override;
    platform::audio::Sound getSound(const QString &name) override;

    static inline const QString CursorsBitmap = QStringLiteral("cursors_atlas_bmp");

private:
    std::unique_ptr<platform::assets::AssetQueue> _queue;
    QImage _cursorsBitmap;
};

} // namespace toolbar::core
