#pragma once

#include "ToolbarAssetsBase.h"

#include <QHash>

#include <memory>

// The annotation toolbar's pictures, sounds and data files, built into the program: the atlases
// "toolBar_atlas", "toolBar_buttons", "cursors_atlas" and "keyboard_atlas" (built on first use
// and kept), the XML files "languages", "keyboard_params" and "keyboard_layouts", the bitmap
// "cursors_atlas_bmp" and the sounds "audio_SaveExists", "timer_sec", "timer_min" and
// "timer_ring" (each made anew on every call, for the caller to keep).
// The four atlas pictures start decoding on the background threads when the provider is made, so
// that start-up goes on meanwhile; the first lookup of an atlas takes its picture when it is
// ready, waits while a thread is decoding it, and decodes it itself when no thread has begun.
class ToolbarAssets : public ToolbarAssetsBase
{
public:
    ToolbarAssets();
    ~ToolbarAssets() override;

    std::optional<QDomDocument> getXml(const QString &name) override;
    // From the first atlas, in the order "toolBar_buttons", "toolBar_atlas", "cursors_atlas",
    // "keyboard_atlas", that holds a texture with the prefix.
    QList<platform::display::Texture> getTextures(const QString &prefix) override;
    // From the first atlas, in the order "toolBar_atlas", "cursors_atlas", "toolBar_buttons",
    // "keyboard_atlas", that holds it.
    platform::display::Texture getTexture(const QString &name) override;
    std::optional<platform::display::TextureAtlas> getTextureAtlas(const QString &name) override;
    // An empty bitmap, holding no picture, for any name but "cursors_atlas_bmp".
    std::optional<QImage> getBitmap(const QString &name) override;
    platform::audio::Sound getSound(const QString &name) override;

    // The built-in languages file, for any provider's fallback.
    static std::optional<QDomDocument> languagesFile();
    // How many atlases have been built; they are built at most once each.
    qsizetype builtAtlasCount() const { return atlasses.size(); }

private:
    class PictureDecoding;
    // The atlas pictures, by atlas name, until the atlas is built.
    QHash<QString, std::shared_ptr<PictureDecoding>> _pictures;
};
