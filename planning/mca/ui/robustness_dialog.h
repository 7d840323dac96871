// How firm the ranking of MCA step 5 is (dialog 3450, from step 5's "Robustness"): the
// tie values of neighbouring places (rows whose |change| is below 0.05 marked) and how
// often each case takes each rank over N samples of wobbled weights, with the share of
// first places; "Charts" shows both as pictures (dialog 3460) and "Export..." writes both
// tables with their provenance, as last computed. Works on a copy of the weights; the
// model is never changed.
#pragma once

#include <QColor>

#include <ctime>

#include "common/charts/ui/charts_dialog.h"
#include "common/ui/adaptive_dialog.h"
#include "planning/export/robustness_workbook.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_problem.h"
#include "planning/mca/tie_values.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class RobustnessDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3450;
    enum ControlId : int {
        kTies = 101,
        kRanks = 102,
        kSamples = 103,
        kSpread = 104,
        kSeed = 105,
        kAllWeights = 106,
        kCompute = 107,
        kCharts = 108,
        kExport = 109,
    };
    static constexpr int kChartsDialogId = 3460;
    enum TieColumn : int { kGapColumn = 2, kWeightColumn = 3, kChangeColumn = 7 };
    static constexpr int kFirstPlaceColumn = 1;
    static constexpr int kFirstRankColumn = 2;
    // Tie rows whose weight needs to move less than this are marked.
    static constexpr double kNearChange = 0.05;
    // From this many samples a progress bar shows how far the sampling is.
    static constexpr int kProgressFrom = 100'000;
    static inline const QColor kNearMark{255, 200, 200};

    explicit RobustnessDialog(const McaContext& context, QWidget* parent = nullptr);

    // What "Charts" shows: the rank frequencies, then the tie values.
    [[nodiscard]] std::vector<charts::FramedModel> Charts() const;
    // What "Export..." writes: the tables as last computed, with the provenance of the
    // alternatives' cases and how the ranks were sampled.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;

  private:
    void Compute();
    void FillTies();
    void FillRanks();

    McaContext context_;
    mca::RankingProblem problem_;
    double samples_ = 1000;
    double spread_ = 0.2;
    double seed_ = 1;
    bool everyWeight_ = false;
    mca::RankFrequencies frequencies_;
    std::vector<mca::TiePair> ties_;
    planning_export::RobustnessSampling computed_;  // what the tables were computed with
};

}  // namespace mca_ui
