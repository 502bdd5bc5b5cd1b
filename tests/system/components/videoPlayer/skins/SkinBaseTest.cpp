/*
 * Drives the video skins by taps and time, with a fake engine as the media, and checks that
 * buttons, bars, captions and engine stay in step. `makeSkin` is the centre: it writes the movie
 * file, puts the movie on the stage and lets `VideoSkin::getSkin` build the skin over it. `child`
 * and `pressAt` then reach a clip by its path in the current movie. The skins that one test makes
 * share one engine, so its state and recorded calls carry over from one to the next unless the
 * test resets them.
 */
#include "SkinFixture.h"

#include "components/videoPlayer/VideoPlayerParams.h"
#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/skins/SkinClip.h"
#include "components/videoPlayer/skins/SkinMovie.h"
#include "components/videoPlayer/skins/SkinUnderPlayStopSeekCaptionVolChapters.h"
#include "components/videoPlayer/skins/VideoSkin.h"
#include "components/videoPlayer/skins/button/CaptionButton.h"
#include "components/videoPlayer/skins/button/SkinButton.h"
#include "components/videoPlayer/skins/button/SkinChapterButton.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/video/FakeVideoBackend.h"

#include <QDomDocument>

namespace {

using components::videoPlayer::VideoPlayerParams;
using components::videoPlayer::skins::SkinBase;
using components::videoPlayer::skins::SkinClip;
using components::videoPlayer::skins::SkinMovie;
using components::videoPlayer::skins::VideoSkin;
using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleList;
using platform::video::FakeVideoBackend;
using Kind = SkinBase::MediaKind;

constexpr qint64 kDurationMs = 10000;

class SkinBaseTest : public SkinFixture
{
protected:
    void SetUp() override
    {
        SkinFixture::SetUp();
        _media = std::make_unique<FakeVideoBackend>();
        _media->setSourceDurationMs(kDurationMs);
        _media->open(QStringLiteral("v.flv"));
        advance(20);
    }

    // The four values go through one `arg` call, so a percent sign within a value is not taken for
    // another placeholder.
    std::shared_ptr<const VideoPlayerParams> params(const QString &skinName, const QString &x = QStringLiteral("0"),
                                                    const QString &y = QStringLiteral("0"),
                                                    const QString &color = QStringLiteral("0"))
    {
        QDomDocument xml;
        xml.setContent(QStringLiteral("<data><video url='v.flv' x='%1' y='%2' width='1024' height='536'/>"
                                      "<skin name='%3' url='s.xml' color='%4'/></data>")
                           .arg(x, y, skinName, color));
        return std::make_shared<VideoPlayerParams>(xml);
    }

    // The skin over a movie of the fixture's controls and `extra`, shown on the stage.
    SkinBase *makeSkin(Kind kind, std::optional<SubtitleList> cues = std::nullopt,
                       const QString &name = VideoSkin::PLAIN, const QString &extra = {},
                       std::shared_ptr<const VideoPlayerParams> description = {})
    {
        QString error;
        _movie = SkinMovie::fromFile(writeMovie(QStringLiteral("s.xml"), controls() + extra), &error);
        // A non-fatal check with a plain return, because GoogleTest's `ASSERT` macros cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(_movie) << error.toStdString();
        if (!_movie)
            return nullptr;
        stage().addChild(_movie);
        // `getSkin` runs before `reset` deletes the former skin, so for a moment two skins exist
        // over the same engine. The fixture keeps the ownership: a pointer returned earlier
        // dangles after the next call. The result is null when no skin has this name.
        _skin.reset(VideoSkin::getSkin(name, _movie, _media.get(), kind, description ? description : params(name),
                                       std::move(cues), nullptr));
        return _skin.get();
    }

    SkinClip *child(const QString &path) const
    {
        // Walks the path one name at a time, so `seekBar_mc/hit` finds `seekBar_mc` in the movie
        // and then `hit` inside it. A name not found, or a child that is no `SkinClip`, makes the
        // whole walk yield null.
        SkinClip *clip = _movie;
        for (const QString &name : path.split(QLatin1Char('/')))
            clip = clip ? qobject_cast<SkinClip *>(clip->childByName(name)) : nullptr;
        return clip;
    }

    // A tap on a clip, `x` points right of its left edge.
    void pressAt(const QString &path, double x = 5)
    {
        SkinClip *clip = child(path);
        // Ends only this helper, not the calling test, whose later checks still run.
        ASSERT_TRUE(clip);
        const QPointF at = clip->localToGlobal(QPointF(x, 5));
        tap(at.x(), at.y());
    }

