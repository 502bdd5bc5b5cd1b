#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace platform::print {

// One print job of pictures: started (which may ask the user), given pages, sent. Page sizes are
// in points (1/72 inch) of the printable area.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    // False when the job cannot go on: the user cancelled, or there is nowhere to print.
    virtual bool start() = 0;
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // A page showing `area` of the picture (in the picture's own units, `pictureScale` units per
    // pixel) scaled by `scale`, from the page's top-left corner.
    virtual void addPage(const QImage &picture, double pictureScale, double scale, const QRectF &area) = 0;
    // False when the pages could not be written.
    virtual bool send() = 0;

    // The job the program prints with: the system's print dialog, unless a test set another.
    static std::unique_ptr<PrintJob> create();
    using Factory = std::function<std::unique_ptr<PrintJob>()>;
    // Test-only: every later `create` gives what the factory makes; an empty one restores the
    // system's.
    static void setFactory(Factory factory);
};

} // namespace platform::print
