/*
 * Explores strategies over ranges of scenario variables in a background job and shows the figures
 * as a box table and a chart. Start checks the inputs and creates the job, a timer calls Poll, and
 * Finish moves the result into outcome_ and figures_. Open fills figures_ alone, so figures_
 * decides what is shown and outcome_ whether Save and Export are possible. List changes go through
 * OnEdited, which refreshes from the strategy down to its steps, the box table and the view;
 * filling_ mutes it while the code itself refills a list.
 */
#include "planning/window/explore_dialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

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
    // Puts back the earlier value instead of false, so an inner Filling that ends does not unmute
    // the lists for an outer one.
    ~Filling() { flag_ = was_; }
    bool& flag_;
    bool was_;
};

}  // namespace

ExploreDialog::ExploreDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    inputs_.samples = 10000;
    // Caps the default number of jobs: a machine that would get 96 starts with 64, one that would
    // get 8 keeps 8.
    inputs_.jobs = std::min(64u, core::DefaultJobs());
    const engine::ScenarioSpace space = engine::DefaultSpace(state_.objects);
    // Each variable has a low and a high field whose control ids run on from kFirstLow and
    // kFirstHigh, so variable 2 uses kFirstLow + 2 and kFirstHigh + 2. The ids have to stay in the
    // order of the ranges.
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        inputs_.low[v] = space.ranges[v].low;
        inputs_.high[v] = space.ranges[v].high;
        Bind(kFirstLow + static_cast<int>(v), inputs_.low[v]);
        Bind(kFirstHigh + static_cast<int>(v), inputs_.high[v]);
    }
    Bind(kSamples, inputs_.samples);
    Bind(kSeed, inputs_.seed);
    Bind(kJobs, inputs_.jobs);

    if (auto* list = ControlAs<QListWidget>(kStrategies)) {
        for (const planning::Strategy& t : state_.objects.Strategies().Items()) {
            auto* item = new QListWidgetItem(Q(t.Name()), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    // The state's MCA model is used when there is one, otherwise the dialog's own; Start makes the
    // same choice, so the ranking offered here fits the model that is run.
    mca::McaModel& model = state_.mcaModel ? *state_.mcaModel : ownMca_;
    inputs_.mcaFirst = mca::BorderScoring::FromModel(model).Available();
    QStringList rankings;
    if (inputs_.mcaFirst)
        rankings << "MCA total score (class borders)";
    QStringList results;
    for (std::size_t i = 0; i < planning::kCaseResultCount; ++i)
        results << Q(engine::ResultTitle(i));
    rankings << results;
    SetItems(kRanking, rankings);
    // The MCA entry, when offered, comes first and moves the results down by one: result 4 is then
    // at index 5. Without it, index 4 is result 4, the same one that the result list starts with.
    SelectIndex(kRanking, inputs_.mcaFirst ? 0 : 4);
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
    // Connected after the lists above have their first items, so setting those up does not call
    // OnEdited; the ShowResults call at the end of the constructor draws the first view instead.
    for (int id : {kView, kStrategy, kResult, kStep, kAcross, kUp}) {
        if (auto* combo = ControlAs<QComboBox>(id))
            connect(combo, &QComboBox::currentIndexChanged, this, [this, id] {
                if (!filling_)
                    OnEdited(id);
            });
    }

    // The dialog's own control only marks the place: it is hidden and a real progress bar takes
    // its rectangle. The chart area is used the same way by ShowView.
    ShowControl(kProgressBar, false);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(ControlRect(kProgressBar));
    // Steps of a thousandth, which Poll and Finish rely on when they set the value.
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

// Reads the controls into inputs_ and derives the run's options from it. Empty when a field is
// refused; an empty choice of strategies is not refused here but in Start.
std::optional<ExploreOptions> ExploreDialog::Options() {
    if (!TransferFromControls())
        return std::nullopt;
    inputs_.strategies.clear();
    if (const auto* list = ControlAs<QListWidget>(kStrategies)) {
        for (int i = 0; i < list->count(); ++i) {
            // Strategies are passed on by name, in the order of the list, so the item text has to
            // remain the exact strategy name.
            if (list->item(i)->checkState() == Qt::Checked)
                inputs_.strategies.push_back(list->item(i)->text().toStdString());
        }
    }
    inputs_.ranking = SelectedIndex(kRanking);
    inputs_.lowestFirst = SelectedIndex(kDirection) == 1;
    return OptionsOf(inputs_);
}

// Returns true only when a job has been started. The checks all come before the first change to
// the buttons or the progress bar, so a refused start leaves the results on show as they were.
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
    // An empty text means that run has been prepared; otherwise it holds the reason, which becomes
    // part of the message.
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
    // Open is off too, as it would replace the figures during the run. The window can still be
    // asked to close, which CanClose handles.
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
    // At least 1, so that a total of 0 does not lead to a division by zero.
    const std::uint64_t total = std::max<std::uint64_t>(job_->Total(), 1);
    const std::uint64_t done = job_->Done();
    // With 2500 of 10000 done, this is 1000 * 2500 / 10000 = 250, a quarter of the bar.
    progress_->setValue(static_cast<int>(1000.0 * static_cast<double>(done) / total));
    ShowProgress(ExploreProgressText(done, job_->Total(), job_->SecondsLeft()));
}

void ExploreDialog::Finish() {
    timer_->stop();
    // The outcome is taken out before the job is destroyed. With the timer stopped and job_ empty,
    // no later poll can reach a finished job, even while a message box below is open.
    ExploreJobOutcome outcome = job_->Take();
    job_.reset();
    EnableControl(kCancel, false);
    // Save and Export are not among these: ShowResults enables them only if there is an outcome to
    // write.
    for (int id : {kRun, kOpen, kClose})
        EnableControl(id, true);
    switch (outcome.end) {
        case ExploreEnd::kComplete:
            progress_->setValue(1000);
            ShowProgress(QString("%1 futures explored").arg(outcome.part.samples));
            // The figures are derived before the outcome is moved from on the next line; the other
            // order would read an emptied object.
            figures_ = FiguresOf(outcome.part, outcome.boxes);
            outcome_ = std::move(outcome);
            break;
        // Neither this case nor the next touches figures_ or outcome_, so an earlier exploration
        // stays on show.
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
    // Completes a close that CanClose put off. As job_ is now empty, it no longer stands in the
    // way.
    if (closeWhenStopped_)
        CloseWith(ui::kResultCancel);
}

bool ExploreDialog::CanClose() {
    // A run under way is stopped first (its threads read the planning state); the dialog
    // closes once it has.
    if (job_) {
        // The job stays in job_ until a poll finds it finished; Finish then sees closeWhenStopped_
        // and closes the dialog.
        job_->Stop();
        closeWhenStopped_ = true;
        return false;
    }
    return ui::AdaptiveDialog::CanClose();
}

void ExploreDialog::ShowProgress(const QString& text) {
    SetControlText(kProgressText, text);
}

// Brings the buttons and lists in line with job_, outcome_ and figures_, so it has to be called
// after these have changed. Without figures the strategy list becomes empty.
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
    {
        const Filling filling(filling_);
        SelectIndex(kStrategy, shown ? static_cast<int>(FirstShownStrategy(*figures_)) : 0);
    }
    // The selection above was muted, so the refresh is started by hand, once, after both the items
    // and the selection are in place.
    OnEdited(kStrategy);
}

// An empty list has no selection and its negative index becomes 0. That need not be a valid
// strategy, so callers compare it with the number of discoveries.
std::size_t ExploreDialog::ShownStrategy() const {
    return static_cast<std::size_t>(std::max(0, SelectedIndex(kStrategy)));
}

// Limits the selection to the strategy's own boxes: index 7 with a trajectory of 5 boxes gives 4.
std::size_t ExploreDialog::ShownStep() const {
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return 0;
    // (While the list of boxes is refilled it may still count another strategy's.)
    const std::size_t steps = figures_->discoveries[j].trajectory.size();
    return std::min(static_cast<std::size_t>(std::max(0, SelectedIndex(kStep))), steps - 1);
}

// A new strategy first gets its own list of steps, with the chosen box selected, because the table
// and the view below read the step from that list. The other lists only redraw the view.
void ExploreDialog::OnEdited(int id) {
    if (id == kStrategy) {
        QStringList steps;
        int chosen = 0;
        const std::size_t j = ShownStrategy();
        if (figures_ && j < figures_->discoveries.size()) {
            steps = ExploreStepItems(figures_->discoveries[j]);
            chosen = static_cast<int>(figures_->discoveries[j].chosen);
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
    // Cleared before the checks, so that without figures no rows of an earlier strategy remain.
    grid->ClearRows();
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return;
    FillExploreBoxTable(*grid, figures_->discoveries[j], ShownStep());
}

// Turns a click on the trade-off chart into a choice in the step list: the step nearest to the
// clicked coverage and density. The selection is muted and OnEdited called once by hand, so the
// table and the chart are redrawn even if that step was already selected.
void ExploreDialog::ChooseTradeOffPoint(double coverage, double density) {
    const std::size_t j = ShownStrategy();
    if (!figures_ || j >= figures_->discoveries.size())
        return;
    const std::size_t nearest = NearestExploreStep(figures_->discoveries[j], coverage, density);
    {
        const Filling filling(filling_);
        SelectIndex(kStep, static_cast<int>(nearest));
    }
    OnEdited(kStep);
}

// Shows only the lists that matter to the chosen view, then draws a new chart window and replaces
// the old one. The step list serves two views, the axes just one.
void ExploreDialog::ShowView() {
    const int view = SelectedIndex(kView);
    for (int id : {kResultLabel, kResult})
        ShowControl(id, view == kResults);
    for (int id : {kStepLabel, kStep})
        ShowControl(id, view == kTradeOff || view == kSamplesAndBox);
    for (int id : {kAcrossLabel, kAcross, kUpLabel, kUp})
        ShowControl(id, view == kSamplesAndBox);
    const ExploreViewChoice choice{.view = static_cast<ExploreView>(view),
                                   .strategy = ShownStrategy(),
                                   .step = ShownStep(),
                                   .result = static_cast<std::size_t>(SelectedIndex(kResult)),
                                   .axes = {static_cast<std::size_t>(SelectedIndex(kAcross)),
                                            static_cast<std::size_t>(SelectedIndex(kUp))}};
    // The callback leads back into this method through ChooseTradeOffPoint and OnEdited, so a
    // chart can cause its own replacement.
    charts::ChartWindow* window = DrawExploreView(
        Figures(), Outcome(), choice,
        [this](double coverage, double density) { ChooseTradeOffPoint(coverage, density); }, this);
    window->setGeometry(ControlRect(kChartArea));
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
    // Only the folder of the chosen name is used, because an exploration is saved as several files
    // together; Open takes the folder in the same way.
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
    // A failed read returns before anything is replaced, so the present results stay.
    if (!read) {
        ui::ShowMessage(this, "The exploration cannot be opened: " + Q(why) + ".",
                        "Open exploration", ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    // Only figures come from the saved files. Clearing the outcome makes ShowResults turn Save and
    // Export off, so they cannot write an earlier run under the opened one.
    outcome_.reset();
    figures_ = std::move(read);
    progress_->setValue(0);
    ShowProgress("Opened " + Q(dir.filename().string()) + ": " +
                 QString::number(figures_->samples) + " futures");
    ShowResults();
}

// Requires an outcome, which is dereferenced unchecked; the Export button is enabled only while
// there is one.
exporting::Workbook ExploreDialog::Workbook(std::time_t exported) const {
    return planning_export::ExplorationWorkbook(outcome_->part, ExportSource(state_), exported);
}

}  // namespace workbench
