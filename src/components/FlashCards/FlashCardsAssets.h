#pragma once

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Image;
}

namespace components::FlashCards {

// The flash-card screen's own graphics, built into the program, and the loader of the one card
// picture it shows at a time. Each request frees the picture held before and drops a load still
// on its way, so the latest request is the one that ends up shown.
class FlashCardsAssets : public QObject
{
    Q_OBJECT
public:
    static inline const QString ImagesFolder = QStringLiteral("assets/flashcards/images/");
    static inline const QString ImageExtension = QStringLiteral(".png");

    FlashCardsAssets();
    ~FlashCardsAssets() override;

    // The screen atlas, made from the built-in picture and description; empty with a console line
    // when they cannot be read.
    static platform::display::TextureAtlas screenAtlas();

    // Loads the card picture `name` from the picture folder and shows it in `image` once loaded;
    // the image keeps the size it has now.
    void getTexture(const QString &name, platform::display::Image *image);
    // The picture held, if any.
    platform::display::Texture heldTexture(const QString &name) const { return _textures.value(name); }
    int heldCount() const { return static_cast<int>(_textures.size()); }
    bool isLoading() const;

    // Frees the pictures and the queue; safe to call twice.
    void unload();

private:
    void freeAll();

    QHash<QString, platform::display::Texture> _textures;
    std::unique_ptr<platform::assets::AssetQueue> _queue;
};

} // namespace components::FlashCards
