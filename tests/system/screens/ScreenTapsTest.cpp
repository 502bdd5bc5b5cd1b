#include "BookContainerFixture.h"

#include "Utilities/TapGuard.h"
#include "platform/display/Image.h"
#include "platform/display/TouchDispatcher.h"
#include "screens/SectionContainer.h"

namespace {

using screens::BookContainer;
using screens::HomeContainer;
using ScreenTapsTest = screens::testing::BookContainerFixture;

const QPointF kUnitOne(302, 100);
const QPointF kCover(512, 318);
const QPointF kEmptyCorner(5, 575);

QPointF onStage(const QPointF &pagePoint)
{
    return pagePoint + QPointF(0, HomeContainer::Y);
}

TEST_F(ScreenTapsTest, ABookMenuButtonStaysEnlargedWhileTheEndedTouchIsStillOverIt)
{
    BookContainer *book = readyBook(1, bookOneTable());
    platform::display::Image *button = book->unitButton(0);
    ASSERT_TRUE(button);
    auto &touches = stage().touches();

    touches.began(onStage(kUnitOne), 1);
    EXPECT_DOUBLE_EQ(button->scale(), 1.05);
    touches.ended(onStage(kUnitOne));
    EXPECT_DOUBLE_EQ(button->scale(), 1.05) << "the pointer is still over the button";
    touches.hover(onStage(kEmptyCorner));
    EXPECT_DOUBLE_EQ(button->scale(), 1.0);

    advance(Utilities::TapGuard::IntervalMs);
    touches.began(onStage(kUnitOne), 1);
    touches.moved(onStage(kEmptyCorner));
    touches.ended(onStage(kEmptyCorner));
    EXPECT_DOUBLE_EQ(button->scale(), 1.0) << "a touch that ends away from the button leaves it at rest";
}

TEST_F(ScreenTapsTest, AHomeCoverStaysEnlargedWhileTheEndedTouchIsStillOverIt)
{
    ASSERT_TRUE(waitUntil([this] { return _home->cover(0) != nullptr; }));
    _home->addBookListeners();
    platform::display::Image *cover = _home->cover(0);
    auto &touches = stage().touches();

    // The second tap of a double tap opens nothing, so the cover is still there to look at.
    touches.began(onStage(kCover), 2);
    touches.ended(onStage(kCover));
    EXPECT_FALSE(_home->bookContainer);
    EXPECT_DOUBLE_EQ(cover->scale(), HomeContainer::CoverHoverScale) << "the pointer is still over the cover";
    touches.hover(onStage(kEmptyCorner));
    EXPECT_DOUBLE_EQ(cover->scale(), 1.0);

    touches.began(onStage(kCover), 2);
    touches.moved(onStage(kEmptyCorner));
    touches.ended(onStage(kEmptyCorner));
    EXPECT_DOUBLE_EQ(cover->scale(), 1.0);
}

// Taps that keep coming less than 300 ms apart are counted by the touch dispatcher as one long
// multi-tap; they began while the buttons were still fading in.
TEST_F(ScreenTapsTest, ASteadySeriesOfQuickTapsOpensTheSectionSoonAfterTheFadeEnds)
{
    constexpr double kStepMs = 200;
    constexpr double kLastTickMs = 15 * BookContainer::FadeStepMs;
    BookContainer *book = builtBook(1, bookOneTable());
    auto &touches = stage().touches();
    const auto tapCounted = [&] { touches.tap(onStage(kUnitOne), 0); };

    double elapsed = 0;
    for (; elapsed < kLastTickMs; elapsed += kStepMs) {
        tapCounted();
        advance(kStepMs);
    }
    ASSERT_TRUE(book->isReady());
    EXPECT_FALSE(book->sectionContainer) << "no tap reaches the buttons during the fade";

    tapCounted();  // the first one here follows taps the menu never took: held back
    EXPECT_FALSE(book->sectionContainer);
    advance(kStepMs);
    tapCounted();  // 200 ms later, still within the guard
    EXPECT_FALSE(book->sectionContainer);
    advance(kStepMs);
    tapCounted();  // 400 ms after the first one held back
    ASSERT_TRUE(book->sectionContainer);
    EXPECT_EQ(_home->sectionNo, 23);
    EXPECT_EQ(consoleCount(QStringLiteral("Book, section 23 Clicked")), 1);
}

} // namespace
