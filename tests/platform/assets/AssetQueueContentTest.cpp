/*
 * Writes small files into a test folder, loads them through an AssetQueue and checks which assets
 * come out under which names. The first tests cover how kinds, names, prefixes, scale and console
 * lines behave for good files. The rest feed in broken or oversized files and expect one console
 * line for the fault while the neighbouring assets still load. Since the console lines are
 * counted, a new message written during a load can break tests here.
 */
#include <QDir>
#include "platform/console/Console.h"
#include "AssetQueueTestFixture.h"

#include "platform/assets/AssetDecoder.h"

#include <QDomElement>
#include <QJsonObject>

namespace platform::assets::testing {
namespace {

using AssetsContent = AssetQueueTest;

TEST_F(AssetsContent, FolderFilesBecomeAssetsByKindAndBaseName)
{
    // The two regions lie side by side in one picture, red from x = 0 to 20 and blue from x = 20
    // to 50, so a region cut at the wrong place shows the wrong colour.
    _folder.writeAtlas(QStringLiteral("unit/menu_atlas"), {{QStringLiteral("menu_play"), {0, 0, 20, 10}, Qt::red},
                                                           {QStringLiteral("menu_stop"), {20, 0, 30, 12}, Qt::blue}});
    _folder.writeBytes(QStringLiteral("unit/video.xml"), "<videos><video autoPlay=\"true\">clip.mp4</video></videos>");
    _folder.writePicture(QStringLiteral("unit/home_BG.png"), {40, 30}, Qt::yellow);
    _folder.writeBytes(QStringLiteral("unit/params.json"), R"({"level": 3})");
    // The explicit length 4 is needed because the data holds a zero byte, where a plain string
    // literal would end.
    _folder.writeBytes(QStringLiteral("unit/notes.bmd"), QByteArray("\x0a\x0b\x00\x01", 4));
    _folder.writeBytes(QStringLiteral("unit/sounds/click.wav"), AssetFolder::wavBytes(250));
    // Two folders down, to show that the whole tree is read and that the folder names do not
    // become part of the asset name.
    _folder.writePicture(QStringLiteral("unit/part1/obj1/deep_BG.jpg"), {12, 12}, Qt::white);

    AssetQueue queue;
    queue.enqueueFolder(_folder.path(QStringLiteral("unit")));
    ProgressLog log;
    loadAndWait(queue, log);
    log.expectCompleteSequence();
    EXPECT_TRUE(lines().isEmpty()) << "a quiet queue writes nothing: " << lines().join(u'\n').toStdString();

    // The atlas: its regions are textures, its description is no data XML, its picture no loose texture.
    ASSERT_TRUE(queue.hasAtlas(QStringLiteral("menu_atlas")));
    EXPECT_FALSE(queue.hasXml(QStringLiteral("menu_atlas")));
    EXPECT_FALSE(queue.hasTexture(QStringLiteral("menu_atlas")));
    const display::Texture stop = queue.texture(QStringLiteral("menu_stop"));
    EXPECT_EQ(QSizeF(stop.width(), stop.height()), QSizeF(30, 12));
    // Point (5, 5) of this region is (25, 5) in the atlas picture. If the region's offset were
    // ignored, the pixel would come from the red region.
    EXPECT_EQ(stop.toImage().pixelColor(5, 5), QColor(Qt::blue));
    // Regions are views into the one atlas picture, not pictures of their own.
    EXPECT_TRUE(stop.sharesRootWith(queue.atlas(QStringLiteral("menu_atlas")).rootTexture()));

    // An XML file that describes no atlas is kept as a document under its base name.
    ASSERT_TRUE(queue.hasXml(QStringLiteral("video")));
    EXPECT_EQ(queue.xml(QStringLiteral("video")).documentElement().tagName(), QStringLiteral("videos"));
    EXPECT_FALSE(queue.hasAtlas(QStringLiteral("video")));

    EXPECT_EQ(queue.texture(QStringLiteral("home_BG")).width(), 40);
    EXPECT_EQ(queue.texture(QStringLiteral("deep_BG")).height(), 12);
    EXPECT_EQ(queue.json(QStringLiteral("params")).object().value(QStringLiteral("level")).toInt(), 3);
    EXPECT_EQ(queue.bytes(QStringLiteral("notes")), QByteArray("\x0a\x0b\x00\x01", 4));
    ASSERT_TRUE(queue.hasSound(QStringLiteral("click")));
    // The tolerance of 1 ms leaves room for rounding to whole samples.
    EXPECT_NEAR(queue.sound(QStringLiteral("click")).lengthMs(), 250, 1);
    EXPECT_EQ(queue.soundNames(), QStringList{QStringLiteral("click")});

    // The full list, in sorted order, also proves that the atlas picture adds no entry of its own.
    EXPECT_EQ(queue.textureNames(),
              (QStringList{QStringLiteral("deep_BG"), QStringLiteral("home_BG"), QStringLiteral("menu_play"),
                           QStringLiteral("menu_stop")}));
}

TEST_F(AssetsContent, PrefixQueriesAreLexicographicAcrossAtlasesAndLooseTextures)
{
    // Widths tell the textures apart.
    _folder.writeAtlas(QStringLiteral("loader/a_atlas"), {{QStringLiteral("progress_1"), {0, 0, 1, 4}, Qt::red},
                                                          {QStringLiteral("progress_10"), {10, 0, 10, 4}, Qt::red},
                                                          {QStringLiteral("other"), {30, 0, 5, 4}, Qt::red}});
    // The name that sorts first, progress_0, sits in the second atlas, so listing the atlases one
    // after the other would give the wrong order.
    _folder.writeAtlas(QStringLiteral("loader/b_atlas"), {{QStringLiteral("progress_2"), {0, 0, 2, 4}, Qt::red},
                                                          {QStringLiteral("progress_0"), {10, 0, 7, 4}, Qt::red}});
    _folder.writePicture(QStringLiteral("loader/progress_3.png"), {3, 4}, Qt::red);

    AssetQueue queue;
    queue.enqueueFolder(_folder.path(QStringLiteral("loader")));
    ProgressLog log;
    loadAndWait(queue, log);

    // Names compare character by character, not as numbers: progress_10 comes before progress_2
    // because "1" sorts before "2".
    const QStringList expected{QStringLiteral("progress_0"), QStringLiteral("progress_1"), QStringLiteral("progress_10"),
                               QStringLiteral("progress_2"), QStringLiteral("progress_3")};
    EXPECT_EQ(queue.textureNames(QStringLiteral("progress_")), expected);
    QList<double> widths;
    for (const display::Texture &texture : queue.textures(QStringLiteral("progress_")))
        widths.append(texture.width());
    // The textures must come in the same order as their names; the widths 7, 1, 10, 2, 3 belong to
    // progress_0, _1, _10, _2 and _3.
    EXPECT_EQ(widths, (QList<double>{7, 1, 10, 2, 3}));
    // The five progress textures and "other", which the prefix left out.
    EXPECT_EQ(queue.textureNames().size(), 6);
    EXPECT_TRUE(queue.textures(QStringLiteral("absent_")).isEmpty());
}

TEST_F(AssetsContent, LaterFileWithTheSameNameReplacesTheEarlier)
{
    _folder.writePicture(QStringLiteral("a/badge.png"), {4, 4}, Qt::red);
    _folder.writePicture(QStringLiteral("b/badge.png"), {4, 4}, Qt::blue);
    _folder.writeBytes(QStringLiteral("a/words.xml"), "<words first=\"yes\"/>");
    _folder.writeBytes(QStringLiteral("b/words.xml"), "<words first=\"no\"/>");
    AssetQueue queue;
    // The order of these two calls decides: folder b is queued last, so its blue badge and its
    // words.xml win. Swapping them would turn both expectations round.
    queue.enqueueFolder(_folder.path(QStringLiteral("a")));
    queue.enqueueFolder(_folder.path(QStringLiteral("b")));
    ProgressLog log;
    loadAndWait(queue, log);

    EXPECT_EQ(queue.texture(QStringLiteral("badge")).toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(queue.xml(QStringLiteral("words")).documentElement().attribute(QStringLiteral("first")),
              QStringLiteral("no"));
}

TEST_F(AssetsContent, AFolderInTheFilesPlaceIsNamedAsTheMissingAsset)
{
    _folder.writePicture(QStringLiteral("obj1/picture.png"), {4, 4}, Qt::red);
    // mkpath makes real folders here, two of them with names that end like a sound file and an XML
    // file.
    ASSERT_TRUE(QDir().mkpath(_folder.path(QStringLiteral("obj1/obj1.mp3"))));
    ASSERT_TRUE(QDir().mkpath(_folder.path(QStringLiteral("obj1/video.xml"))));
    ASSERT_TRUE(QDir().mkpath(_folder.path(QStringLiteral("obj1/pictures"))));
    // Only lines written from here on may count, since the checks below look for text anywhere in
    // the capture.
    platform::console::Console::clearCaptured();
    AssetQueue queue;
    queue.enqueueFolder(_folder.path(QStringLiteral("obj1")));
    ProgressLog log;
    loadAndWait(queue, log);

    // The misnamed folders do not stop the load; the picture beside them still arrives.
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("picture")));
    for (const char *name : {"obj1/obj1.mp3", "obj1/video.xml"})
        EXPECT_TRUE(platform::console::Console::capturedContains(
            _folder.path(QString::fromLatin1(name)) + QStringLiteral(" is a folder, not the file its name says")))
            << name;
    // A folder of pictures is an ordinary part of a book.
    EXPECT_FALSE(platform::console::Console::capturedContains(_folder.path(QStringLiteral("obj1/pictures"))));
}

TEST_F(AssetsContent, AtlasQueuedAloneFindsItsPictureBesideIt)
{
    _folder.writeAtlas(QStringLiteral("gadgets/buttons"), {{QStringLiteral("button_ok"), {2, 2, 8, 8}, Qt::green}});
    AssetQueue queue;
    queue.setScale(2);
    // Only the description is queued, so its picture has to be found through the name in the
    // description, in the same folder.
    queue.enqueueFile(_folder.path(QStringLiteral("gadgets/buttons.xml")));
    ProgressLog log;
    loadAndWait(queue, log);

    const display::Texture ok = queue.texture(QStringLiteral("button_ok"));
    ASSERT_FALSE(ok.isNull());
    // The scale divides the pixel size: a region 8 pixels wide measures 8 / 2 = 4 units.
    EXPECT_EQ(ok.width(), 4) << "8 pixels at scale 2";
    EXPECT_EQ(ok.toImage().pixelColor(3, 3), QColor(Qt::green));
    EXPECT_TRUE(lines().isEmpty()) << lines().join(u'\n').toStdString();
}

TEST_F(AssetsContent, VerboseQueueWritesOneLinePerAsset)
{
    _folder.writePicture(QStringLiteral("set/one.png"), {4, 4}, Qt::red);
    _folder.writeBytes(QStringLiteral("set/two.json"), "[]");
    AssetQueue queue;
    queue.setVerbose(true);
    queue.enqueueFolder(_folder.path(QStringLiteral("set")));
    ProgressLog log;
    loadAndWait(queue, log);
    // An ASSERT rather than an EXPECT, because at(0) and at(1) below need both lines to be there.
    ASSERT_EQ(lines().size(), 2);
    EXPECT_TRUE(lines().at(0).contains(QStringLiteral("one")));
    EXPECT_TRUE(lines().at(1).contains(QStringLiteral("two")));
}

// One broken file for the test below. The label becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores. The part of fileName before the first dot
// is the name under which no asset may turn up, so it must differ from the names of the good
// files.
struct BadFileCase
{
    const char *label;
    const char *fileName;
    QByteArray content;
};

// GoogleTest finds this by its name and the argument type and prints the label for a failing case;
// without it the report would show the raw bytes of the struct.
void PrintTo(const BadFileCase &bad, std::ostream *out)
{
    *out << bad.label;
}

// Joins the folder and console helpers of the common fixture with a BadFileCase as parameter.
class AssetsBadInput : public AssetQueueTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(AssetsBadInput, WritesOneLineAndTheOtherAssetsStillLoad)
{
    const BadFileCase &bad = GetParam();
    // A loose picture, an atlas and a JSON file stand beside the bad file, so a fault that spoils
    // loading for another kind shows up as well.
    _folder.writePicture(QStringLiteral("level/good.png"), {4, 4}, Qt::red);
    _folder.writeAtlas(QStringLiteral("level/good_atlas"), {{QStringLiteral("good_region"), {0, 0, 4, 4}, Qt::red}});
    _folder.writeBytes(QStringLiteral("level/good.json"), R"({"ok": true})");
    _folder.writeBytes(QStringLiteral("level/") + QLatin1String(bad.fileName), bad.content);

