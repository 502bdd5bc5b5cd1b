#pragma once

#include <QGraphicsView>
#include <QPointer>

#include <optional>

namespace platform::display {

class Stage;

// The widget that shows a stage. The stage is scaled uniformly to fit the viewport rectangle and
// centred in it; everything around it is black. Mouse input becomes touches on the stage's
// dispatcher, in stage coordinates, so the program sees the same touches that tests inject.
// Away from hand cursors it shows the runtime's current native cursor (NativeCursors).
class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StageView(Stage &stage, QWidget *parent = nullptr);
    ~StageView() override;

    Stage *stage() const { return _stage.data(); }

    // The part of the widget that shows the stage, in widget coordinates. Until one is set the
    // stage fits the whole widget. Call again after the stage changes its size.
    void setViewportRectangle(const QRect &rectangle);
    QRect viewportRectangle() const;
    // Where the stage's rectangle lies in the widget after fitting.
    QRectF stageRectangleInView() const;
    double stageScale() const { return _scale; }
    // A widget position in stage coordinates.
    QPointF toStage(const QPointF &widgetPosition) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void updateMapping();
    void setHandCursor(bool hand);

    QPointer<Stage> _stage;
    std::optional<QRect> _viewportRectangle;
    double _scale = 1;
    QPointF _origin;
    bool _hand = false;
};

} // namespace platform::display
