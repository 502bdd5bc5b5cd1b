/*
 * Checks the toolbar's asset provider by asking for pictures, atlases, bitmaps, documents and
 * sounds by name, both known and unknown. Lookups build atlases on demand and keep them, so
 * several tests count the built atlases or compare root textures to see what was reused. Each
 * fixture test starts with a fresh provider. One test makes its own providers, because the
 * background work mode has to be chosen before a provider starts decoding. The last test is apart
 * from the rest and checks the choice between standard and high definition textures from plain
 * numbers.
 */
#include "ToolbarAssets.h"

#include "harness/AppTest.h"
#include "toolbar/utilities/TexturesQuality.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/work/BackgroundWork.h"

namespace {

using platform::display::Texture;

class ToolbarAssetsTest : public harness::AppTest
{
protected:
    // GoogleTest makes a new fixture object for each test, so the atlas counts below do not depend
    // on which tests ran earlier.
    ToolbarAssets _assets;
};

// Every picture the toolbar, its windows and its gadgets ask for by name.
TEST_F(ToolbarAssetsTest, HoldsEveryPictureTheToolbarAsksFor)
{
    // Names that follow no pattern are listed in full; the loops below add the regular ones.
    // `button_url_active` also comes out of the button loop, which merely repeats one check.
    QStringList names{QStringLiteral("window_delete_button"), QStringLiteral("window_exit_button"),
                      QStringLiteral("annotation_container_high"), QStringLiteral("annotation_container_low"),
                      QStringLiteral("annotation_plus"), QStringLiteral("annotation_minus"),
                      QStringLiteral("annotation_previous"), QStringLiteral("annotation_next"), QStringLiteral("tooltip"),
                      QStringLiteral("restore_toolbar"), QStringLiteral("background"),
                      QStringLiteral("colour_and_weight_background"), QStringLiteral("transparent"),
                      QStringLiteral("text_colour"), QStringLiteral("text_background"), QStringLiteral("text_attributes"),
                      QStringLiteral("text_bold"), QStringLiteral("text_italic"), QStringLiteral("text_size_decrease"),
                      QStringLiteral("text_size_increase"), QStringLiteral("saveLoad_bg"),
                      QStringLiteral("saveLoad_bg_confirm"), QStringLiteral("saveLoad_button"),
                      QStringLiteral("saveLoad_delete"), QStringLiteral("button_url_active"), QStringLiteral("timer_BG"),
                      QStringLiteral("timer_Start_0"), QStringLiteral("timer_Pause_0"), QStringLiteral("timer_Reset_0"),
                      QStringLiteral("score_BG"), QStringLiteral("score_Reset_0")};
    // Adds four names, from `timer_ArrowUp_0` to `score_ArrowDown_0`.
    for (const char *prefix : {"timer", "score"})
        for (const char *arrow : {"_ArrowUp_0", "_ArrowDown_0"})
            names.append(QLatin1String(prefix) + QLatin1String(arrow));
    for (const char *cursor : {"pencil", "marker", "marker2", "eraser", "zoom", "zoomPan", "hide", "show", "text", "url"})
        names.append(QStringLiteral("cursor_") + QLatin1String(cursor));
    for (const char *weight : {"1_4", "2_8", "3_12", "4_16", "5_20"})
        names.append(QStringLiteral("weight_") + QLatin1String(weight));
    for (const char *colour : {"1_FF0000", "2_23974F", "3_00FF00", "4_325294", "5_3AACE2", "6_8000FF", "7_FF33CC",
                               "8_F9ED41", "9_B25B40", "10_FF9900", "11_FFFFFF", "12_292929"})
        names.append(QStringLiteral("colour_") + QLatin1String(colour));
    // Each button needs two pictures, so these 21 entries add 42 names, such as `button_zoom` and
    // `button_zoom_active`.
    for (const char *button : {"mouse", "pencil", "marker", "marker2", "eraser", "clear", "zoom", "hide", "show", "undo",
                               "redo", "text", "custom_page", "url", "save", "open", "print", "timer", "score",
                               "keyboard", "hide_tools"}) {
        names.append(QStringLiteral("button_") + QLatin1String(button));
        names.append(QStringLiteral("button_") + QLatin1String(button) + QStringLiteral("_active"));
    }
    // A missing picture does not stop the loop, so one run reports all the missing names.
    for (const QString &name : names)
        EXPECT_FALSE(_assets.getTexture(name).isNull()) << name.toStdString();
    EXPECT_GT(_assets.getTexture(QStringLiteral("background")).width(), 1000) << "the bar spans the stage";
}

TEST_F(ToolbarAssetsTest, AtlasesAreBuiltOnceAndUnknownNamesBuildNothing)
{
    const auto cursors = _assets.getTextureAtlas(QStringLiteral("cursors_atlas"));
    ASSERT_TRUE(cursors);
    EXPECT_EQ(_assets.builtAtlasCount(), 1);
    // Sharing the root texture shows that the second request got the atlas already built, not a
    // second decoding of the same picture.
    EXPECT_TRUE(_assets.getTextureAtlas(QStringLiteral("cursors_atlas"))->rootTexture().sharesRootWith(cursors->rootTexture()));
    EXPECT_FALSE(_assets.getTextureAtlas(QStringLiteral("elsewhere_atlas")));
    EXPECT_EQ(_assets.builtAtlasCount(), 1);

    // A picture's name does not say which atlas holds it, so a miss has to look through them all.
    // That builds the three atlases besides the cursors one, 1 + 3 = 4. Repeating the miss finds
    // all four in place and builds nothing.
    EXPECT_TRUE(_assets.getTexture(QStringLiteral("nowhere")).isNull());
    EXPECT_EQ(_assets.builtAtlasCount(), 4);
    EXPECT_TRUE(_assets.getTexture(QStringLiteral("nowhere")).isNull());
    EXPECT_EQ(_assets.builtAtlasCount(), 4);
}

TEST_F(ToolbarAssetsTest, APrefixGivesTheFirstAtlasWithAnyInNameOrder)
{
    const QList<Texture> frames = _assets.getTextures(QStringLiteral("button_notes_"));
    ASSERT_EQ(frames.size(), 2);
    // The same source rectangle on the same root texture means the same picture, so no pixels need
    // comparing.
    const Texture noNotes = _assets.getTexture(QStringLiteral("button_notes_0"));
    EXPECT_EQ(frames.first().sourceRect(), noNotes.sourceRect()) << "the frame without notes first";
    EXPECT_TRUE(frames.first().sharesRootWith(noNotes));

    // Every name starts with the empty prefix, so the size of the answer shows where the search
    // stops: it is the name count of `toolBar_buttons` alone, not the sum over the atlases.
    const QList<Texture> everything = _assets.getTextures(QString());
    EXPECT_EQ(everything.size(), _assets.getTextureAtlas(QStringLiteral("toolBar_buttons"))->names().size())
        << "the buttons' atlas comes first for prefixes";
    EXPECT_TRUE(_assets.getTextures(QStringLiteral("no_such_")).isEmpty());
}

TEST_F(ToolbarAssetsTest, BitmapsDocumentsAndSoundsAnswerOnlyTheirNames)
{
    // The two bitmap lookups answer an unknown name differently. `getBitmap` gives a filled
    // optional holding a null image, while `getBitmapData` gives an empty optional, so a caller
    // has to test each in its own way.
    const std::optional<QImage> other = _assets.getBitmap(QStringLiteral("elsewhere"));
    ASSERT_TRUE(other) << "an empty bitmap";
    EXPECT_TRUE(other->isNull());
    EXPECT_FALSE(_assets.getBitmapData(QStringLiteral("elsewhere")));
    const std::optional<QImage> cursors = _assets.getBitmapData(QStringLiteral("cursors_atlas_bmp"));
    ASSERT_TRUE(cursors);
    EXPECT_EQ(QSizeF(cursors->size()), _assets.getTextureAtlas(QStringLiteral("cursors_atlas"))->rootTexture().rootImage().size());

    const std::optional<QDomDocument> languages = _assets.getXml(QStringLiteral("languages"));
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->documentElement().tagName(), QStringLiteral("languages"));
    EXPECT_FALSE(_assets.getXml(QStringLiteral("toolBar_atlas"))) << "atlas descriptions are no documents";

