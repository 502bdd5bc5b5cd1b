#include "FuzzApplication.h"

#include "platform/display/AlphaHitArea.h"
#include "platform/display/TextureAtlas.h"

#include <QDomDocument>
#include <QImage>

#include <array>

using platform::display::Texture;
using platform::display::TextureAtlas;

namespace {

// A picture whose alpha changes across it, so that alpha lookups land on different values.
QImage atlasPicture()
{
    QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 5, 90, (x * 4 + y * 5) % 256)));
    return picture;
}

// Everything a display object asks of a region: size, pixels, alpha under a few points.
qsizetype useRegion(const Texture &region)
{
    const double width = region.width();
    const double height = region.height();
    qsizetype used = region.toImage().sizeInBytes();
    const auto hits = platform::display::alphaHitArea(region, 0);
    for (const QPointF point : {QPointF(0, 0), QPointF(width / 2, height / 2), QPointF(width - 0.5, height - 0.5),
                                QPointF(-1, height / 2), QPointF(width, height)}) {
        used += region.alphaAt(point);
        used += hits(point);
    }
    return used;
}

} // namespace

// Any bytes of an atlas description: regions, trimmed frames and rotation read onto a picture
// of 1x and of 2x, then every region looked at as display objects look at it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QImage picture = atlasPicture();
    QDomDocument description;
    if (!description.setContent(fuzz::bytesOf(data, size)))
        return 0;
    qsizetype used = TextureAtlas::imagePathOf(description).size();
    for (const double scale : std::array{1.0, 2.0}) {
        const std::optional<TextureAtlas> atlas = TextureAtlas::fromXml(Texture::fromImage(picture, scale), description);
        if (!atlas)
            continue;
        const QStringList names = atlas->names();
        for (const QString &name : names)
            used += useRegion(atlas->texture(name));
        if (!names.isEmpty())
            used += atlas->textures(names.first().left(1)).size();
    }
    fuzz::keep(used + fuzz::endInput());
    return 0;
}