    AssetQueue queue;
    queue.enqueueFolder(_folder.path(QStringLiteral("level")));
    ProgressLog log;
    loadAndWait(queue, log);

    // A file that fails still counts as done; otherwise the progress would never reach its end.
    log.expectCompleteSequence();
    // Exactly one line: none would hide the fault, and two would report it twice. The ASSERT also
    // keeps first() from running on an empty list.
    ASSERT_EQ(lines().size(), 1) << lines().join(u'\n').toStdString();
    EXPECT_TRUE(lines().first().contains(QLatin1String(bad.fileName))) << lines().first().toStdString();
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("good")));
    EXPECT_TRUE(queue.hasTexture(QStringLiteral("good_region")));
    EXPECT_TRUE(queue.hasJson(QStringLiteral("good")));
    // Takes the text before the first dot, so "broken.png" gives "broken", the name the asset
    // would have had.
    const QString badName = QString::fromLatin1(bad.fileName).section(u'.', 0, 0);
    // Asked for under each of these kinds, whatever the extension, so that a failed file leaves no
    // half-made asset behind.
    EXPECT_FALSE(queue.hasTexture(badName) || queue.hasAtlas(badName) || queue.hasXml(badName)
                 || queue.hasJson(badName) || queue.hasSound(badName));
}

