/*
 * Walks the built demo book and checks that its video descriptions lead to existing videos and,
 * except for intros, to captions that can be read. It reads the real program folder, so the demo
 * book must be built before the test runs.
 */
#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/subtitles/CaptionFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::subtitles::CaptionFiles;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every video description in the built demo book names a video that exists, with SRT captions
// beside it that read, so that each page's video shows its captions in every player.
TEST(DemoBookVideoDescriptionsTest, EveryDescriptionNamesAVideoWithReadableCaptions)
{
    const QDir book(QStringLiteral(EBOOK_PROGRAM_DIR));
    QDirIterator files(book.filePath(QStringLiteral("assets/books")), {QStringLiteral("video.xml"), QStringLiteral("intro.xml")},
                       QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        ++seen;
        const auto document = VideoPlayerParams::readDescription(contents(path), path);
        ASSERT_TRUE(document.has_value()) << path.toStdString();
        const VideoPlayerParams params(*document);
        // The address in a description is relative to the program folder, not to the folder of the
        // XML file.
        const QString video = QDir::cleanPath(book.filePath(params.videoURL()));
        EXPECT_TRUE(QFile::exists(video)) << path.toStdString() << " names " << params.videoURL().toStdString();
        if (params.isIntro())
            continue;
        // Only the ending changes: v.flv gives v.srt in the same folder.
        const QString srt = video.left(video.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".srt");
        const auto cues = CaptionFiles::cuesOf(contents(srt));
        ASSERT_TRUE(cues.has_value()) << srt.toStdString();
        EXPECT_FALSE(cues->isEmpty()) << srt.toStdString();
    }
    // With no files found the loop would check nothing and pass, so at least two descriptions are
    // required.
    EXPECT_GT(seen, 1) << "the demo book is made by tools/demo-book";
}

} // namespace
