#include "harness/AppTest.h"
#include "bodies/KaraokeParamsFuzzTargets.h"

#include <QDir>
#include <QFile>

namespace {

class KaraokeParamsFuzzSeeds : public harness::AppTest
{
};

// The fuzz target's corpus and a few inputs past it: bytes that are no XML, windows of every odd form.
TEST_F(KaraokeParamsFuzzSeeds, TheReaderTakesOddFilesWithoutFailing)
{
    QList<QByteArray> seeds{"\x00\xff<not xml", "7725-10785,,-,--,-1-2-3", "<params/>"};
    const QDir corpus(QStringLiteral(EBOOK_SOURCE_DIR "/tests/fuzz/karaoke_params/corpus"));
    for (const QString &name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        seeds.append(file.readAll());
    }
    ASSERT_GE(seeds.size(), 5);
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzKaraokeParams(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
