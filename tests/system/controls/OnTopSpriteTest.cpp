/*
 * Checks the overlay layer that holds a notification, a text panel and a grammar panel above a
 * page or above the whole program. The tests build the layer in two settings, inside Main or
 * inside a plain page container, because its parent decides whether a notification is moved below
 * the top bar. The layer keeps one item of each kind: adding another unloads the one before it,
 * and exUnload frees the held items but leaves other children alone. Unloading detaches objects at
 * once and deletes them later, so the tests look once before and once after pumping events.
 */
#include "harness/AppTest.h"

#include "Main.h"
#include "controls/OnTopSprite.h"

#include "platform/display/Quad.h"

#include <QImage>
#include <QPointer>

namespace {

using components::GrammarReference;
using components::Notification;
using components::NotificationList;
using components::ShowText;
using controls::OnTopSprite;
using platform::display::Texture;

Texture picture()
{
    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkGreen);
    return Texture::fromImage(image);
}

class OnTopSpriteTest : public harness::AppTest
{
protected:
    // The twelve values the exercise base passes.
    static Notification *addExerciseNotification(OnTopSprite &layer, const NotificationList &list)
    {
        return layer.addNotification(list, QStringLiteral("Notification"), 219, 153, 592, 200,
                                     QStringLiteral("Chalkboard"), 24, 0x018CC5, false, QStringLiteral("center"),
                                     QStringLiteral("center"));
    }

    // A page object's layer: at the page's origin inside a plain container.
    OnTopSprite *pageLayer()
    {
        auto *page = new platform::display::Sprite();
        page->setY(Main::TopBarHeight);
        stage().addChild(page);
        auto *layer = new OnTopSprite();
        page->addChild(layer);
        return layer;
    }

    // The layer sits directly inside Main, which is the setting that brings the shift below the
    // top bar into play.
    OnTopSprite *rootLayer()
    {
        auto *main = new Main();
        stage().addChild(main);
        auto *layer = new OnTopSprite();
        main->addChild(layer);
        return layer;
    }
};

TEST_F(OnTopSpriteTest, TakesItsNameAndPosition)
{
    OnTopSprite layer(5, 7);
    EXPECT_EQ(layer.name(), QStringLiteral("controls.OnTopSprite"));
    EXPECT_EQ(layer.pos(), QPointF(5, 7));
    EXPECT_EQ(layer.notification(), nullptr);
}

TEST_F(OnTopSpriteTest, NotificationMovesBelowTheTopBarOnTheRootLayerOnly)
{
    OnTopSprite *root = rootLayer();
    OnTopSprite *page = pageLayer();
    Notification *onRoot = addExerciseNotification(*root, {{"audioPlayer"}});
    Notification *onPage = addExerciseNotification(*page, {{"audioPlayer"}});

    EXPECT_EQ(onRoot->y(), 70);
    // The page container already stands below the bar, so a second shift would push the card too
    // far down.
    EXPECT_EQ(onPage->y(), 0);
    for (Notification *notification : {onRoot, onPage}) {
        // Adding a notification only prepares it; it stays hidden until it is asked to show
        // itself.
        EXPECT_FALSE(notification->isVisible());
        // Index 0 puts the notification beneath whatever else the layer holds.
        EXPECT_EQ(notification->parentSprite()->childIndex(notification), 0);
    }
    EXPECT_EQ(root->notification(), onRoot);

    // Built and shown, the card still sits where the layer put it.
    ASSERT_TRUE(waitUntil([onRoot] { return onRoot->isBuilt(); }));
    onRoot->showNotification();
    // The layer's shift adds to the card's own position: 153 + 70 = 223 from the top, while the
    // left edge stays at 219.
    EXPECT_EQ(onRoot->textField()->bounds(nullptr).topLeft(), QPointF(219, 153 + 70));
}

