#pragma once

#include "platform/print/PrintJob.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <optional>

namespace platform::print {

// A print job on Qt's printer: either the printer the user picks in the system's print dialog,
// or a PDF file written without asking (what tests print to).
class PrinterJob final : public PrintJob
{
public:
    static std::unique_ptr<PrinterJob> withDialog();
    static std::unique_ptr<PrinterJob> toPdf(const QString &path);

    bool start() override;
    double pageWidth() const override;
    double pageHeight() const override;
    void addPage(const QImage &picture, double pictureScale, double scale, const QRectF &area) override;
    bool send() override;

private:
    explicit PrinterJob(std::optional<QString> pdfPath);

    std::optional<QString> _pdfPath;
    QPrinter _printer;
    std::unique_ptr<QPainter> _painter;
    bool _started = false;
    bool _failed = false;
};

} // namespace platform::print
