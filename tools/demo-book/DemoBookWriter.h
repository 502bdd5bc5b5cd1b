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
    // A picture drawn by the caller; `recipe` names what it shows, so a changed drawing is redrawn.
    void writePicture(const QString &path, const QString &recipe, const std::function<QImage()> &draw);
    // "path.png" holding every region drawn with its name, and "path.xml" describing them.
    void writeAtlas(const QString &pathWithoutExtension, const QList<AtlasRegion> &regions);
    void writeSpokenSound(const QString &path, const QString &words);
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
