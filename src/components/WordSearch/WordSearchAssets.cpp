/*
 * Loads one word picture at a time from disk into an image, without blocking the caller.
 * setTexture() drops the previous texture and queue, starts a new queue, and its progress callback
 * stores the finished texture and applies it to the image. All calls share one static cache, so a
 * new request for any image cancels the one before. The cache is emptied when the application
 * quits or when the registered static reset runs.
 */
#include "components/WordSearch/WordSearchAssets.h"

#include "Utilities/Tools.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/runtime/StaticResets.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <memory>

namespace components::WordSearch {

using platform::console::Console;
using platform::display::Image;
using platform::display::Texture;

namespace {

// Textures are keyed by bare file name, without folder or unit. That is enough because
// setTexture() empties the hash before each load, so it holds one entry at most.
struct Cache
{
    QHash<QString, Texture> textures;
    std::unique_ptr<platform::assets::AssetQueue> queue;
};

Cache &cache()
{
    // Created on first use, so it does not depend on the order in which static objects of
    // different source files are set up.
    static Cache instance;
    return instance;
}

// The queue is a Qt object: it goes while the application still exists.
void releaseAtQuit()
{
    static bool connected = false;
    QCoreApplication *application = QCoreApplication::instance();
    // The connection is made once. If there is no application object yet, the flag stays false and
    // the next setTexture() tries again.
    if (connected || !application)
        return;
    connected = true;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                     [] { WordSearchAssets::resetStatics(); });
}

} // namespace

// "work" and "revisionWork" have no folders of their own and share those of "unit" and "revision":
// file "cat", type "work" and number 4 give "unit/4/cat.jpg" below ImagesFolder. Other types are
// used as the folder name unchanged.
QString WordSearchAssets::picturePath(const QString &filename, const QString &unitType, int unitNumber)
{
    QString folder = unitType;
    if (unitType == QLatin1String("work"))
        folder = QStringLiteral("unit");
    else if (unitType == QLatin1String("revisionWork"))
        folder = QStringLiteral("revision");
    return ImagesFolder + folder + QLatin1Char('/') + QString::number(unitNumber) + QLatin1Char('/') + filename
           + QStringLiteral(".jpg");
}

void WordSearchAssets::setTexture(Image *image, const QString &filename, const QString &unitType, int unitNumber)
{
    Cache &c = cache();
    Console::line(QStringLiteral("WordSearchAssets, Loaded Textures: ") + QString::number(c.textures.size()));
    // Must come before the new queue is stored: it purges the old queue and clears the hash, so
    // the old request can't add its picture later.
    disposeTextures();
    releaseAtQuit();
    c.queue = std::make_unique<platform::assets::AssetQueue>();
    c.queue->enqueueFile(Utilities::Tools::appFilePath(picturePath(filename, unitType, unitNumber)));
    platform::assets::AssetQueue *queue = c.queue.get();
    // The image may be deleted while the file is loading; the guarded pointer then turns null and
    // the callback skips it.
    const QPointer<Image> target(image);
    queue->load(nullptr, [queue, filename, target](double ratio) {
        Cache &current = cache();
        // Only the latest request's queue is still alive to report; the check keeps it so.
        if (ratio < 1 || queue != current.queue.get())
            return;
        const Texture texture = queue->texture(filename);
        if (texture.isNull())
            return;  // a missing picture leaves the image as it was
        // Stored even if the image is gone by now; the next disposeTextures() or resetStatics()
        // releases it.
        current.textures.insert(filename, texture);
        if (target)
            target->setTexture(texture, Image::TextureSize::Keep);
    });
}

void WordSearchAssets::disposeTextures()
{
    Cache &c = cache();
    Console::line(QStringLiteral("WordSearchAssets, disposing ") + QString::number(c.textures.size())
                  + QStringLiteral(" textures."));
    c.textures.clear();
    if (c.queue) {
        c.queue->purge();
        c.queue.reset();
    }
}

int WordSearchAssets::heldCount()
{
    return static_cast<int>(cache().textures.size());
}

bool WordSearchAssets::isLoading()
{
    return cache().queue && cache().queue->isLoading();
}

// Unlike disposeTextures() this writes nothing to the console. It may run more than once, as an
// empty cache is left as it is.
void WordSearchAssets::resetStatics()
{
    cache().textures.clear();
    cache().queue.reset();
}

// Constructing this object registers the reset during static initialization, before any function
// here is called.
const platform::runtime::StaticReset registeredReset(QStringLiteral("WordSearchAssets"),
                                                     &WordSearchAssets::resetStatics);

} // namespace components::WordSearch
