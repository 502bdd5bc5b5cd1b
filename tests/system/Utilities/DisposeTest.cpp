/*
 * Runs the Dispose functions on real display objects and checks what changes at once, what happens
 * later and what is logged. Objects leave the stage during the call but are deleted only when the
 * event loop runs, so tests inspect them first, then call pumpEvents() and expect their QPointers
 * to be null. Two helper classes bring hidden paths to light: one throws when it is freed, the
 * other runs unload steps chosen by the test. Use counts and rendered pixels show that textures
 * shared with other objects survive.
 */
#include "harness/AppTest.h"

#include "Utilities/Dispose.h"
#include "Utilities/Unloadable.h"
#include "components/WordSearch/MyButton.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace platform::display;
using Utilities::Dispose;
using Utilities::Unloadable;

namespace {

// Three 10 by 10 squares, red, green and blue, side by side in one picture.
Texture threeSquares()
{
    QImage picture(30, 10, QImage::Format_ARGB32_Premultiplied);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // Square n fills columns n * 10 to n * 10 + 9, so the region that starts at x = 20 is wholly
    // blue. Tests rely on these offsets when they cut regions and check pixel colours.
    for (int square = 0; square < 3; ++square)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixelColor(square * 10 + x, y, colours[square]);
    return Texture::fromImage(picture);
}

// A display object of any kind whose own freeing fails, so that the console line shows which
// operation freed it.
template <typename Base>
class FailingDispose : public Base
{
public:
    using Base::Base;
    // Overrides only the freeing itself; the inherited constructors let each kind be built with
    // its usual arguments.
    void dispose() override { throw std::runtime_error("cannot free"); }
};

// Stands in for the exercises, word-list rows and word-search buttons: a container that frees
// itself. How its unload behaves is up to the test.
class SelfUnloading : public Sprite, public Unloadable
{
public:
    // Unless told otherwise, an instance asks to be freed through its own unload(). Passing ByKind
    // gives an object that has an unload() but does not want it used.
    explicit SelfUnloading(std::function<void(SelfUnloading &)> unloadSteps,
                           Disposal disposal = Disposal::ByOwnUnload)
        : _unloadSteps(std::move(unloadSteps)), _disposal(disposal)
    {
    }
    void unload() override
    {
        // Counted before the steps run, so an unload that throws still shows up as one call.
        ++unloads;
        _unloadSteps(*this);
    }
    Disposal disposal() const override { return _disposal; }
    int unloads = 0;

private:
    std::function<void(SelfUnloading &)> _unloadSteps;
    Disposal _disposal;
};

class DisposeTest : public harness::AppTest
{
protected:
    // The container is put on the stage straight away, and the name matters because the expected
    // console lines quote it.
    Sprite *makeContainer(const QString &name)
    {
        auto *container = new Sprite(&stage());
        container->setName(name);
        return container;
    }
};

TEST_F(DisposeTest, ContainerOfThreeImagesFreesEachChildThenItself)
{
    const Texture root = threeSquares();
    auto *container = makeContainer(QStringLiteral("box"));
    // A QPointer turns null when its object is deleted, so it can be tested after the event loop
    // has run, when a raw pointer would dangle.
    std::vector<QPointer<Image>> images;
    for (int i = 0; i < 3; ++i) {
        auto *image = new Image(root.region(QRectF(i * 10, 0, 10, 10)), container);
        image->setName(QStringLiteral("square%1").arg(i));
        images.emplace_back(image);
    }
    auto *elsewhere = new Image(root.region(QRectF(0, 0, 10, 10)), &stage());
    // Taken once all four images exist. Each of the three freed images gives up one handle on the
    // shared picture, hence the drop of exactly 3 below.
    const long handlesBefore = root.useCount();

    Dispose::sprite(container);

    EXPECT_EQ(consoleLines(), QStringList({QStringLiteral("Dispose, Sprite: box, Children : 3"),
                                           QStringLiteral("Dispose, Sprite: box, Child : Image \"square0\""),
                                           QStringLiteral("Dispose, Sprite: box, Child : Image \"square1\""),
                                           QStringLiteral("Dispose, Sprite: box, Child : Image \"square2\"")}));
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(container->isOnStage());
    EXPECT_TRUE(container->isDisposed());
    // The images can still be read here because their deletion waits for the event loop. They have
    // already let go of their textures.
    for (const QPointer<Image> &image : images) {
        EXPECT_TRUE(image->isDisposed());
        EXPECT_TRUE(image->texture().isNull());
    }
    EXPECT_EQ(root.useCount(), handlesBefore - 3);
    // The picture they shared still shows where another image uses it.
    EXPECT_EQ(renderToImage(*elsewhere).pixelColor(5, 5), QColor(Qt::red));

    // Set up before the pump, since the container itself is deleted in it.
    const QPointer<Sprite> guard(container);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    for (const QPointer<Image> &image : images)
        EXPECT_TRUE(image.isNull());
}

TEST_F(DisposeTest, ContainerWithoutChildrenFlagIsFreedWithItsChildrenInside)
{
    const Texture root = threeSquares();
    auto *container = makeContainer(QStringLiteral("box"));
    std::vector<QPointer<Image>> images;
    for (int i = 0; i < 3; ++i)
        images.emplace_back(new Image(root.region(QRectF(i * 10, 0, 10, 10)), container));

    // With false the children are neither logged nor taken out. They stay inside the hidden
    // container and are deleted along with it in the next turn of the event loop.
    Dispose::sprite(container, false);

    EXPECT_TRUE(consoleLines().isEmpty());
    EXPECT_EQ(container->numChildren(), 3);
    EXPECT_FALSE(container->isOnStage());
    EXPECT_FALSE(container->isVisible());
    pumpEvents();
    for (const QPointer<Image> &image : images)
        EXPECT_TRUE(image.isNull());
}

// Some kinds also match a more general one, so the order of the checks in Dispose matters. Every
// object here fails while it is being freed, and the wording of the logged line reveals which
// branch handled it. A changed order would give the wrong line for the "before" cases.
TEST_F(DisposeTest, DisposeChoosesTheFirstMatchingKind)
{
    const Texture texture = threeSquares();
    struct Case
    {
        const char *kind;
        std::function<DisplayObject *()> make;
        QString line;
    };
    const std::vector<Case> cases = {
        {"frame clip before image", [&] { return new FailingDispose<FrameClip>(QList<Texture>{texture}); },
         QStringLiteral("Dispose, FrameClip unload error")},
        {"image", [&] { return new FailingDispose<Image>(texture); }, QStringLiteral("Dispose, image unload error")},
        {"button", [&] { return new FailingDispose<Button>(texture); }, QStringLiteral("Dispose, button unload error")},
        {"toggle button before container",
         [&] { return new FailingDispose<components::WordSearch::MyButton>(texture); },
         QStringLiteral("Dispose, MyButton unload error")},
        {"container",
         [&] {
             // Named, because this branch quotes the container's name in its message.
             auto *container = new FailingDispose<Sprite>();
             container->setName(QStringLiteral("box"));
             return container;
         },
         QStringLiteral("Dispose, Sprite: box, unload error")},
        {"self-unloading container before container",
         [&] {
             // Here unload() throws rather than dispose(), and the expected line begins with the
             // object's own name, without the "Dispose, " prefix.
             auto *exercise = new SelfUnloading([](SelfUnloading &) { throw std::runtime_error("broken"); });
             exercise->setName(QStringLiteral("exercises.Write"));
             return exercise;
         },
         QStringLiteral("exercises.Write, unload error.")},
        {"any other object", [&] { return new FailingDispose<Quad>(10, 10); },
         QStringLiteral("Dispose, displayObject unload error")},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.kind);
        platform::console::Console::clearCaptured();
        DisplayObject *object = testCase.make();
        stage().addChild(object);
        Dispose::dispose(object);
        EXPECT_EQ(consoleLines(), QStringList{testCase.line});
        // Freeing failed on purpose, so the test takes the object off the stage and schedules its
        // deletion itself, before the next case adds another.
        object->removeFromParent();
        object->deleteLater();
    }
}

