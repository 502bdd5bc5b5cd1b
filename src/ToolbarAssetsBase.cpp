/*
 * Gives the empty answer for every lookup, so a provider overrides only the kinds it has.
 * `getBitmapData` and `playSound` are not virtual: they call the virtual lookups and so work on
 * whatever a provider returns.
 */
#include "ToolbarAssetsBase.h"

#include "platform/audio/Audio.h"

std::optional<QDomDocument> ToolbarAssetsBase::getXml(const QString &)
{
    return std::nullopt;
}

QList<platform::display::Texture> ToolbarAssetsBase::getTextures(const QString &)
{
    return {};
}

platform::display::Texture ToolbarAssetsBase::getTexture(const QString &)
{
    return {};
}

std::optional<platform::display::TextureAtlas> ToolbarAssetsBase::getTextureAtlas(const QString &)
{
    return std::nullopt;
}

std::optional<QImage> ToolbarAssetsBase::getBitmap(const QString &)
{
    return std::nullopt;
}

platform::audio::Sound ToolbarAssetsBase::getSound(const QString &)
{
    return {};
}

std::optional<QImage> ToolbarAssetsBase::getBitmapData(const QString &name)
{
    std::optional<QImage> bitmap = getBitmap(name);
    // Both kinds of miss, no answer and a null image, become none, so a caller needs a single
    // check.
    if (!bitmap || bitmap->isNull())
        return std::nullopt;
    return bitmap;
}

platform::audio::SoundChannel *ToolbarAssetsBase::playSound(const QString &name, double startMs, int loops,
                                                            const std::optional<SoundTransform> &transform)
{
    const platform::audio::Sound sound = getSound(name);
    // An unknown name stops here, before the audio layer is reached.
    if (!sound.isValid())
        return nullptr;
    // Without a transform the sound plays at volume 1, the same as a default `SoundTransform`.
    return platform::audio::Audio::play(sound, startMs, loops, transform ? transform->volume : 1);
}
