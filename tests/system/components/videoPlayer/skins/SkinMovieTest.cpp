/*
 * Builds skin movies from XML and checks the tree of clips the reader returns, or its refusal.
 * Good movies come from a file the fixture writes, or straight from bytes with the skins folder
 * passed along, and their children are then looked up by name. Broken ones run through one
 * parameterized test, which expects no clip and a non-empty error text.
 */
#include "SkinFixture.h"

#include "components/videoPlayer/skins/SkinClip.h"
#include "components/videoPlayer/skins/SkinMovie.h"

#include "platform/display/TextField.h"

#include <memory>

namespace {

using components::videoPlayer::skins::SkinClip;
using components::videoPlayer::skins::SkinMovie;

class SkinMovieTest : public SkinFixture
{
};

TEST_F(SkinMovieTest, ChildrenKeepTheirNamesPlacesFramesAndNesting)
{
    // clip() saves its pictures while this argument is being put together, so the frames are on
    // disk before the movie that names them is read.
    const QString path = writeMovie(QStringLiteral("m.xml"),
                                    clip(QStringLiteral("play_mc"), 8, 541, 4, 36, 30)
                                        + QStringLiteral("<clip name='seekBar_mc' x='150' y='553'>")
                                        + clip(QStringLiteral("hit"), 0, 0, 1, 200, 12) + QStringLiteral("</clip>")
                                        + QStringLiteral("<clip name='video_mc' width='1024' height='536'/>")
                                        + QStringLiteral("<text name='subs' x='0' y='426' width='1024' height='102'/>"));
    QString error;
    // The test owns the root clip. The children found below are plain pointers into its tree, so
    // it has to outlive them.
    std::unique_ptr<SkinClip> main(SkinMovie::fromFile(path, &error));
    ASSERT_TRUE(main) << error.toStdString();
    // Only direct children count: play_mc, seekBar_mc, video_mc and subs. The nested hit clip
    // belongs to seekBar_mc.
    ASSERT_EQ(main->numChildren(), 4);

    auto *play = qobject_cast<SkinClip *>(main->childByName(QStringLiteral("play_mc")));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->totalFrames(), 4);
    EXPECT_EQ(play->currentFrame(), 1);
    EXPECT_EQ(QPointF(play->x(), play->y()), QPointF(8, 541));
    // The clip element has no width of its own; 36 is the width of its pictures.
    EXPECT_EQ(play->width(), 36);
    play->gotoAndStop(3);
    EXPECT_EQ(play->currentFrame(), 3);
    // A frame number past the end stops at the last frame: 9 of 4 gives 4.
    play->gotoAndStop(9);
    EXPECT_EQ(play->currentFrame(), 4);

    auto *seek = qobject_cast<SkinClip *>(main->childByName(QStringLiteral("seekBar_mc")));
    ASSERT_TRUE(seek);
    auto *hit = qobject_cast<SkinClip *>(seek->childByName(QStringLiteral("hit")));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->width(), 200);

    auto *video = qobject_cast<SkinClip *>(main->childByName(QStringLiteral("video_mc")));
    ASSERT_TRUE(video);
    // Without frames the count is 0, not 1, and the size comes from the width and height
    // attributes.
    EXPECT_EQ(video->totalFrames(), 0);
    EXPECT_EQ(video->bounds(main.get()), QRectF(0, 0, 1024, 536));
    EXPECT_TRUE(qobject_cast<platform::display::TextField *>(main->childByName(QStringLiteral("subs"))));
}

TEST_F(SkinMovieTest, PlacesAndSizesBeyondTheBoundAreCutAndSizesAreNeverNegative)
{
    std::unique_ptr<SkinClip> main(SkinMovie::fromBytes(
        "<movie><clip name='area' x='1e308' y='-99999' width='1e9' height='-5'/>"
        "<text name='subs' width='123456789' height='20'/></movie>",
        folder()));
    ASSERT_TRUE(main);
    auto *area = qobject_cast<SkinClip *>(main->childByName(QStringLiteral("area")));
    ASSERT_TRUE(area);
    // Both directions are cut to 4096: 1e308 becomes 4096 and -99999 becomes -4096.
    EXPECT_EQ(QPointF(area->x(), area->y()), QPointF(4096, -4096));
    // No height: an area of no size, drawing nothing.
    EXPECT_EQ(area->numChildren(), 0);
    auto *subs = qobject_cast<platform::display::TextField *>(main->childByName(QStringLiteral("subs")));
    ASSERT_TRUE(subs);
    EXPECT_EQ(subs->boxWidth(), 4096);
}

struct BrokenMovieCase
{
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits or underscores.
    const char *label;
    QByteArray bytes;
};

class SkinMovieBrokenTest : public SkinMovieTest, public ::testing::WithParamInterface<BrokenMovieCase>
{
};

TEST_P(SkinMovieBrokenTest, GivesNoClipAndSaysWhy)
{
    QString error;
    std::unique_ptr<SkinClip> main(SkinMovie::fromBytes(GetParam().bytes, folder(), &error));
    EXPECT_FALSE(main);
    EXPECT_FALSE(error.isEmpty());
}

// The last cases isolate one bound each: tooDeep nests 20 properly closed clips, and tooLarge
// holds 307200 blanks between valid tags, so neither fails for its syntax.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinMovieBrokenTest,
    ::testing::Values(BrokenMovieCase{"notWellFormed", "<movie><clip name='a'></movie>"},
                      BrokenMovieCase{"otherRoot", "<skin><clip name='a'/></skin>"},
                      BrokenMovieCase{"missingPicture", "<movie><clip name='a'><frame src='nowhere.png'/></clip></movie>"},
                      BrokenMovieCase{"absolutePicture", "<movie><clip name='a'><frame src='/etc/hostname'/></clip></movie>"},
                      BrokenMovieCase{"tooDeep", QByteArray("<movie>") + QByteArray("<clip name='a'>").repeated(20)
                                                     + QByteArray("</clip>").repeated(20) + QByteArray("</movie>")},
                      BrokenMovieCase{"tooLarge", QByteArray("<movie>") + QByteArray(300 * 1024, ' ') + QByteArray("</movie>")},
                      BrokenMovieCase{"empty", QByteArray()}),
    [](const ::testing::TestParamInfo<BrokenMovieCase> &info) { return std::string(info.param.label); });

} // namespace