TEST_F(DisposeTest, OnlyThoseThatAskForItAreFreedByTheirOwnUnload)
{
    // A well-behaved unload: it clears the children first and then takes the object itself off its
    // parent, logging nothing.
    const auto unloadQuietly = [](SelfUnloading &self) {
        self.removeChildren(0, -1, true);
        self.removeFromParent(true);
    };
    auto *exercise = new SelfUnloading(unloadQuietly);
    exercise->setName(QStringLiteral("exercises.Karaoke"));
    new Quad(10, 10, Qt::red, exercise);
    stage().addChild(exercise);
    // Something with an unload that is freed like any other container.
    auto *panel = new SelfUnloading(unloadQuietly, Unloadable::Disposal::ByKind);
    panel->setName(QStringLiteral("panel"));
    new Quad(10, 10, Qt::red, panel);
    stage().addChild(panel);

    // Both objects are of the same class and differ only in what disposal() returns. That value,
    // not the presence of an unload(), decides the path.
    Dispose::dispose(exercise);
    Dispose::dispose(panel);

    // Raw pointers can still be read because no events are pumped in this test. The lines below
    // come from the panel alone; the exercise went through its own unload, which is silent.
    EXPECT_EQ(exercise->unloads, 1);
    EXPECT_EQ(panel->unloads, 0);
    EXPECT_FALSE(exercise->isOnStage());
    EXPECT_FALSE(panel->isOnStage());
    EXPECT_EQ(consoleLines(), QStringList({QStringLiteral("Dispose, Sprite: panel, Children : 1"),
                                           QStringLiteral("Dispose, Sprite: panel, Child : Quad")}));
}

