/*
 * Sends a report page by page to a paged device, with WriteReportPdf supplying a PDF file as that
 * device. PrintReport measures the page, builds the fonts for the device, asks the report for its
 * page count and then paints each page in turn.
 */
#include "ecology/results/report_output.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "ecology/results/print_font_set.h"

namespace ecoresults {

QRect PrintableArea(const QPagedPaintDevice& device) {
    // The margins are left out and the corner moved to 0,0, where the painter's origin lies. A4
    // with 10 mm margins at 300 dpi gives about 2240 by 3270 pixels.
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    return QRect(0, 0, paint.width(), paint.height());
}

PrintOutcome PrintReport(QPagedPaintDevice& device, const ecology::PrinterFont& font,
                         const PrintableReport& report, const PageProgress& progress) {
    const QRect page = PrintableArea(device);
    if (page.width() <= 0 || page.height() <= 0)
        return PrintOutcome::kFailed;
    // The page count depends on these fonts. They are declared before the painter, so they outlive
    // it.
    const PrintFontSet fonts(font, device);
    const int total = report.PageCount(fonts, page);
    QPainter painter;
    for (int n = 1; n <= total; ++n) {
        // Asked before the page is started, so a stop at page 1 leaves the painter unopened.
        if (progress && !progress(n, total)) {
            if (painter.isActive())
                painter.end();
            return PrintOutcome::kCancelled;
        }
        // begin opens the first page itself; newPage is needed only from page 2 on.
        if (n == 1) {
            if (!painter.begin(&device))
                return PrintOutcome::kFailed;
        } else if (!device.newPage()) {
            return PrintOutcome::kFailed;
        }
        report.Paint(painter, fonts, page, n);
    }
    // With no pages the painter never began and end returns false, so total == 0 counts as
    // printed.
    return painter.end() || total == 0 ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

PrintOutcome WriteReportPdf(const std::filesystem::path& path, const PdfPageSetup& setup,
                            const ecology::PrinterFont& font, const PrintableReport& report,
                            const PageProgress& progress) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return PrintOutcome::kFailed;
    // The inner block destroys the writer, which uses the file, before the file is checked and
    // closed.
    PrintOutcome outcome = PrintOutcome::kFailed;
    {
        QPdfWriter writer(&file);
        writer.setResolution(setup.resolution);
        writer.setCreator("KAVRA-DUZ");
        writer.setPageLayout(QPageLayout(QPageSize(setup.size), setup.orientation, setup.marginsMm,
                                         QPageLayout::Millimeter));
        outcome = PrintReport(writer, font, report, progress);
    }
    if (file.error() != QFileDevice::NoError)
        return PrintOutcome::kFailed;
    file.close();
    return outcome;
}

}  // namespace ecoresults
