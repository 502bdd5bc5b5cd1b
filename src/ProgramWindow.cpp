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

QSize screenOfWindow(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(Application::WIDTH, Application::HEIGHT);
}
} // namespace

ProgramWindow::ProgramWindow(ScreenSizeSource screenSize)
    : _screenSize(screenSize ? std::move(screenSize) : ScreenSizeSource(screenOfWindow))
{
}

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

    // The window, its colour and full screen come first; the stage takes its real size below.
    _stage = std::make_unique<platform::display::Stage>(Application::WIDTH, Application::HEIGHT);
    _stage->setColor(QColor::fromRgb(Application::params().stageColor()));
    platform::display::Stage::setCurrent(_stage.get());
    _view = std::make_unique<platform::display::StageView>(*_stage);
    _view->setWindowTitle(runtime.descriptor().name);
    _view->installEventFilter(this);
    runtime.setWindow(_view.get());
    Application::initApplicationDirectory();
    runtime.setKeepAwake(true);
    runtime.enterFullScreen();

    // The viewport is computed from the full screen, not from the window before it.
    const QSize screenSize = _screenSize(*_view);
    Application::setScreenSize(screenSize.width(), screenSize.height());
    const auto &resolution = Application::resolution();

    // Only now does the display list start, on a stage of the computed size.
    _stage->setStageSize(resolution.stageWidth(), resolution.stageHeight());
    _view->setViewportRectangle(toWidgetRect(resolution.viewportRectangle()));
    _stage->addChild(new Main());
    // The statistics stay above everything the program adds later.
    if (Application::params().showStats())
        _stage->addChild(new platform::display::StatsDisplay());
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
