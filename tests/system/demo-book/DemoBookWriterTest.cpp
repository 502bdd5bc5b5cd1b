/*
 * Runs DemoBookWriter in a temporary folder and checks the files it makes, the counts it reports
 * and the errors it throws. A new writer on the same folder plays the part of a later run: what is
 * unchanged must be kept, and what is changed or missing must be made again. Pictures are read
 * back and examined by pixel, and the atlas is compared with its description. The last test is
 * separate and parses the parameters document from memory.
 */
#include "demo-book/DemoBookError.h"
#include "demo-book/DemoBookWriter.h"
#include "demo-book/ParamsDocument.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace demobook;

namespace {

// Differing shapes, from a flat header to a tall strip and a tiny dot, give the atlas something to
// arrange. The order matters to the test that drops the first region with mid(1).
const QList<AtlasRegion> alertRegions = {
    {QStringLiteral("header"), QSize(300, 60)},          {QStringLiteral("window"), QSize(200, 150)},
    {QStringLiteral("exit"), QSize(40, 40)},             {QStringLiteral("button_enabled"), QSize(120, 44)},
    {QStringLiteral("button_disabled"), QSize(120, 44)}, {QStringLiteral("dot"), QSize(8, 8)},
    {QStringLiteral("tall"), QSize(30, 220)},
};

// A contributor with one asset of every kind that costs nothing to make, and one tiny sound.
void smallContributor(DemoBookWriter &writer)
{
    // The atlas path has no ending, because two files come from it: alert.png and alert.xml.
    writer.writeAtlas(QStringLiteral("assets/ui/alert"), alertRegions);
    writer.writeTexture(QStringLiteral("assets/ui/cover.png"), QSize(200, 120));
    writer.writeText(QStringLiteral("assets/ui/notes.txt"), QStringLiteral("hello"));
    writer.writeTone(QStringLiteral("assets/ui/click.mp3"), {0.05, 1000, 1000, Tone::Wave::Square});
}
// Two files for the atlas and one each for the texture, the text and the tone. It must follow any
// change to smallContributor.
constexpr int smallContributorFiles = 5;

// Returns the message of a DemoBookError, or an empty string if the action succeeds. Other
// exceptions pass through and fail the test.
QString errorFrom(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DemoBookError &error) {
        return error.message();
    }
    return {};
}

// Compares each pixel with the top left one and stops at the first difference. An image without
// pixels also counts as one colour, so the size has to be checked separately.
bool hasOneColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

class DemoBookWriterTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(_folder.isValid()); }

    QString path(const QString &relative) const { return _folder.filePath(relative); }

    // Each call is one complete run with a writer of its own. The writer is returned so that its
    // counts can be read afterwards.
    DemoBookWriter runSmallContributor() const
    {
        DemoBookWriter writer(_folder.path());
        smallContributor(writer);
        return writer;
    }

    // A new folder for each test, removed together with the fixture, so no test sees another's
    // files.
    QTemporaryDir _folder;
};

TEST_F(DemoBookWriterTest, SecondRunKeepsEveryFileUntouched)
{
    const DemoBookWriter first = runSmallContributor();
    EXPECT_EQ(first.filesWritten(), smallContributorFiles);
    EXPECT_EQ(first.filesKept(), 0);
    // The times are taken between the runs. They show on disk what the second writer's counts only
    // report.
    const QDateTime soundTime = QFileInfo(path(QStringLiteral("assets/ui/click.mp3"))).lastModified();
    const QDateTime atlasTime = QFileInfo(path(QStringLiteral("assets/ui/alert.png"))).lastModified();
    EXPECT_GT(QFileInfo(path(QStringLiteral("assets/ui/click.mp3"))).size(), 0);

    const DemoBookWriter second = runSmallContributor();
    EXPECT_EQ(second.filesWritten(), 0);
    EXPECT_EQ(second.filesKept(), smallContributorFiles);
    EXPECT_EQ(QFileInfo(path(QStringLiteral("assets/ui/click.mp3"))).lastModified(), soundTime);
    EXPECT_EQ(QFileInfo(path(QStringLiteral("assets/ui/alert.png"))).lastModified(), atlasTime);
}

