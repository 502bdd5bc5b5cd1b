/*
 * Answers lookups by name from resources compiled into the program. The constructor prepares one
 * shared decoding per atlas picture and, in threaded mode, queues it as a background job.
 * `getTextureAtlas` joins that picture with its XML description and caches the result, and both
 * texture lookups go through it. Documents and sounds are read again on every call.
 */
#include "ToolbarAssets.h"

#include "platform/console/Console.h"
#include "platform/work/BackgroundWork.h"

#include <QFile>
#include <QImageReader>

#include <array>
#include <mutex>

// The resources sit in a static library: name them once so the linker keeps them.
static void initToolbarResources()
{
    // Qt does not allow this macro inside a namespace, so the function stands outside the
    // anonymous one below.
    Q_INIT_RESOURCE(ToolbarAssets);
}

namespace {

using platform::console::Console;

const QString kFolder = QStringLiteral(":/toolbar/");
const QString kCursorsBitmap = QStringLiteral("cursors_atlas_bmp");

// In the order they start decoding: the largest first, the keyboard's, used last, at the end.
const std::array<const char *, 4> kAtlases{"toolBar_atlas", "cursors_atlas", "toolBar_buttons", "keyboard_atlas"};
// The order decides which atlas wins when several hold the same name, so changing it can change
// the picture shown. Prefix lookups have their own order, starting with the buttons.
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

// Nothing is returned only when the file cannot be opened; an empty file still gives an empty
// array.
std::optional<QByteArray> embedded(const QString &fileName)
{
    QFile file(kFolder + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Malformed XML is reported here, a missing file is not: a caller that needs the file must report
// that itself.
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

QString picturePath(const QString &atlasName)
{
    return kFolder + atlasName + QStringLiteral(".png");
}

} // namespace

// One atlas picture, decoded once by whichever thread asks first; a later caller waits for it.
class ToolbarAssets::PictureDecoding
{
public:
    PictureDecoding(QString path, bool keepDecoded) : _path(std::move(path)), _keepDecoded(keepDecoded) {}

    // From the file's header, without decoding it.
    QSize size() const { return QImageReader(_path).size(); }

    // The picture in the form a texture draws.
    QImage drawing()
    {
        std::call_once(_once, [this] { decode(); });
        return _drawing;
    }
    // The picture as the file holds it, for the plain bitmap.
    QImage decoded()
    {
        std::call_once(_once, [this] { decode(); });
        // The original is kept only on request, since it costs a second image in memory; other
        // pictures answer a null image.
        return _keepDecoded ? _decoded : QImage();
    }

    // 0 means there is no job to cancel: none was queued, or it has ended.
    platform::work::BackgroundWork::JobId job = 0;

private:
    // Runs only inside `call_once`, which is why both images are written without a lock. Call it
    // from nowhere else.
    void decode()
    {
        // A file that cannot be read leaves a null image, and the decoding is not tried again.
        QImage picture = QImageReader(_path).read();
        _drawing = platform::display::Texture::drawingForm(picture);
        // Moved only after the drawing form has been made from it.
        if (_keepDecoded)
            _decoded = std::move(picture);
    }

    const QString _path;
    const bool _keepDecoded;
    std::once_flag _once;
    QImage _drawing;
    QImage _decoded;
};

ToolbarAssets::ToolbarAssets()
{
    initToolbarResources();
    using platform::work::BackgroundWork;
    BackgroundWork &work = BackgroundWork::instance();
    for (const char *atlasName : kAtlases) {
        const QString name = QString::fromLatin1(atlasName);
        // Only the cursors' picture keeps its original pixels, because `getBitmap` hands them out.
        auto picture = std::make_shared<PictureDecoding>(picturePath(name), name == QLatin1String("cursors_atlas"));
        // A test that runs the background work by hand decides what runs when: the first lookup
        // decodes there.
        if (work.mode() == BackgroundWork::Mode::Threads)
            picture->job = work.run<bool>(
                nullptr,
                [picture] {
                    // The returned image is dropped; the call serves to fill the shared object.
                    // The lambda's own pointer keeps that object alive even if the provider goes
                    // first.
                    picture->drawing();
                    return true;
                },
                // An ended job is forgotten, so the destructor cancels only work still to come.
                [picture](bool) { picture->job = 0; });
        _pictures.insert(name, std::move(picture));
    }
}

ToolbarAssets::~ToolbarAssets()
{
    for (const std::shared_ptr<PictureDecoding> &picture : std::as_const(_pictures))
        if (picture->job)
            platform::work::BackgroundWork::instance().cancel(picture->job);
}

std::optional<platform::display::TextureAtlas> ToolbarAssets::getTextureAtlas(const QString &name)
{
    // Only successful builds are cached, so a failed atlas is tried, and reported, again on the
    // next lookup.
    if (const auto cached = atlasses.constFind(name); cached != atlasses.constEnd())
        return *cached;
    if (!holds(kAtlases, name))
        return std::nullopt;
    // The regions are cut now; the pixels are taken when first drawn or hit, by then mostly decoded.
    const std::shared_ptr<PictureDecoding> decoding = _pictures.value(name);
    // The size comes from the file's header, so regions can be cut without waiting for pixels. The
    // callback shares ownership of the decoding and does not depend on the provider's lifetime.
    const platform::display::Texture picture =
        decoding ? platform::display::Texture::fromPending(decoding->size(), [decoding] { return decoding->drawing(); })
                 : platform::display::Texture();
    // An atlas is a pair of files with one name, such as "toolBar_atlas.png" and
    // "toolBar_atlas.xml"; without either there is no atlas.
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

// Atlases are built as the search reaches them: a name found in the first builds no other, while
// an unknown name tries all four.
platform::display::Texture ToolbarAssets::getTexture(const QString &name)
{
    for (const char *atlasName : kTextureOrder)
        if (const auto atlas = getTextureAtlas(QString::fromLatin1(atlasName)); atlas && atlas->contains(name))
            return atlas->texture(name);
    return {};
}

// The whole list comes from one atlas; matches in later ones are not added to it.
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

// Other names get a present but null image, which `getBitmapData` turns into none. For the cursors
// the call may decode on this thread or wait for a thread that is decoding.
std::optional<QImage> ToolbarAssets::getBitmap(const QString &name)
{
    const std::shared_ptr<PictureDecoding> cursors = _pictures.value(QStringLiteral("cursors_atlas"));
    if (name != kCursorsBitmap || !cursors)
        return QImage();
    return cursors->decoded();
}

// The name list is checked before any file is opened, so an unlisted name gives an invalid sound.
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
    // Being static, this can run before any provider is made, so it registers the resources
    // itself.
    initToolbarResources();
    return parsedDocument(QStringLiteral("languages"));
}