    std::unique_ptr<FakeVideoBackend> _media;
    QPointer<SkinClip> _movie;
    // Declared last and so destroyed first: the skin was given a plain pointer to `_media`, which
    // must outlive it.
    std::unique_ptr<SkinBase> _skin;
};

struct BarClickCase
{
    const char *label;
    double x;
    double expected;  // seek: milliseconds; volume: level
    double shownWidth; // volume only
};

class SkinSeekTest : public SkinBaseTest, public ::testing::WithParamInterface<BarClickCase>
{
};

// The seek bar's click area is 200 wide and the video lasts 10 s.
TEST_P(SkinSeekTest, AClickSeeksToItsShareOfTheDuration)
{
    for (const Kind kind : {Kind::FrameworkPlayer, Kind::VideoItem}) {
        makeSkin(kind);
        // Drops the calls recorded earlier. Otherwise the second kind could pass on the `seek`
        // that the first one left in the list.
        _media->clearCalls();
        pressAt(QStringLiteral("seekBar_mc/hit"), GetParam().x);
        EXPECT_TRUE(_media->calls().contains(QStringLiteral("seek %1").arg(GetParam().expected)))
            << _media->calls().join(QLatin1Char(',')).toStdString();
    }
}

// A click counts 3 points to the right of where it lands, and beyond 98 percent it goes to the
// very end. At 199 the sum would be 202 / 200, or 10100 ms, so the jump to 10000 also keeps the
// target inside the video.
INSTANTIATE_TEST_SUITE_P(Cases, SkinSeekTest,
                         ::testing::Values(BarClickCase{"beyondNinetyEightPercent", 199, 10000, 0},
                                           BarClickCase{"atZero", 0, 150, 0},      // 3 / 200 of 10 s
                                           BarClickCase{"atTheMiddle", 100, 5150, 0}), // 103 / 200
                         [](const ::testing::TestParamInfo<BarClickCase> &info) { return std::string(info.param.label); });

class SkinVolumeTest : public SkinBaseTest, public ::testing::WithParamInterface<BarClickCase>
{
};

// The volume bar's click area is 100 wide.
TEST_P(SkinVolumeTest, AClickSetsTheLevelAndTheFullness)
{
    makeSkin(Kind::FrameworkPlayer);
    pressAt(QStringLiteral("volumeBar_mc/hit_mc"), GetParam().x);
    EXPECT_NEAR(_media->volume(), GetParam().expected, 1e-9);
    EXPECT_NEAR(child(QStringLiteral("volumeBar_mc/fullness_mask"))->shownWidth(), GetParam().shownWidth, 1e-9);
}

// The same 3 points are added here: 50 becomes 53 of 100, so the level is 0.53 and the mask 53
// wide. At 95 the sum would give 0.98, but above 90 percent the level jumps to full.
INSTANTIATE_TEST_SUITE_P(Cases, SkinVolumeTest,
                         ::testing::Values(BarClickCase{"beyondNinetyPercent", 95, 1.0, 100},
                                           BarClickCase{"atZero", 0, 0.03, 3},
                                           BarClickCase{"atTheMiddle", 50, 0.53, 53}),
                         [](const ::testing::TestParamInfo<BarClickCase> &info) { return std::string(info.param.label); });

TEST_F(SkinBaseTest, PlayAndPauseNeverShowTogetherAndDriveTheMedia)
{
    for (const Kind kind : {Kind::FrameworkPlayer, Kind::VideoItem}) {
        // The engine plays before the skin is built, so the skin has to take its first look from
        // the state it finds. On the second pass it is playing already, from the last press on
        // `play_mc`.
        _media->play();
        SkinBase *skin = makeSkin(kind);
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->pauseButton()->visible());
        EXPECT_FALSE(skin->playButton()->visible());
        EXPECT_EQ(skin->playState(), SkinBase::PLAYING);

        pressAt(QStringLiteral("pause_mc"));
        EXPECT_EQ(_media->state(), FakeVideoBackend::State::Paused);
        EXPECT_TRUE(skin->playButton()->visible());
        EXPECT_FALSE(skin->pauseButton()->visible());
        EXPECT_EQ(skin->playState(), SkinBase::PAUSED);

        pressAt(QStringLiteral("play_mc"));
        EXPECT_EQ(_media->state(), FakeVideoBackend::State::Playing);
        EXPECT_TRUE(skin->pauseButton()->visible());
        EXPECT_FALSE(skin->playButton()->visible());
    }
}

