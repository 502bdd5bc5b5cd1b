/*
 * Checks which caption file a video gets and what is written to disk on the way. Each test puts
 * files beside the video, builds CaptionFiles objects and compares the returned path, the bytes on
 * disk and the console lines. A timed-text file beside the video comes first; otherwise the SRT
 * file is converted and written there, or into the cache folder if one was given and the first
 * place cannot be used. An object tries the conversion once, so a test that wants another attempt
 * builds a new object.
 */
#include "components/videoPlayer/subtitles/CaptionFiles.h"

#include "harness/AppTest.h"

#include "platform/runtime/FakeRuntime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using components::videoPlayer::subtitles::CaptionFiles;
using components::videoPlayer::subtitles::SubtitleFormat;

// Relative to the program folder. Swapping the ending gives the two caption names used throughout,
// obj1.xml and obj1.srt.
const QString kVideo = QStringLiteral("assets/videos/book1/song/obj1.flv");

// Windows line breaks and an ampersand are there on purpose: the document below must come out with
// plain line breaks and with the ampersand escaped.
const QByteArray kSrt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nSing & clap!\r\n";

// The timed-text document of `kSrt` in the default style, written out by hand.
const QByteArray kTimedText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tt xml:lang='en' xmlns='http://www.w3.org/2006/10/ttaf1' xmlns:tts='http://www.w3.org/2006/10/ttaf1#style'>\n"
    "\t<head>\n"
    "\t\t<styling>\n"
    "\t\t\t<style id=\"1\" tts:textAlign=\"center\" tts:color=\"#ffffff\" tts:fontSize=\"34\" tts:fontWeight=\"normal\"/>\n"
    "\t\t</styling>\n"
    "\t</head>\n"
    "\t<body>\n"
    "\t\t<div xml:id=\"en\" style=\"1\">\n"
    "\n"
    "\t\t\t<p id='1' begin='00:00:01.000' end='00:00:02.500'>Sing &amp; clap!</p>\n"
    "\n"
    "\t\t</div>\n"
    "\t</body>\n"
    "</tt>\n";

// A video folder in the program folder, with whatever caption files a test puts beside the video.
class CaptionFilesTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before runtime() is asked for the folder. The path helpers build on
        // _program, so they give usable paths only after this method.
        AppTest::SetUp();
        _program = runtime().programFolder();
        // put() opens files but creates no folders, so the video's folder must exist first.
        ASSERT_TRUE(QDir().mkpath(_program + QStringLiteral("/assets/videos/book1/song")));
        ASSERT_TRUE(_cache.isValid());
    }

    QString programFile(const QString &name) const
    {
        return _program + QStringLiteral("/assets/videos/book1/song/") + name;
    }
    // The cache repeats the folder layout of the program folder, so a file keeps its relative path
    // in either place.
    QString cacheFile(const QString &name) const
    {
        return _cache.path() + QStringLiteral("/assets/videos/book1/song/") + name;
    }

    // Returns nothing because ASSERT_TRUE needs a void function; a failure leaves this helper but
    // not the test that called it. The file is closed on return, so the bytes can be read at once.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison with the expected bytes.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString _program;
    // Removed with its contents when the test ends, so no test sees another's converted files.
    QTemporaryDir _cache;
};

TEST_F(CaptionFilesTest, BothPathsLieBesideTheVideoInsideTheProgramFolder)
{
    const CaptionFiles files(kVideo, _program);
    EXPECT_EQ(files.timedTextPath(), programFile(QStringLiteral("obj1.xml")));
    EXPECT_EQ(files.srtPath(), programFile(QStringLiteral("obj1.srt")));

    // Steps above the program folder are dropped: the three leading ones vanish and the path ends
    // at the same obj1 files.
    const CaptionFiles climbing(QStringLiteral("../../../assets/videos/book1/song/obj1.flv"), _program);
    EXPECT_EQ(climbing.timedTextPath(), programFile(QStringLiteral("obj1.xml")));
    // The first step up cancels "assets", the other two are dropped, and etc/x.y/clip remains
    // under the program folder. The dot in the folder name is not taken for a file ending, so .xml
    // is added to "clip".
    const CaptionFiles inner(QStringLiteral("assets/../../../etc/x.y/clip"), _program);
    EXPECT_EQ(inner.timedTextPath(), QDir::cleanPath(_program) + QStringLiteral("/etc/x.y/clip.xml"));
}

