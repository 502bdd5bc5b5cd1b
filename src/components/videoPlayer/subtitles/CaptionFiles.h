#pragma once

#include "components/videoPlayer/subtitles/Subtitle.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace components::videoPlayer::subtitles {

// The caption files beside a video: "obj1.flv" has its SRT file "obj1.srt" and its timed-text
// file "obj1.xml". When the timed-text file is missing, it is made once from the SRT file and
// written beside the video, or, where the video's folder cannot be written, under the same
// relative path in the cache folder. A file that is there but is no timed-text document is
// never written over.
class CaptionFiles
{
public:
    // Caption files larger than this are not read.
    static constexpr qsizetype MAX_BYTES = 4 * 1024 * 1024;
    // A caption file's bytes; nothing when it is missing or larger than `MAX_BYTES`, which is
    // told from its size on disk, before any of it is read.
    static std::optional<QByteArray> readBounded(const QString &path);

    // `videoURL` as the description writes it, relative to `programFolder`. Without a cache
    // folder, a folder that cannot be written means no conversion.
    CaptionFiles(const QString &videoURL, QString programFolder, QString cacheFolder = {});

    // Absolute paths; empty when the video path names no file inside the program folder.
    const QString &timedTextPath() const { return _timedTextPath; }
    const QString &srtPath() const { return _srtPath; }

    // The timed-text file for the captioning: the one beside the video, else one made earlier in
    // the cache folder, else the SRT file converted in `format` (at most once in the life of this
    // object). Nothing when there are no captions to show; the reason is one console line.
    std::optional<QString> captionSource(const SubtitleFormat &format);

    // The cues of the SRT file, or nothing when it is missing, too large or unreadable.
    std::optional<SubtitleList> readCues() const;

    // The bytes parse within the bounds as XML whose root element is `tt`.
    static bool isTimedTextDocument(const QByteArray &bytes);
    // The cues of an SRT file's bytes (UTF-8), or nothing when they are too many or unreadable.
    static std::optional<SubtitleList> cuesOf(const QByteArray &srt);

    // Cue times beyond this are taken as damage: no video of the book runs a day.
    static constexpr double MAX_CUE_SECONDS = 24 * 3600;
    // The cues as they can be shown: a cue whose markup is past the text layout's bounds keeps
    // its plain text, and one with a time below 0 or past `MAX_CUE_SECONDS` is left out. One
    // console line names `file` and the first fault.
    static SubtitleList boundedCues(const SubtitleList &cues, const QString &file);

private:
    std::optional<QString> convert(const SubtitleFormat &format);
    bool holdsTimedText(const QString &path) const;
    bool write(const QString &path, const QByteArray &bytes) const;

    QString _programFolder;
    QString _cacheFolder;
    QString _relativeTimedText;
    QString _timedTextPath;
    QString _srtPath;
    bool _conversionTried = false;
};

} // namespace components::videoPlayer::subtitles
