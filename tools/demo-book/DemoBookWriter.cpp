/*
 * Turns requests for pictures, atlases, sounds, videos and texts into files under the program
 * folder, redoing only what changed. Most requests become a recipe string and a maker: produce
 * asks needsMaking, lets the maker write into a temporary folder, and place moves the result in
 * and records its recipe. writeText compares contents instead of stamps, and writeSpokenSounds
 * splits the same steps around a parallel stage. The recipe map, the stamps and the counters are
 * shared by these paths and used on the calling thread alone.
 */
#include "DemoBookWriter.h"

#include "AtlasDescription.h"
#include "AtlasPacker.h"
#include "DemoBookError.h"
#include "NamePicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <vector>

namespace demobook {

namespace {

// Raise when the drawing of textures or the packing of atlases changes, so old pictures (and the
// videos drawn on them) are made again.
constexpr int pictureRecipeVersion = 3;

// Bookkeeping of the generator, kept beside the tree and out of the program's way.
const QString bookkeepingFolder = QStringLiteral(".demo-book");

// The recipe names the voice only when it is not the default one.
QString speechRecipe(const QString &words, const QString &voice)
{
    const QString language = voice == u"en" ? QString() : QStringLiteral(" voice %1").arg(voice);
    // Language and words go in through one arg call, so a "%1" within the words is not taken for a
    // placeholder. Voice "el" adds " voice el" before the words.
    return QStringLiteral("speech v%1%2 %3").arg(MediaMaker::recipeVersion).arg(language, words);
}

// Refuses every spelling that cleanPath would alter, such as "a//b" or "a/../b", because paths are
// the keys of the recipe map and the stamps. The bookkeeping folder is matched as a prefix, so
// ".demo-book2" is refused too.
void checkRelative(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (path.isEmpty() || QDir::isAbsolutePath(path) || clean == QStringLiteral("..")
        || clean.startsWith(QStringLiteral("../")) || clean != path || clean.startsWith(bookkeepingFolder))
        throw DemoBookError(QStringLiteral("\"%1\" is not a clean path inside the program folder").arg(path));
}

void checkSize(const QString &path, const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw DemoBookError(QStringLiteral("%1: size %2x%3 is empty").arg(path).arg(size.width()).arg(size.height()));
}

// In the format its name says: the word pictures are JPEG files, every other picture PNG.
void savePicture(const QImage &image, const QString &target)
{
    // JPEG holds no alpha, so the image is turned into RGB32 before it is saved as one.
    const bool jpeg = target.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)
                      || target.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
    if (!(jpeg ? image.convertToFormat(QImage::Format_RGB32).save(target, "JPG", 90) : image.save(target, "PNG")))
        throw DemoBookError(QStringLiteral("cannot write the picture %1").arg(target));
}

// Regions are listed in the caller's order, so reordering them also redraws the atlas. Positions
// are not listed: a change in the packer reaches existing pictures only through
// pictureRecipeVersion.
QString atlasRecipe(const QList<AtlasRegion> &regions)
{
    QString recipe = QStringLiteral("atlas v%1").arg(pictureRecipeVersion);
    for (const AtlasRegion &region : regions) {
        recipe += QStringLiteral("\n%1 %2x%3").arg(region.name).arg(region.size.width()).arg(region.size.height());
        if (!region.shape.isEmpty())
            recipe += QStringLiteral(" ellipse %1,%2 %3x%4")
                          .arg(region.shape.x())
                          .arg(region.shape.y())
                          .arg(region.shape.width())
                          .arg(region.shape.height());
    }
    return recipe;
}

} // namespace

// Each initialiser builds on the one before, so _programFolder, _workFolder and _stamps must stay
// declared in this order.
DemoBookWriter::DemoBookWriter(const QString &programFolder, const MediaTools &tools)
    : _programFolder(QDir(programFolder).absolutePath())
    , _workFolder(_programFolder + u'/' + bookkeepingFolder)
    , _stamps(_workFolder + QStringLiteral("/stamps"))
    , _media(tools)
{
    if (!QDir().mkpath(_workFolder))
        throw DemoBookError(QStringLiteral("cannot create the folder %1").arg(_workFolder));
}

