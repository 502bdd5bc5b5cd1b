/*
 * Turns an atlas description into a map from names to rectangles and cuts textures from one shared
 * picture on request. Reading checks the numbers in picture pixels first and then stores them in
 * points, which Texture::region() scales back to pixels. A bad region is skipped and a bad frame
 * dropped, each with a console line, so one damaged entry does not cost the rest of the atlas.
 * Lookups make a new handle from the stored rectangle at each call.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/console/Console.h"

#include <QDomDocument>

#include <cmath>

namespace platform::display {

namespace {
// A missing or unreadable attribute counts as 0, so an entry without x and y starts at the
// picture's top left.
double number(const QDomElement &element, const char *attribute)
{
    return element.attribute(QLatin1String(attribute)).toDouble();
}

// A region must lie wholly inside its picture: one that reaches past it would show, and take
// the taps of, whatever the texture's edge clamps it to.
bool liesInside(const QRectF &region, const QSizeF &picture)
{
    const double values[] = {region.x(), region.y(), region.width(), region.height()};
    for (const double value : values)
        if (!std::isfinite(value) || value < 0)
            return false;
    // The far edges may touch the border: in a picture 128 wide, x 96 with width 32 passes and x
    // 97 is refused.
    return region.x() + region.width() <= picture.width() && region.y() + region.height() <= picture.height();
}

// A trimmed frame is at most as large as the largest picture; its corner lies within that size.
bool frameFits(const QRectF &frame)
{
    constexpr double largest = TextureAtlas::MAX_FRAME_PIXELS;
    // The corner may be negative, as margins are negative offsets. The finite test matters for
    // NaN, which compares false with the limit and would otherwise slip through as a corner.
    const double values[] = {frame.x(), frame.y(), frame.width(), frame.height()};
    for (const double value : values)
        if (!std::isfinite(value) || std::abs(value) > largest)
            return false;
    // Texture treats an empty frame as no frame at all, so a size of zero is turned down here,
    // where it can be reported.
    return frame.width() > 0 && frame.height() > 0;
}

QString describe(const QRectF &region)
{
    return QStringLiteral("x %1, y %2, %3 x %4")
        .arg(region.x())
        .arg(region.y())
        .arg(region.width())
        .arg(region.height());
}
} // namespace

// Needs no texture, so a caller can learn which picture to load before calling fromXml().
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
    // The size of this texture's own region in pixels, which need not be the whole root. For a
    // null texture it is 0 x 0: regions with any extent are refused, yet an atlas is still
    // returned.
    const QSizeF picture = texture.sourceRect().size();
    for (QDomElement sub = root.firstChildElement(QStringLiteral("SubTexture")); !sub.isNull();
         sub = sub.nextSiblingElement(QStringLiteral("SubTexture"))) {
        const QRectF inPixels(number(sub, "x"), number(sub, "y"), number(sub, "width"), number(sub, "height"));
        if (!liesInside(inPixels, picture)) {
            console::Console::line(QStringLiteral("TextureAtlas, region %1 (%2) lies outside its picture %3 (%4 x %5): "
                                                  "refused")
                                       .arg(sub.attribute(QStringLiteral("name")), describe(inPixels),
                                            root.attribute(QStringLiteral("imagePath")))
                                       .arg(picture.width())
                                       .arg(picture.height()));
            continue;
        }
        // With a texture of scale 2, pixel x 100 is stored as 50 points, and Texture::region()
        // makes it 100 again. Width and height are those of the stored, still turned, rectangle.
        const QRectF region(inPixels.x() * toPoints, inPixels.y() * toPoints, inPixels.width() * toPoints,
                            inPixels.height() * toPoints);
        // Stays empty, meaning untrimmed, unless both frame sizes are given and pass the check. A
        // frame without frameX or frameY has its corner at 0.
        QRectF frame;
        if (sub.hasAttribute(QStringLiteral("frameWidth")) && sub.hasAttribute(QStringLiteral("frameHeight"))) {
            const QRectF frameInPixels(number(sub, "frameX"), number(sub, "frameY"), number(sub, "frameWidth"),
                                       number(sub, "frameHeight"));
            if (frameFits(frameInPixels)) {
                frame = QRectF(frameInPixels.x() * toPoints, frameInPixels.y() * toPoints,
                               frameInPixels.width() * toPoints, frameInPixels.height() * toPoints);
            } else {
                console::Console::line(QStringLiteral("TextureAtlas, the frame of region %1 (%2) in the atlas of %3 is "
                                                      "no size a picture can have; the region is shown untrimmed")
                                           .arg(sub.attribute(QStringLiteral("name")), describe(frameInPixels),
                                                root.attribute(QStringLiteral("imagePath"))));
            }
        }
        // Just the exact lower-case word counts; other spellings leave the region upright.
        const bool rotated = sub.attribute(QStringLiteral("rotated")) == QLatin1String("true");
        atlas.addRegion(sub.attribute(QStringLiteral("name")), region, frame, rotated);
    }
    return atlas;
}

// Takes points, not pixels, and checks nothing itself; Texture::region() later clips to the root
// picture. A name already present is replaced, so the last of several entries with one name wins.
void TextureAtlas::addRegion(const QString &name, const QRectF &region, const QRectF &frame, bool rotated)
{
    _regions.insert(name, Region{region, frame, rotated});
}

void TextureAtlas::removeRegion(const QString &name)
{
    _regions.remove(name);
}

// An unknown name gives a null texture. The handle shares the root picture, so it stays usable
// after the atlas is released or the region removed.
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

// Order is by character, not by number: "walk10" comes before "walk2", so animation frames need
// zero-padded numbers to play in sequence.
QStringList TextureAtlas::names(const QString &prefix) const
{
    QStringList result;
    for (auto it = _regions.constBegin(); it != _regions.constEnd(); ++it)
        if (it.key().startsWith(prefix))
            result.append(it.key());
    return result;
}

} // namespace platform::display