// Neither of the first two children removes itself: one throws, the other returns without doing
// anything. A loop that waited for them to leave would never end, so they have to be taken out
// from outside.
TEST_F(DisposeTest, ChildrenWhoseUnloadFailsAreTakenOutSoTheLoopEnds)
{
    auto *container = makeContainer(QStringLiteral("page"));
    QPointer<SelfUnloading> throwing = new SelfUnloading([](SelfUnloading &) { throw std::runtime_error("x"); });
    throwing->setName(QStringLiteral("exercises.Broken"));
    container->addChild(throwing);
    QPointer<SelfUnloading> doingNothing = new SelfUnloading([](SelfUnloading &) {});
    container->addChild(doingNothing);
    // Comes after the two difficult children, so its removal shows that the work goes on past
    // them.
    QPointer<Quad> plain = new Quad(10, 10, Qt::red, container);

    Dispose::sprite(container);

    EXPECT_EQ(container->numChildren(), 0);
    // One call each: a failed or idle unload is not tried again.
    EXPECT_EQ(throwing->unloads, 1);
    EXPECT_EQ(doingNothing->unloads, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("exercises.Broken, unload error.")));
    // A child's failure is logged under the child's name and must not be reported as a failure of
    // the container.
    EXPECT_FALSE(consoleContains(QStringLiteral("Dispose, Sprite: page, unload error")));
    pumpEvents();
    EXPECT_TRUE(throwing.isNull());
    EXPECT_TRUE(doingNothing.isNull());
    EXPECT_TRUE(plain.isNull());
}

TEST_F(DisposeTest, NothingHappensForNoObject)
{
    Dispose::displayObj(nullptr);
    Dispose::sprite(nullptr);
    Dispose::frameAnimation(nullptr);
    Dispose::image(nullptr);
    Dispose::assets(nullptr);
    Dispose::button(nullptr);
    Dispose::myButton(nullptr);
    Dispose::bitmap(nullptr);
    Dispose::scroll(nullptr, true);
    Dispose::dispose(nullptr);
    // Textures, atlases and pixels are handled as values, so their empty case is a
    // default-constructed object and not a null pointer.
    Texture noTexture;
    Dispose::texture(noTexture);
    TextureAtlas noAtlas;
    Dispose::atlas(noAtlas);
    QImage noPixels;
    Dispose::bitmapData(noPixels);
    // Checked before the filter call, so that the one line expected afterwards can only come from
    // that call.
    EXPECT_TRUE(consoleLines().isEmpty());

    // The filter alone needs an object.
    Dispose::filter(nullptr);
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("Dispose, Filter unload error")});
}

