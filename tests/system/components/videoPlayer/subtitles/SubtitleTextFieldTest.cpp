/*
 * Checks the text field that shows the caption for a stream's current time. The rule that picks a
 * cue is tested by itself on a list, without stage or stream. The field is then placed on the
 * stage with a fake stream and followed as time advances, through hiding, showing and unloading.
 * Last, its font and glow are read back from a given style.
 */
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "harness/AppTest.h"

#include "platform/display/Filters.h"
#include "platform/video/FakeVideoBackend.h"

#include <QPointer>

namespace {

using components::videoPlayer::subtitles::Subtitle;
using components::videoPlayer::subtitles::SubtitleFormat;
using components::videoPlayer::subtitles::SubtitleList;
using components::videoPlayer::subtitles::SubtitleTextField;
using iwb::media::videoPlayer::subtitles::TimeObject;

// Two cues that overlap from 2 to 3 seconds, and a gap after the second.
const SubtitleList kCues = {
    Subtitle(QStringLiteral("first"), TimeObject(0, 0, 1), TimeObject(0, 0, 3), 1),
    Subtitle(QStringLiteral("second"), TimeObject(0, 0, 2), TimeObject(0, 0, 4, 500), 2),
};

TEST(SubtitleTextFieldRuleTest, TheFirstCueHoldingTheTimeBothEndsIncluded)
{
    // Where the cues overlap, the earlier one in the list wins, so "second" shows only after 3
    // seconds although it begins at 2. The values just outside each end guard the inclusive
    // limits.
    const std::pair<double, const char *> cases[] = {
        {0.999, ""}, {1, "first"}, {2.5, "first"}, {3, "first"}, {3.001, "second"}, {4.5, "second"}, {4.501, ""},
    };
    for (const auto &[seconds, expected] : cases)
        EXPECT_EQ(SubtitleTextField::captionAt(kCues, seconds), QLatin1String(expected)) << seconds;
}

class SubtitleTextFieldTest : public harness::AppTest
{
};

TEST_F(SubtitleTextFieldTest, TheFieldFollowsTheStreamWhileShown)
{
    platform::video::FakeVideoBackend stream;
    stream.setSourceDurationMs(10000);
    stream.open(QStringLiteral("/clip.flv"));
    stream.play();

    auto *field = new SubtitleTextField(800, &stream, kCues);
    stage().addChild(field);
    // The height is three times the font size: 3 x 34 = 102 for the default style, and 3 x 20 = 60
    // in the style test below.
    EXPECT_EQ(field->bounds(nullptr).size(), QSizeF(800, 102));
    EXPECT_TRUE(field->text().isEmpty());

    advance(1500);
    EXPECT_EQ(field->text(), QStringLiteral("first"));

    // The stream runs on to 3.5 seconds, inside the second cue, but the hidden field does not
    // follow. It catches up once it is shown and time advances again.
    field->setVisible(false);
    advance(2000);
    EXPECT_EQ(field->text(), QStringLiteral("first")) << "a hidden field keeps its text";
    field->setVisible(true);
    advance(20);
    EXPECT_EQ(field->text(), QStringLiteral("second"));

    // The guard turns null when the field is deleted. A second unload() must do no harm, nor may
    // stopping the stream afterwards; deletion is checked once pending events have run.
    const QPointer<SubtitleTextField> guard = field;
    field->unload();
    field->unload();
    stream.stop();
    advance(100);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SubtitleTextFieldTest, TheStyleGivesTheFontAndAGlowInTheShadowColour)
{
    platform::video::FakeVideoBackend stream;
    SubtitleTextField field(600, &stream, {}, SubtitleFormat(QStringLiteral("Round"), 20, 0x112233, true,
                                                             QStringLiteral("left"), 0x445566, 1, 4, 4, 25));
    EXPECT_EQ(field.bounds(nullptr).size(), QSizeF(600, 60));
    EXPECT_EQ(field.format().fontName, QStringLiteral("Round"));
    EXPECT_EQ(field.format().size, 20);
    EXPECT_EQ(field.format().color, QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(field.format().bold);
    EXPECT_EQ(field.format().verticalAlign, platform::display::VerticalAlign::Bottom);
    EXPECT_TRUE(field.isHtml());
    // Gives null if the field holds another kind of filter, so the check below must stop the test
    // before the glow is read.
    const auto *glow = std::get_if<platform::display::GlowFilter>(&field.filter());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, QColor(0x44, 0x55, 0x66));
    // The glow takes the shadow's colour but not its numbers: the style's blur of 4 gives 1 here,
    // and its strength of 25 gives 5.
    EXPECT_EQ(glow->blur, 1);
    EXPECT_EQ(glow->strength, 5);
}

} // namespace
