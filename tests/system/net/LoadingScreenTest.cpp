/*
 * Puts a LoadingScreen on the harness stage and reads back its layout, text, motion and teardown.
 * The picture handed to the screen is either a still Image, which the screen turns, or a
 * FrameClip, which it plays. Time passes through advance() in milliseconds, so angles and playback
 * can be checked at chosen moments.
 */
#include "harness/AppTest.h"

#include "net/LoadingAssets.h"
#include "net/LoadingScreen.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"

#include <QImage>
#include <QPointer>

#include <cmath>
#include <numbers>

namespace {

using net::LoadingAssets;
using net::LoadingScreen;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::Texture;

constexpr double kTurn = 2 * std::numbers::pi;
// The box start-up shows its screen in.
const QRectF kBox(362, 294, 300, 180);

// Returns a plain heap object with no parent; the tests hand it to a LoadingScreen, and the unload
// test checks that it is freed along with the screen.
Image *stillImage(int width = 40, int height = 60)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    return new Image(Texture::fromImage(picture));
}

// Angles compared as positions on the circle.
double onCircle(double angle)
{
    // fmod keeps the sign of its input, so a negative angle needs one turn added: -pi/2 stays
    // -pi/2 here and comes back as 3*pi/2.
    const double wrapped = std::fmod(angle, kTurn);
    return wrapped < 0 ? wrapped + kTurn : wrapped;
}

class LoadingScreenTest : public harness::AppTest
{
};