// Each case breaks at a different point. The PNG has a correct signature, so only decoding can
// find the fault, and "lonely.xml" is valid but names a picture that does not exist. The two bound
// cases lie just past their limits: one nesting level more than MaxXmlDepth, and MaxDataBytes
// spaces plus two brackets, so two bytes too many. Both follow the constants, so changing a limit
// moves the test with it. The last argument turns the label into the test name, for example
// "Files/AssetsBadInput.WritesOneLineAndTheOtherAssetsStillLoad/malformed_xml".
INSTANTIATE_TEST_SUITE_P(
    Files, AssetsBadInput,
    ::testing::Values(
        BadFileCase{"corrupt_png", "broken.png", QByteArray("\x89PNG\r\n\x1a\n not really a picture")},
        BadFileCase{"atlas_naming_a_missing_picture", "lonely.xml",
                    AssetFolder::atlasDescription(QStringLiteral("absent.png"),
                                                  {{QStringLiteral("lost"), {0, 0, 4, 4}, Qt::red}})},
        BadFileCase{"malformed_xml", "data.xml", "<root><unclosed></root>"},
        BadFileCase{"malformed_json", "data.json", R"({"a": })"},
        // Well-formed, but past the bounds: refused before a tree is built.
        BadFileCase{"xml_nested_past_the_depth_bound", "deep.xml",
                    QByteArray("<a>").repeated(AssetDecoder::MaxXmlDepth + 1)
                        + QByteArray("</a>").repeated(AssetDecoder::MaxXmlDepth + 1)},
        BadFileCase{"json_past_the_size_bound", "huge.json",
                    "[" + QByteArray(AssetDecoder::MaxDataBytes, ' ') + "]"},
        BadFileCase{"unreadable_sound", "noise.mp3", QByteArray(64, 'x')}),
    [](const auto &info) { return std::string(info.param.label); });

