#pragma once

#include "platform/display/Texture.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QDomDocument;

namespace platform::display {

// Named regions of one picture, as an atlas description lists them.
class TextureAtlas
{
public:
    // A trimmed frame past this many pixels a side is taken as damage: no picture is that large.
    static constexpr double MAX_FRAME_PIXELS = 16384;

    TextureAtlas() = default;
    explicit TextureAtlas(Texture texture) : _texture(std::move(texture)) {}

    // Reads `<TextureAtlas imagePath="..."><SubTexture name x y width height [frameX frameY
    // frameWidth frameHeight] [rotated]/>…` (x, y, width and height in pixels of the picture).
    // A region that does not lie wholly inside the picture is left out, with a console line.
    // Returns nothing when the root element is not an atlas.
    static std::optional<TextureAtlas> fromXml(const Texture &texture, const QDomDocument &description);
    // The `imagePath` an atlas description names, or an empty text for any other XML.
    static QString imagePathOf(const QDomDocument &description);

    void addRegion(const QString &name, const QRectF &region, const QRectF &frame = {}, bool rotated = false);
    void removeRegion(const QString &name);

    Texture texture(const QString &name) const;
    // Every texture whose name starts with the prefix, in name order.
    QList<Texture> textures(const QString &prefix = {}) const;
    QStringList names(const QString &prefix = {}) const;
    bool contains(const QString &name) const { return _regions.contains(name); }
    const Texture &rootTexture() const { return _texture; }
    bool isNull() const { return _texture.isNull(); }
    void release() { *this = TextureAtlas(); }

private:
    struct Region
    {
        QRectF region;
        QRectF frame;
        bool rotated = false;
    };
    Texture _texture;
    QMap<QString, Region> _regions;  // QMap keeps names in order
};

} // namespace platform::display
