#pragma once

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

class Main;
class QWidget;
namespace platform::display {
class Stage;
class StageView;
} // namespace platform::display

// The program's window once the configuration is read: the stage in a full-screen view whose
// viewport keeps 4:3, with `Main` as its root. Escape never leaves full screen, and every resize
// recomputes the viewport from the new size.
class ProgramWindow : public QObject
{
    Q_OBJECT
public:
    // Measures the full screen once the window has asked for it.
    using ScreenSizeSource = std::function<QSize(const QWidget &window)>;

    // By default the full screen is the geometry of the screen that shows the window.
    explicit ProgramWindow(ScreenSizeSource screenSize = {});
    ~ProgramWindow() override;

    void open();
    platform::display::Stage *stage() const { return _stage.get(); }
    platform::display::StageView *view() const { return _view.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyViewport(int width, int height);

    ScreenSizeSource _screenSize;
    std::unique_ptr<platform::display::Stage> _stage;
    std::unique_ptr<platform::display::StageView> _view;
};
