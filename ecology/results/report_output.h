// Where printed reports go: any paged device (the printer chosen in the print options,
// a PDF file), page by page with a progress callback that may stop the job. The font
// set is made for the device and released when the job ends.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "ecology/model/printer_font.h"
#include "ecology/results/printable_report.h"

class QPagedPaintDevice;

namespace ecoresults {

// The page of a PDF when nothing else was set up: A4 portrait, 10 mm margins.
struct PdfPageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    int resolution = 300;
};

// Called before page n of `total` goes out; false stops the job.
using PageProgress = std::function<bool(int n, int total)>;

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

PrintOutcome PrintReport(QPagedPaintDevice& device, const ecology::PrinterFont& font,
                         const PrintableReport& report, const PageProgress& progress = {});

// The report as a PDF file, put in place only when whole (an earlier file stays as it
// was when the job fails or stops); kFailed when the file cannot be written, kCancelled
// when the progress or the commit gate (file_io.h) stopped it.
PrintOutcome WriteReportPdf(const std::filesystem::path& path, const PdfPageSetup& setup,
                            const ecology::PrinterFont& font, const PrintableReport& report,
                            const PageProgress& progress = {});

// The printable area of a device in its own pixels, at the painter's origin.
[[nodiscard]] QRect PrintableArea(const QPagedPaintDevice& device);

}  // namespace ecoresults
