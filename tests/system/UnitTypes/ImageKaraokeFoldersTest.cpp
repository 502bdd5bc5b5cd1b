/*
 * Checks that the image karaoke folders on disk come through the two parameter readers with the
 * expected pictures, positions and time windows. A helper parses a folder's XML and hands its root
 * element to one of the readers, and the tests compare what the reader returns with numbers
 * written here. Pages in the first form share one parameterised test plus a test of window order,
 * while linked pages go through the second reader and have their object links checked too. List
 * sizes are mostly asserted before elements are indexed, so a short list ends the test instead of
 * being read past its end.
 */
#include "exercises/Karaoke/KaraokeImageExercise2Params.h"
#include "exercises/Karaoke/KaraokeImageExerciseParams.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

// The image karaoke folders of the built demo book, read by the exercises' own readers: each
// holds what its page's description gives, in the form its exercise type reads.
namespace {

using exercises::Karaoke::KaraokeImageExercise2Params;
using exercises::Karaoke::KaraokeImageExerciseParams;
using exercises::Karaoke::TimeWindows;

// Gives the root element of the folder's obj_params.xml, or a null element when the file can't be
// opened or isn't well-formed XML.
QDomElement paramsOf(const char *folder)
{
    // Holds a handle to each parsed document until the program ends, so the tree behind a returned
    // element outlives this call. The list grows with each successful call, even for a folder read
    // before.
    static QList<QDomDocument> documents;
    QFile file(QDir(QStringLiteral(EBOOK_PROGRAM_DIR)).filePath(QString::fromLatin1(folder) + QStringLiteral("/obj_params.xml")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument document;
    if (!document.setContent(file.readAll()))
        return {};
    documents.append(document);
    return documents.last().documentElement();
}

// One count per picture, in the reader's order, so a single comparison covers both the number of
// pictures and the windows of each: {1, 2, 2} means three pictures, the last two with two windows.
QList<qsizetype> windowCounts(const KaraokeImageExerciseParams &params)
{
    QList<qsizetype> counts;
    for (const auto &image : params.karaokeImages())
        counts.append(image.times().size());
    return counts;
}

// An empty list gives NaN, and since comparisons with NaN are false, an EXPECT_LT on it fails
// rather than calling first() on nothing.
double firstStart(const TimeWindows &windows)
{
    return windows.isEmpty() ? NAN : windows.first().from();
}

struct PictureFolder
{
    const char *folder;
    double image1X;  // the book writes it with a decimal comma, read up to the comma
    // Its length is also the expected number of karaoke pictures.
    QList<qsizetype> windowsPerPicture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// failures then show the folder instead of raw bytes.
void PrintTo(const PictureFolder &row, std::ostream *out)
{
    *out << row.folder;
}

class PictureKaraokeFolderTest : public ::testing::TestWithParam<PictureFolder>
{
};

TEST_P(PictureKaraokeFolderTest, ReadsInTheFirstFormWithItsPicturesAndWindows)
{
    const PictureFolder &row = GetParam();
    const QDomElement root = paramsOf(row.folder);
    // Stops here on a missing or unparsable file, before the reader is given a null root.
    ASSERT_FALSE(root.isNull()) << "the demo book is made by tools/demo-book";
    const KaraokeImageExerciseParams params(root);
    EXPECT_EQ(params.glowColor(), 0x0000FFu);
    ASSERT_EQ(params.imagesParams().size(), 2);
    EXPECT_EQ(params.imagesParams().at(0).textureName(), QStringLiteral("image1"));
    EXPECT_DOUBLE_EQ(params.imagesParams().at(0).x(), row.image1X);
    EXPECT_EQ(windowCounts(params), row.windowsPerPicture);
    for (const auto &image : params.karaokeImages()) {
        EXPECT_DOUBLE_EQ(image.scale(), 1);
        // A picture without windows would pass this loop unnoticed; the count comparison above is
        // what catches that.
        for (const auto &window : image.times())
            EXPECT_TRUE(window.canHold()) << image.textureName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, PictureKaraokeFolderTest,
                         ::testing::Values(PictureFolder{"assets/books/book1/unit/6/part1/obj1", 364, {1, 1, 1}},
                                           PictureFolder{"assets/books/book1/unit/6/part1/obj3", 369, {1, 2, 2}},
                                           PictureFolder{"assets/books/book1/unit/6/part3/obj2", 340, {1, 1, 1, 1}},
                                           PictureFolder{"assets/books/book1/unit/8/part1/obj1", 336, {1, 1, 1, 1}},
                                           PictureFolder{"assets/books/book1/unit/8/part3/obj2", 340, {1, 1, 1, 1}}));

TEST(ImageKaraokeFoldersTest, WindowsLightInTheOrderEachPageGives)
{
    // Unit 6, part 1, object 3: the second and third pictures take turns.
    const KaraokeImageExerciseParams turns(paramsOf("assets/books/book1/unit/6/part1/obj3"));
    ASSERT_EQ(turns.karaokeImages().size(), 3);
    const TimeWindows &second = turns.karaokeImages().at(1).times();
    const TimeWindows &third = turns.karaokeImages().at(2).times();
    ASSERT_EQ(second.size(), 2);
    ASSERT_EQ(third.size(), 2);
    // Together the three comparisons give second, third, second, third, each window ending
    // strictly before the next begins, so no two of these overlap.
    EXPECT_LT(second.at(0).to(), third.at(0).from());
    EXPECT_LT(third.at(0).to(), second.at(1).from());
    EXPECT_LT(second.at(1).to(), third.at(1).from());

    // Unit 6, part 3, object 2: the third picture lights first.
    const KaraokeImageExerciseParams scattered(paramsOf("assets/books/book1/unit/6/part3/obj2"));
    ASSERT_EQ(scattered.karaokeImages().size(), 4);
    // Indexes count from zero, so 2 is the third picture and the list names the other three.
    for (const int other : {0, 1, 3})
        EXPECT_LT(firstStart(scattered.karaokeImages().at(2).times()), firstStart(scattered.karaokeImages().at(other).times()));

    // Unit 8, part 1, object 1: a block of two by two whose windows rise with the picture numbers.
    const KaraokeImageExerciseParams block(paramsOf("assets/books/book1/unit/8/part1/obj1"));
    ASSERT_EQ(block.karaokeImages().size(), 4);
    EXPECT_DOUBLE_EQ(block.imagesParams().at(0).y(), 8);
    EXPECT_DOUBLE_EQ(block.imagesParams().at(1).x(), 287);
    EXPECT_DOUBLE_EQ(block.imagesParams().at(1).y(), 71);
    // Starts at 1 because each step looks back one picture: 0 with 1, 1 with 2, 2 with 3. The
    // earlier window must end before the later one starts.
    for (qsizetype index = 1; index < 4; ++index)
        EXPECT_LT(block.karaokeImages().at(index - 1).times().first().to(), block.karaokeImages().at(index).times().first().from());
    for (const auto &image : block.karaokeImages()) {
        EXPECT_GE(image.x(), 396);
        EXPECT_LE(image.x(), 627);
        EXPECT_TRUE(image.y() == 196 || image.y() == 448) << image.y();
    }
}

TEST(ImageKaraokeFoldersTest, UnitFiveLinkedPageHasTwoObjectsAndAnUnreadableLastWindow)
{
    const KaraokeImageExercise2Params params(paramsOf("assets/books/book1/unit/5/part2/obj1"));
    EXPECT_EQ(params.imageGlowColor(), 0x0000FFu);
    EXPECT_EQ(params.textHighlightColor(), 0x0000FFu);
    ASSERT_EQ(params.imagesParams().size(), 2);
    // These are exact comparisons; whole numbers and 60.5 have exact binary forms, so no tolerance
    // is needed.
    EXPECT_EQ(params.imagesParams().at(0).x(), 307);
    EXPECT_EQ(params.imagesParams().at(0).y(), 60.5);
    EXPECT_EQ(params.imagesParams().at(1).x(), 338);
    EXPECT_EQ(params.imagesParams().at(1).y(), 18);
    ASSERT_EQ(params.karaokeImagesParams().size(), 2);
    EXPECT_EQ(params.karaokeImagesParams().at(0).x(), 429);
    EXPECT_EQ(params.karaokeImagesParams().at(0).y(), 378);
    EXPECT_EQ(params.karaokeImagesParams().at(1).x(), 548);
    EXPECT_EQ(params.karaokeImagesParams().at(1).y(), 447);

    ASSERT_EQ(params.karaokeObjects().size(), 2);
    const TimeWindows &first = params.karaokeObjects().at(0).times();
    // The unreadable window still counts: the reader keeps it as a fourth entry that can't hold,
    // rather than dropping it.
    ASSERT_EQ(first.size(), 4);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(first.at(index).canHold()) << index;
    EXPECT_FALSE(first.at(3).canHold()) << "the letter after its end leaves it without one";
    EXPECT_EQ(params.karaokeObjects().at(1).times().size(), 3);
    for (const auto &object : params.karaokeObjects()) {
        ASSERT_EQ(object.objectLinks().size(), 1);
        // Each object's single link carries the object's own id, so object and picture are paired
        // by number.
        EXPECT_EQ(object.objectLinks().first().id(), object.id());
    }
}

// The linked pages: every object links its picture, and its label where it has one, both of which
// exist under the exercise, so highlighting reaches them.
TEST(ImageKaraokeFoldersTest, LinkedPagesLinkPicturesAndLabelsThatExist)
{
    // Objects and labels are counted apart because a page may label just some of its pictures, as
    // the revision page does with 6 objects and 4 labels.
    struct Linked
    {
        const char *folder;
        qsizetype objects;
        qsizetype labels;
    };
    const Linked pages[] = {{"assets/books/book1/unit/1/part1/obj1", 4, 4},
                            {"assets/books/book1/unit/1/part3/obj2", 4, 4},
                            {"assets/books/book1/unit/7/part3/obj2", 4, 4},
                            {"assets/books/book1/revision/1/part1/obj1", 6, 4}};
    for (const Linked &page : pages) {
        const KaraokeImageExercise2Params params(paramsOf(page.folder));
        EXPECT_EQ(params.karaokeObjects().size(), page.objects) << page.folder;
        EXPECT_EQ(params.karaokeImagesParams().size(), page.objects) << page.folder;
        EXPECT_EQ(params.karaokeTextsParams().size(), page.labels) << page.folder;
        for (const auto &object : params.karaokeObjects()) {
            for (const auto &link : object.objectLinks()) {
                EXPECT_TRUE(link.touchable());
                // The limit depends on the link's type. On the revision page a link with id 5
                // passes for a picture, as 5 is within 6, but fails for a text, as there are 4
                // labels.
                EXPECT_LE(link.id(), link.type() == QLatin1String("text") ? page.labels : page.objects) << page.folder;
            }
        }
    }

    // The revision song: windows in the order of its objects, as its page gives them.
    const KaraokeImageExercise2Params revision(paramsOf("assets/books/book1/revision/1/part1/obj1"));
    // Listed by object, not by time: the second object lights first at 10424, then the first at
    // 15328, the third at 19256, and after them the sixth, fifth and fourth. Sorting either array
    // would break its match with the objects.
    const double starts[] = {15328, 10424, 19256, 33711, 29809, 24802};
    const double ends[] = {17664, 13351, 22645, 36818, 31709, 27652};
    ASSERT_EQ(revision.karaokeObjects().size(), 6);
    for (qsizetype index = 0; index < 6; ++index) {
        EXPECT_EQ(revision.karaokeObjects().at(index).times().first().from(), starts[index]);
        EXPECT_EQ(revision.karaokeObjects().at(index).times().first().to(), ends[index]);
    }
    ASSERT_EQ(revision.karaokeTextsParams().size(), 4);
    EXPECT_EQ(revision.karaokeTextsParams().at(0).fontSize(), 33);
    EXPECT_EQ(revision.karaokeTextsParams().at(3).fontSize(), 34);
    // 249.9 has no exact binary form, so this holds when the reader arrives at the same nearest
    // double as the literal does.
    EXPECT_EQ(revision.imagesParams().at(0).x(), 249.9);
    EXPECT_EQ(revision.imagesParams().at(1).y(), 18);
}

} // namespace
