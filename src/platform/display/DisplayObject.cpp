/*
 * Gives a scene item its transform, measured size, inherited alpha, hit test and events. Scale,
 * rotation and pivot are kept as separate fields, and updateTransform rebuilds the matrix from
 * them, while the position stays in the graphics item. Listeners sit in one list, identified by
 * type and key; dispatchEvent collects the chain of objects to visit and invokeListeners runs the
 * matching handlers on each. Both are written so that a handler may add or remove listeners or
 * delete objects, and changes there must keep that.
 */
#include "platform/display/DisplayObject.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::display {

DisplayObject::DisplayObject(DisplayObject *parent) : QGraphicsObject(nullptr)
{
    // A parent that is not a Sprite is ignored, and the object then starts without a parent.
    if (auto *sprite = dynamic_cast<Sprite *>(parent))
        sprite->addChild(this);
}

DisplayObject::~DisplayObject()
{
    anim::FrameClock::instance().cancelOwner(this);
}

void DisplayObject::setScaleX(double value)
{
    _scaleX = value;
    updateTransform();
}

void DisplayObject::setScaleY(double value)
{
    _scaleY = value;
    updateTransform();
}

void DisplayObject::setScale(double value)
{
    _scaleX = _scaleY = value;
    updateTransform();
}

void DisplayObject::setRotation(double radians)
{
    _rotation = radians;
    updateTransform();
}

void DisplayObject::setPivotX(double value)
{
    _pivotX = value;
    updateTransform();
}

void DisplayObject::setPivotY(double value)
{
    _pivotY = value;
    updateTransform();
}

void DisplayObject::alignPivotToCenter()
{
    const QRectF local = localBounds();
    // The pivot is the point that lies at the object's position, so moving it shifts the picture:
    // a box of 100 by 40 gets the pivot (50, 20), and its centre now lies where the old pivot lay.
    _pivotX = local.center().x();
    _pivotY = local.center().y();
    updateTransform();
}

void DisplayObject::updateTransform()
{
    QTransform transform;
    // Points pass through these steps in reverse: pivot, scale, rotation. With a pivot of 50, a
    // scale of 2 and no rotation, local x 60 lands (60 - 50) * 2 = 20 to the right of the
    // position.
    transform.rotateRadians(_rotation);
    transform.scale(_scaleX, _scaleY);
    transform.translate(-_pivotX, -_pivotY);
    setTransform(transform);
}

QRectF DisplayObject::localBounds() const
{
    return {};
}

QRectF DisplayObject::bounds(const DisplayObject *space) const
{
    const QRectF local = localBounds();
    if (space == this)
        return local;
    const QTransform toScene = sceneTransform();
    QRectF inScene = toScene.mapRect(local);
    if (!space)
        return inScene;
    // Uses the object's own matrix and position alone, so it gives a result even when the parent's
    // scale is 0 and its matrix cannot be inverted.
    if (space == parentItem())
        return (transform() * QTransform::fromTranslate(pos().x(), pos().y())).mapRect(local);
    bool invertible = false;
    const QTransform fromScene = space->sceneTransform().inverted(&invertible);
    return invertible ? fromScene.mapRect(inScene) : QRectF();
}

QPointF DisplayObject::localToGlobal(const QPointF &local) const
{
    return sceneTransform().map(local);
}

QPointF DisplayObject::globalToLocal(const QPointF &global) const
{
    bool invertible = false;
    const QTransform inverse = sceneTransform().inverted(&invertible);
    // A matrix that cannot be inverted, as with a scale of 0, gives (0, 0).
    return invertible ? inverse.map(global) : QPointF();
}

double DisplayObject::width() const
{
    // Measured along the parent's axes, after scale and rotation: a box of 100 by 40 turned by a
    // quarter has width 40. Without a parent the scene's axes are used.
    return bounds(parentObject()).width();
}

double DisplayObject::height() const
{
    return bounds(parentObject()).height();
}

const DisplayObject *DisplayObject::parentObject() const
{
    return parentItem() ? dynamic_cast<const DisplayObject *>(parentItem()->toGraphicsObject()) : nullptr;
}

