#include "common/charts/ui/chart_window.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include "common/charts/ui/chart_texts.h"
#include "common/ui/adaptation.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace charts {
namespace {

void ShowTip(bool on, const std::string& tip) {
    if (on)
        QToolTip::showText(QCursor::pos(), QString::fromStdString(tip));
    else
        QToolTip::hideText();
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString LegendName(const ChartModel& m, int i) {
    return i < static_cast<int>(m.legend.size()) ? Q(m.legend[static_cast<std::size_t>(i)])
                                                 : QString();
}

ChartWindow::PrinterChooser& Chooser() {
    static ChartWindow::PrinterChooser chooser = [](QWidget* owner, QPrinter& printer) {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    return chooser;
}

}  // namespace

QFont ChartFont() {
    const ui::DialogEnvironment& env = ui::Environment();
    return ui::DialogFont(
        ui::ComputeAdaptation(env.adapt, env.variant, ui::CurrentScreenMetrics()));
}

std::unique_ptr<QChart> BuildChart(const ChartModel& m, const QFont& font) {
    auto chart = std::make_unique<QChart>();
    QAbstractBarSeries* series = nullptr;
    // A set per point (below) stacks so that each bar stands centred on its point.
    if (m.Stacked() || m.LegendNamesPoints()) {
        series = new QStackedBarSeries;
    } else {
        series = new QBarSeries;
        series->setBarWidth(0.8);
    }
    QStringList categories;
    for (int p = 0; p < m.points; ++p)
        categories << (p < static_cast<int>(m.labels.size())
                           ? Q(m.labels[static_cast<std::size_t>(p)])
                           : QString());
    if (m.LegendNamesPoints()) {
        // One set whose legend names its points: each point gets its own colour (the
        // model's, where it gives one) and legend entry, the bars kept at their points by
        // zeros elsewhere.
        for (int p = 0; p < m.points; ++p) {
            auto* set = new QBarSet(LegendName(m, p));
            if (p < static_cast<int>(m.colours.size()))
                set->setColor(QColor::fromRgb(m.colours[static_cast<std::size_t>(p)]));
            for (int q = 0; q < m.points; ++q)
                *set << (q == p ? DrawnValue(m, p, 0) : 0.0);
            QObject::connect(set, &QBarSet::hovered, set, [m, p](bool on, int index) {
                ShowTip(on && index == p, BarTip(m, p, 0));
            });
            series->append(set);
        }
    } else {
        for (int j = 0; j < m.sets; ++j) {
            auto* set = new QBarSet(LegendName(m, j));
            if (j < static_cast<int>(m.colours.size()))
                set->setColor(QColor::fromRgb(m.colours[static_cast<std::size_t>(j)]));
            for (int p = 0; p < m.points; ++p)
                *set << DrawnValue(m, p, j);
            QObject::connect(set, &QBarSet::hovered, set,
                             [m, j](bool on, int index) { ShowTip(on, BarTip(m, index, j)); });
            series->append(set);
        }
    }
    chart->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    if (m.verticalLabels) {
        axisX->setLabelsAngle(-90);
        axisX->setTruncateLabels(false);  // upright, a name needs height, not the bar's width
    } else {
        axisX->setLabelsVisible(false);  // written by ChartTexts, whole
    }
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    const ValueRange range = ValueAxisRange(m);
    axisY->setRange(range.low, range.high);
    if (!m.ownScales)
        axisY->applyNiceNumbers();
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    // Each point to its own scale: no common axis to read them against.
    axisY->setVisible(!m.ownScales);
    // The dialog's text size throughout, the title in bold.
    QFont title = font;
    title.setBold(true);
    chart->setTitleFont(title);
    axisX->setLabelsFont(font);
    axisY->setLabelsFont(font);
    axisY->setLabelFormat("%g");
    chart->legend()->setFont(font);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(true);
    // The chart's margin below the plot holds the point labels ChartTexts writes; the
    // legend, laid out outside it, goes above the plot so that it stays under the title.
    chart->legend()->setAlignment(m.verticalLabels ? Qt::AlignBottom : Qt::AlignTop);
    chart->setAnimationOptions(QChart::NoAnimation);
    new ChartTexts(*chart, *series, m, font, !m.verticalLabels);
    return chart;
}

namespace {

// Draws a chart, which the scene takes, into `target` of a painter.
void RenderBuiltChart(std::unique_ptr<QChart> built, QPainter& painter, const QRectF& target) {
    if (!(target.width() > 0) || !(target.height() > 0))
        return;
    QGraphicsScene scene;
    QChart* chart = built.release();
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    // The chart's own texts take their room in a second and third layout.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    scene.render(&painter, target, chart->geometry());
}

}  // namespace

void RenderChart(const ChartModel& model, QPainter& painter, const QRectF& target,
                 const QFont& font) {
    RenderBuiltChart(BuildChart(model, font), painter, target);
}

QImage RenderChartImage(const ChartModel& model, const QSize& size, const QFont& font) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)), font);
    return image;
}

