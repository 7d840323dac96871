#include "planning/window/explore_dialog.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <limits>
#include <memory>

#include "common/charts/ui/chart_window.h"
#include "common/core/sweep_runner.h"
#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/wait_cursor.h"
#include "planning/engine/result_labels.h"
#include "planning/export/exploration_workbook.h"
#include "planning/headless/explore_chart_drawing.h"
#include "planning/headless/ui/explore_chart_builder.h"
#include "planning/mca/border_scoring.h"

namespace workbench {

namespace {

const ui::FileDialogRequest kSaveRequest{"Save exploration", "Exploration summary", "*.csv", {}};
const ui::FileDialogRequest kOpenRequest{"Open exploration", "Exploration summary", "*.csv", {}};
// How often the window looks at the run: well within the longest pause it may leave.
constexpr int kPollMilliseconds = 20;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Lists refilled without each change redrawing the view.
struct Filling {
    explicit Filling(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Filling() { flag_ = was_; }
    bool& flag_;
    bool was_;
};

// A chart fitted to the dialog's view: small fonts and margins, and a title short
// enough to read whole (the saved pictures keep their full titles).
void FitToView(QChart& chart, const QString& title) {
    QFont font = chart.titleFont();
    font.setPixelSize(11);
    font.setBold(true);
    chart.setTitleFont(font);
    chart.setTitle(title);
    font.setBold(false);
    font.setPixelSize(10);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
        // What an axis title explains in brackets the help says.
        const QString text = axis->titleText();
        axis->setTitleText(text.left(text.indexOf(" (")));
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            values->setLabelFormat("%g");
            if (values->tickCount() > 7)
                values->setTickCount(6);
        }
    }
    chart.legend()->setFont(font);
    for (QAbstractSeries* s : chart.series()) {
        // So does what a legend entry explains in brackets: the entries fit one line.
        s->setName(s->name().left(s->name().indexOf(" (")));
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            bars->setLabelsPrecision(3);
    }
    chart.setMargins(QMargins(2, 2, 2, 2));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
}

QString TimeLeft(double seconds) {
    if (seconds < 60)
        return QString("about %1 s left").arg(std::max(1, static_cast<int>(std::ceil(seconds))));
    return QString("about %1 min left").arg(static_cast<int>(std::ceil(seconds / 60)));
}

}  // namespace

ExploreDialog::ExploreDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    jobs_ = std::min(64u, core::DefaultJobs());
    const engine::ScenarioSpace space = engine::DefaultSpace(state_.objects);
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        low_[v] = space.ranges[v].low;
        high_[v] = space.ranges[v].high;
        Bind(kFirstLow + static_cast<int>(v), low_[v]);
        Bind(kFirstHigh + static_cast<int>(v), high_[v]);
    }
    Bind(kSamples, samples_);
    Bind(kSeed, seed_);
    Bind(kJobs, jobs_);

    if (auto* list = ControlAs<QListWidget>(kStrategies)) {
        for (const planning::Strategy& t : state_.objects.Strategies().Items()) {
            auto* item = new QListWidgetItem(Q(t.Name()), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    mca::McaModel& model = state_.mcaModel ? *state_.mcaModel : ownMca_;
    mcaRanking_ = mca::BorderScoring::FromModel(model).Available();
    QStringList rankings;
    if (mcaRanking_)
        rankings << "MCA total score (class borders)";
    QStringList results;
    for (std::size_t i = 0; i < planning::kCaseResultCount; ++i)
        results << Q(engine::ResultTitle(i));
    rankings << results;
    SetItems(kRanking, rankings);
    SelectIndex(kRanking, mcaRanking_ ? 0 : 4);
    SetItems(kDirection, {"highest first", "lowest first"});
    SetItems(kView, {"First places", "Results", "Trade-off", "Samples and box"});
    SetItems(kResult, results);
    SelectIndex(kResult, 4);
    QStringList variables;
    for (std::string_view name : engine::kSpaceVariableNames)
        variables << Q(std::string(name));
    SetItems(kAcross, variables);
    SetItems(kUp, variables);
    SelectIndex(kAcross, 0);
    SelectIndex(kUp, 1);
    for (int id : {kView, kStrategy, kResult, kStep, kAcross, kUp}) {
        if (auto* combo = ControlAs<QComboBox>(id))
            connect(combo, &QComboBox::currentIndexChanged, this, [this, id] {
                if (!filling_)
                    OnEdited(id);
            });
    }

    ShowControl(kProgressBar, false);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(ControlRect(kProgressBar));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setAccessibleName("Progress");
    ShowControl(kChartArea, false);

    timer_ = new QTimer(this);
    timer_->setInterval(kPollMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] { Poll(); });
    OnClick(kRun, [this] { (void)Start(); });
    OnClick(kCancel, [this] {
        if (job_)
            job_->Stop();
    });
    OnClick(kSave, [this] { Save(); });
    OnClick(kOpen, [this] { Open(); });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    OnClick(kClose, [this] { CloseConfirmed(ui::kResultOk); });
    TransferToControls();
    ShowResults();
}

ExploreDialog::~ExploreDialog() = default;

std::optional<ExploreOptions> ExploreDialog::Options() {
    if (!TransferFromControls())
        return std::nullopt;
    ExploreOptions o;
    o.samples = static_cast<std::uint64_t>(samples_);
    o.seed = static_cast<std::uint64_t>(seed_);
    o.jobs = static_cast<unsigned>(jobs_);
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v)
        o.ranges.push_back({v, low_[v], high_[v]});
    if (const auto* list = ControlAs<QListWidget>(kStrategies)) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                o.strategies.push_back(list->item(i)->text().toStdString());
        }
    }
    const int ranking = SelectedIndex(kRanking) - (mcaRanking_ ? 1 : 0);
    if (ranking >= 0)
        o.rankBy =
            std::make_pair(static_cast<std::size_t>(ranking), SelectedIndex(kDirection) == 1);
    return o;
}