TEST_F(CaptionFilesTest, ATimedTextFileBesideTheVideoIsReadAsItIs)
{
    const QByteArray shipped = "<tt xmlns='http://www.w3.org/2006/10/ttaf1'><body/></tt>";
    // With both files present the timed-text file wins. Its bytes stay the same and nothing goes
    // to the cache.
    put(programFile(QStringLiteral("obj1.xml")), shipped);
    put(programFile(QStringLiteral("obj1.srt")), kSrt);

    CaptionFiles files(kVideo, _program, _cache.path());
    EXPECT_EQ(files.captionSource(SubtitleFormat()), programFile(QStringLiteral("obj1.xml")));
    EXPECT_EQ(contents(programFile(QStringLiteral("obj1.xml"))), shipped);
    EXPECT_FALSE(QFile::exists(cacheFile(QStringLiteral("obj1.xml"))));
}

TEST_F(CaptionFilesTest, AnSrtFileAloneIsConvertedOnceAndWrittenBesideTheVideo)
{
    put(programFile(QStringLiteral("obj1.srt")), kSrt);
    CaptionFiles files(kVideo, _program, _cache.path());

    EXPECT_EQ(files.captionSource(SubtitleFormat()), programFile(QStringLiteral("obj1.xml")));
    EXPECT_EQ(contents(programFile(QStringLiteral("obj1.xml"))), kTimedText);

    // Later reads take the written file; once it is gone, the same player makes no second one.
    EXPECT_EQ(files.captionSource(SubtitleFormat()), programFile(QStringLiteral("obj1.xml")));
    // The SRT file is still there, but this object has used its one conversion, so it finds no
    // source and writes nothing.
    ASSERT_TRUE(QFile::remove(programFile(QStringLiteral("obj1.xml"))));
    EXPECT_EQ(files.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("obj1.xml"))));

    // The next player converts again.
    CaptionFiles next(kVideo, _program, _cache.path());
    EXPECT_EQ(next.captionSource(SubtitleFormat()), programFile(QStringLiteral("obj1.xml")));
}

TEST_F(CaptionFilesTest, ABrokenSrtFileIsTriedOnceAndWritesNothing)
{
    // The arrow lacks the blanks around it, which makes the whole text unreadable.
    put(programFile(QStringLiteral("obj1.srt")), "1\n00:00:01,000-->00:00:02,000\nA\n");
    CaptionFiles files(kVideo, _program, _cache.path());

    EXPECT_EQ(files.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_TRUE(consoleContains(QStringLiteral("CaptionFiles, no captions: ") + programFile(QStringLiteral("obj1.srt"))
                                + QStringLiteral(" cannot be read.")));
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("obj1.xml"))));
    EXPECT_EQ(files.readCues(), std::nullopt);

    // Even a good SRT file put in place afterwards is not converted by this object.
    put(programFile(QStringLiteral("obj1.srt")), kSrt);
    EXPECT_EQ(files.captionSource(SubtitleFormat()), std::nullopt) << "the conversion runs once per player";
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("obj1.xml"))));
}