    for (const char *sound : {"audio_SaveExists", "timer_sec", "timer_min", "timer_ring"})
        EXPECT_TRUE(_assets.getSound(QString::fromLatin1(sound)).isValid()) << sound;
    EXPECT_FALSE(_assets.getSound(QStringLiteral("audio_Pencil")).isValid()) << "tools play no sound";
    // An unknown sound gives a null result and must not reach the audio backend. The list of
    // played names is checked before `timer_ring` is played, so that the single entry counted
    // afterwards can only be that sound.
    EXPECT_EQ(_assets.playSound(QStringLiteral("audio_Pencil")), nullptr);
    EXPECT_TRUE(audio().playedNames().isEmpty());
    EXPECT_NE(_assets.playSound(QStringLiteral("timer_ring")), nullptr);
    EXPECT_EQ(audio().playedNames().size(), 1);
}

// The atlas pictures decode on the background threads from the moment the provider is made; where
// no thread has begun (the work run by hand), the first lookup decodes them itself. Either way
// each atlas shows its file's pixels, and the plain cursors bitmap is the file as it is.
TEST_F(ToolbarAssetsTest, AtlasPicturesShowTheirFilesWhereverTheyWereDecoded)
{
    using platform::work::BackgroundWork;
    for (const BackgroundWork::Mode mode : {BackgroundWork::Mode::Threads, BackgroundWork::Mode::Manual}) {
        // The mode must be set before the provider is constructed, because construction is what
        // hands out the decoding.
        BackgroundWork::instance().setMode(mode);
        ToolbarAssets assets;
        BackgroundWork::instance().waitForIdle();
        const char *modeName = mode == BackgroundWork::Mode::Threads ? "threads" : "by hand";
        for (const char *name : {"toolBar_atlas", "toolBar_buttons", "cursors_atlas", "keyboard_atlas"}) {
            const QImage file(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)));
            // Stops here if the resource itself cannot be read, so that a null image never serves
            // as the expected picture.
            ASSERT_FALSE(file.isNull()) << name;
            const auto atlas = assets.getTextureAtlas(QString::fromLatin1(name));
            ASSERT_TRUE(atlas) << name << ", " << modeName;
            // `QImage` equality also compares the pixel format, and the atlas may hold its picture
            // in another format than the file. Both sides go through the same conversion, so any
            // rounding from premultiplying by alpha is the same on each.
            EXPECT_EQ(atlas->rootTexture().rootImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      file.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << name << ", " << modeName;
        }
        // No conversion here: the bitmap must match the file in format as well as in pixels. An
        // empty optional compares unequal to any image, so a missing bitmap fails too.
        EXPECT_EQ(assets.getBitmapData(QStringLiteral("cursors_atlas_bmp")),
                  QImage(QStringLiteral(":/toolbar/cursors_atlas.png")))
            << modeName;
        BackgroundWork::instance().reset();
    }
}

TEST(TexturesQualityTest, AViewportPastTheLargestStandardScaleTakesHighDefinition)
{
    // Only the second number differs between the two objects. 2048 / 1024 = 2 is past 1.5, which
    // gives "HD" at scale 2 and the inverse factor 1 / 2 = 0.5. 1536 / 1024 is exactly 1.5, which
    // is not past it, so that one stays "SD" at scale 1. These values are exact in binary, so
    // plain equality is enough.
    const toolbar::utilities::TexturesQuality high(1024, 2048, 1.5, 1024, 2048);
    EXPECT_EQ(high.textureQuality(), QStringLiteral("HD"));
    EXPECT_EQ(high.textureScale(), 2);
    EXPECT_EQ(high.viewportScale(), 2);
    EXPECT_EQ(high.sd2hdScale(), 0.5);
    const toolbar::utilities::TexturesQuality standard(1024, 1536, 1.5, 1024, 2048);
    EXPECT_EQ(standard.textureQuality(), QStringLiteral("SD"));
    EXPECT_EQ(standard.textureScale(), 1);
}

} // namespace