TEST_F(SkinBaseTest, AButtonRunsItsActionOnThePressAndShowsItsLooks)
{
    _media->play();
    SkinBase *skin = makeSkin(Kind::FrameworkPlayer);
    ASSERT_TRUE(skin);
    const QPointF at = child(QStringLiteral("stop_mc"))->localToGlobal(QPointF(5, 5));
    hover(at.x(), at.y());
    // Frame 2 is the look under the pointer, frame 1 the enabled one.
    EXPECT_EQ(skin->stopButton()->currentFrame(), 2);
    touchBegin(at.x(), at.y());
    // Stopped on the press already, and back to the enabled look.
    EXPECT_EQ(_media->state(), FakeVideoBackend::State::Stopped);
    EXPECT_EQ(skin->stopButton()->currentFrame(), 1);
    touchEnd(at.x(), at.y());
    hover(600, 300);
    EXPECT_EQ(skin->stopButton()->currentFrame(), 1);
}

TEST_F(SkinBaseTest, TheEndOfTheVideoStopsItAtTheStartWithThePlayButtonShown)
{
    for (const Kind kind : {Kind::FrameworkPlayer, Kind::VideoItem}) {
        // The first pass leaves the engine at rest, so the second has to set it going again from
        // 0.
        _media->seek(0);
        _media->play();
        SkinBase *skin = makeSkin(kind);
        // Half of the 10 s fills half of a bar 200 wide, so 100. One unit of width stands for 50
        // ms, and the tolerance of 2 thus allows for 100 ms of playing.
        advance(kDurationMs / 2);
        EXPECT_NEAR(child(QStringLiteral("seekBar_mc/progressMask"))->shownWidth(), 100, 2);
        // Adds up to 15 s of playing time, well past the end. The position returns to 0 and the
        // progress mask with it.
        advance(kDurationMs);
        EXPECT_EQ(_media->positionMs(), 0);
        EXPECT_NE(_media->state(), FakeVideoBackend::State::Playing);
        EXPECT_EQ(child(QStringLiteral("seekBar_mc/progressMask"))->shownWidth(), 0);
        EXPECT_TRUE(skin->playButton()->visible());
        EXPECT_EQ(skin->playState(), SkinBase::PAUSED);
    }
}

TEST_F(SkinBaseTest, CaptionsFollowTheVideoAndTheButtonTogglesThem)
{
    // The cues cover 1 to 3 s and 4 to 6 s. The checks at 2, 3.5 and 4.5 s fall inside the first,
    // in the gap and inside the second; in the gap the text must be cleared, not kept from the
    // last cue.
    const SubtitleList cues{Subtitle(QStringLiteral("first"), QStringLiteral("00:00:01,000"), QStringLiteral("00:00:03,000"), 1),
                            Subtitle(QStringLiteral("second"), QStringLiteral("00:00:04,000"), QStringLiteral("00:00:06,000"), 2)};
    _media->play();
    SkinBase *skin = makeSkin(Kind::VideoItem, cues);
    ASSERT_TRUE(skin && skin->captionField());
    EXPECT_EQ(skin->captionButton()->currentFrame(), 1);
    advance(2000);
    EXPECT_EQ(skin->captionField()->text(), QLatin1String("first"));
    advance(1500);
    EXPECT_EQ(skin->captionField()->text(), QString());
    advance(1000);
    EXPECT_EQ(skin->captionField()->text(), QLatin1String("second"));

    // The toggle works on the field's visibility; frame 5 is the button's off look and frame 1 its
    // on look.
    pressAt(QStringLiteral("captionToggle_mc"));
    EXPECT_FALSE(skin->captionField()->isVisible());
    EXPECT_EQ(skin->captionButton()->currentFrame(), 5);
    pressAt(QStringLiteral("captionToggle_mc"));
    EXPECT_TRUE(skin->captionField()->isVisible());
    EXPECT_EQ(skin->captionButton()->currentFrame(), 1);
}

TEST_F(SkinBaseTest, WithoutCuesTheCaptionButtonShowsItsOffLooks)
{
    SkinBase *skin = makeSkin(Kind::VideoItem);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->captionButton()->currentFrame(), 5);
    advance(1000);
    EXPECT_EQ(skin->captionField()->text(), QString());
}

