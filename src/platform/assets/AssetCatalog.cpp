/*
 * Answers queries over loose textures and atlas regions as if they were one set of names. A
 * listing gathers the names from both places and looks each one up again through the single-name
 * path, so a name held twice appears once, with the texture that the single lookup gives.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>

namespace platform::assets {

display::Texture AssetCatalog::texture(const QString &name) const
{
    const auto loose = _textures.constFind(name);
    if (loose != _textures.constEnd())
        return *loose;
    for (const display::TextureAtlas &atlas : _atlases)
        if (atlas.contains(name))
            return atlas.texture(name);
    // A name found nowhere gives a default-made texture, not an error.
    return {};
}

QList<display::Texture> AssetCatalog::textures(const QString &prefix) const
{
    QList<display::Texture> result;
    for (const QString &name : textureNames(prefix))
        result.append(texture(name));
    return result;
}

QStringList AssetCatalog::textureNames(const QString &prefix) const
{
    QStringList names;
    for (auto it = _textures.constBegin(); it != _textures.constEnd(); ++it)
        if (it.key().startsWith(prefix))
            names.append(it.key());
    for (const display::TextureAtlas &atlas : _atlases)
        names.append(atlas.names(prefix));
    // QString's ordering compares code units: "progress_10" comes before "progress_2".
    std::sort(names.begin(), names.end());
    // `unique` drops only neighbouring equals, so the sort must come first: "b", "a", "b" is
    // sorted to "a", "b", "b" and then cut to "a", "b".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool AssetCatalog::hasTexture(const QString &name) const
{
    if (_textures.contains(name))
        return true;
    return std::any_of(_atlases.cbegin(), _atlases.cend(),
                       [&](const display::TextureAtlas &atlas) { return atlas.contains(name); });
}

bool AssetCatalog::isEmpty() const
{
    // `_xmlPaths` needs no test of its own, since `addXml` fills it together with `_xml`.
    return _textures.isEmpty() && _atlases.isEmpty() && _xml.isEmpty() && _json.isEmpty() && _bytes.isEmpty()
        && _sounds.isEmpty();
}

void AssetCatalog::clear()
{
    *this = AssetCatalog();
}

} // namespace platform::assets
