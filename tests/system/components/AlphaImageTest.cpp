/*
 * Checks which taps an AlphaImage takes and which fall through to the object below it, judged by
 * the alpha of its bitmap at the tapped pixel. The fixture lays the image exactly over a quad of
 * the same size and counts the taps that end on each. The bitmap for hit testing is set apart from
 * the texture that is drawn, so a test must call setBitmapData() before it can expect a hit.
 */
#include "harness/AppTest.h"

#include "components/AlphaImage.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <QPointer>

#include <vector>

using components::AlphaImage;
using namespace platform::display;

namespace {

// 20 by 20, opaque but for a transparent top-left corner and one pixel each of alpha 10 and 11.
QImage picture()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 0, 0));
    image.setPixelColor(5, 5, QColor(255, 0, 0, 10));
    image.setPixelColor(6, 6, QColor(255, 0, 0, 11));
    return image;
}

// The picture at (100, 100) over a quad that counts the taps passed to it.
class AlphaImageTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto *beneath = new Quad(20, 20, Qt::white, &stage());
        beneath->setXY(100, 100);
        countTaps(beneath, tapsBeneath);
        image = new AlphaImage(Texture::fromImage(picture()));
        image->setXY(100, 100);
        stage().addChild(image);
        countTaps(image, tapsOnImage);
    }
    void countTaps(DisplayObject *object, int &counter)
    {
        object->addEventListener(EventType::Touch, &counter, [object, &counter](Event &event) {
            if (static_cast<TouchEvent &>(event).touch(object, TouchPhase::Ended))
                ++counter;
        });
    }
    // Taps at a point of the picture; true when the picture took it.
    bool tapTaken(const QPointF &local)
    {
        tapsOnImage = tapsBeneath = 0;
        tap(100 + local.x(), 100 + local.y());
        // A sum of 0 would mean that the tap was lost, 2 that both objects took it; in either case
        // the result below would say nothing about the alpha.
        EXPECT_EQ(tapsOnImage + tapsBeneath, 1);
        return tapsOnImage == 1;
    }

    AlphaImage *image = nullptr;
    int tapsOnImage = 0;
    int tapsBeneath = 0;
};

TEST_F(AlphaImageTest, TakesTouchesOnlyWhereAlphaIsAbove10)
{
    image->setBitmapData(picture());
    struct Case
    {
        const char *where;
        QPointF point;
        bool taken;
    };
    // The threshold lies between two neighbours: (5.5, 5.5) reads pixel (5, 5) with alpha 10 and
    // misses, (6.5, 6.5) reads pixel (6, 6) with alpha 11 and hits.
    const std::vector<Case> cases = {
        {"opaque", {12, 12}, true},
        {"alpha 11", {6.5, 6.5}, true},
        {"alpha 11, cut to whole pixels", {6.99, 6.01}, true},
        {"alpha 10", {5.5, 5.5}, false},
        {"transparent corner", {1, 1}, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.where);
        EXPECT_EQ(tapTaken(testCase.point), testCase.taken);
    }
}

TEST_F(AlphaImageTest, MissesWithoutABitmapOutsideItOrWhileHidden)
{
    EXPECT_FALSE(tapTaken({12, 12}));  // no bitmap yet

    // A bitmap smaller than the picture: the rest reads as transparent.
    image->setBitmapData(picture().copy(0, 0, 10, 10));
    EXPECT_TRUE(tapTaken({8, 8}));
    EXPECT_FALSE(tapTaken({15, 15}));
    // Asked directly, because a tap at x 25 would miss the quad as well and break the count of one
    // in tapTaken().
    EXPECT_EQ(image->hitTest({25, 8}), nullptr);  // outside the picture's bounds

    image->setBitmapData(picture());
    image->setVisible(false);
    EXPECT_EQ(image->hitTest({12, 12}), nullptr);
    image->setVisible(true);
    image->setTouchable(false);
    EXPECT_FALSE(tapTaken({12, 12}));
}

TEST_F(AlphaImageTest, UnloadFreesTheBitmapAndThePictureQuietly)
{
    image->setBitmapData(picture());
    const QPointer<AlphaImage> guard(image);
    image->unload();
    image->unload(false);
    EXPECT_FALSE(image->isOnStage());
    EXPECT_EQ(image->hitTest({12, 12}), nullptr);
    // A deletion left to the event loop happens here, so the guard must not be read earlier.
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
