/*
 * Tests how firmly the ranking stands, using a RankingProblem taken from the model when the dialog
 * opens. Compute fills two tables, the tie values and the sampled rank counts, and keeps the
 * results in ties_ and frequencies_. The charts and the export read those members rather than
 * calculating again, so they show the last computation. The settings behind it are kept separately
 * in computed_.
 */
#include "planning/mca/ui/robustness_dialog.h"

#include <QProgressDialog>

#include <cmath>
#include <memory>
#include <optional>

#include "common/charts/ui/chart_server.h"
#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "common/ui/wait_cursor.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_charts.h"
#include "planning/mca/tie_values.h"
#include "planning/mca/ui/mca_texts.h"

namespace mca_ui {
namespace {

// Gives text with four decimals, so the tie cells hold strings, not numbers.
std::string Fixed(double v) {
    return QString::number(v, 'f', 4).toStdString();
}

}  // namespace

RobustnessDialog::RobustnessDialog(const McaContext& context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      context_(context),
      problem_(mca::RankingProblem::FromModel(context.model, context.model.Weights)) {
    // The number fields are bound as doubles, so the sample count and seed are cast to whole
    // numbers where they are used.
    Bind(kSamples, samples_);
    Bind(kSpread, spread_);
    Bind(kSeed, seed_);
    Bind(kAllWeights, everyWeight_);
    for (const int grid : {kTies, kRanks}) {
        if (ui::DataTable* g = Grid(grid))
            g->SetCellEditing(false);
    }
    // One rank column per place.
    if (ui::DataTable* g = Grid(kRanks)) {
        // The grid comes with the column for rank 1, and the rest are copied from it. Rank 3 goes
        // to column 2 + 3 - 1 = 4; a single alternative adds none.
        for (int r = 2; r <= problem_.alternatives; ++r)
            g->InsertColumnLike(kFirstRankColumn + r - 1, kFirstRankColumn,
                                Text(kTextRankColumn).arg(r));
    }
    OnClick(kCompute, [this] {
        // If the controls cannot be read, the tables and computed_ stay as they were.
        if (TransferFromControls())
            Compute();
    });
    OnClick(kCharts, [this] {
        if (!charts::EnsureChartServer(this))
            return;
        charts::ChartsDialog d(kChartsDialogId, Charts(), this);
        d.Run();
    });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    // Nothing to apply: OK only closes.
    OnClick(ui::kResultOk, [this] { CloseWith(ui::kResultOk); });
    TransferToControls();
    Compute();
}

void RobustnessDialog::Compute() {
    const ui::WaitCursor wait;
    FillTies();
    FillRanks();
    // A copy, so that the export names the settings the tables were made with even if the bound
    // members change later.
    computed_ = {static_cast<int>(samples_), spread_, static_cast<std::uint64_t>(seed_),
                 everyWeight_};
}

exporting::Workbook RobustnessDialog::Workbook(std::time_t exported) const {
    std::vector<exporting::CaseRef> cases;
    for (int k = 0; k < context_.model.Alternatives.Count(); ++k) {
        const mca::HierarchyNode& a = *context_.model.Alternatives.At(k);
        cases.push_back({a.Name(), a.ScenarioName, a.StrategyName});
    }
    return planning_export::RobustnessWorkbook(
        problem_, ties_, frequencies_, computed_,
        context_.provenance ? context_.provenance(cases) : exporting::Provenance{}, exported);
}

std::vector<charts::FramedModel> RobustnessDialog::Charts() const {
    return {{101, mca::RankFrequencyChart(problem_, frequencies_)},
            {102, mca::TieValueChart(problem_, ties_)}};
}

void RobustnessDialog::FillTies() {
    ui::DataTable* g = Grid(kTies);
    if (!g)
        return;
    g->ClearRows();
    const auto name = [this](int k) {
        return problem_.alternativeNames[static_cast<std::size_t>(k)];
    };
    ties_ = mca::TieValues(problem_, everyWeight_);
    for (const mca::TiePair& pair : ties_) {
        // A pair without tie values still gets one row showing its gap, with the other five cells
        // empty; the loop below then does nothing.
        if (pair.ties.empty()) {
            g->AppendRow({name(pair.upper), name(pair.lower), pair.gap, std::string(),
                          std::string(), std::string(), std::string(), std::string()});
        }
        for (const mca::TieValue& t : pair.ties) {
            const int row = g->AppendRow({name(pair.upper), name(pair.lower), pair.gap,
                                          mca::WeightName(problem_, t.weight),
                                          std::string(mca::KindName(t.weight.kind)),
                                          Fixed(t.current), Fixed(t.tieValue), Fixed(t.change)});
            // The sign is ignored, so moves in both directions count. The test uses the unrounded
            // number: a change of 0.04996 reads 0.0500 but is marked.
            if (std::fabs(t.change) < kNearChange) {
                ui::CellColours near;
                near.background = kNearMark;
                g->SetRowColours(row, near);
            }
        }
    }
}

void RobustnessDialog::FillRanks() {
    ui::DataTable* g = Grid(kRanks);
    if (!g)
        return;
    g->ClearRows();
    const int samples = static_cast<int>(samples_);
    // Cleared before the sample count is checked, so a count of 0 or less leaves both the table
    // and the chart data empty instead of keeping old results. The check also protects the
    // division by samples below.
    frequencies_ = {};
    if (samples <= 0)
        return;
    std::unique_ptr<QProgressDialog> bar;
    mca::SampleProgress progress;
    if (samples >= kProgressFrom) {
        // The empty button text leaves out the cancel button, so the sampling runs to its end.
        bar = std::make_unique<QProgressDialog>(Text(kTextComputingRanks), QString(), 0, samples,
                                                this);
        bar->setWindowModality(Qt::WindowModal);
        // Shows the bar at once instead of after Qt's usual delay.
        bar->setMinimumDuration(0);
        bar->setValue(0);
        // Holds a reference to the local bar, which outlives the SampleRanks call. Below
        // kProgressFrom the callback stays empty.
        progress = [&bar](int done) { bar->setValue(done); };
    }
    frequencies_ =
        mca::SampleRanks(problem_, samples, spread_, static_cast<std::uint64_t>(seed_), progress);
    const mca::RankFrequencies& f = frequencies_;
    for (int k = 0; k < f.alternatives; ++k) {
        // The share of first places goes before the counts: 250 firsts in 1000 samples give 0.25.
        // The cast prevents whole-number division, which would give 0.
        ui::GridRecord row{problem_.alternativeNames[static_cast<std::size_t>(k)],
                           static_cast<double>(f.Count(k, 1)) / samples};
        for (int r = 1; r <= f.alternatives; ++r)
            row.emplace_back(static_cast<double>(f.Count(k, r)));
        g->AppendRow(row);
    }
}

}  // namespace mca_ui
