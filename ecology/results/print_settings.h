// The program's printer and printer font, kept for the run: the print options dialog
// sets them up, every report prints with them. With no printer installed, a report
// goes to a PDF file the user names in a save dialog.
#pragma once

#include <memory>

#include "ecology/model/printer_font.h"
#include "ecology/results/printable_report.h"

class QPrinter;
class QWidget;

namespace ecoresults {

class PrintSettings {
  public:
    explicit PrintSettings(ecology::PrinterFont font = {});
    ~PrintSettings();
    PrintSettings(const PrintSettings&) = delete;
    PrintSettings& operator=(const PrintSettings&) = delete;

    [[nodiscard]] const ecology::PrinterFont& Font() const { return font_; }
    void SetFont(const ecology::PrinterFont& font) { font_ = font; }
    [[nodiscard]] QPrinter& Printer() { return *printer_; }
    // The page's orientation: landscape holds more cases of the evaluation a page.
    [[nodiscard]] bool Landscape() const;
    void SetLandscape(bool landscape);

    // True when the platform has a printer to print on.
    [[nodiscard]] static bool HasPrinters();

  private:
    ecology::PrinterFont font_;
    std::unique_ptr<QPrinter> printer_;
};

// Prints `report` on the set-up printer or, with none installed, to a PDF file asked
// for with a save dialog (Cancel there prints nothing); a progress dialog with Cancel
// shows while the pages go out. False when nothing was printed.
bool PrintInteractively(QWidget* owner, PrintSettings& settings, const PrintableReport& report);

}  // namespace ecoresults