TEST_F(SkinBaseTest, ThePlaceAndTheBorderColourComeFromTheDescription)
{
    makeSkin(Kind::FrameworkPlayer);
    EXPECT_EQ(QPointF(_movie->x(), _movie->y()), QPointF(0, 0));
    // Looks the clip up at each call, so after the second `makeSkin` it reads the new movie. If
    // the child is no picture, the invalid colour's `rgb()` is black, which matches neither
    // expected value.
    const auto borderColour = [this] {
        auto *picture = qobject_cast<platform::display::Image *>(child(QStringLiteral("border_mc"))->childAt(0));
        return picture ? picture->texture().toImage().pixelColor(3, 3) : QColor();
    };
    // As the fixture drew its one frame.
    EXPECT_EQ(borderColour().rgb(), QColor::fromHsv(40, 200, 200).rgb());

    // With `0` as its colour the border kept the one it was drawn in; `0x00B3DD` is read as red
    // 00, green B3 and blue DD.
    makeSkin(Kind::FrameworkPlayer, std::nullopt, VideoSkin::PLAIN, {},
             params(VideoSkin::PLAIN, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("0x00B3DD")));
    EXPECT_EQ(QPointF(_movie->x(), _movie->y()), QPointF(10, 20));
    EXPECT_EQ(borderColour().rgb(), QColor(0x00, 0xB3, 0xDD).rgb());
}

TEST_F(SkinBaseTest, TheExitButtonStopsTheControlsAndCallsTheHook)
{
    _media->play();
    SkinBase *skin = makeSkin(Kind::FrameworkPlayer);
    int exits = 0;
    skin->setOnExitButton([&] { ++exits; });
    pressAt(QStringLiteral("exit_mc"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(_media->state(), FakeVideoBackend::State::Stopped);
    // The list is emptied because the exit itself may have added calls. On a working skin the next
    // press would seek to 5150 ms, so an empty list shows that the controls no longer answer.
    _media->clearCalls();
    pressAt(QStringLiteral("seekBar_mc/hit"), 100);
    EXPECT_TRUE(_media->calls().isEmpty());
}

TEST_F(SkinBaseTest, UnknownChildrenAreNamedOnTheConsole)
{
    // `extra_mc` is unknown to both skins. The previous, next and skip clips mean something only
    // to the chapters skin, so the plain one must name `previous_mc` on the console and the
    // chapters one must not.
    const QString extra = clip(QStringLiteral("extra_mc"), 0, 0, 1) + clip(QStringLiteral("previous_mc"), 85, 543, 4)
                          + clip(QStringLiteral("next_mc"), 109, 543, 4)
                          + QStringLiteral("<clip name='clickSkip_mc' width='1024' height='400'/>");
    makeSkin(Kind::FrameworkPlayer, std::nullopt, VideoSkin::PLAIN, extra);
    EXPECT_TRUE(consoleContains(QStringLiteral("SkinBase, extra_mc, component name not found.")));
    EXPECT_TRUE(consoleContains(QStringLiteral("SkinBase, previous_mc, component name not found.")));

    clearConsole();
    SkinBase *skin = makeSkin(Kind::FrameworkPlayer, std::nullopt, VideoSkin::CHAPTERS, extra);
    EXPECT_TRUE(consoleContains(QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters, extra_mc, component name not found.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters, previous_mc")));
    auto *chapters = qobject_cast<components::videoPlayer::skins::SkinUnderPlayStopSeekCaptionVolChapters *>(skin);
    ASSERT_TRUE(chapters && chapters->previousChapter() && chapters->nextChapter() && chapters->clickSkip());
    // Made without a listener: disabled, yet visible in their disabled look.
    EXPECT_FALSE(chapters->previousChapter()->enabled());
    EXPECT_TRUE(chapters->previousChapter()->visible());
    EXPECT_EQ(chapters->previousChapter()->currentFrame(), 4);

    // Called directly and not through `makeSkin`, so the fixture keeps its current skin. A name
    // that fits no skin gives null, not some default skin.
    EXPECT_EQ(VideoSkin::getSkin(QStringLiteral("OtherSkin"), _movie, _media.get(), Kind::VideoItem, params(VideoSkin::PLAIN),
                                 std::nullopt, nullptr),
              nullptr);
}

TEST_F(SkinBaseTest, SettingTheDurationStartsTheVideoAgainFromItsBeginning)
{
    _media->play();
    SkinBase *skin = makeSkin(Kind::VideoItem);
    advance(3000);
    // 8.2 is rounded up to 9, where the nearest whole number would be 8. The test lets no time
    // pass after the call, so a position below 100 can come only from a restart; without one it
    // would be near 3000.
    skin->setVideoDuration(8.2);
    EXPECT_EQ(skin->videoDuration(), 9);
    EXPECT_EQ(_media->state(), FakeVideoBackend::State::Playing);
    EXPECT_LT(_media->positionMs(), 100);
    EXPECT_EQ(skin->playState(), SkinBase::PLAYING);
}

} // namespace
