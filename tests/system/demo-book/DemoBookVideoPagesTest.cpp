/*
 * Checks the video pages of the built demo book against a table of expected values. For each page
 * the description is read from the page's folder, then the video's address, the chapters and the
 * captions are followed from it, so a later check depends on the earlier ones having succeeded. A
 * separate test looks at two shipped caption files directly. The book has to be built into
 * EBOOK_PROGRAM_DIR before these tests run.
 */
#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"
#include "iwb/media/videoPlayer/chapters/VideoChapter.h"

#include <QDir>
#include <QDomElement>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::subtitles::CaptionFiles;
using iwb::media::videoPlayer::chapters::VideoChapter;

// One page with its expected values. The label becomes part of the test's name, so it must be
// unique and made of letters and digits only. The two button positions have defaults because most
// rows share them.
struct VideoPageCase
{
    const char *label;
    const char *folder;
    const char *video;
    double mainVideoSeconds;
    double previousX = 85;
    double nextX = 109;
};

// A file that can't be opened gives an empty array, so its absence shows up in the checks on the
// contents.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DemoBookVideoPagesTest : public ::testing::TestWithParam<VideoPageCase>
{
};

// The built demo book: each page's description reads, names its video, its captions and its two
// chapters, the second one where the page's main part begins.
TEST_P(DemoBookVideoPagesTest, ThePagesVideoDescriptionCaptionsAndChaptersRead)
{
    const QDir book(QStringLiteral(EBOOK_PROGRAM_DIR));
    const auto document = VideoPlayerParams::readDescription(
        contents(book.filePath(QString::fromLatin1(GetParam().folder) + QStringLiteral("/video.xml"))), QStringLiteral("video.xml"));
    // Stops the test here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(document.has_value());
    const VideoPlayerParams params(*document);
    EXPECT_EQ(params.videoURL(), QLatin1String(GetParam().video));
    EXPECT_EQ(params.viewportRectangle(), QRectF(0, 70, 1024, 536));
    // The address in the description is relative to the program folder, not to the page's own
    // folder.
    EXPECT_TRUE(QFile::exists(book.filePath(params.videoURL())));

    const auto chapters = VideoChapter::vectorFromXML(*document);
    ASSERT_TRUE(chapters.has_value());
    ASSERT_EQ(chapters->size(), 2);
    // The opening chapter starts at zero and has no click skip; the main part has it. For
    // grammarVideo5 the second chapter must start at 5.5 seconds.
    EXPECT_EQ(chapters->at(0).time().toSecs(), 0);
    EXPECT_FALSE(chapters->at(0).clickSkip());
    EXPECT_DOUBLE_EQ(chapters->at(1).time().toSecs(), GetParam().mainVideoSeconds);
    EXPECT_TRUE(chapters->at(1).clickSkip());
    // The button positions are read from the raw XML. A missing attribute converts to 0 and so
    // fails against 85 or 109, while prevY is compared as text and must be written exactly "543".
    const QDomElement buttons = document->documentElement().firstChildElement(QStringLiteral("chapters"));
    EXPECT_EQ(buttons.attribute(QStringLiteral("prevX")).toDouble(), GetParam().previousX);
    EXPECT_EQ(buttons.attribute(QStringLiteral("nextX")).toDouble(), GetParam().nextX);
    EXPECT_EQ(buttons.attribute(QStringLiteral("prevY")), QStringLiteral("543"));
    EXPECT_EQ(document->documentElement().firstChildElement(QStringLiteral("skin")).attribute(QStringLiteral("removeExit")),
              QStringLiteral("true"));

    // The captions are looked up from the video's address and the book folder; the description
    // isn't passed on.
    const auto cues = CaptionFiles(params.videoURL(), book.path()).readCues();
    ASSERT_TRUE(cues.has_value());
    EXPECT_GE(cues->size(), 2);
}

// The object number in the page's folder need not match the unit in the video's path: obj5 of the
// grammar pages plays the video of unit 4. In the last row both buttons lie 36 further right, 85
// to 121 and 109 to 145.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoBookVideoPagesTest,
    ::testing::Values(VideoPageCase{"grammarVideo1", "assets/books/book1/grammarVideo/1/part1/obj1",
                                    "assets/videos/book1/starter/1/obj1.flv", 7},
                      VideoPageCase{"grammarVideo5", "assets/books/book1/grammarVideo/1/part1/obj5",
                                    "assets/videos/book1/unit/4/part1/obj1.flv", 5.5},
                      VideoPageCase{"grammarVideo10", "assets/books/book1/grammarVideo/1/part1/obj10",
                                    "assets/videos/book1/unit/8/part1/obj1.flv", 8},
                      VideoPageCase{"song1", "assets/books/book1/song/1/part1/obj1",
                                    "assets/videos/book1/unit/1/part1/obj3.flv", 7.5},
                      VideoPageCase{"song8", "assets/books/book1/song/1/part1/obj8",
                                    "assets/videos/book1/unit/8/part3/obj2.flv", 6},
                      // Both objects of a sing-and-make unit: the song, then the making activity
                      // with its chapter buttons one place further right.
                      VideoPageCase{"singMake1song", "assets/books/book1/singMake/1/part1/obj1",
                                    "assets/videos/book1/singMake/1/obj1.flv", 7.5, 85, 109},
                      VideoPageCase{"singMake4making", "assets/books/book1/singMake/4/part1/obj2",
                                    "assets/videos/book1/singMake/4/obj2.flv", 7.5, 121, 145}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(DemoBookTimedTextTest, ShippedTimedTextFilesAreTimedTextDocuments)
{
    const QDir book(QStringLiteral(EBOOK_PROGRAM_DIR));
    // The path is printed on failure, because both files are checked by the same line.
    for (const char *path : {"assets/videos/book1/starter/1/obj1.xml", "assets/videos/book1/unit/1/part1/obj3.xml"})
        EXPECT_TRUE(CaptionFiles::isTimedTextDocument(contents(book.filePath(QString::fromLatin1(path))))) << path;
}

} // namespace
