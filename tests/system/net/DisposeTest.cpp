/*
 * Checks by which route net::Dispose frees a display object, and where it differs from
 * Utilities::Dispose. An object with an unload of its own is sent there; if that throws, or there
 * is none, the object is freed by its kind. The route is read from the captured console lines, so
 * a test that makes several calls clears them in between. Panel counts its unloads and can make
 * them fail, while FailingDispose makes the freeing itself throw, so that the error line names the
 * branch taken.
 */
#include "harness/AppTest.h"

#include "Utilities/Dispose.h"
#include "Utilities/Unloadable.h"
#include "components/WordSearch/MyButton.h"
#include "net/Dispose.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QPointer>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace platform::display;

namespace {

Texture squareTexture()
{
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    return Texture::fromImage(picture);
}

// A container with an unload, freed like any container by the general copy.
class Panel : public Sprite, public Utilities::Unloadable
{
public:
    explicit Panel(bool unloadFails = false) : _unloadFails(unloadFails) { setName(QStringLiteral("panel")); }
    void unload() override
    {
        // Counted before the throw, so a failed attempt counts as one too.
        ++unloads;
        // Throws before the removal below, so a failing panel stays in its parent and the caller
        // still has to free it.
        if (_unloadFails)
            throw std::runtime_error("broken");
        removeFromParent(true);
    }
    int unloads = 0;

private:
    bool _unloadFails;
};

// Inherits the constructors of its base, so each kind is built with its usual arguments and
// differs only in that freeing it throws.
template <typename Base>
class FailingDispose : public Base
{
public:
    using Base::Base;
    void dispose() override { throw std::runtime_error("cannot free"); }
};

class DisposeNetCopy : public harness::AppTest
{
};

TEST_F(DisposeNetCopy, AnyObjectWithAnUnloadFreesItselfThere)
{
    auto *forNet = new Panel();
    new Quad(10, 10, Qt::red, forNet);
    stage().addChild(forNet);
    auto *forUtilities = new Panel();
    new Quad(10, 10, Qt::red, forUtilities);
    stage().addChild(forUtilities);

    net::Dispose::dispose(forNet);
    // Read before events are pumped, while the panel can still be asked.
    EXPECT_EQ(forNet->unloads, 1);
    EXPECT_EQ(consoleLines(), QStringList{net::Dispose::UnloadedLine});

    platform::console::Console::clearCaptured();
    Utilities::Dispose::dispose(forUtilities);
    // The general copy ignores the unload and treats the panel as a plain sprite with one child.
    EXPECT_EQ(forUtilities->unloads, 0);
    EXPECT_EQ(consoleLines().first(), QStringLiteral("Dispose, Sprite: panel, Children : 1"));
}

TEST_F(DisposeNetCopy, AFailedUnloadFallsBackToTheKind)
{
    QPointer<Panel> panel = new Panel(true);
    QPointer<Quad> child = new Quad(10, 10, Qt::red, panel);
    stage().addChild(panel);

    net::Dispose::dispose(panel);

    EXPECT_EQ(panel->unloads, 1);
    // No unloaded line appears: after the exception the panel is handled as a sprite, which
    // reports its count of children and then the child.
    EXPECT_EQ(consoleLines(), QStringList({QStringLiteral("Dispose, Sprite: panel, Children : 1"),
                                           QStringLiteral("Dispose, Sprite: panel, Child : Quad")}));
    // The panel leaves the stage during the call, but it and its child are deleted only when
    // events run.
    EXPECT_FALSE(panel->isOnStage());
    pumpEvents();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(child.isNull());
}

// The child is offered its own unload first, which shows that the net rules are used for children
// too. Although that fails and leaves the panel inside, the screen must end up empty.
TEST_F(DisposeNetCopy, ContainerFreesItsChildrenByTheNetRules)
{
    auto *screen = new Sprite(&stage());
    screen->setName(QStringLiteral("loading"));
    auto *panel = new Panel(true);  // its unload fails and leaves it inside
    screen->addChild(panel);
    QPointer<Panel> guard(panel);

    net::Dispose::sprite(screen);

    EXPECT_EQ(panel->unloads, 1);
    EXPECT_EQ(screen->numChildren(), 0);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

// Each object throws when freed, so the last console line tells which kind it was taken for.
// MyButton has no branch of its own and falls to the sprite's; having no name, it is reported by
// its class.
TEST_F(DisposeNetCopy, KnowsOnlyTheDisplayListsOwnKinds)
{
    const Texture texture = squareTexture();
    struct Case
    {
        const char *kind;
        std::function<DisplayObject *()> make;
        QString line;
    };
    // The entries hold factories, so an object is built only when its case runs.
    const std::vector<Case> cases = {
        {"frame clip", [&] { return new FailingDispose<FrameClip>(QList<Texture>{texture}); },
         QStringLiteral("Dispose, FrameClip unload error")},
        {"image", [&] { return new FailingDispose<Image>(texture); }, QStringLiteral("Dispose, image unload error")},
        {"button", [&] { return new FailingDispose<Button>(texture); }, QStringLiteral("Dispose, button unload error")},
        {"toggle button is a container here",
         [&] { return new FailingDispose<components::WordSearch::MyButton>(texture); },
         QStringLiteral("Dispose, Sprite: components.WordSearch.MyButton, unload error")},
        {"any other object", [&] { return new FailingDispose<Quad>(10, 10); },
         QStringLiteral("Dispose, displayObject unload error")},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.kind);
        platform::console::Console::clearCaptured();
        DisplayObject *object = testCase.make();
        stage().addChild(object);
        net::Dispose::dispose(object);
        EXPECT_EQ(consoleLines().last(), testCase.line);
        // The dispose() that throws frees nothing, so the test takes the object off the stage and
        // deletes it itself.
        object->removeFromParent();
        object->deleteLater();
    }
}

// Each of these entry points must accept null and return without writing a line.
TEST_F(DisposeNetCopy, NothingHappensForNoObject)
{
    net::Dispose::displayObj(nullptr);
    net::Dispose::sprite(nullptr);
    net::Dispose::image(nullptr);
    net::Dispose::assets(nullptr);
    net::Dispose::dispose(nullptr);
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
