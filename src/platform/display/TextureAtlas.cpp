#include "platform/display/TextureAtlas.h"

#include <QDomDocument>

namespace platform::display {

namespace {
double number(const QDomElement &element, const char *attribute)
{
    return element.attribute(QLatin1String(attribute)).toDouble();
}
} // namespace

QString TextureAtlas::imagePathOf(const QDomDocument &description)
{
    const QDomElement root = description.documentElement();
    return root.tagName() == QLatin1String("TextureAtlas") ? root.attribute(QStringLiteral("imagePath")) : QString();
}

std::optional<TextureAtlas> TextureAtlas::fromXml(const Texture &texture, const QDomDocument &description)
{
    const QDomElement root = description.documentElement();
    if (root.tagName() != QLatin1String("TextureAtlas"))
        return std::nullopt;
    TextureAtlas atlas(texture);
    // The description counts pixels of the picture; regions are in points of the texture.
    const double toPoints = 1.0 / texture.scale();
    for (QDomElement sub = root.firstChildElement(QStringLiteral("SubTexture")); !sub.isNull();
         sub = sub.nextSiblingElement(QStringLiteral("SubTexture"))) {
        const QRectF region(number(sub, "x") * toPoints, number(sub, "y") * toPoints, number(sub, "width") * toPoints,
                            number(sub, "height") * toPoints);
        QRectF frame;
        if (sub.hasAttribute(QStringLiteral("frameWidth")) && sub.hasAttribute(QStringLiteral("frameHeight")))
            frame = QRectF(number(sub, "frameX") * toPoints, number(sub, "frameY") * toPoints,
                           number(sub, "frameWidth") * toPoints, number(sub, "frameHeight") * toPoints);
        const bool rotated = sub.attribute(QStringLiteral("rotated")) == QLatin1String("true");
        atlas.addRegion(sub.attribute(QStringLiteral("name")), region, frame, rotated);
    }
    return atlas;
}

void TextureAtlas::addRegion(const QString &name, const QRectF &region, const QRectF &frame, bool rotated)
{
    _regions.insert(name, Region{region, frame, rotated});
}

void TextureAtlas::removeRegion(const QString &name)
{
    _regions.remove(name);
}

Texture TextureAtlas::texture(const QString &name) const
{
    const auto it = _regions.constFind(name);
    if (it == _regions.constEnd())
        return {};
    return _texture.region(it->region, it->frame, it->rotated);
}

QList<Texture> TextureAtlas::textures(const QString &prefix) const
{
    QList<Texture> result;
    for (const QString &name : names(prefix))
        result.append(texture(name));
    return result;
}

QStringList TextureAtlas::names(const QString &prefix) const
{
    QStringList result;
    for (auto it = _regions.constBegin(); it != _regions.constEnd(); ++it)
        if (it.key().startsWith(prefix))
            result.append(it.key());
    return result;
}

} // namespace platform::display