// Here the description is valid and its picture exists but cannot be decoded, unlike the case
// above where the picture is absent.
TEST_F(AssetsContent, AtlasWhosePictureIsCorruptWritesOneLine)
{
    _folder.writeBytes(QStringLiteral("level/cracked.png"), "garbage");
    _folder.writeBytes(QStringLiteral("level/cracked.xml"),
                       AssetFolder::atlasDescription(QStringLiteral("cracked.png"),
                                                     {{QStringLiteral("piece"), {0, 0, 4, 4}, Qt::red}}));
    // With the folder queued, the bad picture is reached both as a file of its own and through the
    // description, which could report it twice. With the description alone, the fault shows only
    // through the atlas. Both ways must end in one line.
    for (const bool pictureQueued : {true, false}) {
        SCOPED_TRACE(pictureQueued ? "picture queued" : "description queued alone");
        // The capture runs on through the whole test, so without this the second round would also
        // count the line of the first.
        console::Console::clearCaptured();
        AssetQueue queue;
        if (pictureQueued)
            queue.enqueueFolder(_folder.path(QStringLiteral("level")));
        else
            queue.enqueueFile(_folder.path(QStringLiteral("level/cracked.xml")));
        ProgressLog log;
        loadAndWait(queue, log);
        log.expectCompleteSequence();
        EXPECT_EQ(lines().size(), 1) << lines().join(u'\n').toStdString();
        EXPECT_FALSE(queue.hasAtlas(QStringLiteral("cracked")));
        // The region must be missing too: an atlas without its picture may not leave names that
        // lead to nothing.
        EXPECT_FALSE(queue.hasTexture(QStringLiteral("piece")));
    }
}

} // namespace
} // namespace platform::assets::testing
