/*
 * Checks how Dispose takes display objects apart: which console lines it writes, what leaves the
 * stage, and what is freed. Containers are built on the test stage, disposed of, and then looked
 * at in two steps, the tree and the console at once, the freed objects after pumpEvents. QPointers
 * tell whether an object is gone without touching it.
 */
#include "toolbar/utilities/Dispose.h"

#include "harness/AppTest.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

#include <stdexcept>

namespace {

using namespace platform::display;
using toolbar::utilities::Dispose;

// Throws in place of freeing itself, to drive the error path for a single child.
class FailingQuad : public Quad
{
public:
    FailingQuad() : Quad(10, 10, Qt::red) {}
    void dispose() override { throw std::runtime_error("cannot free"); }
};

Sprite *named(const char *name, Sprite *parent = nullptr)
{
    auto *sprite = new Sprite(parent);
    sprite->setName(QString::fromLatin1(name));
    return sprite;
}

class ToolbarDisposeTest : public harness::AppTest
{
};

TEST_F(ToolbarDisposeTest, NestedContainersAreFreedChildByChildWithTheirLines)
{
    Sprite *page = named("page");
    stage().addChild(page);
    Sprite *inner = named("inner", page);
    QPointer<Quad> square = new Quad(10, 10, Qt::red, inner);
    QPointer<Sprite> empty = named("empty", page);

    Dispose::sprite(page);

    // The order shows the walk: a child's line comes first, then the lines of its own children,
    // and only then the next sibling's line.
    EXPECT_EQ(consoleLines(), (QStringList{
                                  QStringLiteral("Dispose, Sprite: page, Children : 2"),
                                  QStringLiteral("Dispose, Sprite: page, Child : Sprite \"inner\""),
                                  QStringLiteral("Dispose, Sprite: inner, Children : 1"),
                                  QStringLiteral("Dispose, Sprite: inner, Child : Quad"),
                                  QStringLiteral("Dispose, Sprite: page, Child : Sprite \"empty\""),
                              }))
        << "an empty container writes no line of children";
    EXPECT_EQ(stage().numChildren(), 0);
    // Deletion may wait for the event loop, so the pointers are checked only after it has run.
    pumpEvents();
    EXPECT_TRUE(square.isNull());
    EXPECT_TRUE(empty.isNull());
}

TEST_F(ToolbarDisposeTest, AChildThatFailsToFreeItselfStillLeavesAndTheLoopEnds)
{
    Sprite *page = named("page");
    stage().addChild(page);
    const QPointer<Quad> failing = new FailingQuad();
    page->addChild(failing);
    QPointer<Quad> after = new Quad(10, 10, Qt::blue, page);

    Dispose::sprite(page);

    // The error is caught at the child and not at the page, so the sibling after it is still
    // freed.
    EXPECT_TRUE(consoleContains(QStringLiteral("Dispose, displayObject unload error")));
    EXPECT_FALSE(consoleContains(QStringLiteral("Dispose, Sprite: page, unload error")));
    // Read before pumpEvents, because a deferred deletion of the page could run there.
    EXPECT_EQ(page->numChildren(), 0);
    pumpEvents();
    EXPECT_TRUE(after.isNull());
    delete failing.data();  // it cannot free itself, by its making
}

TEST_F(ToolbarDisposeTest, WithoutFreeingChildrenTheyStayInTheContainer)
{
    Sprite *page = named("page");
    stage().addChild(page);
    new Quad(10, 10, Qt::red, page);
    // With false the page still leaves the stage, but its child is neither removed nor logged.
    Dispose::sprite(page, false);
    EXPECT_TRUE(consoleLines().isEmpty());
    EXPECT_EQ(page->numChildren(), 1);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ToolbarDisposeTest, FreeingAnImageLeavesTheSharedAtlasUsableByOthers)
{
    QImage sheet(20, 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::green);
    // Both images show halves of this one sheet, so freeing the pixels with the first image would
    // take them from the second.
    const Texture atlas = Texture::fromImage(sheet);
    auto *first = new Image(atlas.region(QRectF(0, 0, 10, 10)));
    auto *second = new Image(atlas.region(QRectF(10, 0, 10, 10)));
    stage().addChild(first);
    stage().addChild(second);

    Dispose::dispose(first);
    // A second handle to the same texture: releasing it must leave the handle held by the image
    // valid.
    Texture released = second->texture();
    EXPECT_EQ(released.toImage().pixelColor(2, 2), QColor(Qt::green));
    Dispose::texture(released);
    EXPECT_FALSE(second->texture().isNull());
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