TEST_F(DemoBookWriterTest, AtlasDescriptionAgreesWithItsPicture)
{
    runSmallContributor();
    QFile description(path(QStringLiteral("assets/ui/alert.xml")));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QImage picture(path(QStringLiteral("assets/ui/alert.png")));
    ASSERT_FALSE(picture.isNull());

    // An unknown name later looks up a default QSize, which is invalid and so matches no
    // rectangle.
    QMap<QString, QSize> requested;
    for (const AtlasRegion &region : alertRegions)
        requested.insert(region.name, region.size);

    QXmlStreamReader xml(&description);
    ASSERT_TRUE(xml.readNextStartElement());
    ASSERT_EQ(xml.name(), QStringLiteral("TextureAtlas"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("imagePath")), QStringLiteral("alert.png"));
    QList<QRect> placed;
    QSet<QString> names;
    while (xml.readNextStartElement()) {
        ASSERT_EQ(xml.name(), QStringLiteral("SubTexture"));
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString name = attributes.value(QStringLiteral("name")).toString();
        const QRect rect(attributes.value(QStringLiteral("x")).toInt(), attributes.value(QStringLiteral("y")).toInt(),
                         attributes.value(QStringLiteral("width")).toInt(),
                         attributes.value(QStringLiteral("height")).toInt());
        // Moves on to the end of this SubTexture. Without it the next readNextStartElement would
        // meet that end, return false and finish the loop after one region.
        xml.skipCurrentElement();

        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_EQ(rect.size(), requested.value(name)) << name.toStdString();
        EXPECT_TRUE(picture.rect().contains(rect)) << name.toStdString();
        // Each rectangle is compared with those before it and added only afterwards, so that it
        // never meets itself. Neighbours may touch, since QRect counts whole pixels.
        for (const QRect &other : placed)
            EXPECT_FALSE(rect.intersects(other)) << name.toStdString();
        placed.append(rect);
        // Drawn where the description says: opaque from corner to corner.
        EXPECT_EQ(qAlpha(picture.pixel(rect.topLeft())), 255) << name.toStdString();
        // For a QRect, bottomRight is the last pixel inside: an 8 by 8 region at 0, 0 ends at 7,
        // 7.
        EXPECT_EQ(qAlpha(picture.pixel(rect.bottomRight())), 255) << name.toStdString();
    }
    // The loop also ends on malformed XML, so the error is checked here. Comparing the sets then
    // finds any region left out.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(names, QSet<QString>(requested.keyBegin(), requested.keyEnd()));
}

TEST_F(DemoBookWriterTest, ChangedRecipeOrMissingFileIsMadeAgain)
{
    runSmallContributor();
    // The text is asked for again below with the same contents, so only the missing file can cause
    // it to be written.
    QFile::remove(path(QStringLiteral("assets/ui/notes.txt")));

    // Four files are expected: the cover in its new size, the deleted notes, and the atlas picture
    // with its description. The click sound isn't requested in this run and so isn't counted.
    DemoBookWriter writer(_folder.path());
    writer.writeTexture(QStringLiteral("assets/ui/cover.png"), QSize(100, 60));
    writer.writeText(QStringLiteral("assets/ui/notes.txt"), QStringLiteral("hello"));
    writer.writeAtlas(QStringLiteral("assets/ui/alert"), alertRegions.mid(1));
    // The atlas picture and its description both change.
    EXPECT_EQ(writer.filesWritten(), 4);
    EXPECT_EQ(QImage(path(QStringLiteral("assets/ui/cover.png"))).size(), QSize(100, 60));
}

// The thin picture is wider than the large one, so it is the height of 12 that leaves no room for
// the name. One colour covers the edges too, so the small pictures can't have a visible border
// either.
TEST_F(DemoBookWriterTest, TexturesShowTheirNameUnlessTooSmall)
{
    DemoBookWriter writer(_folder.path());
    const struct
    {
        QString file;
        QSize size;
        bool oneColour;
    } cases[] = {
        {QStringLiteral("large.png"), QSize(240, 160), false},
        {QStringLiteral("thin.png"), QSize(400, 12), true},
        {QStringLiteral("tiny.png"), QSize(8, 8), true},
    };
    for (const auto &texture : cases) {
        writer.writeTexture(texture.file, texture.size);
        const QImage picture(path(texture.file));
        EXPECT_EQ(picture.size(), texture.size) << texture.file.toStdString();
        EXPECT_EQ(hasOneColour(picture), texture.oneColour) << texture.file.toStdString();
    }
}

TEST_F(DemoBookWriterTest, TheNameStaysInTheCornerAndLeavesTheMiddleToTextDrawnOnThePicture)
{
    DemoBookWriter writer(_folder.path());
    // As large as the top bar's tooltip, on which the program writes "Exit".
    for (const QSize size : {QSize(120, 40), QSize(400, 300)}) {
        SCOPED_TRACE(size.width());
        const QString file = QStringLiteral("tooltip_%1.png").arg(size.width());
        writer.writeTexture(file, size);
        const QImage picture(path(file));
        ASSERT_EQ(picture.size(), size);
        // Inside the border: the top-left third holds the name, the lower middle nothing.
        const int inset = size.height() / 10;
        const QRect corner(QPoint(inset, inset), QPoint(size.width() / 3, size.height() / 3));
        const QRect lowerMiddle(QPoint(size.width() / 4, size.height() / 2),
                                QPoint(size.width() * 3 / 4, size.height() - 1 - inset));
        EXPECT_FALSE(hasOneColour(picture.copy(corner)));
        EXPECT_TRUE(hasOneColour(picture.copy(lowerMiddle)));
    }
}

