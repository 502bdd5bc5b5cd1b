#pragma once

#include "platform/display/Event.h"
#include "platform/display/Filters.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform::display {

class Sprite;
class Stage;

// The method of a member function listener, compared as the language compares member pointers.
class ListenerMethod
{
public:
    virtual ~ListenerMethod() = default;
    virtual bool sameAs(const ListenerMethod &other) const = 0;
};

template <typename M>
class TypedListenerMethod final : public ListenerMethod
{
public:
    explicit TypedListenerMethod(M method) : _method(method) {}
    bool sameAs(const ListenerMethod &other) const override
    {
        const auto *typed = dynamic_cast<const TypedListenerMethod *>(&other);
        return typed && typed->_method == _method;
    }

private:
    M _method;
};

// Identifies a listener so that attaching the same one twice attaches it once.
struct ListenerKey
{
    const void *receiver = nullptr;
    std::shared_ptr<const ListenerMethod> method;  // none for a listener named by a plain key

    bool operator==(const ListenerKey &other) const
    {
        if (receiver != other.receiver || !method != !other.method)
            return false;
        return !method || method->sameAs(*other.method);
    }

    template <typename R, typename M>
    static ListenerKey of(const R *receiver, M method)
    {
        return {receiver, std::make_shared<const TypedListenerMethod<M>>(method)};
    }
};

// Base of everything on the stage. Position, pivot, scale and rotation (radians) form the item's
// transform; alpha is applied when painting (never through item opacity, so an invisible-looking
// object still takes touches), and touches are found by our own hit test, not by the scene.
class DisplayObject : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX)
    Q_PROPERTY(double y READ y WRITE setY)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(double scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(double scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)
    Q_PROPERTY(double pivotX READ pivotX WRITE setPivotX)
    Q_PROPERTY(double pivotY READ pivotY WRITE setPivotY)
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(double height READ height WRITE setHeight)

public:
    explicit DisplayObject(DisplayObject *parent = nullptr);
    ~DisplayObject() override;

    // Geometry, in the parent's coordinates unless said otherwise.
    double x() const { return pos().x(); }
    double y() const { return pos().y(); }
    void setX(double x) { setPos(x, pos().y()); }
    void setY(double y) { setPos(pos().x(), y); }
    void setXY(double x, double y) { setPos(x, y); }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double scale() const { return _scaleX; }
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);
    double rotation() const { return _rotation; }
    void setRotation(double radians);
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double value);
    void setPivotY(double value);
    void alignPivotToCenter();
    double width() const;
    double height() const;
    // Scales the object so that its width (height) in the parent becomes the value; objects with
    // a resizable content (quads) resize themselves instead.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    // The untransformed content rectangle in own coordinates; containers unite their children.
    virtual QRectF localBounds() const;
    // The bounds as seen in `space` (nullptr: stage coordinates).
    QRectF bounds(const DisplayObject *space) const;
    QPointF localToGlobal(const QPointF &local) const;
    QPointF globalToLocal(const QPointF &global) const;

    double alpha() const { return _alpha; }
    void setAlpha(double value);
    // Alpha multiplied along the parent chain: what painting uses.
    double worldAlpha() const;

    bool touchable() const { return _touchable; }
    void setTouchable(bool value) { _touchable = value; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool value) { _useHandCursor = value; }

    // Replaces the default rectangle test; the point is in own coordinates.
    void setHitArea(std::function<bool(const QPointF &)> test) { _hitArea = std::move(test); }
    // The topmost visible, touchable object under the point (own coordinates), or nullptr.
    virtual DisplayObject *hitTest(const QPointF &localPoint);

    const QString &name() const { return _name; }
    void setName(const QString &name) { _name = name; }

    Sprite *parentSprite() const;
    const DisplayObject *parentObject() const;
    Stage *stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    void removeFromParent(bool dispose = false);

    const Filter &filter() const { return _filter; }
    void setFilter(Filter filter);

    // Frees what this object holds (textures, listeners, scheduled work). Safe to call twice.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

    // Events.
    template <typename R, typename E>
    void addEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        static_assert(std::is_base_of_v<Event, E>);
        addListener(type, ListenerKey::of(receiver, method), guardFor(receiver),
                    [receiver, method](Event &event) {
                        if (auto *typed = dynamic_cast<E *>(&event))
                            (receiver->*method)(*typed);
                    });
    }
    template <typename R, typename E>
    void removeEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        removeListener(type, ListenerKey::of(receiver, method));
    }
    // A listener named by a key of the caller's choosing; the same key is attached once.
    void addEventListener(const QString &type, const void *key, std::function<void(Event &)> handler,
                          QObject *guard = nullptr);
    void removeEventListener(const QString &type, const void *key);
    void removeEventListeners(const QString &type = {});
    bool hasEventListener(const QString &type) const;
    int listenerCount(const QString &type) const;

    void dispatchEvent(Event &event);
    void dispatchEventWith(const QString &type, bool bubbles = false, const QVariant &data = {});
    // Sends the event to this object and every descendant, without bubbling.
    virtual void broadcastEvent(Event &event);

    // QGraphicsItem
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    bool hasHitArea() const { return static_cast<bool>(_hitArea); }
    // Leaves draw here, with the painter already at world alpha.
    virtual void draw(QPainter *painter) { Q_UNUSED(painter); }
    // Repaints this object and everything under it (alpha changes reach children this way).
    void updateSubtree();
    void contentChanged();

private:
    friend class Sprite;
    struct Listener
    {
        quint64 id = 0;
        QString type;
        ListenerKey key;
        QPointer<QObject> guard;
        bool guarded = false;
        std::function<void(Event &)> handler;
    };

    template <typename R>
    static QObject *guardFor(R *receiver)
    {
        if constexpr (std::is_base_of_v<QObject, R>)
            return const_cast<std::remove_const_t<R> *>(receiver);
        else
            return nullptr;
    }
    void addListener(const QString &type, ListenerKey key, QObject *guard, std::function<void(Event &)> handler);
    void removeListener(const QString &type, const ListenerKey &key);
    void invokeListeners(Event &event);
    void updateTransform();

    QString _name;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _alpha = 1;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _disposed = false;
    Filter _filter;
    std::function<bool(const QPointF &)> _hitArea;
    std::vector<Listener> _listeners;
    quint64 _nextListenerId = 1;
};

} // namespace platform::display
