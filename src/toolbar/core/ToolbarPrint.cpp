/*
 * Prints the stage by starting a print job, rendering the stage to a picture and sending it as a
 * single page scaled to fit.
 */
#include "toolbar/core/ToolbarPrint.h"

#include "platform/console/Console.h"
#include "platform/display/Stage.h"
#include "platform/print/PrintJob.h"

#include <algorithm>
#include <memory>

namespace toolbar::core {

using platform::console::Console;

namespace {

const QString kName = QStringLiteral("Toolbar");
// The stage is drawn at twice its size so that the paper copy stays sharp.
constexpr double kPrintPictureScale = 2;

} // namespace

void printStage(platform::display::Stage *shown)
{
    // The job starts before the stage is checked, so without a stage the job is dropped unsent
    // when the pointer leaves scope.
    const std::unique_ptr<platform::print::PrintJob> job = platform::print::PrintJob::create();
    if (!job || !job->start())
        return;
    if (!shown) {
        Console::line(kName + QStringLiteral(", no stage to print."));
        return;
    }
    const QImage picture = shown->render(kPrintPictureScale);
    const double width = shown->stageWidth();
    const double height = shown->stageHeight();
    const double pageWidth = job->pageWidth();
    const double pageHeight = job->pageHeight();
    Console::line(QStringLiteral("before printSprite width: ") + QString::number(width)
                  + QStringLiteral(" printJob.pageWidth: ") + QString::number(pageWidth));
    // The smaller ratio keeps the proportions and fits both sides. A 1024 by 768 stage on a 600 by
    // 800 page gives min(0.586, 1.042) = 0.586, so it prints 600 by 450.
    const double scale = std::min(pageWidth / width, pageHeight / height);
    Console::line(QStringLiteral("after printSprite width: ") + QString::number(width * scale)
                  + QStringLiteral(" printJob.pageWidth: ") + QString::number(pageWidth));
    // The rectangle is the page measured in stage units, 1024 by about 1365 in that example, so it
    // covers the whole stage.
    job->addPage(picture, kPrintPictureScale, scale, QRectF(0, 0, pageWidth / scale, pageHeight / scale));
    if (!job->send())
        Console::line(kName + QStringLiteral(", the page could not be printed."));
    Console::line(QStringLiteral("print done"));
}

} // namespace toolbar::core