void DisplayObject::setWidth(double value)
{
    const double unscaled = localBounds().width();
    if (unscaled <= 0)
        return;
    // Rotation aside, the width in the parent is the content width times the scale.
    const double current = width();
    // Unrotated, the scale is set outright: 100 for content 50 wide gives 2, which also works from
    // a scale of 0. Rotated, the present scale is multiplied by the ratio of wanted to measured
    // width.
    if (current > 0 && std::abs(_rotation) > 1e-9)
        setScaleX(_scaleX * value / current);
    else
        setScaleX(value / unscaled);
}

void DisplayObject::setHeight(double value)
{
    const double unscaled = localBounds().height();
    if (unscaled <= 0)
        return;
    const double current = height();
    if (current > 0 && std::abs(_rotation) > 1e-9)
        setScaleY(_scaleY * value / current);
    else
        setScaleY(value / unscaled);
}

void DisplayObject::setAlpha(double value)
{
    const double clamped = std::clamp(value, 0.0, 1.0);
    if (clamped == _alpha)
        return;
    _alpha = clamped;
    // Descendants multiply this alpha into their own, so they need repainting too.
    updateSubtree();
}

double DisplayObject::worldAlpha() const
{
    double product = _alpha;
    for (const QGraphicsItem *item = parentItem(); item; item = item->parentItem())
        if (auto *object = dynamic_cast<const DisplayObject *>(item))
            product *= object->_alpha;
    return product;
}

DisplayObject *DisplayObject::hitTest(const QPointF &localPoint)
{
    if (!isVisible() || !_touchable)
        return nullptr;
    // A custom hit area replaces the bounds test altogether, so it may also accept points outside
    // the bounds.
    if (_hitArea)
        return _hitArea(localPoint) ? this : nullptr;
    return localBounds().contains(localPoint) ? this : nullptr;
}

Sprite *DisplayObject::parentSprite() const
{
    return parentItem() ? dynamic_cast<Sprite *>(parentItem()->toGraphicsObject()) : nullptr;
}

Stage *DisplayObject::stage() const
{
    const QGraphicsItem *top = this;
    // An object counts as on a stage when its topmost ancestor is one; a detached tree gives null.
    while (top->parentItem())
        top = top->parentItem();
    return dynamic_cast<Stage *>(const_cast<QGraphicsItem *>(top)->toGraphicsObject());
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (Sprite *parent = parentSprite())
        parent->removeChild(this, dispose);
    else if (dispose) {
        this->dispose();
        // Deletion waits for the event loop, so an object may remove itself from within its own
        // handler.
        deleteLater();
    }
}

void DisplayObject::setFilter(Filter filter)
{
    _filter = std::move(filter);
    applyFilter(*this, _filter);
}

void DisplayObject::dispose()
{
    if (_disposed)
        return;
    // Set first so that a nested call returns. Clearing the listeners also ends a dispatch in
    // progress here, since invokeListeners no longer finds their ids.
    _disposed = true;
    _listeners.clear();
    anim::FrameClock::instance().cancelOwner(this);
    if (!std::holds_alternative<std::monostate>(_filter))
        setFilter(std::monostate{});
}

void DisplayObject::addEventListener(const QString &type, const void *key, std::function<void(Event &)> handler,
                                     QObject *guard)
{
    addListener(type, ListenerKey{key, nullptr}, guard, std::move(handler));
}

void DisplayObject::removeEventListener(const QString &type, const void *key)
{
    removeListener(type, ListenerKey{key, nullptr});
}

void DisplayObject::addListener(const QString &type, ListenerKey key, QObject *guard,
                                std::function<void(Event &)> handler)
{
    // A listener whose receiver has died no longer counts, so one made at the same address attaches.
    std::erase_if(_listeners, [](const Listener &listener) { return listener.guarded && !listener.guard; });
    // Adding the same type and key twice keeps the first handler; to replace it, remove it before
    // adding the new one.
    const bool present = std::any_of(_listeners.begin(), _listeners.end(), [&](const Listener &listener) {
        return listener.type == type && listener.key == key;
    });
    if (present)
        return;
    Listener listener;
    listener.id = _nextListenerId++;
    listener.type = type;
    listener.key = std::move(key);
    listener.guard = guard;
    // Stored apart from the pointer, because a guard that has died reads as null, just like a
    // listener made without one.
    listener.guarded = guard != nullptr;
    listener.handler = std::move(handler);
    _listeners.push_back(std::move(listener));
}

