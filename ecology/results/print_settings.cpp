/*
 * Keeps one QPrinter for repeated jobs and runs a report through it behind a modal progress
 * dialog. Orientation and output format live in the printer itself, so a change made through
 * PrintSettings carries into the next print. PrintInteractively settles the target first, then
 * hands the pages to PrintReport, whose callback drives the bar and passes Cancel back.
 */
#include "ecology/results/print_settings.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "common/ui/file_dialogs.h"
#include "ecology/results/report_output.h"
#include "ecology/results/results_texts.h"

namespace ecoresults {

PrintSettings::PrintSettings(ecology::PrinterFont font)
    : font_(std::move(font)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (!HasPrinters()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // Without a printer there is no device to take page defaults from, so paper, orientation
        // and margins are given here.
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
PrintSettings::~PrintSettings() = default;

bool PrintSettings::Landscape() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape;
}

void PrintSettings::SetLandscape(bool landscape) {
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrintSettings::HasPrinters() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool PrintInteractively(QWidget* owner, PrintSettings& settings, const PrintableReport& report) {
    QPrinter& printer = settings.Printer();
    if (!PrintSettings::HasPrinters()) {
        const std::optional<QString> file = ui::AskSaveFileName(
            owner, {Text(kCaptionPrintToPdf), Text(kTextPdfFiles), "*.pdf", {}});
        // A cancelled save dialog returns before the printer's format and file name are changed.
        if (!file)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
    }
    QProgressDialog progress(Text(kTextPrinting), Text(kTextCancel), 0, 1, owner);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const PrintOutcome outcome =
        PrintReport(printer, settings.Font(), report, [&progress](int n, int total) {
            progress.setMaximum(total);
            // Page n counts from 1 and is not yet counted as done: n = 3 of 5 puts the bar at 2.
            progress.setValue(n - 1);
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
    // Reaching the maximum resets and hides the dialog, also after an early end.
    progress.setValue(progress.maximum());
    return outcome == PrintOutcome::kPrinted;
}

}  // namespace ecoresults
