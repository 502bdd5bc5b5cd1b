/*
 * Finds the timed-text file of a video, or makes one from its SRT file. The constructor turns the
 * video path into paths under the program folder; captionSource() tries the file beside the video,
 * then the cached one, then convert(). Files are read through readBounded(), so the size limit
 * holds for both formats. readCues() takes a separate way, straight from the SRT file to cues, and
 * boundedCues() filters any cue list without touching the object.
 */
#include "components/videoPlayer/subtitles/CaptionFiles.h"

#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"
#include "platform/display/MarkupBounds.h"
#include "platform/runtime/FileFault.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QDomDocument>
#include <QStringList>

namespace components::videoPlayer::subtitles {

namespace {

using platform::console::Console;
using platform::runtime::Runtime;

const QString kName = QStringLiteral("CaptionFiles");
constexpr int kMaxDepth = 16;

// The path up to the extension of its file name, then the given extension.
QString withExtension(const QString &path, const QString &extension)
{
    // A dot counts only after the last slash: "a.b/obj1" becomes "a.b/obj1.xml", not "a.xml". With
    // neither character both positions are -1 and the whole path is the stem.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + QLatin1Char('.') + extension;
}

// `relative` under `folder`, or empty when the result would lie outside it.
QString inside(const QString &folder, const QString &relative)
{
    if (folder.isEmpty() || relative.isEmpty())
        return {};
    // Cleaning resolves ".." before the prefix is compared. Under "/data/book", "../book2/x.srt"
    // becomes "/data/book2/x.srt"; it fails because the compared prefix ends in a slash,
    // "/data/book/".
    const QString base = QDir::cleanPath(folder);
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
    return full.startsWith(base + QLatin1Char('/')) ? full : QString();
}

// Why a caption file gave no bytes: missing, a folder, unreadable or past the bound.
QString whyNotReadCaptions(const QString &path)
{
    const QFileInfo info(path);
    // The size limit belongs to this class, so it is told here; every other cause is left to the
    // runtime's own wording.
    if (info.isFile() && info.size() > CaptionFiles::MAX_BYTES)
        return QStringLiteral("is larger than %1 bytes").arg(CaptionFiles::MAX_BYTES);
    return platform::runtime::whyNotRead(path);
}

} // namespace

std::optional<QByteArray> CaptionFiles::readBounded(const QString &path)
{
    // Every outcome but a complete read becomes an empty result. A caller that has to name the
    // cause asks whyNotReadCaptions() afterwards, which looks at the file again.
    platform::runtime::BoundedFile file = Runtime::instance().readFileWithin(path, MAX_BYTES);
    if (file.reading != platform::runtime::FileReading::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

CaptionFiles::CaptionFiles(const QString &videoURL, QString programFolder, QString cacheFolder)
    : _programFolder(std::move(programFolder)), _cacheFolder(std::move(cacheFolder))
{
    // An empty path leaves all derived paths empty, which captionSource() and readCues() test
    // before they read anything.
    const QString video = Utilities::Tools::relativeAssetPath(videoURL.trimmed());
    if (video.isEmpty())
        return;
    // Kept relative because it is joined to the program folder here and to the cache folder later.
    _relativeTimedText = withExtension(video, QStringLiteral("xml"));
    _timedTextPath = inside(_programFolder, _relativeTimedText);
    _srtPath = inside(_programFolder, withExtension(video, QStringLiteral("srt")));
}

std::optional<QString> CaptionFiles::captionSource(const SubtitleFormat &format)
{
    if (_timedTextPath.isEmpty() || _srtPath.isEmpty()) {
        Console::line(kName + QStringLiteral(", no captions: the video path names no file in the program folder."));
        return std::nullopt;
    }
    // The content is parsed, not just looked for, so a damaged or foreign file beside the video
    // does not hide a usable one in the cache.
    if (holdsTimedText(_timedTextPath))
        return _timedTextPath;
    const QString cached = inside(_cacheFolder, _relativeTimedText);
    if (!cached.isEmpty() && holdsTimedText(cached))
        return cached;
    if (_conversionTried)
        return std::nullopt;
    // Set before the attempt, so a failed conversion is not repeated and its console line not
    // written again. After a successful one, later calls find the written file through the two
    // checks above.
    _conversionTried = true;
    return convert(format);
}

// Reads and converts the SRT file, then tries the two places to write in turn. The path returned
// is the one that was written.
std::optional<QString> CaptionFiles::convert(const SubtitleFormat &format)
{
    const std::optional<QByteArray> srt = readBounded(_srtPath);
    if (!srt) {
        Console::line(kName + QStringLiteral(", no captions: ") + _srtPath + QLatin1Char(' ') + whyNotReadCaptions(_srtPath)
                      + QLatin1Char('.'));
        return std::nullopt;
    }
    const std::optional<QString> document = Subtitle::createXMLfromSRT(QString::fromUtf8(*srt), format);
    if (!document) {
        Console::line(kName + QStringLiteral(", no captions: ") + _srtPath + QStringLiteral(" cannot be read."));
        return std::nullopt;
    }
    const QByteArray bytes = document->toUtf8();
    // captionSource() has already found that this path holds no timed text, so a file existing
    // here is something else. It is kept, the reason is logged, and the cache folder is tried.
    if (QFileInfo::exists(_timedTextPath)) {
        const bool read = readBounded(_timedTextPath).has_value();
        Console::line(kName + QStringLiteral(", ") + _timedTextPath
                      + (read ? QStringLiteral(" is not a timed-text document")
                              : QLatin1Char(' ') + whyNotReadCaptions(_timedTextPath))
                      + QStringLiteral(" and is left as it is."));
    } else if (write(_timedTextPath, bytes)) {
        // When this write fails nothing is logged yet; control goes on to the cache folder.
        return _timedTextPath;
    }
    const QString cached = inside(_cacheFolder, _relativeTimedText);
    // The relative path may contain folders that the cache does not have yet, so they are created
    // before the write.
    if (!cached.isEmpty() && Runtime::instance().createFolder(QFileInfo(cached).absolutePath()) && write(cached, bytes))
        return cached;
    Console::line(kName + QStringLiteral(", no captions: the timed-text file for ") + _srtPath
                  + QStringLiteral(" cannot be written."));
    return std::nullopt;
}

// Logs nothing and does not apply boundedCues(); the cues come back as parsed.
std::optional<SubtitleList> CaptionFiles::readCues() const
{
    if (_srtPath.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> srt = readBounded(_srtPath);
    return srt ? cuesOf(*srt) : std::nullopt;
}

bool CaptionFiles::isTimedTextDocument(const QByteArray &bytes)
{
    QDomDocument document;
    if (Utilities::XMLTools::parseWithin(bytes, {MAX_BYTES, kMaxDepth}, document) != Utilities::XMLReading::Read)
        return false;
    const QString root = document.documentElement().tagName();
    // A root written with a prefix, such as "a:tt", passes too; the colon keeps out a name such as
    // "att".
    return root == QLatin1String("tt") || root.endsWith(QLatin1String(":tt"));
}

std::optional<SubtitleList> CaptionFiles::cuesOf(const QByteArray &srt)
{
    // Tested again because callers may pass bytes that did not come through readBounded().
    if (srt.size() > MAX_BYTES)
        return std::nullopt;
    return Subtitle::fromSRT(QString::fromUtf8(srt));
}

// Keeps the order of the cues and counts each faulty one once. With a cue beginning at 90000
// seconds and a later one with faulty markup, the first is dropped, the second is added as plain
// text, and the single console line describes the first and ends in "(2 captions at fault)".
SubtitleList CaptionFiles::boundedCues(const SubtitleList &cues, const QString &file)
{
    using platform::display::MarkupBounds;
    // Both limits are included: 0 and 86400 seconds pass.
    const auto timeIsShown = [](const Subtitle::TimeObject &time) {
        return time.toSecs() >= 0 && time.toSecs() <= MAX_CUE_SECONDS;
    };
    SubtitleList bounded;
    bounded.reserve(cues.size());
    QString firstFault;
    int faults = 0;
    for (const Subtitle &cue : cues) {
        const QString at = QStringLiteral("the caption at ") + cue.begin().toXMLString() + QStringLiteral(" in ") + file;
        if (!timeIsShown(cue.begin()) || !timeIsShown(cue.end())) {
            // The old count is compared, so only the first fault sets the text while every fault
            // is counted.
            if (faults++ == 0)
                firstFault = at + QStringLiteral(" has a time outside 0 to 24 hours; it is left out");
            continue;
        }
        const MarkupBounds::Fault fault = MarkupBounds::faultOf(cue.text());
        if (fault == MarkupBounds::Fault::None) {
            bounded.append(cue);
            continue;
        }
        if (faults++ == 0)
            firstFault = at + QStringLiteral(" has markup ") + MarkupBounds::describe(fault)
                         + QStringLiteral("; it is shown as plain text");
        // Only the text changes; times and id are carried over, so the caption still appears when
        // it should.
        bounded.append(Subtitle(MarkupBounds::plainTextOf(cue.text()), cue.begin(), cue.end(), cue.id()));
    }
    if (faults > 0)
        Console::line(kName + QStringLiteral(", ") + firstFault
                      + (faults > 1 ? QStringLiteral(" (%1 captions at fault).").arg(faults) : QStringLiteral(".")));
    return bounded;
}

// A missing, oversized or unparsable file all give false, so callers simply move on to the next
// place.
bool CaptionFiles::holdsTimedText(const QString &path) const
{
    const std::optional<QByteArray> bytes = readBounded(path);
    return bytes && isTimedTextDocument(*bytes);
}

bool CaptionFiles::write(const QString &path, const QByteArray &bytes) const
{
    // Written to a temporary file and renamed into place, so a failed write leaves nothing half made.
    return Runtime::instance().writeFile(path, bytes);
}

} // namespace components::videoPlayer::subtitles