TEST_F(LoadingScreenTest, PictureHangsFromTheTopCentreAndTextSitsOnTheBottom)
{
    Image *picture = stillImage();
    auto *screen = new LoadingScreen(kBox, picture, QStringLiteral("Trying to connect to server (1)..."),
                                     QStringLiteral("Verdana"), 14, 0x336699, true, QStringLiteral("left"),
                                     QStringLiteral("bottom"));
    stage().addChild(screen);

    EXPECT_EQ(screen->pos(), kBox.topLeft());
    ASSERT_EQ(screen->numChildren(), 2);
    EXPECT_EQ(screen->childAt(0), picture);
    EXPECT_DOUBLE_EQ(picture->pivotX(), 20);
    EXPECT_DOUBLE_EQ(picture->pivotY(), 30);
    // The pivot is the picture's middle, so x is half the box width (300 / 2) and y is half the
    // picture's height (60 / 2). That puts the top edge at 0 and the left edge at 150 - 20 = 130.
    EXPECT_EQ(picture->pos(), QPointF(150, 30));
    EXPECT_EQ(picture->bounds(screen), QRectF(130, 0, 40, 60));

    auto *text = screen->textField();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(screen->childAt(1), text);
    EXPECT_DOUBLE_EQ(text->boxWidth(), LoadingScreen::TextWidth);
    EXPECT_DOUBLE_EQ(text->boxHeight(), LoadingScreen::TextHeight);
    // The text box ends at the box's lower edge: 180 - 30 = 150.
    EXPECT_EQ(text->bounds(screen), QRectF(0, 150, 300, 30));
    EXPECT_TRUE(text->isHtml());
    EXPECT_EQ(text->text(), QStringLiteral("Trying to connect to server (1)..."));
    EXPECT_EQ(text->format().fontName, QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(text->format().size, 14);
    EXPECT_EQ(text->format().color, QColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(text->format().bold);
    EXPECT_EQ(text->format().align, platform::display::HorizontalAlign::Left);
    EXPECT_EQ(text->format().verticalAlign, platform::display::VerticalAlign::Bottom);

    screen->setText(QStringLiteral("Checking for updates..."));
    EXPECT_EQ(text->text(), QStringLiteral("Checking for updates..."));
}

TEST_F(LoadingScreenTest, DefaultsCentreBlackPlainText)
{
    auto *screen = new LoadingScreen(kBox, stillImage(), QStringLiteral("x"));
    stage().addChild(screen);
    const auto &format = screen->textField()->format();
    EXPECT_EQ(format.fontName, QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(format.size, 12);
    EXPECT_EQ(format.color, QColor(Qt::black));
    EXPECT_FALSE(format.bold);
    EXPECT_EQ(format.align, platform::display::HorizontalAlign::Center);
    EXPECT_EQ(format.verticalAlign, platform::display::VerticalAlign::Center);
}

TEST_F(LoadingScreenTest, WithoutTextThereIsNoTextField)
{
    auto *screen = new LoadingScreen(kBox, stillImage());
    stage().addChild(screen);
    EXPECT_EQ(screen->textField(), nullptr);
    EXPECT_EQ(screen->numChildren(), 1);
    // Setting text must not create a field later on, so the picture stays the only child.
    screen->setText(QStringLiteral("ignored"));
    EXPECT_EQ(screen->numChildren(), 1);
}

TEST_F(LoadingScreenTest, AStillImageTurnsOnceEveryTwoSecondsAtConstantSpeed)
{
    Image *picture = stillImage();
    // A start other than zero shows that the turn adds to the picture's own angle. It also keeps
    // the whole-turn checks away from the seam, where a tiny rounding error below 0 would wrap to
    // almost a full turn.
    picture->setRotation(0.25);
    auto *screen = new LoadingScreen(kBox, picture, QStringLiteral("x"));
    stage().addChild(screen);

    advance(500);
    EXPECT_NEAR(onCircle(picture->rotation()), 0.25 + kTurn / 4, 1e-9);
    for (int turn = 1; turn <= 3; ++turn) {
        // The checks fall at 2000, 4000 and 6000 ms: 500 ms have already passed before each 1500
        // ms step.
        advance(1500);
        EXPECT_NEAR(onCircle(picture->rotation()), 0.25, 1e-9) << "after turn " << turn;
        advance(500);
    }
}

TEST_F(LoadingScreenTest, AFrameClipLoopsFromTheLoadingAtlas)
{
    const auto atlas = LoadingAssets::atlas();
    auto *clip = new FrameClip(atlas.textures(LoadingAssets::FramePrefix), LoadingAssets::FramesPerSecond);
    // Looping is switched off first, so that finding it on below proves the screen set it.
    clip->setLoop(false);
    auto *screen = new LoadingScreen(kBox, clip, QStringLiteral("x"));
    stage().addChild(screen);

    EXPECT_EQ(clip->numFrames(), LoadingAssets::FrameCount);
    EXPECT_TRUE(clip->loop());
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_DOUBLE_EQ(clip->rotation(), 0);  // clips play; only still images turn
    EXPECT_DOUBLE_EQ(clip->y(), LoadingAssets::FrameSize / 2.0);

    // Two and a half runs: without looping the clip would have ended after the first.
    advance(clip->totalTimeMs() * 2.5);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_DOUBLE_EQ(clip->rotation(), 0);
}

TEST_F(LoadingScreenTest, TheLoadingFramesSortInFrameOrderAndDiffer)
{
    const auto atlas = LoadingAssets::atlas();
    const QStringList names = atlas.names(LoadingAssets::FramePrefix);
    ASSERT_EQ(names.size(), LoadingAssets::FrameCount);
    // The leading zero keeps text order equal to frame order; loading_2 would sort after
    // loading_11.
    EXPECT_EQ(names.first(), QStringLiteral("loading_00"));
    EXPECT_EQ(names.last(), QStringLiteral("loading_11"));
    const auto frames = atlas.textures(LoadingAssets::FramePrefix);
    for (int i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i].toImage(), frames[i - 1].toImage()) << "frame " << i;
}

TEST_F(LoadingScreenTest, UnloadFreesEverythingAndStopsTheTurnTwiceOver)
{
    Image *picture = stillImage();
    auto *screen = new LoadingScreen(kBox, picture, QStringLiteral("x"));
    stage().addChild(screen);
    // QPointer turns null when its object is destroyed, so it can still be tested once the raw
    // pointers dangle.
    QPointer<LoadingScreen> screenAlive(screen);
    QPointer<Image> pictureAlive(picture);
    QPointer<platform::display::TextField> textAlive(screen->textField());
    advance(100);

    screen->unload();
    // The repeat must come before pumpEvents(), after which the screen no longer exists.
    screen->unload();
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(platform::anim::FrameClock::instance().scheduledCount(), 0);
    pumpEvents();
    EXPECT_TRUE(screenAlive.isNull());
    EXPECT_TRUE(pictureAlive.isNull());
    EXPECT_TRUE(textAlive.isNull());
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