// Each case gives the tools to use, the action that must fail, part of the expected message and a
// file that must not be left behind.
TEST_F(DemoBookWriterTest, RefusalsSayWhatWentWrongAndLeaveNoFile)
{
    MediaTools missingSynthesiser;
    missingSynthesiser.synthesiser = QStringLiteral("no-such-synthesiser");
    MediaTools failingSynthesiser;
    // The standard command "false" exists and starts but exits with 1, which separates a tool that
    // fails from one that can't be found.
    failingSynthesiser.synthesiser = QStringLiteral("false");
    const Tone tone{0.05, 800, 800, Tone::Wave::Sine};

    const struct
    {
        const char *label;
        MediaTools tools;
        std::function<void(DemoBookWriter &)> action;
        QString messageFragment;
        // Left empty where there is no such file to check: in the last case the first of the two
        // writes to same.txt is legitimate.
        QString fileThatMustNotExist;
    } cases[] = {
        {"missing tool", missingSynthesiser, [&](DemoBookWriter &w) { w.writeTone(QStringLiteral("a.mp3"), tone); },
         QStringLiteral("\"no-such-synthesiser\" was not found"), QStringLiteral("a.mp3")},
        {"failing tool", failingSynthesiser, [&](DemoBookWriter &w) { w.writeTone(QStringLiteral("b.mp3"), tone); },
         QStringLiteral("exit code 1"), QStringLiteral("b.mp3")},
        {"path outside", MediaTools(),
         [](DemoBookWriter &w) { w.writeTexture(QStringLiteral("../outside.png"), QSize(10, 10)); },
         QStringLiteral("not a clean path"), QStringLiteral("../outside.png")},
        {"region twice", MediaTools(),
         [](DemoBookWriter &w) {
             w.writeAtlas(QStringLiteral("twice"), {{QStringLiteral("a"), QSize(10, 10)}, {QStringLiteral("a"), QSize(5, 5)}});
         },
         QStringLiteral("used twice"), QStringLiteral("twice.png")},
        {"one path, two recipes", MediaTools(),
         [](DemoBookWriter &w) {
             w.writeText(QStringLiteral("same.txt"), QStringLiteral("one"));
             w.writeText(QStringLiteral("same.txt"), QStringLiteral("two"));
         },
         QStringLiteral("twice with different contents"), QString()},
    };
    for (const auto &refusal : cases) {
        // A new writer for each case, so that paths requested in one case can't affect the next.
        // If nothing is thrown the message is empty and the fragment isn't found.
        DemoBookWriter writer(_folder.path(), refusal.tools);
        const QString message = errorFrom([&] { refusal.action(writer); });
        EXPECT_TRUE(message.contains(refusal.messageFragment)) << refusal.label << ": " << message.toStdString();
        if (!refusal.fileThatMustNotExist.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(path(refusal.fileThatMustNotExist))) << refusal.label;
        }
    }
}

TEST_F(DemoBookWriterTest, ALabelledPictureShowsItsLabelAndIsMadeAgainWhenTheLabelChanges)
{
    const QString picture = QStringLiteral("assets/words/image1.jpg");
    {
        DemoBookWriter writer(_folder.path());
        writer.writeLabelledTexture(picture, QSize(257, 465), QStringLiteral("image1 cat"));
        // Same base name and size as the labelled picture, so that the two can be compared at one
        // point.
        writer.writeTexture(QStringLiteral("assets/words/image1.png"), QSize(257, 465));
    }
    const QImage labelled(path(picture));
    ASSERT_FALSE(labelled.isNull());
    EXPECT_EQ(labelled.size(), QSize(257, 465));
    EXPECT_NE(labelled.pixel(30, 20), QImage(path(QStringLiteral("assets/words/image1.png"))).pixel(30, 20))
        << "a label of its own, not the file's name";

    // The same label keeps the file. Below, the size and path stay the same and only "cat" becomes
    // "dog", so the label has to be part of what decides whether a picture is made again.
    DemoBookWriter same(_folder.path());
    same.writeLabelledTexture(picture, QSize(257, 465), QStringLiteral("image1 cat"));
    EXPECT_EQ(same.filesKept(), 1);
    DemoBookWriter changed(_folder.path());
    changed.writeLabelledTexture(picture, QSize(257, 465), QStringLiteral("image1 dog"));
    EXPECT_EQ(changed.filesWritten(), 1);
}

