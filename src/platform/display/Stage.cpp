/*
 * Owns a graphics scene, puts itself in it as an item, and keeps the scene's rectangle and
 * background in step with its own size and colour. Pictures are made in two ways: render lets the
 * scene draw the whole stage, while renderToImage walks one object's subtree itself and needs no
 * scene. The current stage is a shared pointer slot that does not own the stage.
 */
#include "platform/display/Stage.h"

#include "platform/display/TouchDispatcher.h"
#include "platform/runtime/StaticResets.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace platform::display {

namespace {
QPointer<Stage> &currentStage()
{
    // Created on first use; being a QPointer, it reads as null once its stage is deleted.
    static QPointer<Stage> stage;
    return stage;
}
} // namespace

Stage::Stage(int stageWidth, int stageHeight)
    : _scene(new QGraphicsScene()), _touches(std::make_unique<TouchDispatcher>(*this)), _stageWidth(stageWidth),
      _stageHeight(stageHeight)
{
    // No item index is kept, which saves updating one whenever items move.
    _scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene->setSceneRect(0, 0, stageWidth, stageHeight);
    _scene->setBackgroundBrush(_color);
    _scene->addItem(this);
}

Stage::~Stage()
{
    if (currentStage() == this)
        currentStage() = nullptr;
    // The dispatcher was built on a reference to this stage, so it goes while the stage and scene
    // still exist.
    _touches.reset();
    // The scene would delete us as its item: take ourselves out before it goes.
    _scene->removeItem(this);
    delete _scene;
}

void Stage::setStageSize(int stageWidth, int stageHeight)
{
    if (stageWidth == _stageWidth && stageHeight == _stageHeight)
        return;
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    _scene->setSceneRect(0, 0, stageWidth, stageHeight);
    // Sent after the size and scene rectangle are updated, so listeners read the new values; an
    // unchanged size sends nothing.
    dispatchEventWith(Resized);
}

void Stage::setColor(const QColor &color)
{
    _color = color;
    _scene->setBackgroundBrush(color);
}

void Stage::drawNow() const
{
    // repaint() draws at once, where update() would wait for the event loop.
    for (QGraphicsView *view : _scene->views())
        view->viewport()->repaint();
}

QImage Stage::render(double scale) const
{
    // An 800 by 600 stage at scale 0.5 gives a 400 by 300 image.
    QImage image(qRound(_stageWidth * scale), qRound(_stageHeight * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(_color);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    _scene->render(&painter, QRectF(0, 0, image.width(), image.height()), QRectF(0, 0, _stageWidth, _stageHeight));
    return image;
}

Stage *Stage::current()
{
    return currentStage().data();
}

void Stage::setCurrent(Stage *stage)
{
    currentStage() = stage;
}

namespace {
// Paints an item and its visible children in stacking order, the way the scene would.
void paintTree(QPainter &painter, QGraphicsItem *item, const QTransform &base)
{
    // A hidden item hides its whole subtree.
    if (!item->isVisible())
        return;
    QList<QGraphicsItem *> children = item->childItems();
    // The stable sort keeps the childItems() order among equal z values.
    std::stable_sort(children.begin(), children.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        painter.save();
        // Set outright rather than combined with the painter's current transform, since
        // sceneTransform() already includes every ancestor.
        painter.setTransform(item->sceneTransform() * base);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (QGraphicsItem *child : children)
        paintTree(painter, child, base);
}
} // namespace

QImage renderToImage(const DisplayObject &object, double scale)
{
    const QRectF area = object.bounds(nullptr);
    if (area.isEmpty())
        return {};
    // At least one pixel each way, so a tiny object at a small scale still gives a valid image.
    QImage image(qMax(1, qRound(area.width() * scale)), qMax(1, qRound(area.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifts first, then scales: with the area at (100, 50) and scale 2, point (110, 60) lands on
    // (20, 20).
    const QTransform base = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(scale, scale);
    paintTree(painter, const_cast<DisplayObject *>(&object), base);
    return image;
}

// The reset only empties the current slot; it does not delete the stage.
const runtime::StaticReset registeredReset(QStringLiteral("Stage"), [] { Stage::setCurrent(nullptr); }, runtime::StaticResets::Layer::Platform);

} // namespace platform::display
