/*
 * Drives a QPrinter through one print run: start picks the target, addPage draws onto it and send
 * closes it. The painter is opened only with the first page, so a run without pages has nothing to
 * send. Once a page fails, the failure sticks: later pages are skipped and send reports it.
 */
#include "platform/print/PrinterJob.h"

#include "platform/console/Console.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>

namespace platform::print {

namespace {
const QString kName = QStringLiteral("PrinterJob");
}

PrinterJob::PrinterJob(std::optional<QString> pdfPath)
    : _pdfPath(std::move(pdfPath)), _printer(QPrinter::HighResolution)
{
}

std::unique_ptr<PrinterJob> PrinterJob::withDialog()
{
    return std::unique_ptr<PrinterJob>(new PrinterJob(std::nullopt));
}

std::unique_ptr<PrinterJob> PrinterJob::toPdf(const QString &path)
{
    return std::unique_ptr<PrinterJob>(new PrinterJob(path));
}

bool PrinterJob::start()
{
    // A second start does not ask the user again.
    if (_started)
        return true;
    if (_pdfPath) {
        _printer.setOutputFormat(QPrinter::PdfFormat);
        _printer.setOutputFileName(*_pdfPath);
    } else {
        // The dialog is a widget: without a widget application there is no one to ask.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return false;
        QPrintDialog dialog(&_printer);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    _started = true;
    return true;
}

double PrinterJob::pageWidth() const
{
    return _printer.pageLayout().paintRect(QPageLayout::Point).width();
}

double PrinterJob::pageHeight() const
{
    return _printer.pageLayout().paintRect(QPageLayout::Point).height();
}

void PrinterJob::addPage(const QImage &picture, double pictureScale, double scale, const QRectF &area)
{
    if (!_started || _failed)
        return;
    if (!_painter) {
        _painter = std::make_unique<QPainter>();
        // Opening the painter also opens the first page, so newPage is called only from the second
        // page on.
        if (!_painter->begin(&_printer)) {
            console::Console::line(kName + QStringLiteral(", the printer could not be opened."));
            _failed = true;
            return;
        }
    } else if (!_printer.newPage()) {
        console::Console::line(kName + QStringLiteral(", no new page."));
        _failed = true;
        return;
    }
    QPainter &painter = *_painter;
    painter.save();
    // Device pixels per point of the page.
    const double devicePerPoint = _printer.resolution() / 72.0;
    // One unit is now one picture unit: at 720 dots per inch and scale 0.5 it covers 720 / 72 *
    // 0.5 = 5 device pixels.
    painter.scale(devicePerPoint * scale, devicePerPoint * scale);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An image 400 pixels wide with pictureScale 2 spans 200 units, before the clip cuts it.
    painter.drawImage(QRectF(0, 0, picture.width() / pictureScale, picture.height() / pictureScale), picture);
    painter.restore();
}

bool PrinterJob::send()
{
    if (!_painter)
        return false;
    // Ending the painter can fail too, so its outcome counts beside that of the pages.
    const bool ended = _painter->end();
    _painter.reset();
    return ended && !_failed;
}

} // namespace platform::print
