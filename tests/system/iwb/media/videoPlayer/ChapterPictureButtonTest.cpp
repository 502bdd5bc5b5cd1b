/*
 * Drives a picture button on a test stage with simulated hovers, taps and touches, and checks
 * which of its four pictures shows and how often its listener runs. The fixture's button starts at
 * (100, 100) and measures 20 by 20, so (110, 110) hits it and (300, 300) misses. The last test
 * hands a button to a ChapterManager instead, so that a tap travels from the stage through the
 * button and the manager to a seek on a recording playback.
 */
#include "iwb/media/videoPlayer/chapters/ChapterPictureButton.h"

#include "iwb/media/videoPlayer/chapters/ChapterManager.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"

#include "harness/AppTest.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <QImage>

namespace {

using iwb::media::videoPlayer::chapters::ChapterPictureButton;
using platform::display::Image;
using platform::display::Texture;

Texture solid(const QColor &colour)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(colour);
    return Texture::fromImage(picture);
}

// A button of four coloured pictures at (100, 100), 20 by 20.
class ChapterPictureButtonTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _button = new ChapterPictureButton(solid(Qt::green), solid(Qt::red), solid(Qt::yellow), solid(Qt::gray));
        _button->setXY(100, 100);
        stage().addChild(_button);
        _button->setClickListener([this] { ++_clicks; });
    }

    // Which of the four pictures shows: "up", "down", "over" or "disabled" (stacked in that order).
    QString shown() const
    {
        // The child index picks the name, so the order here must match the order in which the
        // button stacks its pictures, and the button may have no more than four children. Two
        // pictures visible at once would give a joined text such as "up,over", which fails every
        // comparison in these tests.
        static const char *names[] = {"up", "down", "over", "disabled"};
        QStringList visible;
        for (int index = 0; index < _button->numChildren(); ++index)
            if (_button->childAt(index)->isVisible())
                visible << QLatin1String(names[index]);
        return visible.join(u',');
    }

    ChapterPictureButton *_button = nullptr;
    int _clicks = 0;
};

TEST_F(ChapterPictureButtonTest, StartsDisabledAndAnswersNothing)
{
    EXPECT_FALSE(_button->enabled());
    EXPECT_EQ(_button->state(), ChapterPictureButton::STATE_DISABLED);
    EXPECT_EQ(shown(), QStringLiteral("disabled"));
    hover(110, 110);
    tap(110, 110);
    EXPECT_EQ(shown(), QStringLiteral("disabled"));
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ChapterPictureButtonTest, ThePointerChangesThePictureAndAClickCallsTheListenerOnce)
{
    _button->setEnabled(true);
    // Enabling twice must not hook up the listener twice: the single tap below has to count 1, not
    // 2.
    _button->setEnabled(true);
    EXPECT_EQ(shown(), QStringLiteral("up"));
    EXPECT_TRUE(_button->useHandCursor());

    hover(110, 110);
    EXPECT_EQ(shown(), QStringLiteral("over"));
    tap(110, 110);
    EXPECT_EQ(_clicks, 1);
    // The pointer still rests on the button after the tap, yet the picture stays "down"; here it
    // takes the pointer leaving to bring "up" back.
    EXPECT_EQ(shown(), QStringLiteral("down")) << "releasing changes nothing";
    hover(300, 300);
    EXPECT_EQ(shown(), QStringLiteral("up"));

    _button->setEnabled(false);
    EXPECT_FALSE(_button->useHandCursor());
    tap(110, 110);
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(shown(), QStringLiteral("disabled"));
}

TEST_F(ChapterPictureButtonTest, AStateOfAnyOtherTextShowsTheDisabledPictureAndTheSizeScalesAllFour)
{
    _button->setState(QStringLiteral("over"));
    EXPECT_EQ(shown(), QStringLiteral("over"));
    _button->setState(QStringLiteral("pressed"));
    EXPECT_EQ(shown(), QStringLiteral("disabled"));

    // Going from 20 to 25 scales the button by 1.25. The children still measure 20 by 20 in the
    // button's own coordinates, which shows that the scale sits on the button and not on the
    // single pictures.
    _button->setWidth(25);
    _button->setHeight(25);
    EXPECT_EQ(_button->bounds(nullptr), QRectF(100, 100, 25, 25));
    for (int index = 0; index < _button->numChildren(); ++index)
        EXPECT_EQ(_button->childAt(index)->bounds(_button).size(), QSizeF(20, 20));
}

