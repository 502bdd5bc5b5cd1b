/*
 * Prints the stage into a PDF in a temporary folder and reads that file back to check its page
 * size and the picture on it. The fixture replaces the PrintJob factory, so pressing Print reaches
 * a PDF writer, and single tests replace it again to get a job that is cancelled or cannot write.
 * readPdf finds the pages and images by pattern, with inflated() unpacking the zlib data, and
 * near() compares colours with some tolerance.
 */
#include "toolbar/core/Toolbar.h"

#include "system/toolbar/core/ToolbarBarFixture.h"

#include "platform/display/Quad.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrinterJob.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zlib.h>

namespace {

using platform::print::PrintJob;
using platform::print::PrinterJob;

// What a test needs to know of a PDF file that Qt's writer made: its pages' sizes and the
// pictures it holds, decoded.
struct PdfSummary
{
    // In points, one entry for each page found; a page whose box was not matched gets an invalid
    // size, so the count still holds.
    QList<QSizeF> pages;
    // Images with a filter other than JPEG or zlib, or with too little data, are left out.
    QList<QImage> pictures;
};

// Gives the unpacked bytes, or an empty array when the data is damaged or cut short, so a partial
// result never reaches the caller.
QByteArray inflated(const QByteArray &deflated)
{
    QByteArray out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    // zlib declares next_in without const, hence the cast; inflate only reads from it. The whole
    // input is handed over at once, so the loop has just the output to manage.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    char buffer[65536];
    int status = Z_OK;
    // Each round adds what inflate wrote, the buffer size less what is left in avail_out. Input
    // that ends early makes inflate report Z_BUF_ERROR, which ends the loop instead of spinning.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, static_cast<int>(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// A file that cannot be opened gives an empty summary, which the tests see as zero pages.
PdfSummary readPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    PdfSummary summary;
    // Matches a page's own type entry but not /Type /Pages, the node of the page tree, which would
    // otherwise be counted as a page.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    // Latin-1 turns each byte into one character, so a position found in text is valid in pdf too.
    // The image loop depends on that when it cuts the binary data out of pdf.
    const QString text = QString::fromLatin1(pdf);
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        // The page's own dictionary holds its box.
        const qsizetype end = text.indexOf(QStringLiteral(">>"), found.capturedStart());
        // The search is held between the nearest "<<" before the type entry and the nearest ">>"
        // after it, so the box of another page is not picked up.
        const QRegularExpressionMatch box =
            mediaBox.match(text.mid(text.lastIndexOf(QStringLiteral("<<"), found.capturedStart()),
                                    end - text.lastIndexOf(QStringLiteral("<<"), found.capturedStart())));
        summary.pages.append(box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF());
    }
    // The pattern runs through the line break after "stream", so the end of a match is the first
    // byte of the image data. Width, height and filter are its three captures.
    static const QRegularExpression image(QStringLiteral(
        R"(/Subtype\s*/Image\s*/Width\s+(\d+)\s*/Height\s+(\d+)[^>]*?/Filter\s*/(\w+)[^>]*>>\s*stream\r?\n)"));
    for (auto it = image.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const int width = found.captured(1).toInt();
        const int height = found.captured(2).toInt();
        const qsizetype start = found.capturedEnd();
        const QByteArray data = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        const QString filter = found.captured(3);
        if (filter == QLatin1String("DCTDecode")) {
            // DCTDecode data is a complete JPEG, so Qt can load it as it stands.
            summary.pictures.append(QImage::fromData(data, "JPEG"));
        } else if (filter == QLatin1String("FlateDecode")) {
            const QByteArray pixels = inflated(data);
            // Three bytes a pixel: a 1024 by 768 picture needs 2,359,296. Shorter data would make
            // the copy below read past its end.
            if (pixels.size() >= width * height * 3) {
                QImage picture(width, height, QImage::Format_RGB888);
                // Copied row by row because QImage pads its lines to a multiple of four bytes
                // while the PDF rows are packed: three pixels take 9 bytes in the file but 12 in
                // the image.
                for (int y = 0; y < height; ++y)
                    std::memcpy(picture.scanLine(y), pixels.constData() + y * width * 3, width * 3);
                summary.pictures.append(picture);
            }
        }
    }
    return summary;
}

// Near enough for a picture that went through the printer's compression.
bool near(QColor a, QColor b)
{
    // The limit is exclusive and applies to each channel: a difference of 23 passes, 24 fails.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
           && std::abs(a.blue() - b.blue()) < 24;
}

class ToolbarPrintTest : public toolbar_bar_fixture::ToolbarBarTest
{
protected:
    void SetUp() override
    {
        ToolbarBarTest::SetUp();
        ASSERT_TRUE(_folder.isValid());
        _pdf = _folder.filePath(QStringLiteral("print.pdf"));
        // The lambda reads _pdf when a job is made, not now.
        PrintJob::setFactory([this] { return PrinterJob::toPdf(_pdf); });
    }