bool ExploreDialog::Start() {
    if (job_)
        return false;
    std::optional<ExploreOptions> o = Options();
    if (!o)
        return false;
    if (o->strategies.empty()) {
        ui::ShowMessage(this, "Choose at least one strategy to explore.", "Explore futures",
                        ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    PreparedExploration run;
    mca::McaModel& model = state_.mcaModel ? *state_.mcaModel : ownMca_;
    if (const std::string why =
            PrepareExploration(state_.objects, state_.calculator, model, *o, run);
        !why.empty()) {
        ui::ShowMessage(this, "The futures cannot be explored: " + Q(why) + ".", "Explore futures",
                        ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    running_ = *o;
    job_ = std::make_unique<ExploreJob>(state_.objects, state_.calculator, std::move(run), *o);
    progress_->setValue(0);
    ShowProgress("Starting");
    for (int id : {kRun, kSave, kExport, kOpen, kClose})
        EnableControl(id, false);
    EnableControl(kCancel, true);
    timer_->start();
    return true;
}

void ExploreDialog::Poll() {
    if (!job_)
        return;
    if (job_->Finished())
        return Finish();
    const std::uint64_t total = std::max<std::uint64_t>(job_->Total(), 1);
    const std::uint64_t done = job_->Done();
    progress_->setValue(static_cast<int>(1000.0 * static_cast<double>(done) / total));
    QString text = QString("%1 of %2 futures").arg(done).arg(job_->Total());
    if (done >= job_->Total())
        text += ", finding where each strategy ranks first";
    else if (const auto left = job_->SecondsLeft())
        text += ", " + TimeLeft(*left);
    ShowProgress(text);
}

void ExploreDialog::Finish() {
    timer_->stop();
    ExploreJobOutcome outcome = job_->Take();
    job_.reset();
    EnableControl(kCancel, false);
    for (int id : {kRun, kOpen, kClose})
        EnableControl(id, true);
    switch (outcome.end) {
        case ExploreEnd::kComplete:
            progress_->setValue(1000);
            ShowProgress(QString("%1 futures explored").arg(outcome.part.samples));
            figures_ = FiguresOf(outcome.part, outcome.boxes);
            outcome_ = std::move(outcome);
            break;
        case ExploreEnd::kStopped:
            progress_->setValue(0);
            ShowProgress("Cancelled: nothing of that run was kept");
            break;
        case ExploreEnd::kNotFinite:
            progress_->setValue(0);
            ShowProgress("Not explored");
            ui::ShowMessage(this, Q(outcome.why) + ".", "Explore futures", ui::Buttons::Ok,
                            ui::Icon::Exclamation);
            break;
    }
    ShowResults();
    if (closeWhenStopped_)
        CloseWith(ui::kResultCancel);
}

bool ExploreDialog::CanClose() {
    // A run under way is stopped first (its threads read the planning state); the dialog
    // closes once it has.
    if (job_) {
        job_->Stop();
        closeWhenStopped_ = true;
        return false;
    }
    return ui::AdaptiveDialog::CanClose();
}

void ExploreDialog::ShowProgress(const QString& text) {
    SetControlText(kProgressText, text);
}

void ExploreDialog::ShowResults() {
    const bool shown = figures_.has_value();
    // What was opened is saved already, and its summary is that file.
    EnableControl(kSave, outcome_ && !job_);
    EnableControl(kExport, outcome_ && !job_);
    EnableControl(kCancel, job_ != nullptr);
    QStringList strategies;
    if (shown) {
        for (const std::string& name : figures_->strategies)
            strategies << Q(name);
    }
    {
        const Filling filling(filling_);
        SetItems(kStrategy, strategies);
    }
    // The first strategy that ranks first somewhere.
    int first = 0;
    if (shown) {
        for (std::size_t j = 0; j < figures_->discoveries.size(); ++j) {
            if (figures_->discoveries[j].Chosen().hits != 0) {
                first = static_cast<int>(j);
                break;
            }
        }
    }
    {
        const Filling filling(filling_);
        SelectIndex(kStrategy, first);
    }
    OnEdited(kStrategy);
}

std::size_t ExploreDialog::ShownStrategy() const {
    return static_cast<std::size_t>(std::max(0, SelectedIndex(kStrategy)));
}

std::size_t ExploreDialog::ShownStep() const {
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return 0;
    // (While the list of boxes is refilled it may still count another strategy's.)
    const std::size_t steps = figures_->discoveries[j].trajectory.size();
    return std::min(static_cast<std::size_t>(std::max(0, SelectedIndex(kStep))), steps - 1);
}

void ExploreDialog::OnEdited(int id) {
    if (id == kStrategy) {
        QStringList steps;
        int chosen = 0;
        const std::size_t j = ShownStrategy();
        if (figures_ && j < figures_->discoveries.size()) {
            const engine::Discovery& d = figures_->discoveries[j];
            for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
                steps << QString("%1%2: %3/%4")
                             .arg(k)
                             .arg(k == d.chosen ? " chosen" : "")
                             .arg(d.trajectory[k].coverage, 0, 'f', 2)
                             .arg(d.trajectory[k].density, 0, 'f', 2);
            }
            chosen = static_cast<int>(d.chosen);
        }
        const Filling filling(filling_);
        SetItems(kStep, steps);
        SelectIndex(kStep, chosen);
    }
    if (id == kStrategy || id == kStep)
        ShowBoxTable();
    ShowView();
}

void ExploreDialog::ShowBoxTable() {
    ui::DataTable* grid = Grid(kBoxTable);
    if (!grid)
        return;
    grid->ClearRows();
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return;
    const engine::Discovery& d = figures_->discoveries[j];
    const engine::DiscoveryBox& box = d.trajectory[ShownStep()];
    const engine::DiscoveryBox& whole = d.trajectory.front();
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        const bool restricted = box.hits != 0 && box.restricted[v];
        const double none = std::numeric_limits<double>::quiet_NaN();
        grid->AppendRow({std::string(engine::kSpaceVariableNames[v]),
                         restricted ? box.low[v] : none, restricted ? box.high[v] : none,
                         whole.low[v], whole.high[v]});
    }
}

void ExploreDialog::ChooseTradeOffPoint(double coverage, double density) {
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return;
    const engine::Discovery& d = figures_->discoveries[j];
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        const double dc = d.trajectory[k].coverage - coverage;
        const double dd = d.trajectory[k].density - density;
        if (dc * dc + dd * dd < best) {
            best = dc * dc + dd * dd;
            nearest = k;
        }
    }
    {
        const Filling filling(filling_);
        SelectIndex(kStep, static_cast<int>(nearest));
    }
    OnEdited(kStep);
}

void ExploreDialog::ShowView() {
    const int view = SelectedIndex(kView);
    for (int id : {kResultLabel, kResult})
        ShowControl(id, view == kResults);
    for (int id : {kStepLabel, kStep})
        ShowControl(id, view == kTradeOff || view == kSamplesAndBox);
    for (int id : {kAcrossLabel, kAcross, kUpLabel, kUp})
        ShowControl(id, view == kSamplesAndBox);
    ExploreChartSet set;
    QString title;
    const std::size_t j = ShownStrategy();
    if (!figures_) {
        title = "Run the exploration, or open a saved one, to see its results";
    } else if (view != kResults && figures_->ranking.empty()) {
        title = "Not ranked: " + Q(figures_->unranked);
    } else {
        const ExploreFigures& f = *figures_;
        const QString futures = QString::number(f.samples) + " futures";
        const QString strategy = j < f.strategies.size() ? Q(f.strategies[j]) : QString();
        const bool shown = j < f.discoveries.size();
        if (view == kResults) {
            const auto index = static_cast<std::size_t>(SelectedIndex(kResult));
            AddResultChart(set, f, {}, index);
            title = Q(engine::ResultTitle(index)) + " over " + futures;
        } else if (view == kFirstPlaces) {
            AddFirstPlacesChart(set, f, {});
            title = "Share of " + futures + " where each strategy ranks first";
        } else if (view == kTradeOff && shown) {
            AddTradeOffChart(set, f, {}, j, ShownStep());
            title = "Where " + strategy + " ranks first: coverage against density";
        } else if (view == kSamplesAndBox && shown && outcome_) {
            AddBoxChart(set, outcome_->part, outcome_->boxes, {}, j, ShownStep(),
                        std::make_pair(static_cast<std::size_t>(SelectedIndex(kAcross)),
                                       static_cast<std::size_t>(SelectedIndex(kUp))));
            title =
                "Box " + QString::number(ShownStep()) + " of " + strategy + " over the " + futures;
        } else if (view == kSamplesAndBox) {
            title = "A saved exploration keeps its boxes (the table below), not its samples";
        }
    }
    // The chart window builds its chart again for each picture saved or printed.
    auto shown = std::make_shared<const ExploreChartSet>(std::move(set));
    const bool tradeOff = view == kTradeOff;
    charts::ChartBuilder build = [shown, title, tradeOff](const QFont&) {
        std::unique_ptr<QChart> chart(
            shown->charts.empty() ? new QChart : BuildExploreChart(shown->charts.front()));
        FitToView(*chart, title);
        // Coverage and density run from 0 to 1: fewer ticks than the saved picture's fit.
        for (QAbstractAxis* axis : tradeOff ? chart->axes() : QList<QAbstractAxis*>{}) {
            if (auto* values = qobject_cast<QValueAxis*>(axis)) {
                values->setRange(0.0, 1.2);
                values->setTickCount(7);
            }
        }
        return chart;
    };
    auto* window = new charts::ChartWindow(std::move(build), title.toStdString(), this);
    window->setGeometry(ControlRect(kChartArea));
    window->setAccessibleName("Exploration chart");
    if (tradeOff) {
        for (QAbstractSeries* s : window->chart()->series()) {
            if (auto* xy = qobject_cast<QXYSeries*>(s)) {
                connect(xy, &QXYSeries::clicked, this,
                        [this](const QPointF& p) { ChooseTradeOffPoint(p.x(), p.y()); });
            }
        }
    }
    window->show();
    // Later: a click on one of its points may be what is being answered.
    if (chartView_)
        chartView_->deleteLater();
    chartView_ = window;
}

void ExploreDialog::Save() {
    if (!outcome_)
        return;
    const std::optional<QString> name = ui::AskSaveFileName(this, kSaveRequest);
    if (!name)
        return;
    const std::filesystem::path dir = std::filesystem::path(name->toStdString()).parent_path();
    std::optional<OutputFailure> failed;
    {
        ui::WaitCursor wait;
        failed = WriteExploreFolder(outcome_->part, outcome_->boxes, dir, running_,
                                    DrawExploreChartPngs);
    }
    if (failed) {
        ui::ShowMessage(this,
                        "The exploration could not be saved in " + Q(failed->file.string()) + ": " +
                            Q(failed->status.message) + ".",
                        "Save exploration", ui::Buttons::Ok, ui::Icon::Stop);
    }
}

void ExploreDialog::Open() {
    const std::optional<QString> name = ui::AskOpenFileName(this, kOpenRequest);
    if (!name)
        return;
    const std::filesystem::path dir = std::filesystem::path(name->toStdString()).parent_path();
    std::string why;
    std::optional<ExploreFigures> read = ReadSavedExploration(dir, why);
    if (!read) {
        ui::ShowMessage(this, "The exploration cannot be opened: " + Q(why) + ".",
                        "Open exploration", ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    outcome_.reset();
    figures_ = std::move(read);
    progress_->setValue(0);
    ShowProgress("Opened " + Q(dir.filename().string()) + ": " +
                 QString::number(figures_->samples) + " futures");
    ShowResults();
}

exporting::Workbook ExploreDialog::Workbook(std::time_t exported) const {
    return planning_export::ExplorationWorkbook(outcome_->part, ExportSource(state_), exported);
}

}  // namespace workbench
