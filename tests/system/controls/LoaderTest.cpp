/*
 * Checks a progress overlay that maps a ratio to one of eleven pictures and runs a callback when
 * the ratio reaches one. The fixture hangs the loader in a level sprite, counts the completions
 * and notes whether the loader was still in the level at that moment. Completion and unloading
 * both detach the loader at once but leave its deletion to the event loop, so the tests may still
 * call it until they pump events. Parameterised suites cover the limits of the frame bands and
 * completion while shown or hidden.
 */
#include "harness/AppTest.h"
#include "support/CaseName.h"

#include "controls/Loader.h"
#include "platform/anim/FrameClock.h"

#include <QImage>
#include <QPointer>

namespace {

using controls::Loader;
using platform::display::Sprite;

// A screen level that builds when its loader completes.
class LoaderTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        harness::AppTest::SetUp();
        _level = new Sprite();
        stage().addChild(_level);
        _loader = new Loader([this] {
            ++_completions;
            // The pointer is assigned only after the constructor returns, hence the null check
            // before the level is asked.
            _loaderWasChildAtCompletion = _loader && _level->contains(_loader);
        });
        _level->addChild(_loader);
    }

    Sprite *_level = nullptr;
    // The loader frees itself after completing, and this guard lets the tests see that without
    // touching a deleted object.
    QPointer<Loader> _loader;
    int _completions = 0;
    bool _loaderWasChildAtCompletion = false;
};