// Built with its chart: a view made without one makes a default chart of its own, which
// setChart() would then leave behind.
ChartWindow::ChartWindow(ChartModel model, QWidget* parent)
    : QChartView(BuildChart(model, parent ? parent->font() : ChartFont()).release(), parent),
      model_(std::move(model)) {
    AddMenu();
}

ChartWindow::ChartWindow(ChartBuilder build, std::string title, QWidget* parent)
    : QChartView(build(parent ? parent->font() : ChartFont()).release(), parent),
      build_(std::move(build)) {
    model_.title = std::move(title);
    AddMenu();
}

void ChartWindow::Render(QPainter& painter, const QRectF& target) const {
    if (build_)
        RenderBuiltChart(build_(font()), painter, target);
    else
        RenderChart(model_, painter, target, font());
}

void ChartWindow::AddMenu() {
    setRenderHint(QPainter::Antialiasing);
    setWindowTitle("Graphical output");
    menu_ = new QMenu("&Graph", this);
    menu_->addAction("&Copy", this, [this] { CopyToClipboard(); });
    menu_->addAction("&Save picture...", this, [this] { SaveFromMenu(); });
    menu_->addAction("&Print", this, [this] { PrintFromMenu(); });
    menu_->addAction("&Exit", this, [this] { window()->close(); });
}

// The view does not delete its chart.
ChartWindow::~ChartWindow() {
    delete chart();
}

void ChartWindow::CopyToClipboard() {
    QApplication::clipboard()->setImage(grab().toImage());
}

bool ChartWindow::SavePicture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QSize size = this->size().expandedTo(QSize(1, 1));
    // Written beside the target and renamed over it whole, as every save is.
    const QString temporary = path + ".part";
    bool written = false;
    if (suffix == "png") {
        written = grab().toImage().save(temporary, "PNG");
    } else if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setFileName(temporary);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(model_.title).trimmed());
        QPainter painter;
        if (painter.begin(&svg)) {
            Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
            written = painter.end();
        }
    } else if (suffix == "pdf") {
        QPdfWriter pdf(temporary);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        written = Print(pdf);
    } else {
        return false;
    }
    if (!written || !QFile::exists(temporary)) {
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void ChartWindow::SaveFromMenu() {
    const std::optional<QString> path =
        ui::AskSaveFileName(this, {"Save picture", "PNG picture", "*.png", QString()},
                            {{"SVG drawing", "*.svg"}, {"PDF document", "*.pdf"}});
    if (path && !SavePicture(*path))
        ui::ShowMessage(this, "The picture could not be written to " + *path + ".", "Save picture",
                        ui::Buttons::Ok, ui::Icon::Exclamation);
}

bool ChartWindow::Print(QPagedPaintDevice& device) {
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const std::optional<ChartRect> r =
        FitChartOnPage(width(), height(), page.width(), page.height());
    if (!r)
        return false;
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    // The chart is drawn at its window size and scaled to the fitted rectangle.
    painter.translate(r->x, r->y);
    painter.scale(r->width / width(), r->height / height());
    Render(painter, QRectF(0, 0, width(), height()));
    return true;
}

void ChartWindow::SetPrinterChooser(PrinterChooser chooser) {
    Chooser() = std::move(chooser);
}

void ChartWindow::PrintFromMenu() {
    QPrinter printer(QPrinter::HighResolution);
    if (Chooser()(this, printer))
        (void)Print(printer);
}

void ChartWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

}  // namespace charts
