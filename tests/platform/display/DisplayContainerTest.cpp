/*
 * Exercises a container of display objects: how it keeps the order of its children, and how that
 * order decides which of several overlapping objects a tap reaches. The fixture stacks equal quads
 * at one position, so a tap there lands on the last child in the list. The tests reorder, remove
 * or delete children, then compare the names in order with the name the tap reports. Pointers held
 * outside the container show who owns a child after removal.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>

#include <memory>

using namespace platform::display;
using display_test::DisplayTest;

namespace {

class DisplayContainer : public DisplayTest
{
protected:
    // Four named quads on one spot, "a" at the back.
    void SetUp() override
    {
        DisplayTest::SetUp();
        box = new Sprite(stage.get());
        for (const char *name : {"a", "b", "c", "d"}) {
            auto *quad = new Quad(10, 10, Qt::red, box);
            quad->setName(QString::fromLatin1(name));
        }
    }
    QStringList order() const
    {
        QStringList names;
        for (const DisplayObject *child : box->children())
            names << child->name();
        return names;
    }
    DisplayObject *child(const char *name) const { return box->childByName(QString::fromLatin1(name)); }
    // The name of the object a tap on the common spot reaches.
    QString tappedName()
    {
        // The listener writes into this local, so it must be off the stage before the method
        // returns; the address of key identifies it in both calls.
        QString name;
        const int key = 0;
        stage->addEventListener(EventType::Touch, &key, [&name](Event &event) { name = event.target()->name(); });
        stage->touches().tap({5, 5});
        stage->removeEventListener(EventType::Touch, &key);
        return name;
    }

    Sprite *box = nullptr;
};

TEST_F(DisplayContainer, IndexOperationsReorderChildrenAndWhatIsOnTop)
{
    EXPECT_EQ(tappedName(), "d");
    auto *extra = new Quad(10, 10, Qt::blue);
    extra->setName("e");
    box->addChildAt(extra, 1);
    EXPECT_EQ(order(), (QStringList{"a", "e", "b", "c", "d"}));
    box->addChildAt(new Quad(1, 1), 99)->setName("last");  // an index past the end appends
    EXPECT_EQ(box->childAt(-1)->name(), "last");
    // The list is a, e, b, c, d, last at this point, so index 5 is the child appended above.
    box->removeChildAt(5, true);

    // Taking d out leaves a, e, b, c, and putting it back at 0 makes c the last and so the
    // topmost.
    box->setChildIndex(child("d"), 0);
    EXPECT_EQ(order(), (QStringList{"d", "a", "e", "b", "c"}));
    EXPECT_EQ(tappedName(), "c");

    box->swapChildren(child("d"), child("c"));
    EXPECT_EQ(order(), (QStringList{"c", "a", "e", "b", "d"}));
    EXPECT_EQ(tappedName(), "d");
    EXPECT_EQ(box->childIndex(child("e")), 2);

    // Adding a child that is already there moves it.
    box->addChild(child("a"));
    EXPECT_EQ(order(), (QStringList{"c", "e", "b", "d", "a"}));
    EXPECT_EQ(tappedName(), "a");
}

TEST_F(DisplayContainer, RemoveChildrenTakesTheRangeAndDisposesOnRequest)
{
    QPointer<DisplayObject> b = child("b");
    QPointer<DisplayObject> c = child("c");
    // The end index is exclusive: 1 to 3 takes b and c and leaves d.
    box->removeChildren(1, 3, true);
    EXPECT_EQ(order(), (QStringList{"a", "d"}));
    EXPECT_TRUE(b->isDisposed());
    // Disposal marks the child at once but frees it only when its deferred delete is delivered,
    // which this call forces.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());

    std::unique_ptr<DisplayObject> kept(box->removeChildAt(0));
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_EQ(kept->parentSprite(), nullptr);
    EXPECT_FALSE(kept->isOnStage());
    // Fetched before the removal, because afterwards the container can no longer find it by name.
    DisplayObject *last = child("d");
    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
    // Removed without disposal, the child is the caller's own again.
    const std::unique_ptr<DisplayObject> released(last);
    EXPECT_FALSE(released->isDisposed());
    EXPECT_EQ(released->parentSprite(), nullptr);
}

TEST_F(DisplayContainer, ChildDeletedWhileInTheContainerLeavesIt)
{
    delete child("b");
    EXPECT_EQ(order(), (QStringList{"a", "c", "d"}));
    delete child("d");
    EXPECT_EQ(tappedName(), "c");
    EXPECT_FALSE(stage->render().isNull());
    // An end of -1 reaches through the last child, here c.
    box->removeChildren(0, -1, true);
    EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(DisplayContainer, ContainerCannotTakeItselfOrAnAncestor)
{
    auto *inner = new Sprite(box);
    // Accepting either call would make box its own ancestor, and a walk up the parents would never
    // end.
    box->addChild(box);
    inner->addChild(box);
    EXPECT_EQ(box->parentSprite(), stage.get());
    EXPECT_EQ(inner->parentSprite(), box);
}

} // namespace
