#pragma once

#include "AtlasRegion.h"
#include "MediaMaker.h"
#include "MediaTools.h"
#include "RecipeStamps.h"
#include "Tone.h"
#include "VideoClip.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace demobook {

// Writes placeholder assets under the program folder, each at a path relative to it. A file
// whose recipe has not changed since the last run is kept, so a second run is quick. A path
// given twice in one run must come with the same recipe. Failures throw DemoBookError.
class DemoBookWriter
{
public:
    explicit DemoBookWriter(const QString &programFolder, const MediaTools &tools = MediaTools());

    // A picture of the given size that shows its file's base name.
    void writeTexture(const QString &path, const QSize &size);
    // The same picture showing `label` in place of the base name (a word picture shows its word).
    void writeLabelledTexture(const QString &path, const QSize &size, const QString &label);
    // A picture drawn by the caller; `recipe` names what it shows, so a changed drawing is redrawn.
    void writePicture(const QString &path, const QString &recipe, const std::function<QImage()> &draw);
    // "path.png" holding every region drawn with its name, and "path.xml" describing them.
    void writeAtlas(const QString &pathWithoutExtension, const QList<AtlasRegion> &regions);
    // The words spoken in the given language of the speech program ("en", "el", ...).
    void writeSpokenSound(const QString &path, const QString &words, const QString &voice = QStringLiteral("en"));
    struct SpokenSound
    {
        QString path;
        QString words;
        QString voice = QStringLiteral("en");
    };
    // As writeSpokenSound for each, with the sounds to be made made a few at a time side by side.
    void writeSpokenSounds(const QList<SpokenSound> &sounds);
    // The lines spoken one after another, line i starting `slotMs` times i into the sound.
    void writeSpokenLines(const QString &path, const QStringList &lines, double slotMs,
                          const QString &voice = QStringLiteral("en"));
    // The lines spoken one after another, line i from `startsMs` i, the sound `lengthMs` long.
    void writeSpokenLinesAt(const QString &path, const QStringList &lines, const QList<double> &startsMs,
                            double lengthMs, const QString &voice = QStringLiteral("en"));
    void writeTone(const QString &path, const Tone &tone);
    // The video shows its file's base name and a running clock.
    void writeVideo(const QString &path, const VideoClip &clip);
    void writeText(const QString &path, const QString &text);

    QString programFolder() const;
    int filesWritten() const;
    int filesKept() const;

private:
    using Maker = std::function<void(const QString &target, const QString &workFolder)>;

    void produce(const QString &path, const QString &recipe, const Maker &make);
    // False when the path was produced this run or is kept from an earlier one.
    bool needsMaking(const QString &path, const QString &recipe);
    // Moves a file made in a work folder into place and remembers its recipe.
    void place(const QString &path, const QString &recipe, const QString &madeFile);
    QString newWorkFolderTemplate() const;
    // True when this run already produced the path with this recipe.
    bool alreadyProduced(const QString &path, const QString &recipe);
    QString absolutePath(const QString &path) const;

    QString _programFolder;
    QString _workFolder;
    RecipeStamps _stamps;
    MediaMaker _media;
    QHash<QString, QString> _recipesThisRun;
    int _filesWritten = 0;
    int _filesKept = 0;
};

} // namespace demobook