TEST_F(ChapterPictureButtonTest, AListenerGivenLaterTakesEffectAtTheNextEnabling)
{
    _button->setEnabled(true);
    int later = 0;
    // The button is already enabled, so the tap below still reaches the listener from SetUp;
    // disabling and enabling again brings in the new one.
    _button->setClickListener([&later] { ++later; });
    tap(110, 110);
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(later, 0);
    _button->setEnabled(false);
    _button->setEnabled(true);
    tap(110, 110);
    EXPECT_EQ(later, 1);
}

// A playing video enables its buttons anew at each position update, many times during a tap;
// only a disabling in between forgets the press.
TEST_F(ChapterPictureButtonTest, APressOutlivesBeingEnabledAgainButNotBeingDisabled)
{
    _button->setEnabled(true);
    touchBegin(110, 110);
    for (int update = 0; update < 3; ++update)
        _button->setEnabled(true);
    EXPECT_EQ(shown(), QStringLiteral("up")) << "each update shows the enabled look";
    touchEnd(110, 110);
    EXPECT_EQ(_clicks, 1);

    touchBegin(110, 110);
    // The button is enabled again by the time the touch ends, so only the forgotten press can keep
    // the count at 1.
    _button->setEnabled(false);
    _button->setEnabled(true);
    touchEnd(110, 110);
    EXPECT_EQ(_clicks, 1);
}

// Records seeks but leaves the position alone, so the position changes only where the test sets
// it.
class StillPlayback : public iwb::media::videoPlayer::chapters::ChapterPlayback
{
public:
    double playheadTime() const override { return position; }
    void seekSeconds(double seconds) override { seeks.append(seconds); }

    double position = 0;
    QList<double> seeks;
};

TEST_F(ChapterPictureButtonTest, AChapterManagerPlacesTheButtonsAndTheirClicksJump)
{
    QDomDocument description;
    ASSERT_TRUE(description.setContent(QStringLiteral(
        "<data><chapters prevX='85' prevY='543' prevW='25' prevH='25' nextX='109' nextY='543' nextW='25' nextH='25' "
        "previousTimeOffset='2.0'><chapter name='Intro' type='navigation'>0:00:00,000</chapter>"
        "<chapter name='Main Video' type='clickSkip'>0:00:07,000</chapter></chapters></data>")));
    auto *next = new ChapterPictureButton(solid(Qt::green), solid(Qt::red), solid(Qt::yellow), solid(Qt::gray));
    // Hidden here so that the visibility checked after ready() can only come from the manager.
    next->setVisible(false);
    stage().addChild(next);
    // Declared before the manager, which holds its address, and therefore destroyed after it.
    StillPlayback playback;
    iwb::media::videoPlayer::chapters::ChapterManager manager(description, &playback, nullptr, next);
    EXPECT_EQ(next->bounds(nullptr), QRectF(109, 543, 25, 25));

    manager.ready(12);
    EXPECT_TRUE(next->isVisible());
    playback.position = 0.5;
    manager.updateButtons();
    ASSERT_TRUE(next->enabled());
    // The manager has moved the button to (109, 543) and sized it 25 by 25, so it spans 109 to 134
    // and 543 to 568, and this point lies inside. From 0.5 the chapter ahead is the one at 7.
    tap(120, 555);
    EXPECT_EQ(playback.seeks, QList<double>{7});
    EXPECT_TRUE(next->enabled());

    // 8 is past the last chapter at 7, so the button is disabled and the same tap adds no second
    // seek.
    playback.position = 8;
    manager.updateButtons();
    EXPECT_FALSE(next->enabled());
    tap(120, 555);
    EXPECT_EQ(playback.seeks, QList<double>{7});
}

} // namespace
