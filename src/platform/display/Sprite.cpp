/*
 * Keeps an ordered child list and mirrors it into the graphics item tree, where restack turns list
 * positions into stacking order. Additions end in addChildAt and removals in removeChildAt, which
 * send the events; a child that leaves the item tree by another way is dropped from the list in
 * itemChange. Listeners may change the tree during an event, so the code checks membership again
 * afterwards and loops over copies.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

#include <QGraphicsScene>

#include <algorithm>

namespace platform::display {

Sprite::Sprite(DisplayObject *parent) : DisplayObject(parent)
{
    // The container paints nothing itself; Stage's paintTree also reads this flag.
    setFlag(QGraphicsItem::ItemHasNoContents);
}

Sprite::~Sprite()
{
    // Children are items of ours and die with us; forget them first so nothing walks a dying list.
    _children.clear();
}

DisplayObject *Sprite::addChild(DisplayObject *child)
{
    return addChildAt(child, numChildren());
}

DisplayObject *Sprite::addChildAt(DisplayObject *child, int index)
{
    // Refuses null, the sprite itself and its own ancestors, since adding an ancestor would close
    // a loop in the tree.
    if (!child || child == this || (dynamic_cast<Sprite *>(child) && static_cast<Sprite *>(child)->contains(this)))
        return child;
    index = std::clamp(index, 0, numChildren());
    if (child->parentSprite() == this) {
        // A child already here only changes place, without events. The list does not grow, so with
        // three children index 3 becomes 2.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    if (Sprite *previous = child->parentSprite())
        previous->removeChild(child);
    // Read after the old parent let go, so a child moved between two parents on the stage is told
    // of both leaving and arriving.
    const bool wasOnStage = child->isOnStage();
    if (child->scene() && !child->parentItem())
        child->scene()->removeItem(child);
    _children.insert(index, child);
    child->setParentItem(this);
    restack();
    child->dispatchEventWith(EventType::Added, true);
    // Sent only on the step from off stage to on stage, and to the child's whole subtree. By now
    // the list and stacking are final for listeners.
    if (!wasOnStage && isOnStage()) {
        Event event(EventType::AddedToStage);
        child->broadcastEvent(event);
    }
    return child;
}

DisplayObject *Sprite::removeChild(DisplayObject *child, bool dispose)
{
    const int index = childIndex(child);
    return index < 0 ? child : removeChildAt(index, dispose);
}

DisplayObject *Sprite::removeChildAt(int index, bool dispose)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    DisplayObject *child = _children.at(index);
    // Noted before the first event, whose listeners may move the child. Both events go out while
    // the child is still attached, so listeners can still find its parent.
    const bool wasOnStage = child->isOnStage();
    child->dispatchEventWith(EventType::Removed, true);
    if (wasOnStage) {
        Event event(EventType::RemovedFromStage);
        child->broadcastEvent(event);
    }
    // A listener may already have moved the child elsewhere.
    if (_children.contains(child))
        detach(child);
    if (dispose) {
        child->dispose();
        // Deletion waits for the event loop, so the pointer returned below is still valid for the
        // caller at that moment.
        child->deleteLater();
    }
    return child;
}

void Sprite::detach(DisplayObject *child)
{
    // Leaves the list first, so the itemChange call caused by clearing the parent finds nothing
    // more to remove.
    _children.removeOne(child);
    if (child->parentItem() == this) {
        QGraphicsScene *scene = child->scene();
        child->setParentItem(nullptr);
        // An item without a parent stays in its scene as a top-level item and would still be
        // drawn.
        if (scene)
            scene->removeItem(child);
    }
    restack();
}

void Sprite::removeChildren(int begin, int end, bool dispose)
{
    if (end < 0 || end > numChildren())
        end = numChildren();
    begin = std::max(begin, 0);
    // Later children slide down, so the same index is removed each time: [1, 3) removes index 1
    // twice. The second test stops the loop if listeners have shortened the list.
    for (int remaining = end - begin; remaining > 0 && begin < numChildren(); --remaining)
        removeChildAt(begin, dispose);
}

DisplayObject *Sprite::childAt(int index) const
{
    // Negative indexes count from the end: -1 is the last child.
    if (index < 0)
        index += numChildren();
    return index >= 0 && index < numChildren() ? _children.at(index) : nullptr;
}

DisplayObject *Sprite::childByName(const QString &name) const
{
    for (DisplayObject *child : _children)
        if (child->name() == name)
            return child;
    return nullptr;
}

int Sprite::childIndex(const DisplayObject *child) const
{
    return static_cast<int>(_children.indexOf(const_cast<DisplayObject *>(child)));
}

void Sprite::setChildIndex(DisplayObject *child, int index)
{
    const int from = childIndex(child);
    if (from < 0)
        return;
    index = std::clamp(index, 0, numChildren() - 1);
    // Moving A to index 2 in A, B, C gives B, C, A.
    _children.move(from, index);
    restack();
}

void Sprite::swapChildren(DisplayObject *first, DisplayObject *second)
{
    const int a = childIndex(first);
    const int b = childIndex(second);
    if (a < 0 || b < 0)
        return;
    _children.swapItemsAt(a, b);
    restack();
}

bool Sprite::contains(const DisplayObject *object) const
{
    for (const QGraphicsItem *item = object; item; item = item->parentItem())
        if (item == this)
            return true;
    return false;
}

QVariant Sprite::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Also catches a child deleted while it is still ours.
    if (change == QGraphicsItem::ItemChildRemovedChange) {
        const auto *removed = value.value<QGraphicsItem *>();
        // Pointers are only compared here, because a child under deletion is no longer a complete
        // DisplayObject.
        _children.removeIf([removed](DisplayObject *child) { return static_cast<QGraphicsItem *>(child) == removed; });
    }
    return DisplayObject::itemChange(change, value);
}

void Sprite::restack()
{
    for (int i = 0; i < numChildren(); ++i)
        _children.at(i)->setZValue(i);
}

QRectF Sprite::localBounds() const
{
    QRectF united;
    bool any = false;
    for (const DisplayObject *child : _children) {
        const QRectF local = child->localBounds();
        // Children without any extent are skipped, or they would stretch the union to their
        // position.
        if (local.isNull())
            continue;
        // The transform applies before the position: a 5 by 5 child scaled by 2 and placed at x 10
        // spans 10 to 20.
        const QRectF inParent = (child->transform() * QTransform::fromTranslate(child->x(), child->y())).mapRect(local);
        united = any ? united.united(inParent) : inParent;
        any = true;
    }
    return united;
}

DisplayObject *Sprite::hitTest(const QPointF &localPoint)
{
    if (hasHitArea())
        return DisplayObject::hitTest(localPoint);
    if (!isVisible() || !touchable())
        return nullptr;
    // Searches from the front child backwards, so the topmost hit wins. A point that meets no
    // child misses the sprite too.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject *child = _children.at(i);
        if (DisplayObject *hit = child->hitTest(child->mapFromParent(localPoint)))
            return _touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::dispose()
{
    if (isDisposed())
        return;
    // Work on a copy: a child's dispose may touch the list.
    const QList<DisplayObject *> children = _children;
    for (DisplayObject *child : children)
        child->dispose();
    DisplayObject::dispose();
}

void Sprite::broadcastEvent(Event &event)
{
    DisplayObject::broadcastEvent(event);
    const QList<DisplayObject *> children = _children;
    for (DisplayObject *child : children)
        if (_children.contains(child))
            child->broadcastEvent(event);
}

} // namespace platform::display
