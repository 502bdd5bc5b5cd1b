#include "ToolbarAssets.h"

#include "platform/console/Console.h"

#include <QFile>

#include <array>

// The resources sit in a static library: name them once so the linker keeps them.
static void initToolbarResources()
{
    Q_INIT_RESOURCE(ToolbarAssets);
}

namespace {

using platform::console::Console;

const QString kFolder = QStringLiteral(":/toolbar/");
const QString kCursorsBitmap = QStringLiteral("cursors_atlas_bmp");

const std::array<const char *, 4> kAtlases{"toolBar_atlas", "toolBar_buttons", "cursors_atlas", "keyboard_atlas"};
const std::array<const char *, 4> kTextureOrder{"toolBar_atlas", "cursors_atlas", "toolBar_buttons", "keyboard_atlas"};
const std::array<const char *, 4> kPrefixOrder{"toolBar_buttons", "toolBar_atlas", "cursors_atlas", "keyboard_atlas"};
const std::array<const char *, 3> kDocuments{"languages", "keyboard_params", "keyboard_layouts"};
const std::array<const char *, 4> kSounds{"audio_SaveExists", "timer_sec", "timer_min", "timer_ring"};

template <std::size_t N>
bool holds(const std::array<const char *, N> &names, const QString &name)
{
    for (const char *each : names)
        if (name == QLatin1String(each))
            return true;
    return false;
}

std::optional<QByteArray> embedded(const QString &fileName)
{
    QFile file(kFolder + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QDomDocument> parsedDocument(const QString &name)
{
    const std::optional<QByteArray> bytes = embedded(name + QStringLiteral(".xml"));
    if (!bytes)
        return std::nullopt;
    QDomDocument document;
    QString problem;
    int line = 0;
    if (!document.setContent(*bytes, &problem, &line)) {
        Console::line(QStringLiteral("ToolbarAssets, %1 is not well-formed XML (line %2: %3)").arg(name).arg(line).arg(problem));
        return std::nullopt;
    }
    return document;
}

} // namespace

ToolbarAssets::ToolbarAssets()
{
    initToolbarResources();
}

std::optional<platform::display::TextureAtlas> ToolbarAssets::getTextureAtlas(const QString &name)
{
    if (const auto cached = atlasses.constFind(name); cached != atlasses.constEnd())
        return *cached;
    if (!holds(kAtlases, name))
        return std::nullopt;
    const platform::display::Texture picture = platform::display::Texture::fromFile(kFolder + name + QStringLiteral(".png"));
    const std::optional<QDomDocument> description = parsedDocument(name);
    if (picture.isNull() || !description) {
        Console::line(QStringLiteral("ToolbarAssets, the atlas %1 is not built into the program").arg(name));
        return std::nullopt;
    }
    std::optional<platform::display::TextureAtlas> atlas = platform::display::TextureAtlas::fromXml(picture, *description);
    if (!atlas)
        return std::nullopt;
    atlasses.insert(name, *atlas);
    return atlas;
}

platform::display::Texture ToolbarAssets::getTexture(const QString &name)
{
    for (const char *atlasName : kTextureOrder)
        if (const auto atlas = getTextureAtlas(QString::fromLatin1(atlasName)); atlas && atlas->contains(name))
            return atlas->texture(name);
    return {};
}

QList<platform::display::Texture> ToolbarAssets::getTextures(const QString &prefix)
{
    for (const char *atlasName : kPrefixOrder)
        if (const auto atlas = getTextureAtlas(QString::fromLatin1(atlasName)))
            if (QList<platform::display::Texture> found = atlas->textures(prefix); !found.isEmpty())
                return found;
    return {};
}

std::optional<QDomDocument> ToolbarAssets::getXml(const QString &name)
{
    if (!holds(kDocuments, name))
        return std::nullopt;
    return parsedDocument(name);
}

std::optional<QImage> ToolbarAssets::getBitmap(const QString &name)
{
    if (name != kCursorsBitmap)
        return QImage();
    return QImage(kFolder + QStringLiteral("cursors_atlas.png"));
}

platform::audio::Sound ToolbarAssets::getSound(const QString &name)
{
    if (!holds(kSounds, name))
        return {};
    const std::optional<QByteArray> bytes = embedded(name + QStringLiteral(".mp3"));
    if (!bytes)
        return {};
    return platform::audio::Sound::fromBytes(*bytes, name + QStringLiteral(".mp3"));
}

std::optional<QDomDocument> ToolbarAssets::languagesFile()
{
    initToolbarResources();
    return parsedDocument(QStringLiteral("languages"));
}
