/*
 * Feeds each seed file of the keyboard documents' fuzz target to the document readers and to a
 * keyboard built from the same bytes, and expects both to return 0.
 */
#include "harness/AppTest.h"
#include "bodies/KeyboardDocumentsFuzzTargets.h"

#include <QDir>
#include <QFile>

namespace {

class KeyboardDocumentsFuzzSeeds : public harness::AppTest
{
};

// The fuzz target's seeds: the built-in documents, a small odd pair, and bytes that are no XML.
TEST_F(KeyboardDocumentsFuzzSeeds, TheReadersAndTheKeyboardTakeOddDocumentsWithoutFailing)
{
    const QDir corpus(QStringLiteral(EBOOK_SOURCE_DIR "/tests/fuzz/keyboard_documents/corpus"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    // A folder that is missing or empty gives an empty list, and the loop would then pass without
    // testing anything.
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString &name : seeds) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray seed = file.readAll();
        const auto *bytes = reinterpret_cast<const uint8_t *>(seed.constData());
        const auto size = static_cast<size_t>(seed.size());
        EXPECT_EQ(fuzzKeyboardDocuments(bytes, size), 0) << name.toStdString();
        EXPECT_EQ(buildKeyboardFromDocuments(bytes, size), 0) << name.toStdString();
        // Events still waiting are handled before the next seed is read.
        pumpEvents();
    }
}

} // namespace
