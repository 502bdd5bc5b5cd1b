/*
 * Recreates in the test's program folder the demo book's videos that have SRT but no XML captions,
 * locks that folder, then opens each video and compares the caption shown with the first cue
 * parsed straight from its SRT. All copying and the making of the cache folder come before
 * ReadOnlyFolder takes hold, because later writes to the program folder fail. The lock lasts until
 * the test body ends, early returns from ASSERT included, and its destructor then restores
 * writable modes.
 */
#include "components/videoPlayer/ProgressiveVideoPlayer.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"
#include "system/video/VideoPlayersFixture.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using components::videoPlayer::ProgressiveVideoPlayer;
using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::subtitles::CaptionFiles;

// A file that cannot be opened gives the same empty result as an empty file, so callers check what
// they parse from it.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a folder tree read-only for as long as it lives, as an installed program's folder is.
// The superuser writes through any mode, so a test run as root acts as an ordinary user meanwhile.
class ReadOnlyFolder
{
public:
    static constexpr uid_t kOrdinaryUser = 65534;

    // Modes change before the user does: once root's rights are dropped, the process no longer
    // owns these files and chmod on them would fail.
    ReadOnlyFolder(QString folder, QStringList reachable) : _folder(std::move(folder)), _reachable(std::move(reachable))
    {
        for (const QString &each : _reachable)
            ::chmod(QFile::encodeName(each).constData(), 0777);
        // Folders keep their execute bit, so they can still be entered and listed.
        setModes(0555, 0444);
        // For a run that is not root the first test fails, seteuid is not called and _switched
        // stays false.
        _switched = ::geteuid() == 0 && ::seteuid(kOrdinaryUser) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The superuser must be back before any chmod. This works because seteuid changed the
        // effective id and left the real one.
        if (_switched)
            (void)::seteuid(0);
        // These are fixed modes; what the entries had before is not remembered.
        setModes(0755, 0644);
        for (const QString &each : _reachable)
            ::chmod(QFile::encodeName(each).constData(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // The write test the program itself would meet.
    bool isReadOnly() const { return !QFile(_folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly); }

private:
    void setModes(mode_t folders, mode_t files) const
    {
        // The iterator yields what lies below _folder but not _folder itself, which therefore gets
        // its own chmod after the loop.
        QDirIterator entries(_folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            ::chmod(QFile::encodeName(path).constData(), entries.fileInfo().isDir() ? folders : files);
        }
        ::chmod(QFile::encodeName(_folder).constData(), folders);
    }

    QString _folder;
    QStringList _reachable;
    bool _switched = false;
};

// Installed where the user cannot write, the progressive player still shows every SRT caption of
// the demo book: the conversion goes to the cache folder.
class ReadOnlyProgramFolderCaptionsTest : public VideoPlayersFixture
{
};

TEST_F(ReadOnlyProgramFolderCaptionsTest, EverySrtCaptionOfTheDemoBookIsShown)
{
    setUpPlayers(QStringLiteral("flv"), {});
    // The demo book's page descriptions, with their videos and SRT files; the fake engine needs
    // no pictures in the videos.
    const QDir book(QStringLiteral(EBOOK_PROGRAM_DIR));
    QDirIterator found(book.filePath(QStringLiteral("assets/books")), {QStringLiteral("video.xml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    struct Video
    {
        QString description;
        QByteArray bytes;
        QString srt;
    };
    QList<Video> videos;
    while (found.hasNext()) {
        const QString path = found.next();
        const QByteArray bytes = contents(path);
        const auto document = VideoPlayerParams::readDescription(bytes, path);
        ASSERT_TRUE(document) << path.toStdString();
        const QString video = VideoPlayerParams(*document).videoURL();
        const QString srt = video.left(video.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".srt");
        // An XML of the same base name is what a conversion would produce, so a video that already
        // has one could not show that a conversion took place.
        if (!QFile::exists(book.filePath(srt)) || QFile::exists(book.filePath(video.left(video.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".xml"))))
            continue;
        write(video, "no picture in it");
        write(srt, contents(book.filePath(srt)));
        videos.append({path, bytes, srt});
    }
    ASSERT_GT(videos.size(), 1) << "the demo book is made by tools/demo-book";

    const QString root = QFileInfo(runtime().programFolder()).path();
    // The folder must exist before the next line, whose chmod on a missing path would fail
    // unnoticed.
    QDir().mkpath(runtime().cacheFolder());
    const ReadOnlyFolder readOnly(runtime().programFolder(), {root, runtime().cacheFolder()});
    ASSERT_TRUE(readOnly.isReadOnly());

    for (const Video &video : videos) {
        SCOPED_TRACE(video.description.toStdString());
        const auto cues = CaptionFiles::cuesOf(contents(runtime().programFolder() + QLatin1Char('/') + video.srt));
        ASSERT_TRUE(cues && !cues->isEmpty());
        ProgressiveVideoPlayer *player = openVideo<ProgressiveVideoPlayer>(video.bytes);
        ASSERT_TRUE(player && _backend);
        ASSERT_TRUE(player->captions()) << consoleLines().join(QLatin1Char('\n')).right(2000).toStdString();
        // Into the first cue.
        const double middle = (cues->first().begin().toSecs() + cues->first().end().toSecs()) / 2;
        // Cue times are in seconds and the engine takes milliseconds: a cue from 0 to 5 s has its
        // middle at 2.5 and seeks to 2500.
        _backend->seek(static_cast<qint64>(middle * 1000));
        advance(50);
        EXPECT_EQ(player->captions()->text(), cues->first().text());
        // Closes the video, so that the next pass starts without a player.
        bar().videoHandle();
        advance(50);
        ASSERT_TRUE(Application::videoPlayer().isNull());
    }
    EXPECT_FALSE(consoleContains(QStringLiteral("cannot be written")));
    // Dropping three letters keeps the dot: "a.srt" becomes "a." and then "a.xml". The cache
    // mirrors the program folder's relative paths.
    const QString converted = videos.first().srt.chopped(3) + QStringLiteral("xml");
    EXPECT_TRUE(QFile::exists(runtime().cacheFolder() + QLatin1Char('/') + converted));
    EXPECT_FALSE(QFile::exists(runtime().programFolder() + QLatin1Char('/') + converted));
}

} // namespace
