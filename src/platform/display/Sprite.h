#pragma once

#include "platform/display/DisplayObject.h"

#include <QList>

namespace platform::display {

// A container of display objects, drawn in child order (index 0 at the back). It owns its
// children: disposing it disposes them, deleting it deletes them.
class Sprite : public DisplayObject
{
    Q_OBJECT
public:
    explicit Sprite(DisplayObject *parent = nullptr);
    ~Sprite() override;

    DisplayObject *addChild(DisplayObject *child);
    DisplayObject *addChildAt(DisplayObject *child, int index);
    DisplayObject *removeChild(DisplayObject *child, bool dispose = false);
    DisplayObject *removeChildAt(int index, bool dispose = false);
    // Removes children [begin, end); end -1 means to the last child.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);
    DisplayObject *childAt(int index) const;
    DisplayObject *childByName(const QString &name) const;
    int childIndex(const DisplayObject *child) const;
    void setChildIndex(DisplayObject *child, int index);
    void swapChildren(DisplayObject *first, DisplayObject *second);
    int numChildren() const { return static_cast<int>(_children.size()); }
    const QList<DisplayObject *> &children() const { return _children; }
    // True for the object itself and anything below it.
    bool contains(const DisplayObject *object) const;

    // With a touch group, the whole container is the target of touches on any child.
    bool isTouchGroup() const { return _touchGroup; }
    void setTouchGroup(bool value) { _touchGroup = value; }

    QRectF localBounds() const override;
    DisplayObject *hitTest(const QPointF &localPoint) override;
    void dispose() override;
    void broadcastEvent(Event &event) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void restack();
    void detach(DisplayObject *child);

    QList<DisplayObject *> _children;
    bool _touchGroup = false;
};

} // namespace platform::display
