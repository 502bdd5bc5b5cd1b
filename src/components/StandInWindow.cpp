/*
 * Fills a window with a white page, its title and an exit square, and frees it again through a run
 * of unload steps.
 */
#include "components/StandInWindow.h"

#include "Utilities/UnloadStep.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace components {

platform::display::Quad *StandInWindow::build(platform::display::Sprite &window, const QString &title)
{
    window.setXY(0, 0);
    window.addChild(new platform::display::Quad(1024, 582, Qt::white));
    platform::display::TextFormat format;
    format.size = 28;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    window.addChild(new platform::display::TextField(1024, 582, title, format));
    // Added last, so that the page-wide text field does not cover it; its right edge, 974 + 40 =
    // 1014, stays 10 inside the page.
    auto *exit = new platform::display::Quad(ExitSize, ExitSize, QColor(0xCC3333));
    exit->setXY(ExitX, ExitY);
    exit->setName(QStringLiteral("exit"));
    exit->setUseHandCursor(true);
    window.addChild(exit);
    return exit;
}

bool StandInWindow::unload(platform::display::Sprite &window, const QString &failureLine,
                           const std::function<void()> &forget)
{
    Utilities::UnloadSteps steps(failureLine);
    // Runs before finish, so `forget` can still use the window.
    steps.run(forget);
    steps.finish(&window);
    return !steps.failed();
}

} // namespace components
