/*
 * Runs the notes fuzz bodies over their stored seeds and a few broken inputs as ordinary tests.
 * corpus reads a reader's seed folder, feed passes one seed to a body, and each test expects 0
 * back.
 */
#include "bodies/NotesFuzzTargets.h"

#include "harness/AppTest.h"

#include <QDir>
#include <QFile>

namespace {

class NotesFuzzSeeds : public harness::AppTest
{
protected:
    // A folder that does not exist gives an empty list without an error, so each test checks the
    // count before it loops.
    static QList<QByteArray> corpus(const QString &reader)
    {
        QList<QByteArray> seeds;
        const QDir folder(QStringLiteral(EBOOK_SOURCE_DIR "/tests/fuzz/") + reader + QStringLiteral("/corpus"));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                seeds.append(file.readAll());
        }
        return seeds;
    }
    static int feed(int (*body)(const uint8_t *, size_t), const QByteArray &seed)
    {
        return body(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size()));
    }
};

// The seeds, and names that differ only by characters a notes file cannot carry.
TEST_F(NotesFuzzSeeds, DataXmlReadsBackWhatItWrites)
{
    QList<QByteArray> seeds = corpus(QStringLiteral("notes_data_xml"));
    ASSERT_FALSE(seeds.isEmpty());
    // The last seed states its length because it begins with a zero byte, where a plain C string
    // would end.
    seeds << QByteArray("<book><pages><page pageName=\"a&#1;\"/><page pageName=\"a\"/></pages></book>")
          << QByteArray("<book><pages><page pageName=\"a\xEF\xBF\xBF\"/><page pageName=\"a\"/></pages></book>")
          << QByteArray("\x00\xff<not xml", 11);
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(feed(&fuzzNotesDataXml, seed), 0);
}

TEST_F(NotesFuzzSeeds, ImagesReadBackWhatTheyWrite)
{
    QList<QByteArray> seeds = corpus(QStringLiteral("notes_images"));
    // The exact count also guards seeds[0] below; a file added to the folder needs this number
    // changed.
    ASSERT_EQ(seeds.size(), 3);
    seeds << seeds[0].left(seeds[0].size() / 3) << QByteArray("\x78\x9c garbage") << QByteArray();
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(feed(&fuzzNotesImages, seed), 0);
}

} // namespace