TEST_F(OnTopSpriteTest, ExUnloadOnAnEmptyLayerDoesNothing)
{
    OnTopSprite *layer = pageLayer();
    auto *exitScreen = new platform::display::Quad(10, 10);
    layer->addChild(exitScreen);
    layer->exUnload();
    EXPECT_EQ(layer->numChildren(), 1) << "plain children are not the layer's to free";
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(OnTopSpriteTest, ExUnloadFreesWhatItHoldsAndForgetsIt)
{
    OnTopSprite *layer = pageLayer();
    addExerciseNotification(*layer, {{"grammarVideo"}});
    auto *text = new ShowText(picture());
    auto *grammar = new GrammarReference(picture());
    layer->addShowText(text);
    layer->addGrammarRef(grammar);
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(grammar->isVisible());
    // Taken before the unload, since the layer forgets its pointer there and could no longer
    // supply it.
    QPointer<Notification> notification(layer->notification());

    layer->exUnload();
    EXPECT_EQ(layer->notification(), nullptr);
    EXPECT_EQ(layer->showText(), nullptr);
    EXPECT_EQ(layer->grammarRef(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    pumpEvents();
    EXPECT_TRUE(notification.isNull());
}

TEST_F(OnTopSpriteTest, ANewNotificationUnloadsTheOneItDisplaces)
{
    OnTopSprite *root = rootLayer();
    QPointer<Notification> first(addExerciseNotification(*root, {{"audioPlayer"}}));
    Notification *second = addExerciseNotification(*root, {{"grammarVideo"}});

    EXPECT_EQ(root->notification(), second);
    // The displaced card is unloaded and detached but must still exist here, because its deletion
    // waits for the event loop.
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isUnloaded());
    EXPECT_EQ(root->numChildren(), 1);
    // The replacement gets the same shift as the first card, not a further 70 on top of it.
    EXPECT_EQ(second->y(), 70);
    pumpEvents();
    EXPECT_TRUE(first.isNull());
}

TEST_F(OnTopSpriteTest, ANewPanelUnloadsTheOneItDisplacesButNotItself)
{
    OnTopSprite *layer = pageLayer();
    auto *first = new ShowText(picture());
    auto *second = new ShowText(picture());
    layer->addShowText(first);
    EXPECT_EQ(layer->showText(), first);
    // The layer must compare the new panel with the held one before unloading, or it would free
    // the very panel it is about to keep.
    layer->addShowText(first);
    EXPECT_FALSE(first->isUnloaded()) << "adding the held panel again keeps it";

    layer->addShowText(second);
    EXPECT_TRUE(first->isUnloaded());
    EXPECT_EQ(layer->showText(), second);

    auto *grammarA = new GrammarReference(picture());
    auto *grammarB = new GrammarReference(picture());
    layer->addGrammarRef(grammarA);
    layer->addGrammarRef(grammarB);
    EXPECT_TRUE(grammarA->isUnloaded());
    EXPECT_EQ(layer->grammarRef(), grammarB);
    // One text panel and one grammar panel: the two kinds have separate places and do not displace
    // each other.
    EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(OnTopSpriteTest, PanelsUnloadedByTheirExerciseFirstAreFreedOnce)
{
    const Texture texture = picture();
    OnTopSprite *layer = pageLayer();
    auto *text = new ShowText(texture);
    auto *grammar = new GrammarReference(texture);
    layer->addShowText(text);
    layer->addGrammarRef(grammar);
    // The local variable and the two panels each hold the texture.
    EXPECT_EQ(texture.useCount(), 3);

    text->unload();  // the exercise's own unload comes first
    grammar->unload();
    // The layer may still know both panels, which are now unloaded but not yet deleted, so
    // unloading them again must have no effect.
    layer->unload();
    layer->unload();
    pumpEvents();
    // Only the local variable is left, so each panel gave up its hold exactly once.
    EXPECT_EQ(texture.useCount(), 1);
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(OnTopSpriteTest, UnloadFreesTheLayerWithItsPlainChildren)
{
    OnTopSprite *layer = rootLayer();
    QPointer<OnTopSprite> guard(layer);
    QPointer<platform::display::Quad> exitScreen(new platform::display::Quad(10, 10));
    layer->addChild(exitScreen);
    QPointer<Notification> notification(addExerciseNotification(*layer, {{"audioPlayer"}}));
    // Fetched before the unload, because a detached layer no longer has a parent to ask.
    Main *main = qobject_cast<Main *>(layer->parentSprite());

    layer->unload();
    EXPECT_TRUE(layer->isUnloaded());
    EXPECT_EQ(main->numChildren(), 0);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    // Plain children are spared by exUnload but go with the layer when the layer itself is freed.
    EXPECT_TRUE(exitScreen.isNull());
    EXPECT_TRUE(notification.isNull());
}

} // namespace