void DemoBookWriter::writeTexture(const QString &path, const QSize &size)
{
    checkSize(path, size);
    // The drawn name is left out of the recipe because it follows from the path, which is already
    // the key. "a.b.png" shows "a.b".
    const QString name = QFileInfo(path).completeBaseName();
    produce(path, QStringLiteral("texture v%1 %2x%3").arg(pictureRecipeVersion).arg(size.width()).arg(size.height()),
            [&](const QString &target, const QString &) { savePicture(NamePicture::draw(name, size), target); });
}

void DemoBookWriter::writeLabelledTexture(const QString &path, const QSize &size, const QString &label)
{
    checkSize(path, size);
    // Unlike the base name, the label does not follow from the path, so it has to be in the recipe
    // for a new word to be redrawn.
    produce(path,
            QStringLiteral("texture v%1 %2x%3 label %4")
                .arg(pictureRecipeVersion)
                .arg(size.width())
                .arg(size.height())
                .arg(label),
            [&](const QString &target, const QString &) { savePicture(NamePicture::draw(label, size), target); });
}

void DemoBookWriter::writePicture(const QString &path, const QString &recipe, const std::function<QImage()> &draw)
{
    checkRelative(path);
    // draw runs only when the file must be made; a drawing that changes under the same recipe
    // leaves the old picture in place.
    produce(path, QStringLiteral("picture v%1 ").arg(pictureRecipeVersion) + recipe,
            [&](const QString &target, const QString &) { savePicture(draw(), target); });
}

