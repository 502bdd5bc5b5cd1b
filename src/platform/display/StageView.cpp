#include "platform/display/StageView.h"

#include "platform/display/NativeCursors.h"
#include "platform/display/Stage.h"
#include "platform/display/SurfaceNotices.h"
#include "platform/display/TouchDispatcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform::display {

namespace {
// A double click arrives in place of the second press: that touch is the second tap.
constexpr int kDoubleClickTapCount = 2;
// Zero asks the dispatcher to count taps itself.
constexpr int kCountedTap = 0;
} // namespace

StageView::StageView(Stage &stage, QWidget *parent) : QGraphicsView(stage.scene(), parent), _stage(&stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setBackgroundBrush(Qt::black);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    stage.touches().setCursorHandler([this](bool hand) { setHandCursor(hand); });
    connect(&NativeCursors::instance(), &NativeCursors::changed, this, [this] { setHandCursor(_hand); });
    setHandCursor(false);
    updateMapping();
    // Render layers redraw their pictures when the window's surface comes back.
    SurfaceNotices::instance().watch(this);
}

StageView::~StageView()
{
    if (_stage)
        _stage->touches().setCursorHandler({});
}

void StageView::setViewportRectangle(const QRect &rectangle)
{
    _viewportRectangle = rectangle;
    updateMapping();
}

QRect StageView::viewportRectangle() const
{
    return _viewportRectangle.value_or(viewport()->rect());
}

QRectF StageView::stageRectangleInView() const
{
    if (!_stage)
        return {};
    return {_origin, QSizeF(_stage->stageWidth() * _scale, _stage->stageHeight() * _scale)};
}

QPointF StageView::toStage(const QPointF &widgetPosition) const
{
    // The view's own mapping, so that touches land where the pictures are drawn.
    return viewportTransform().inverted().map(widgetPosition);
}

void StageView::updateMapping()
{
    if (!_stage || _stage->stageWidth() <= 0 || _stage->stageHeight() <= 0)
        return;
    const QRectF area = viewportRectangle();
    const double fit = std::min(area.width() / _stage->stageWidth(), area.height() / _stage->stageHeight());
    _scale = fit > 0 ? fit : 1;
    _origin = area.center() - QPointF(_stage->stageWidth() * _scale / 2, _stage->stageHeight() * _scale / 2);
    // The view's scene rectangle covers exactly the viewport, starting where the widget's corner
    // falls in stage coordinates: nothing can scroll and the stage's corner lands on _origin.
    const QSizeF viewportSize = viewport()->size();
    setTransform(QTransform::fromScale(_scale, _scale));
    setSceneRect(QRectF(-_origin / _scale, viewportSize / _scale));
    viewport()->update();
}

void StageView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    updateMapping();
}

void StageView::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, Qt::black);
    if (_stage)
        painter->fillRect(rect.intersected(QRectF(0, 0, _stage->stageWidth(), _stage->stageHeight())),
                          _stage->color());
}

void StageView::drawForeground(QPainter *painter, const QRectF &rect)
{
    // Objects that reach beyond the stage are cut off by the letterbox, as on a real stage.
    if (!_stage)
        return;
    const QRectF stageRect(0, 0, _stage->stageWidth(), _stage->stageHeight());
    if (stageRect.contains(rect))
        return;
    QPainterPath outside;
    outside.addRect(rect);
    QPainterPath inside;
    inside.addRect(stageRect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(outside.subtracted(inside), Qt::black);
    painter->restore();
}

void StageView::mousePressEvent(QMouseEvent *event)
{
    QPointer<StageView> self(this);
    if (_stage && event->button() == Qt::LeftButton)
        _stage->touches().began(toStage(event->position()), kCountedTap);
    if (self)
        QGraphicsView::mousePressEvent(event);
}

void StageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPointer<StageView> self(this);
    if (_stage && event->button() == Qt::LeftButton)
        _stage->touches().began(toStage(event->position()), kDoubleClickTapCount);
    if (self)
        QGraphicsView::mouseDoubleClickEvent(event);
}

void StageView::mouseMoveEvent(QMouseEvent *event)
{
    QPointer<StageView> self(this);
    if (_stage) {
        if (event->buttons() & Qt::LeftButton)
            _stage->touches().moved(toStage(event->position()));
        else
            _stage->touches().hover(toStage(event->position()));
    }
    if (self)
        QGraphicsView::mouseMoveEvent(event);
}

void StageView::mouseReleaseEvent(QMouseEvent *event)
{
    QPointer<StageView> self(this);
    if (_stage && event->button() == Qt::LeftButton)
        _stage->touches().ended(toStage(event->position()));
    if (self)
        QGraphicsView::mouseReleaseEvent(event);
}

void StageView::setHandCursor(bool hand)
{
    _hand = hand;
    if (hand) {
        viewport()->setCursor(Qt::PointingHandCursor);
        return;
    }
    const std::optional<NativeCursor> custom = NativeCursors::instance().shown();
    if (custom && !custom->bitmap.isNull())
        viewport()->setCursor(QCursor(QPixmap::fromImage(custom->bitmap), custom->hotSpot.x(), custom->hotSpot.y()));
    else
        viewport()->setCursor(Qt::ArrowCursor);
}

} // namespace platform::display
