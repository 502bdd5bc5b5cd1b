#pragma once

#include "platform/display/Sprite.h"

#include <QColor>
#include <QImage>

#include <memory>

class QGraphicsScene;

namespace platform::display {

class TouchDispatcher;

// The root of the display list: a fixed logical size (1024 by 768, or twice that on large
// screens) in its own scene, with the touch dispatcher that feeds it.
class Stage : public Sprite
{
    Q_OBJECT
public:
    // Sent to the stage whenever `setStageSize` changes its size, so that content laid out for
    // one stage size can follow the next.
    static inline const QString Resized = QStringLiteral("resize");

    Stage(int stageWidth, int stageHeight);
    ~Stage() override;

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int stageWidth, int stageHeight);
    QColor color() const { return _color; }
    void setColor(const QColor &color);

    QGraphicsScene *scene() const { return _scene; }
    TouchDispatcher &touches() { return *_touches; }

    // Draws the stage on every view of it now, without waiting for the next turn of the event
    // loop: for a change that has waited for its content and should be seen at once.
    void drawNow() const;

    // The whole stage as a picture, at stage size times `scale`.
    QImage render(double scale = 1.0) const;

    // The stage that the program shows; tests make their own.
    static Stage *current();
    static void setCurrent(Stage *stage);

private:
    QGraphicsScene *_scene;  // owns this stage as its only top-level item
    std::unique_ptr<TouchDispatcher> _touches;
    int _stageWidth;
    int _stageHeight;
    QColor _color = Qt::white;
};

// Draws any object (and its children) into a picture of its bounds, at `scale`.
QImage renderToImage(const DisplayObject &object, double scale = 1.0);

} // namespace platform::display