void DemoBookWriter::writeAtlas(const QString &pathWithoutExtension, const QList<AtlasRegion> &regions)
{
    if (regions.isEmpty())
        throw DemoBookError(QStringLiteral("atlas %1 has no regions").arg(pathWithoutExtension));
    QSet<QString> names;
    for (const AtlasRegion &region : regions) {
        checkSize(pathWithoutExtension + u'/' + region.name, region.size);
        if (region.name.isEmpty() || names.contains(region.name))
            throw DemoBookError(QStringLiteral("atlas %1: region name \"%2\" is empty or used twice")
                                    .arg(pathWithoutExtension, region.name));
        names.insert(region.name);
    }

    // Packed even when the picture is kept, since the description written below needs the layout
    // each time.
    const AtlasLayout layout = AtlasPacker::pack(regions);
    const QString picturePath = pathWithoutExtension + QStringLiteral(".png");
    produce(picturePath, atlasRecipe(regions), [&](const QString &target, const QString &) {
        QImage picture(layout.pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (qsizetype index = 0; index < layout.regions.size(); ++index) {
            const PlacedRegion &region = layout.regions.at(index);
            // The layout keeps the order of the input, so one index finds both the placed region
            // and its shape.
            const QRect &shape = regions.at(index).shape;
            painter.drawImage(region.rect.topLeft(), shape.isEmpty()
                                                         ? NamePicture::draw(region.name, region.rect.size())
                                                         : NamePicture::drawShape(region.name, region.rect.size(), shape));
        }
        // Painting must be finished before the image is read for saving.
        painter.end();
        savePicture(picture, target);
    });
    // The description is compared by content, so it can be rewritten while the picture is kept.
    writeText(pathWithoutExtension + QStringLiteral(".xml"),
              AtlasDescription::text(QFileInfo(picturePath).fileName(), layout));
}

void DemoBookWriter::writeSpokenSound(const QString &path, const QString &words, const QString &voice)
{
    produce(path, speechRecipe(words, voice), [&](const QString &target, const QString &workFolder) {
        _media.spokenMp3(words, target, workFolder, voice);
    });
}

void DemoBookWriter::writeSpokenLines(const QString &path, const QStringList &lines, double slotMs,
                                      const QString &voice)
{
    // The slot length belongs to the recipe because it changes the sound: "one" and "two" at 1500
    // ms end in "one|two slots 1500".
    const QString recipe = speechRecipe(lines.join(QLatin1Char('|')), voice) + QStringLiteral(" slots %1").arg(slotMs);
    produce(path, recipe, [&](const QString &target, const QString &workFolder) {
        _media.spokenLinesMp3(lines, slotMs, target, workFolder, voice);
    });
}

void DemoBookWriter::writeSpokenLinesAt(const QString &path, const QStringList &lines, const QList<double> &startsMs,
                                        double lengthMs, const QString &voice)
{
    QStringList starts;
    for (const double start : startsMs)
        starts.append(QString::number(start));
    // Starts 0 and 1500 in a sound of 4000 ms add " at 0,1500 of 4000", so moving a single line
    // makes the sound again.
    const QString recipe = speechRecipe(lines.join(QLatin1Char('|')), voice) + QStringLiteral(" at ") +
                           starts.join(QLatin1Char(',')) + QStringLiteral(" of %1").arg(lengthMs);
    produce(path, recipe, [&](const QString &target, const QString &workFolder) {
        _media.spokenLinesAtMp3(lines, startsMs, lengthMs, target, workFolder, voice);
    });
}

// Works in three stages: choose the sounds to make, make them on a pool, then place them one by
// one. Only the middle stage leaves the calling thread, so the recipe map, stamps and counters
// need no lock.
void DemoBookWriter::writeSpokenSounds(const QList<SpokenSound> &sounds)
{
    struct Job
    {
        SpokenSound sound;
        QString recipe;
        // Owns the folder that holds madeFile and deletes it when the job goes, so the job must
        // live until the file has been placed.
        std::unique_ptr<QTemporaryDir> work;
        QString madeFile;
        QString failure;
    };
    std::vector<Job> jobs;
    for (const SpokenSound &sound : sounds) {
        const QString recipe = speechRecipe(sound.words, sound.voice);
        // needsMaking also registers the path, so a sound listed twice with the same recipe gets
        // one job, and with different recipes throws here before any sound of this call is made.
        if (needsMaking(sound.path, recipe))
            jobs.push_back(Job{sound, recipe, nullptr, {}, {}});
    }

    // Each sound is two short program runs, so a few at a time cut the wait without crowding
    // the machine.
    QThreadPool pool;
    // One core gives one thread, two give two, and sixteen still give four.
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    const QString workTemplate = newWorkFolderTemplate();
    // blockingMap returns once the jobs are done, so the references captured here stay valid. Each
    // call changes only its own job.
    QtConcurrent::blockingMap(&pool, jobs, [this, &workTemplate](Job &job) {
        try {
            job.work = std::make_unique<QTemporaryDir>(workTemplate);
            if (!job.work->isValid())
                throw DemoBookError(QStringLiteral("cannot create a work folder for %1").arg(job.sound.path));
            job.madeFile = job.work->filePath(QFileInfo(job.sound.path).fileName());
            _media.spokenMp3(job.sound.words, job.madeFile, job.work->path(), job.sound.voice);
        } catch (const DemoBookError &error) {
            // Kept as text so that the other jobs can finish; the loop below raises it on the
            // calling thread.
            job.failure = error.message();
        }
    });
    // Jobs are placed in list order up to the first failure. Those before it stay in place with
    // their stamps, while later ones are dropped with their work folders and made again next run.
    for (const Job &job : jobs) {
        if (!job.failure.isEmpty())
            throw DemoBookError(job.failure);
        place(job.sound.path, job.recipe, job.madeFile);
    }
}

void DemoBookWriter::writeTone(const QString &path, const Tone &tone)
{
    if (tone.seconds <= 0 || tone.startHertz <= 0 || tone.endHertz <= 0)
        throw DemoBookError(QStringLiteral("%1: the tone %2 cannot be made").arg(path, tone.recipe()));
    produce(path, QStringLiteral("tone v%1 %2").arg(MediaMaker::recipeVersion).arg(tone.recipe()),
            [&](const QString &target, const QString &workFolder) { _media.toneMp3(tone, target, workFolder); });
}

void DemoBookWriter::writeVideo(const QString &path, const VideoClip &clip)
{
    checkSize(path, clip.size);
    // The video encoder halves the colour planes, so both sides must be even.
    if (clip.seconds <= 0 || clip.size.width() % 2 != 0 || clip.size.height() % 2 != 0)
        throw DemoBookError(QStringLiteral("%1: the video %2 cannot be made (positive length, even sides)")
                                .arg(path, clip.recipe()));
    const QString title = QFileInfo(path).completeBaseName();
    // Both versions are in the recipe, because a clip depends on the encoding and on the pictures
    // drawn for it.
    produce(path,
            QStringLiteral("video v%1 p%2 %3").arg(MediaMaker::recipeVersion).arg(pictureRecipeVersion).arg(clip.recipe()),
            [&](const QString &target, const QString &workFolder) {
                _media.videoMp4(title, clip, target, workFolder);
            });
}

void DemoBookWriter::writeText(const QString &path, const QString &text)
{
    checkRelative(path);
    const QByteArray contents = text.toUtf8();
    // A text is its own recipe; only its digest is remembered for the one-recipe-per-path check.
    const QString recipe = QString::fromLatin1(QCryptographicHash::hash(contents, QCryptographicHash::Sha1).toHex());
    if (alreadyProduced(path, recipe))
        return;

    const QString target = absolutePath(path);
    QFile existing(target);
    // A file that is missing or cannot be opened falls through to the write below.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents) {
        ++_filesKept;
        return;
    }
    // Closed first, because Windows does not replace a file that is still open.
    existing.close();

    QDir().mkpath(QFileInfo(target).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the old text whole.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0 || !file.commit())
        throw DemoBookError(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    ++_filesWritten;
}

QString DemoBookWriter::programFolder() const
{
    return _programFolder;
}

int DemoBookWriter::filesWritten() const
{
    return _filesWritten;
}

int DemoBookWriter::filesKept() const
{
    return _filesKept;
}

// Makers capture their arguments by reference, which holds because make runs before this returns.
// An exception from it skips place, so neither the target nor its stamp is touched.
void DemoBookWriter::produce(const QString &path, const QString &recipe, const Maker &make)
{
    if (!needsMaking(path, recipe))
        return;
    // Made beside the tree and moved into place whole, so an interrupted run leaves no half file.
    QTemporaryDir work(newWorkFolderTemplate());
    if (!work.isValid())
        throw DemoBookError(QStringLiteral("cannot create a work folder in %1").arg(_workFolder));
    // Keeps the target's file name, since savePicture picks the format by the extension.
    const QString madeFile = work.filePath(QFileInfo(path).fileName());
    make(madeFile, work.path());
    place(path, recipe, madeFile);
}

// Not a plain query: it registers the recipe for this run and may count a kept file. Ask once per
// request, and after true make the file and call place.
bool DemoBookWriter::needsMaking(const QString &path, const QString &recipe)
{
    checkRelative(path);
    if (alreadyProduced(path, recipe))
        return false;
    // The stamp alone is not enough: a file deleted since the last run has to be made again.
    if (QFileInfo::exists(absolutePath(path)) && _stamps.matches(path, recipe)) {
        ++_filesKept;
        return false;
    }
    return true;
}

QString DemoBookWriter::newWorkFolderTemplate() const
{
    // QTemporaryDir replaces the XXXXXX with a unique part, so parallel jobs get separate folders.
    return _workFolder + QStringLiteral("/work-XXXXXX");
}

void DemoBookWriter::place(const QString &path, const QString &recipe, const QString &madeFile)
{
    // Catches a maker that returned without an error but left no file.
    if (!QFileInfo::exists(madeFile))
        throw DemoBookError(QStringLiteral("%1 was not made").arg(path));
    const QString target = absolutePath(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::rename does not overwrite, so the old file has to go first. Where there is none, the
    // failed remove is harmless.
    QFile::remove(target);
    if (!QFile::rename(madeFile, target))
        throw DemoBookError(QStringLiteral("cannot move the new %1 into place").arg(target));
    // Recorded only after the move, so a failed move never stamps the new recipe.
    _stamps.record(path, recipe);
    ++_filesWritten;
}

// The first request for a path stores its recipe and returns false. A repeat with the same recipe
// returns true and is not counted again; a different one throws, so the order of requests cannot
// decide which contents win.
bool DemoBookWriter::alreadyProduced(const QString &path, const QString &recipe)
{
    const auto known = _recipesThisRun.constFind(path);
    if (known == _recipesThisRun.constEnd()) {
        _recipesThisRun.insert(path, recipe);
        return false;
    }
    if (known.value() != recipe)
        throw DemoBookError(QStringLiteral("%1 is asked for twice with different contents").arg(path));
    return true;
}

QString DemoBookWriter::absolutePath(const QString &path) const
{
    return _programFolder + u'/' + path;
}

} // namespace demobook
