#include "ToolbarAssets.h"

#include "platform/audio/Audio.h"

ToolbarAssets::ToolbarAssets() = default;

std::optional<QDomDocument> ToolbarAssets::getXml(const QString &name) const
{
    Q_UNUSED(name);
    return std::nullopt;
}

QList<platform::display::Texture> ToolbarAssets::getTextures(const QString &prefix) const
{
    Q_UNUSED(prefix);
    return {};
}

platform::display::Texture ToolbarAssets::getTexture(const QString &name) const
{
    Q_UNUSED(name);
    return {};
}

std::optional<platform::display::TextureAtlas> ToolbarAssets::getTextureAtlas(const QString &name) const
{
    Q_UNUSED(name);
    return std::nullopt;
}

QImage ToolbarAssets::getBitmap(const QString &name) const
{
    Q_UNUSED(name);
    return {};
}

std::optional<QImage> ToolbarAssets::getBitmapData(const QString &name) const
{
    const QImage bitmap = getBitmap(name);
    if (bitmap.isNull())
        return std::nullopt;
    return bitmap;
}

platform::audio::Sound ToolbarAssets::getSound(const QString &name) const
{
    Q_UNUSED(name);
    return {};
}

platform::audio::SoundChannel *ToolbarAssets::playSound(const QString &name, double startMs, int loops) const
{
    const platform::audio::Sound sound = getSound(name);
    if (!sound.isValid())
        return nullptr;
    return platform::audio::Audio::play(sound, startMs, loops);
}