void DisplayObject::removeListener(const QString &type, const ListenerKey &key)
{
    std::erase_if(_listeners,
                  [&](const Listener &listener) { return listener.type == type && listener.key == key; });
}

void DisplayObject::removeEventListeners(const QString &type)
{
    if (type.isEmpty())
        _listeners.clear();
    else
        std::erase_if(_listeners, [&](const Listener &listener) { return listener.type == type; });
}

bool DisplayObject::hasEventListener(const QString &type) const
{
    return listenerCount(type) > 0;
}

int DisplayObject::listenerCount(const QString &type) const
{
    return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(), [&](const Listener &listener) {
        return listener.type == type && (!listener.guarded || listener.guard);
    }));
}

void DisplayObject::invokeListeners(Event &event)
{
    // Listeners attached during the dispatch wait for the next event; removed ones are skipped.
    std::vector<quint64> ids;
    // Ids are collected instead of iterators, because a handler may change the list and leave
    // iterators dangling; each id is looked up again before its call.
    for (const Listener &listener : _listeners)
        if (listener.type == event.type())
            ids.push_back(listener.id);
    QPointer<DisplayObject> self(this);
    for (const quint64 id : ids) {
        if (!self || event.stopsImmediately())
            return;
        const auto it = std::find_if(_listeners.begin(), _listeners.end(),
                                     [id](const Listener &listener) { return listener.id == id; });
        if (it == _listeners.end() || (it->guarded && !it->guard))
            continue;
        const std::function<void(Event &)> handler = it->handler;  // the listener may remove itself
        handler(event);
    }
}

void DisplayObject::dispatchEvent(Event &event)
{
    std::vector<QPointer<DisplayObject>> chain;
    // The chain is fixed before the first handler runs, so moving an object during the dispatch
    // does not change who hears the event; objects deleted meanwhile read as null and are skipped.
    chain.emplace_back(this);
    if (event.bubbles())
        for (QGraphicsItem *item = parentItem(); item; item = item->parentItem())
            if (auto *object = dynamic_cast<DisplayObject *>(item->toGraphicsObject()))
                chain.emplace_back(object);
    event._target = this;
    for (const QPointer<DisplayObject> &current : chain) {
        if (!current)
            continue;
        event._currentTarget = current.data();
        current->invokeListeners(event);
        // Checked after the object's own listeners, so stopping the propagation spares the
        // ancestors but not the remaining listeners here.
        if (event.stopsPropagation())
            break;
    }
}

void DisplayObject::dispatchEventWith(const QString &type, bool bubbles, const QVariant &data)
{
    Event event(type, bubbles, data);
    dispatchEvent(event);
}

void DisplayObject::broadcastEvent(Event &event)
{
    event._target = this;
    event._currentTarget = this;
    invokeListeners(event);
}

QRectF DisplayObject::boundingRect() const
{
    return localBounds();
}

void DisplayObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    const double alpha = worldAlpha();
    if (alpha <= 0)
        return;
    // setOpacity replaces the painter's opacity, so the value must already include the ancestors:
    // 0.5 inside 0.5 paints at 0.25.
    painter->setOpacity(alpha);
    draw(painter);
}

void DisplayObject::updateSubtree()
{
    update();
    for (QGraphicsItem *child : childItems())
        if (auto *object = dynamic_cast<DisplayObject *>(child->toGraphicsObject()))
            object->updateSubtree();
}

void DisplayObject::contentChanged()
{
    // Callers must come here before they change what localBounds returns, since boundingRect
    // passes it to Qt, which needs the old rectangle to keep its index right.
    prepareGeometryChange();
    update();
}

} // namespace platform::display
