/*
 * Prints a report page by page on any paged device, and makes PDF files by running the same loop
 * on a writer that fills a memory buffer. The file on disk is touched only after the whole report
 * has been printed.
 */
#include "ecology/results/report_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "common/core/file_io.h"
#include "ecology/results/print_font_set.h"

namespace ecoresults {

// Only the size of the paint rectangle is kept, as the painter's origin already lies inside the
// margins. A4 with 10 mm margins leaves 190 x 277 mm, at 300 dpi about 2244 x 3271 pixels.
QRect PrintableArea(const QPagedPaintDevice& device) {
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    return QRect(0, 0, paint.width(), paint.height());
}

PrintOutcome PrintReport(QPagedPaintDevice& device, const ecology::PrinterFont& font,
                         const PrintableReport& report, const PageProgress& progress) {
    const QRect page = PrintableArea(device);
    // Margins that use up the whole page fail here, before the device is touched.
    if (page.width() <= 0 || page.height() <= 0)
        return PrintOutcome::kFailed;
    const PrintFontSet fonts(font, device);
    const int total = report.PageCount(fonts, page);
    QPainter painter;
    for (int n = 1; n <= total; ++n) {
        // Asked before the page is started. A stop at page 1 comes before the painter has begun,
        // hence the test for an active one.
        if (progress && !progress(n, total)) {
            if (painter.isActive())
                painter.end();
            return PrintOutcome::kCancelled;
        }
        // Beginning the painter opens the first page itself; newPage is needed from page 2 on.
        if (n == 1) {
            if (!painter.begin(&device))
                return PrintOutcome::kFailed;
        } else if (!device.newPage()) {
            return PrintOutcome::kFailed;
        }
        report.Paint(painter, fonts, page, n);
    }
    // With no pages the painter was never begun and end() returns false, so an empty report is
    // counted as printed explicitly.
    return painter.end() || total == 0 ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

PrintOutcome WriteReportPdf(const std::filesystem::path& path, const PdfPageSetup& setup,
                            const ecology::PrinterFont& font, const PrintableReport& report,
                            const PageProgress& progress) {
    // Made in memory and put in place whole, so that a failed or stopped job leaves an
    // earlier file as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return PrintOutcome::kFailed;
    PrintOutcome outcome = PrintOutcome::kFailed;
    {
        // The writer lives in its own block so that it is destroyed, and done with the buffer,
        // before the buffer is closed and its bytes are used.
        QPdfWriter writer(&buffer);
        writer.setResolution(setup.resolution);
        writer.setCreator("KAVRA-DUZ");
        writer.setPageLayout(QPageLayout(QPageSize(setup.size), setup.orientation, setup.marginsMm,
                                         QPageLayout::Millimeter));
        outcome = PrintReport(writer, font, report, progress);
    }
    buffer.close();
    if (outcome != PrintOutcome::kPrinted)
        return outcome;
    const core::IoStatus written = core::WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Tested first, so that an interrupted write is reported as cancelled and not as failed.
    if (written.interrupted)
        return PrintOutcome::kCancelled;
    return written ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace ecoresults