    // A stage whose upper left quarter is red, under the tool bar.
    void startOnAPage()
    {
        start();
        auto *quarter = new platform::display::Quad(512, 384, QColor(0xFF0000));
        _host->addChildAt(quarter, 0);
    }

    QTemporaryDir _folder;
    QString _pdf;
};

// Stands for a print dialog that was dismissed: start() refuses, and a page added in spite of that
// fails the test.
class CancelledJob : public PrintJob
{
public:
    bool start() override { return false; }
    double pageWidth() const override { return 0; }
    double pageHeight() const override { return 0; }
    void addPage(const QImage &, double, double, const QRectF &) override { ADD_FAILURE() << "a page was added"; }
    bool send() override { return false; }
};

TEST_F(ToolbarPrintTest, PrintPutsTheStageAsShownOnOnePageFromItsTopLeftCorner)
{
    startOnAPage();
    press(QStringLiteral("Print"));
    EXPECT_TRUE(consoleContains(QStringLiteral("before printSprite width: 1024 printJob.pageWidth: ")));
    EXPECT_TRUE(consoleContains(QStringLiteral("after printSprite width: ")));
    EXPECT_TRUE(consoleContains(QStringLiteral("print done")));

    const PdfSummary pdf = readPdf(_pdf);
    // Fatal, because first() below needs a page to be there.
    ASSERT_EQ(pdf.pages.size(), 1);
    // The printer's paper: A4 or Letter, upright.
    const QSizeF paper = pdf.pages.first();
    // A4 measures about 595.28 by 841.89 points, which toSize rounds to 595 by 842; Letter is
    // exactly 612 by 792.
    EXPECT_TRUE(paper.toSize() == QSize(595, 842) || paper.toSize() == QSize(612, 792)) << paper.width() << "x"
                                                                                          << paper.height();
    ASSERT_EQ(pdf.pictures.size(), 1);
    const QImage picture = pdf.pictures.first();
    // The stage's 4 to 3 shape must survive, whatever resolution the picture was rendered at.
    EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 1024.0 / 768.0, 0.01);
    // Red page corner, white page beside it, the grey main bar and a blue button on it.
    const auto at = [&](double x, double y) { return picture.pixelColor(int(x / 1024 * picture.width()), int(y / 768 * picture.height())); };
    // The lambda scales stage coordinates to picture pixels: in a picture 2048 wide and 1536 high,
    // (900, 100) would read pixel (1800, 200).
    EXPECT_TRUE(near(at(100, 100), QColor(0xFF0000)));
    EXPECT_TRUE(near(at(900, 100), Qt::white));
    EXPECT_TRUE(near(at(1000, 740), Qt::darkGray));
    const QPointF pencil = element(QStringLiteral("Pencil"))->bounds(nullptr).center();
    EXPECT_TRUE(near(at(pencil.x(), pencil.y()), Qt::blue));
    EXPECT_EQ(bar()->selectedTool(), QStringLiteral("Mouse")) << "printing is no tool";
}

TEST_F(ToolbarPrintTest, PrintingWhileZoomedInWaitsForTheZoomOut)
{
    startOnAPage();
    _log->zoomedIn = true;
    press(QStringLiteral("Print"));
    EXPECT_EQ(_log->calls.first(), QStringLiteral("zoomOut"));
    // Right after the press only the zoom out has been asked for; the page appears once the clock
    // has moved on.
    EXPECT_FALSE(QFile::exists(_pdf));
    advance(500);
    EXPECT_EQ(readPdf(_pdf).pages.size(), 1);
}

TEST_F(ToolbarPrintTest, ACancelledJobPrintsNothingAndSaysNothing)
{
    // Takes the place of the PDF factory set in SetUp, so _pdf must not come into being.
    PrintJob::setFactory([] { return std::make_unique<CancelledJob>(); });
    start();
    press(QStringLiteral("Print"));
    EXPECT_FALSE(consoleContains(QStringLiteral("printSprite")));
    EXPECT_FALSE(consoleContains(QStringLiteral("print done")));
    EXPECT_FALSE(QFile::exists(_pdf));
}

TEST_F(ToolbarPrintTest, AnUnwritablePdfSaysThePageWasNotPrinted)
{
    // The parent folders do not exist, so the writer cannot create the file.
    PrintJob::setFactory([this] { return PrinterJob::toPdf(_folder.filePath(QStringLiteral("no/such/folder/print.pdf"))); });
    start();
    press(QStringLiteral("Print"));
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar, the page could not be printed.")));
}

} // namespace