TEST_F(DemoBookWriterTest, SoundsMadeSideBySideLandLikeSingleOnesAndAreKeptNextRun)
{
    // Four requests for three paths: the last repeats the first with the same words. The Greek
    // word names its language, while the others rely on the default.
    const QList<DemoBookWriter::SpokenSound> sounds = {
        {QStringLiteral("assets/words/one.mp3"), QStringLiteral("one")},
        {QStringLiteral("assets/words/two.mp3"), QStringLiteral("two")},
        {QStringLiteral("assets/words/ena.mp3"), QStringLiteral("ένα"), QStringLiteral("el")},
        {QStringLiteral("assets/words/one.mp3"), QStringLiteral("one")},
    };
    DemoBookWriter first(_folder.path());
    first.writeSpokenSounds(sounds);
    EXPECT_EQ(first.filesWritten(), 3) << "a path asked for twice is made once";
    for (const char *name : {"one", "two", "ena"})
        EXPECT_GT(QFileInfo(path(QStringLiteral("assets/words/%1.mp3").arg(QLatin1String(name)))).size(), 0) << name;

    DemoBookWriter second(_folder.path());
    // Asks for one sound singly and then again in the list. The count of kept files must still be
    // 3, so a path is counted once however often it is requested.
    second.writeSpokenSound(QStringLiteral("assets/words/two.mp3"), QStringLiteral("two"));
    second.writeSpokenSounds(sounds);
    EXPECT_EQ(second.filesWritten(), 0);
    EXPECT_EQ(second.filesKept(), 3);

    // Only the speech tool is replaced. Its failure has to reach the caller as a DemoBookError,
    // even from the call that takes a list, and leave no sound file.
    MediaTools failingSpeech;
    failingSpeech.speech = QStringLiteral("false");
    DemoBookWriter failing(_folder.path(), failingSpeech);
    const QString message = errorFrom([&] {
        failing.writeSpokenSounds({{QStringLiteral("assets/words/three.mp3"), QStringLiteral("three")}});
    });
    EXPECT_TRUE(message.contains(QStringLiteral("exit code 1"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("assets/words/three.mp3"))));
}

TEST(DemoBookParamsTest, EveryPlatformPlaysVideosInTheProgressivePlayer)
{
    struct Setting
    {
        QString player;
        QString intro;
        QString disableStageVideo;
        // Compares the three members in turn; the comparison of the two maps below relies on it.
        bool operator==(const Setting &) const = default;
    };
    const QString off = QStringLiteral("false");
    const QString on = QStringLiteral("true");
    const QString flv = QStringLiteral("flv");
    // The platforms differ only in the last value, which is on for IOS and AND and off for the
    // other four.
    const QMap<QString, Setting> expected = {
        {QStringLiteral("WIN"), {flv, flv, off}}, {QStringLiteral("MAC"), {flv, flv, off}},
        {QStringLiteral("IOS"), {flv, flv, on}},  {QStringLiteral("AND"), {flv, flv, on}},
        {QStringLiteral("UNK"), {flv, flv, off}}, {QStringLiteral("LNX"), {flv, flv, off}},
    };

    QXmlStreamReader xml(ParamsDocument::text());
    QMap<QString, Setting> settings;
    QMap<QString, QString> values;
    // Goes through the tokens without regard to nesting. A setting element is stored under its os,
    // and any other element under its own name with the value of its first attribute. Elements
    // without attributes are passed over, since there is no first one to take.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QStringLiteral("setting"))
            settings.insert(attributes.value(QStringLiteral("os")).toString(),
                            {attributes.value(QStringLiteral("player")).toString(),
                             attributes.value(QStringLiteral("intro")).toString(),
                             attributes.value(QStringLiteral("disableStageVideo")).toString()});
        else if (!attributes.isEmpty())
            values.insert(xml.name().toString(), attributes.first().value().toString());
    }
    // atEnd is also true after a parsing error, so a broken document would otherwise look like a
    // short one.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The whole maps are compared, so an additional platform fails the test just as a missing one
    // does.
    EXPECT_TRUE(settings == expected);
    EXPECT_EQ(values.value(QStringLiteral("stage")), QStringLiteral("0xFFFFFF"));
    EXPECT_EQ(values.value(QStringLiteral("showStats")), off);
    EXPECT_EQ(values.value(QStringLiteral("help")), off);
}

} // namespace
