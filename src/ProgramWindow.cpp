#include "ProgramWindow.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/display/StatsDisplay.h"
#include "platform/runtime/Runtime.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>

namespace {
QRect toWidgetRect(const QRectF &rectangle)
{
    return {qRound(rectangle.x()), qRound(rectangle.y()), qRound(rectangle.width()), qRound(rectangle.height())};
}
} // namespace

ProgramWindow::ProgramWindow() = default;

ProgramWindow::~ProgramWindow()
{
    // The view shows the stage: it goes first.
    _view.reset();
    _stage.reset();
}

void ProgramWindow::open()
{
    if (_stage)
        return;
    auto &runtime = platform::runtime::Runtime::instance();
    Application::initApplicationDirectory();
    runtime.setKeepAwake(true);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(Application::WIDTH, Application::HEIGHT);
    Application::setScreenSize(screenSize.width(), screenSize.height());
    const auto &resolution = Application::resolution();

    _stage = std::make_unique<platform::display::Stage>(resolution.stageWidth(), resolution.stageHeight());
    _stage->setColor(QColor::fromRgb(Application::params().stageColor()));
    platform::display::Stage::setCurrent(_stage.get());
    _view = std::make_unique<platform::display::StageView>(*_stage);
    _view->setWindowTitle(runtime.descriptor().name);
    _view->setViewportRectangle(toWidgetRect(resolution.viewportRectangle()));
    _view->installEventFilter(this);
    runtime.setWindow(_view.get());

    _stage->addChild(new Main());
    // The statistics stay above everything the program adds later.
    if (Application::params().showStats())
        _stage->addChild(new platform::display::StatsDisplay());
    runtime.enterFullScreen();
}

void ProgramWindow::applyViewport(int width, int height)
{
    const auto viewport = Application::viewportForResize(width, height);
    _stage->setStageSize(viewport.stageWidth(), viewport.stageHeight());
    _view->setViewportRectangle(toWidgetRect(viewport.viewportRectangle()));
}

bool ProgramWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _view.get())
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        return true;  // Escape must never take the program out of full screen
    if (event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        applyViewport(size.width(), size.height());
    }
    return false;
}
