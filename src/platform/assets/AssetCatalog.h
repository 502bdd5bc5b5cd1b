#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QByteArray>
#include <QDomDocument>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::assets {

// The loaded assets of a queue, by name. Adding a name again replaces what it named. A texture
// is looked up among the loose textures first, then in the atlases in the order of their names.
class AssetCatalog
{
public:
    void addTexture(const QString &name, const display::Texture &texture) { _textures.insert(name, texture); }
    void addAtlas(const QString &name, const display::TextureAtlas &atlas) { _atlases.insert(name, atlas); }
    void addXml(const QString &name, const QDomDocument &document, const QString &path = {})
    {
        _xml.insert(name, document);
        _xmlPaths.insert(name, path);
    }
    void addJson(const QString &name, const QJsonDocument &document) { _json.insert(name, document); }
    void addBytes(const QString &name, const QByteArray &bytes) { _bytes.insert(name, bytes); }
    void addSound(const QString &name, const audio::Sound &sound) { _sounds.insert(name, sound); }

    display::Texture texture(const QString &name) const;
    // Loose textures and atlas regions together, in lexicographic order of their names.
    QList<display::Texture> textures(const QString &prefix = {}) const;
    QStringList textureNames(const QString &prefix = {}) const;
    bool hasTexture(const QString &name) const;

    display::TextureAtlas atlas(const QString &name) const { return _atlases.value(name); }
    bool hasAtlas(const QString &name) const { return _atlases.contains(name); }
    QStringList atlasNames() const { return _atlases.keys(); }

    // The parsed document, shared with every other caller (clone it before editing); a null
    // document for a name not loaded.
    QDomDocument xml(const QString &name) const { return _xml.value(name); }
    bool hasXml(const QString &name) const { return _xml.contains(name); }
    QStringList xmlNames() const { return _xml.keys(); }
    // The file a document was read from, for console lines; empty when it came from memory.
    QString xmlPath(const QString &name) const { return _xmlPaths.value(name); }

    QJsonDocument json(const QString &name) const { return _json.value(name); }
    bool hasJson(const QString &name) const { return _json.contains(name); }

    QByteArray bytes(const QString &name) const { return _bytes.value(name); }
    bool hasBytes(const QString &name) const { return _bytes.contains(name); }

    audio::Sound sound(const QString &name) const { return _sounds.value(name); }
    bool hasSound(const QString &name) const { return _sounds.contains(name); }
    QStringList soundNames() const { return _sounds.keys(); }

    bool isEmpty() const;
    void clear();

private:
    QMap<QString, display::Texture> _textures;
    QMap<QString, display::TextureAtlas> _atlases;
    QMap<QString, QDomDocument> _xml;
    QMap<QString, QString> _xmlPaths;
    QMap<QString, QJsonDocument> _json;
    QMap<QString, QByteArray> _bytes;
    QMap<QString, audio::Sound> _sounds;
};

} // namespace platform::assets