TEST_F(DisposeTest, FreeingOneUserOfAnAtlasNeverBlanksAnother)
{
    TextureAtlas atlas(threeSquares());
    atlas.addRegion(QStringLiteral("red"), QRectF(0, 0, 10, 10));
    atlas.addRegion(QStringLiteral("blue"), QRectF(20, 0, 10, 10));
    // Three users of one picture: two are freed, one with its texture and one without, and the
    // third must still draw after the atlas has gone too.
    auto *freedWithTexture = new Image(atlas.texture(QStringLiteral("red")), &stage());
    auto *freedWithoutTexture = new Image(atlas.texture(QStringLiteral("red")), &stage());
    auto *kept = new Image(atlas.texture(QStringLiteral("blue")), &stage());
    kept->setFilter(GlowFilter{});

    Dispose::image(freedWithTexture);
    Dispose::image(freedWithoutTexture, false);
    // A second handle to the region that `kept` shows. Disposing of it empties this variable only,
    // not the handle inside the image.
    Texture ownHandle = atlas.texture(QStringLiteral("blue"));
    Dispose::texture(ownHandle);
    Dispose::atlas(atlas);
    Dispose::filter(kept);

    EXPECT_TRUE(ownHandle.isNull());
    EXPECT_TRUE(atlas.isNull());
    // std::monostate is the variant's "no filter" state. The glow is gone before the image is
    // rendered, so it cannot tint the pixel checked next.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(kept->filter()));
    // Pixel 5 of this region is column 25 of the picture, in the blue square.
    EXPECT_EQ(renderToImage(*kept).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(DisposeTest, ToggleButtonIsFreedWithBothTextures)
{
    // Two separate pictures, so that each has its own use count and the release of one texture
    // cannot stand in for the other.
    const Texture up = threeSquares().region(QRectF(0, 0, 10, 10));
    const Texture down = threeSquares().region(QRectF(10, 0, 10, 10));
    QPointer<components::WordSearch::MyButton> button = new components::WordSearch::MyButton(up, {}, down);
    stage().addChild(button);
    const long upHandles = up.useCount();
    const long downHandles = down.useCount();

    // Goes through the general entry point, so the choice of the toggle button branch is covered
    // as well.
    Dispose::dispose(button);

    EXPECT_FALSE(button->isOnStage());
    EXPECT_TRUE(button->upState().isNull());
    EXPECT_TRUE(button->downState().isNull());
    pumpEvents();
    EXPECT_TRUE(button.isNull());
    // Only a drop is required, as the number of handles that a button holds on each texture is not
    // fixed here.
    EXPECT_LT(up.useCount(), upHandles);
    EXPECT_LT(down.useCount(), downHandles);
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(DisposeTest, ScrollPaneFreesItsItemsOneLineEach)
{
    for (const bool disposeChildren : {true, false}) {
        SCOPED_TRACE(disposeChildren ? "children freed" : "children kept");
        platform::console::Console::clearCaptured();
        auto *pane = new platform::controls::ScrollContainer(200, 100, &stage());
        pane->setName(QStringLiteral("list"));
        // The first item has a name and the second does not, which covers both forms of the line:
        // Quad "row0" and plain Quad.
        QPointer<Quad> first = new Quad(50, 20);
        first->setName(QStringLiteral("row0"));
        QPointer<Quad> second = new Quad(50, 20);
        pane->addItem(first);
        pane->addItem(second);

        Dispose::scroll(pane, disposeChildren);

        EXPECT_FALSE(pane->isOnStage());
        if (disposeChildren) {
            EXPECT_EQ(consoleLines(), QStringList({QStringLiteral("Dispose, Scroll : list, Children : 2"),
                                                   QStringLiteral("Quad \"row0\""), QStringLiteral("Quad")}));
            EXPECT_EQ(pane->numItems(), 0);
        } else {
            // Kept means left inside the pane during the call, without any logging. It does not
            // mean that the items survive.
            EXPECT_TRUE(consoleLines().isEmpty());
            EXPECT_EQ(pane->numItems(), 2);
        }
        // In both modes the items are gone after this: a caller that wants to reuse them must take
        // them out of the pane beforehand.
        pumpEvents();
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(second.isNull());
    }
}

TEST_F(DisposeTest, AssetQueueIsEmptied)
{
    // The queue lives on the stack, so Dispose::assets() may empty it but must not delete it.
    platform::assets::AssetQueue queue;
    queue.enqueueFile(QStringLiteral(EBOOK_SOURCE_DIR "/README.md"));
    // Fatal, because with nothing pending the check for zero below would prove nothing.
    ASSERT_GT(queue.pendingCount(), 0);
    Dispose::assets(&queue);
    EXPECT_EQ(queue.pendingCount(), 0);
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