TEST_F(CaptionFilesTest, AFileThatIsNoTimedTextIsNeverWrittenOver)
{
    // Well-formed XML, but its root is not tt, so it may be somebody else's data and must keep its
    // bytes.
    const QByteArray foreign = "<data><video url='obj1.flv'/></data>";
    put(programFile(QStringLiteral("obj1.xml")), foreign);
    put(programFile(QStringLiteral("obj1.srt")), kSrt);

    // Without a cache folder there is no second place to write to, so the refusal ends in no
    // captions plus a console line.
    CaptionFiles withoutCache(kVideo, _program);
    EXPECT_EQ(withoutCache.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_TRUE(consoleContains(programFile(QStringLiteral("obj1.xml"))
                                + QStringLiteral(" is not a timed-text document and is left as it is.")));
    EXPECT_EQ(contents(programFile(QStringLiteral("obj1.xml"))), foreign);

    CaptionFiles withCache(kVideo, _program, _cache.path());
    EXPECT_EQ(withCache.captionSource(SubtitleFormat()), cacheFile(QStringLiteral("obj1.xml")));
    EXPECT_EQ(contents(cacheFile(QStringLiteral("obj1.xml"))), kTimedText);
    EXPECT_EQ(contents(programFile(QStringLiteral("obj1.xml"))), foreign);

    // A fresh object must reach the same cache path although the foreign file still stands beside
    // the video.
    CaptionFiles later(kVideo, _program, _cache.path());
    EXPECT_EQ(later.captionSource(SubtitleFormat()), cacheFile(QStringLiteral("obj1.xml")));
}

TEST_F(CaptionFilesTest, AVideoFolderThatCannotBeWrittenSendsTheFileToTheCache)
{
    put(programFile(QStringLiteral("obj1.srt")), kSrt);
    // A folder in the file's place: the program folder cannot take the file.
    ASSERT_TRUE(QDir().mkpath(programFile(QStringLiteral("obj1.xml"))));

    CaptionFiles files(kVideo, _program, _cache.path());
    EXPECT_EQ(files.captionSource(SubtitleFormat()), cacheFile(QStringLiteral("obj1.xml")));
    EXPECT_EQ(contents(cacheFile(QStringLiteral("obj1.xml"))), kTimedText);

    // The same blocked folder without a cache leaves no place for the file: no path comes back and
    // the console says why.
    CaptionFiles noCache(kVideo, _program);
    EXPECT_EQ(noCache.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_TRUE(consoleContains(QStringLiteral("cannot be written.")));
}

TEST_F(CaptionFilesTest, NoCaptionFilesAtAllMeanNoCaptions)
{
    CaptionFiles files(kVideo, _program, _cache.path());
    EXPECT_EQ(files.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_TRUE(consoleContains(QStringLiteral("obj1.srt is missing.")));
    EXPECT_EQ(files.readCues(), std::nullopt);

    // Nothing is left of this path once the step up is dropped, so there is no file name to derive
    // and both the path and the source are empty.
    CaptionFiles nameless(QStringLiteral("../"), _program, _cache.path());
    EXPECT_TRUE(nameless.timedTextPath().isEmpty());
    EXPECT_EQ(nameless.captionSource(SubtitleFormat()), std::nullopt);
    EXPECT_TRUE(consoleContains(QStringLiteral("the video path names no file in the program folder.")));
}

TEST_F(CaptionFilesTest, CuesComeFromTheSrtFileWithinItsBound)
{
    put(programFile(QStringLiteral("obj1.srt")), kSrt);
    const auto cues = CaptionFiles(kVideo, _program).readCues();
    ASSERT_TRUE(cues.has_value());
    ASSERT_EQ(cues->size(), 1);
    // The cue holds the plain ampersand; escaping belongs to the written document only.
    EXPECT_EQ(cues->first().text(), QStringLiteral("Sing & clap!"));

    // One byte over the bound. Subtitle::fromSRT reads bare line breaks as an empty list, not as a
    // failure, so the size is what makes this fail.
    EXPECT_EQ(CaptionFiles::cuesOf(QByteArray(CaptionFiles::MAX_BYTES + 1, '\n')), std::nullopt);
}

TEST(CaptionFilesDocumentTest, ATimedTextDocumentIsWellFormedXMLWithATtRoot)
{
    EXPECT_TRUE(CaptionFiles::isTimedTextDocument(kTimedText));
    // The root is matched without its prefix, and the namespace need not be the timed-text one:
    // "x" is accepted.
    EXPECT_TRUE(CaptionFiles::isTimedTextDocument("<tt:tt xmlns:tt='x'/>"));
    EXPECT_FALSE(CaptionFiles::isTimedTextDocument("<data/>"));
    EXPECT_FALSE(CaptionFiles::isTimedTextDocument("<tt><p></tt>"));
    EXPECT_FALSE(CaptionFiles::isTimedTextDocument(""));
    EXPECT_FALSE(CaptionFiles::isTimedTextDocument("1\n00:00:01,000 --> 00:00:02,000\nA\n"));
}

} // namespace
