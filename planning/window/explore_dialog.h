// "Explore futures" (dialog 330), from the main window: the strategies evaluated over
// many sampled futures and ranked in each, as kavratrv --explore runs them (one code
// path: the same options give the same files). The inputs are the number of futures, the
// seed, the jobs, the range of each scenario variable (the defaults of the planning
// state), the strategies (a check list) and the ranking (the MCA score when the criteria
// have class borders, else a result and its direction). "Run" works in the background
// with a progress bar and the time left; "Cancel" stops it and keeps nothing (closing the
// window stops it too, and closes once it has stopped). The views:
// the share of first places, box plots of a result per strategy, and per strategy the
// trade-off of its discovery (coverage against density; a point chosen there shows its
// box), that box as a table and the samples on two chosen variables with the box drawn;
// each view's picture can be copied, saved and printed from its context menu.
// "Save..." writes the files of --explore --out beside the chosen summary.csv; "Open..."
// shows a saved exploration (the folder of a summary.csv written by --explore or --merge)
// without running it again, all but its samples; "Export..." writes the summary of a run
// as a workbook or CSV with its provenance.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "planning/headless/explore_figures.h"
#include "planning/headless/explore_inputs.h"
#include "planning/headless/explore_job.h"
#include "planning/window/explore_views.h"
#include "planning/window/workbench_state.h"

class QChartView;
class QProgressBar;
class QTimer;

namespace workbench {

class ExploreDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 330;
    enum ControlId : int {
        kSamples = 103,
        kSeed = 105,
        kJobs = 107,
        kFirstLow = 121,   // 121..126: from, per scenario variable
        kFirstHigh = 131,  // 131..136: to
        kStrategies = 141,
        kRanking = 143,
        kDirection = 144,
        kProgressBar = 160,
        kProgressText = 161,
        kView = 171,
        kStrategy = 173,
        kResultLabel = 174,
        kResult = 175,
        kStepLabel = 176,
        kStep = 177,
        kAcrossLabel = 178,
        kAcross = 179,
        kUpLabel = 180,
        kUp = 181,
        kChartArea = 185,
        kBoxTable = 186,
        kRun = 150,
        kCancel = 151,
        kSave = 152,
        kExport = 153,
        kOpen = 154,
        kClose = 1,
    };
    using enum ExploreView;  // kFirstPlaces, kResults, kTradeOff, kSamplesAndBox

    explicit ExploreDialog(WorkbenchState& state, QWidget* parent = nullptr);
    ~ExploreDialog() override;

    // The options the fields and lists describe (as --explore would take them); nullopt
    // when a field is refused (told).
    [[nodiscard]] std::optional<ExploreOptions> Options();
    // Starts a run; false when the options are refused (told).
    bool Start();
    [[nodiscard]] bool Running() const { return job_ != nullptr; }
    // The samples of the run under way done so far.
    [[nodiscard]] std::uint64_t SamplesDone() const { return job_ ? job_->Done() : 0; }
    // The last complete run; none before one finished, or once a saved one is opened.
    [[nodiscard]] const ExploreJobOutcome* Outcome() const {
        return outcome_ ? &*outcome_ : nullptr;
    }
    // What the views show: of the last run, or of the exploration opened.
    [[nodiscard]] const ExploreFigures* Figures() const { return figures_ ? &*figures_ : nullptr; }
    // What "Export..." writes, dated `exported`.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;
    // The chart the view shows now (with the chart windows' menu: copy, save picture,
    // print).
    [[nodiscard]] QChartView* ChartView() const { return chartView_; }
    // Chooses the trajectory step nearest to (coverage, density) of the shown strategy,
    // as a click on the trade-off does.
    void ChooseTradeOffPoint(double coverage, double density);

  protected:
    void OnEdited(int id) override;
    bool CanClose() override;

  private:
    void Poll();
    void Finish();
    void ShowResults();
    void ShowView();
    void ShowBoxTable();
    void ShowProgress(const QString& text);
    void Save();
    void Open();
    [[nodiscard]] std::size_t ShownStrategy() const;
    [[nodiscard]] std::size_t ShownStep() const;

    WorkbenchState& state_;
    mca::McaModel ownMca_ = mca::McaModel::BuildDefaultModel();  // when the state has none
    bool filling_ = false;  // lists being refilled: no redraw for each change
    bool closeWhenStopped_ = false;
    ExploreInputs inputs_;  // what the fields and lists hold
    std::unique_ptr<ExploreJob> job_;
    ExploreOptions running_;  // the options of the run under way or shown
    std::optional<ExploreJobOutcome> outcome_;
    std::optional<ExploreFigures> figures_;
    QTimer* timer_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QChartView* chartView_ = nullptr;
};

}  // namespace workbench
