// A chart drawn with Qt Charts from a ChartModel: bars per point, the sets stacked or
// side by side as the model's options say, point labels on the axis, the legend and
// the title. The window keeps its picture for repainting; it can copy the picture to
// the clipboard, save it as a PNG, SVG or PDF file and print it on a page by the fitting
// rule. Its context menu offers "&Copy", "&Save picture...", "&Print" and "&Exit" (which
// closes the dialog the chart is on). A chart of a kind the model does not describe (box
// plots, points) comes from a builder of its own, with the same window and menu.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QChartView>
#include <QFont>
#include <QImage>

#include "common/charts/chart_model.h"

class QChart;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace charts {

// The text of the dialogs as adapted now: what a chart writes in unless told otherwise.
[[nodiscard]] QFont ChartFont();

// A Qt chart for the model, its texts in `font` (the title in bold); the caller owns it.
// Every bar's tip names it and its value (BarTip).
[[nodiscard]] std::unique_ptr<QChart> BuildChart(const ChartModel& model,
                                                 const QFont& font = ChartFont());
// The chart drawn into `target` of a painter (an image, a printer page).
void RenderChart(const ChartModel& model, QPainter& painter, const QRectF& target,
                 const QFont& font = ChartFont());
[[nodiscard]] QImage RenderChartImage(const ChartModel& model, const QSize& size,
                                      const QFont& font = ChartFont());

// Builds a chart with its texts in `font`; the caller owns it.
using ChartBuilder = std::function<std::unique_ptr<QChart>(const QFont& font)>;

class ChartWindow : public QChartView {
    Q_OBJECT

  public:
    // Its texts in the parent's font (a dialog's, as adapted), else ChartFont().
    explicit ChartWindow(ChartModel model, QWidget* parent = nullptr);
    // The chart `build` makes, built again for each picture saved or printed; Model()
    // holds only the title.
    ChartWindow(ChartBuilder build, std::string title, QWidget* parent = nullptr);
    ~ChartWindow() override;

    [[nodiscard]] const ChartModel& Model() const { return model_; }
    // The context menu: "&Copy", "&Save picture...", "&Print", "&Exit".
    [[nodiscard]] QMenu* Menu() const { return menu_; }

    // The picture as the window shows it, to the clipboard.
    void CopyToClipboard();
    // The picture as the window shows it, in the format of the file name's suffix: .png
    // (pixels), .svg (drawn as vectors), .pdf (a page of the window's size); false when
    // the suffix is none of those or the file could not be written.
    [[nodiscard]] bool SavePicture(const QString& path);
    // The chart on the first page of `device`, fitted to its printable area; false
    // (nothing drawn) when a size is not positive.
    bool Print(QPagedPaintDevice& device);

    // What the menu's "&Print" prints on; by default the platform's print dialog.
    using PrinterChooser = std::function<bool(QWidget* owner, QPrinter& printer)>;
    static void SetPrinterChooser(PrinterChooser chooser);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void AddMenu();
    void Render(QPainter& painter, const QRectF& target) const;
    void PrintFromMenu();
    void SaveFromMenu();

    ChartModel model_;
    ChartBuilder build_;
    QMenu* menu_ = nullptr;
};

}  // namespace charts
