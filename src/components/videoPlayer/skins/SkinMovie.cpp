/*
 * Turns the XML of a skin movie into a tree of clips and text fields. Both entry points check the
 * size bound and end in one reader, which walks the elements recursively and stops at the first
 * failure. The result is all or nothing: a movie with a single unreadable picture gives no clip,
 * only a reason.
 */
#include "components/videoPlayer/skins/SkinMovie.h"

#include "components/videoPlayer/skins/SkinClip.h"

#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>

namespace components::videoPlayer::skins {

namespace {

using platform::display::Texture;

// Serves one read() call, since the XML position, the first error and the clip count all run on
// through the whole movie.
class MovieReader
{
public:
    MovieReader(const QByteArray &bytes, QString folder) : _xml(bytes), _folder(std::move(folder)) {}

    std::unique_ptr<SkinClip> read()
    {
        if (!_xml.readNextStartElement() || _xml.name() != QLatin1String("movie")) {
            fail(QStringLiteral("no movie element"));
            return nullptr;
        }
        auto main = std::make_unique<SkinClip>();
        // The `movie` element is read like a clip, so it may hold frames and a size of its own.
        readChildren(*main, 0);
        // Malformed XML merely ends the loops in readChildren(), so it has to be looked for here.
        if (_xml.hasError() && _error.isEmpty())
            fail(_xml.errorString());
        if (!_error.isEmpty())
            return nullptr;
        return main;
    }

    const QString &error() const { return _error; }

private:
    // Keeps the first reason. Raising the error in the XML reader as well makes further reads
    // return false, which unwinds all levels of the recursion.
    void fail(const QString &reason)
    {
        if (_error.isEmpty())
            _error = reason;
        _xml.raiseError(reason);
    }

    // A missing, unreadable or non-finite attribute counts as 0, and 5000 is cut to 4096. It reads
    // from the current element, so it must be called before the reader moves on.
    double number(const char *name) const
    {
        bool ok = false;
        const double value = _xml.attributes().value(QString::fromLatin1(name)).toDouble(&ok);
        return ok && std::isfinite(value) ? std::clamp(value, -SkinMovie::MAX_EXTENT, SkinMovie::MAX_EXTENT) : 0;
    }

    // Sizes are never negative.
    double size(const char *name) const { return std::max(0.0, number(name)); }

    // Reads the elements inside the current one into `parent`, up to its end element, and gives
    // the parent the frames found among them.
    void readChildren(SkinClip &parent, int depth)
    {
        QList<Texture> frames;
        // Taken before the loop, because the first read inside it leaves the element that carries
        // these attributes.
        const QSizeF area(size("width"), size("height"));
        while (_error.isEmpty() && _xml.readNextStartElement()) {
            if (_xml.name() == QLatin1String("frame")) {
                // Checked before the picture is loaded: 16 frames pass and the 17th fails the
                // movie.
                if (frames.size() >= SkinMovie::MAX_FRAMES) {
                    fail(QStringLiteral("too many frames in ") + parent.name());
                    return;
                }
                const QString source = _xml.attributes().value(QStringLiteral("src")).toString();
                const Texture texture = picture(source);
                if (texture.isNull()) {
                    fail(QStringLiteral("picture not readable: ") + source);
                    return;
                }
                frames.append(texture);
                // Moves to the end of the element, so that the next read finds its sibling and not
                // something inside it.
                _xml.skipCurrentElement();
                continue;
            }
            const bool isClip = _xml.name() == QLatin1String("clip");
            const bool isText = _xml.name() == QLatin1String("text");
            if (!isClip && !isText) {
                _xml.skipCurrentElement();
                continue;
            }
            // The main clip has depth 0 and its children are read there, so clips can nest eight
            // levels below it. The count covers clips and text fields of the whole movie together;
            // the 257th fails.
            if (depth >= SkinMovie::MAX_DEPTH || ++_clips > SkinMovie::MAX_CLIPS) {
                fail(QStringLiteral("too many clips or too deep"));
                return;
            }
            const QString name = _xml.attributes().value(QStringLiteral("name")).toString();
            const double x = number("x");
            const double y = number("y");
            if (isText) {
                auto *field = new platform::display::TextField(size("width"), size("height"));
                field->setName(name);
                field->setXY(x, y);
                parent.addChild(field);
                _xml.skipCurrentElement();
            } else {
                auto *clip = new SkinClip();
                clip->setName(name);
                clip->setXY(x, y);
                // Attached before its own content is read, so `clip` already has its parent when a
                // failure deeper down ends the reading.
                parent.addChild(clip);
                readChildren(*clip, depth + 1);
            }
        }
        // Runs after the children were added, whatever the order in the file, and setTimeline()
        // still puts the picture beneath them.
        if (_error.isEmpty())
            parent.setTimeline(frames, area);
    }

    // Gives a null texture for an empty or absolute path and for a file that does not exist;
    // readChildren() turns that into a failure of the whole movie.
    Texture picture(const QString &source) const
    {
        if (source.isEmpty() || QDir::isAbsolutePath(source))
            return {};
        const QString path = QDir(_folder).filePath(source);
        if (!platform::runtime::Runtime::instance().fileExists(path))
            return {};
        return Texture::fromFile(path);
    }

    QXmlStreamReader _xml;
    QString _folder;
    QString _error;
    int _clips = 0;
};

} // namespace

SkinClip *SkinMovie::fromBytes(const QByteArray &bytes, const QString &folder, QString *error)
{
    if (bytes.size() > MAX_BYTES) {
        if (error)
            *error = QStringLiteral("skin movie too large");
        return nullptr;
    }
    MovieReader reader(bytes, folder);
    std::unique_ptr<SkinClip> main = reader.read();
    // Written on success too, where it becomes an empty string and clears an older message.
    if (error)
        *error = reader.error();
    return main.release();
}

SkinClip *SkinMovie::fromFile(const QString &path, QString *error)
{
    using platform::runtime::FileReading;
    // A movie past the bound is refused from its size on disk, before any of it is read.
    const platform::runtime::BoundedFile file = platform::runtime::Runtime::instance().readFileWithin(path, MAX_BYTES);
    if (file.reading == FileReading::Missing) {
        if (error)
            *error = QStringLiteral("skin movie not found: ") + path;
        return nullptr;
    }
    if (file.reading == FileReading::TooLarge) {
        if (error)
            *error = QStringLiteral("skin movie too large");
        return nullptr;
    }
    // The movie's own directory becomes the folder for its pictures. An empty file gets this far
    // and fails with "no movie element".
    return fromBytes(file.bytes, QFileInfo(path).path(), error);
}

} // namespace components::videoPlayer::skins
