#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace platform::audio {
class SoundChannel;
}

// How a toolbar sound is played.
struct SoundTransform
{
    double volume = 1;
};

// How everything in the annotation toolbar finds its pictures, sounds and data files by name.
// Each lookup has a defined answer for a name that is not there; the base answers that for all.
class ToolbarAssetsBase
{
public:
    ToolbarAssetsBase() = default;
    virtual ~ToolbarAssetsBase() = default;
    ToolbarAssetsBase(const ToolbarAssetsBase &) = delete;
    ToolbarAssetsBase &operator=(const ToolbarAssetsBase &) = delete;

    // A parsed document, or none.
    virtual std::optional<QDomDocument> getXml(const QString &name);
    // Textures whose names begin with the prefix, in name order; empty when none.
    virtual QList<platform::display::Texture> getTextures(const QString &prefix);
    // A null texture when none.
    virtual platform::display::Texture getTexture(const QString &name);
    virtual std::optional<platform::display::TextureAtlas> getTextureAtlas(const QString &name);
    // A picture of the CPU, or none; a provider may answer a picture holding nothing (null).
    virtual std::optional<QImage> getBitmap(const QString &name);
    // An invalid sound when none.
    virtual platform::audio::Sound getSound(const QString &name);

    // The picture of `getBitmap`, or none when there is no bitmap or it holds no picture.
    std::optional<QImage> getBitmapData(const QString &name);
    // Plays what `getSound` gives; the channel now playing, or none and nothing plays.
    platform::audio::SoundChannel *playSound(const QString &name, double startMs = 0, int loops = 0,
                                             const std::optional<SoundTransform> &transform = std::nullopt);

protected:
    // The atlases a provider has built, by name: its cache.
    QMap<QString, platform::display::TextureAtlas> atlasses;
};