TEST_F(LoaderTest, AHalfWhitePageUnderACentredProgressPictureAtFrameZero)
{
    EXPECT_EQ(_loader->name(), QStringLiteral("controls.Loader"));
    ASSERT_EQ(_loader->numChildren(), 2);
    // Child 0 is drawn first, so the half-transparent page lies under the picture and does not
    // fade it.
    EXPECT_EQ(_loader->childAt(0), _loader->bg());
    EXPECT_EQ(_loader->childAt(1), _loader->loader());

    const auto *page = _loader->bg();
    EXPECT_EQ(page->bounds(_loader), QRectF(0, 0, 1024, 582));
    EXPECT_EQ(page->color(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(page->alpha(), 0.5);

    const auto *picture = _loader->loader();
    EXPECT_EQ(picture->numFrames(), 11);
    EXPECT_EQ(picture->currentFrame(), 0);
    EXPECT_FALSE(picture->isPlaying());
    EXPECT_FALSE(picture->loop());
    // Half of the space left over on each axis; a picture 100 wide would sit at (1024 - 100) / 2 =
    // 462.
    EXPECT_DOUBLE_EQ(picture->x(), (1024 - picture->width()) / 2);
    EXPECT_DOUBLE_EQ(picture->y(), (582 - picture->height()) / 2);

    advance(5000);  // it never plays by itself
    EXPECT_EQ(picture->currentFrame(), 0);
}

TEST_F(LoaderTest, FramesSortInOrderAndEachShowsMoreProgress)
{
    // The names sort as text, so the two-digit numbers matter: without the leading zero,
    // "progress_10" would come before "progress_2" and the frames would run out of order.
    const QStringList names = _loader->atlas().names(Loader::FramePrefix);
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(names.first(), QStringLiteral("progress_00"));
    EXPECT_EQ(names.at(2), QStringLiteral("progress_02"));
    EXPECT_EQ(names.last(), QStringLiteral("progress_10"));

    // The filled part of the ring grows from frame to frame, so name order is progress order.
    int previousFill = -1;
    for (const auto &frame : _loader->loader()->frames()) {
        const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
        int fill = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Counts a pixel as filled when it is more than half opaque and clearly blue: blue
                // 200 with red 100 counts, blue 150 with red 100 does not.
                if (pixel.alpha() > 128 && pixel.blue() > pixel.red() + 60)
                    ++fill;
            }
        EXPECT_GT(fill, previousFill);
        previousFill = fill;
    }
}

struct Band
{
    double ratio;
    int frame;
};

class LoaderBands : public LoaderTest, public ::testing::WithParamInterface<Band>
{
};

TEST_P(LoaderBands, RatioChoosesTheFrame)
{
    const Band band = GetParam();
    _loader->setPercent(band.ratio);
    EXPECT_EQ(_loader->loader()->currentFrame(), band.frame);
    EXPECT_FALSE(_loader->loader()->isPlaying());
    EXPECT_EQ(_completions, 0);
    EXPECT_TRUE(_level->contains(_loader));
}

// Up to 0.9 each tenth selects the next frame, rounding down, so 0.899 gives 8. The last frame
// comes early, at 0.98 and not at 1, because reaching 1 completes the loader and removes it.
// Negative ratios stay on frame 0.
INSTANTIATE_TEST_SUITE_P(Loader, LoaderBands,
                         ::testing::Values(Band{0, 0}, Band{0.099, 0}, Band{0.1, 1}, Band{0.3, 3}, Band{0.7, 7},
                                           Band{0.899, 8}, Band{0.9, 9}, Band{0.979, 9}, Band{0.98, 10},
                                           Band{0.999, 10}, Band{-0.5, 0}),
                         [](const auto &info) {
                             return test_support::caseName({"ratio", test_support::casePiece(info.param.ratio)});
                         });

// The ratio may fall again, for instance when more work joins the queue, and the picture must
// follow it down.
TEST_F(LoaderTest, FramesFollowTheQueueUpAndBackAgain)
{
    _loader->setPercent(0.55);
    EXPECT_EQ(_loader->loader()->currentFrame(), 5);
    _loader->setPercent(0.25);
    EXPECT_EQ(_loader->loader()->currentFrame(), 2);
}

class LoaderCompletion : public LoaderTest, public ::testing::WithParamInterface<bool>
{
};

// The parameter is the loader's visibility: a hidden loader must complete just like a shown one.
TEST_P(LoaderCompletion, OneCompletesOnceWhileStillAChildAndThenTheLoaderGoes)
{
    _loader->setVisible(GetParam());
    _loader->setPercent(0.5);
    _loader->setPercent(1);
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(_loaderWasChildAtCompletion);
    // Already out of the level here but not yet deleted, which is why the late report below can
    // still be made.
    EXPECT_EQ(_level->numChildren(), 0);

    _loader->setPercent(1);  // a late report changes nothing
    EXPECT_EQ(_completions, 1);
    pumpEvents();
    EXPECT_TRUE(_loader.isNull());
    EXPECT_TRUE(consoleLines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Loader, LoaderCompletion, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Shown" : "Hidden"); });

// A ratio past the end must complete as well, so the test for completion cannot be an exact
// comparison with 1.
TEST_F(LoaderTest, MoreThanOneCompletesToo)
{
    _loader->setPercent(1.5);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_level->numChildren(), 0);
}

TEST_F(LoaderTest, UnloadForgetsTheCompletionAndIsSafeTwice)
{
    _loader->unload();
    _loader->unload();
    EXPECT_EQ(_level->numChildren(), 0);
    // Legal because the object lives until events are pumped; the callback must be gone by now, or
    // a closed level would be built.
    _loader->setPercent(1);
    EXPECT_EQ(_completions, 0);
    pumpEvents();
    EXPECT_TRUE(_loader.isNull());
}

// The callback re-enters the loader in the middle of its own completion. The nested unload and the
// loader's own removal must together complete once and free once.
TEST_F(LoaderTest, ACompletionThatUnloadsTheLoaderItselfCompletesOnce)
{
    int completions = 0;
    QPointer<Loader> loader;
    // Captured by reference because the pointer is filled in only after this lambda has been
    // created.
    loader = new Loader([&] {
        ++completions;
        loader->unload();
    });
    _level->addChild(loader);
    loader->setPercent(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(_level->contains(loader));
    pumpEvents();
    EXPECT_TRUE(loader.isNull());
}

TEST_F(LoaderTest, EachLoaderHasItsOwnAtlas)
{
    auto *other = new Loader([] {});
    _level->addChild(other);
    // With a shared root texture, unloading one loader could take away the pictures of the other.
    EXPECT_FALSE(other->atlas().rootTexture().sharesRootWith(_loader->atlas().rootTexture()));
    other->unload();
    pumpEvents();
    // Freeing one loader leaves the other's picture drawn.
    EXPECT_FALSE(_loader->loader()->texture().isNull());
    EXPECT_FALSE(_loader->loader()->texture().toImage().isNull());
}

} // namespace
