/*
 * Shows every case in one grid that reads its values, colours and standings from the overview
 * through a small adapter. The constructor builds the overview first, then the adapter that refers
 * to it, and only then connects the grid. Sorting reorders the overview itself, so the grid must
 * be refreshed afterwards, and export and charts follow the new order too.
 */
#include "planning/window/case_overview_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/export/provenance_items.h"
#include "common/ui/export_request.h"
#include "common/ui/grid_config.h"
#include "common/ui/model_grid.h"
#include "common/ui/wait_cursor.h"
#include "planning/export/overview_charts.h"
#include "planning/export/overview_workbook.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

namespace {
// The normal and the current-cell colours are equal, so the mark stays visible when the cell is
// the current one.
const ui::CellColours kBest{Qt::green, Qt::black, Qt::green, Qt::black};
const ui::CellColours kWorst{Qt::red, Qt::black, Qt::red, Qt::black};
// Indexed by a key's rank, so it needs one entry for each sort key the overview can hold.
constexpr std::array<int, kOverviewKeys> kKeyFlags = {ui::kColumnFirstKey, ui::kColumnSecondKey,
                                                      ui::kColumnThirdKey};
}  // namespace

// The overview's rows as the grid reads them, in the overview's order.
class CaseOverviewDialog::Cells : public ui::GridSource {
  public:
    explicit Cells(const CaseOverview& overview) : overview_(overview) {}
    int RowCount() const override { return static_cast<int>(overview_.Rows().size()); }
    ui::CellValue Cell(int row, int column) const override {
        const OverviewRow& r = Row(row);
        // Name columns come first and the results follow from index 0: with 3 name columns, grid
        // column 5 would read values[2].
        if (column < kOverviewNameColumns)
            return r.names[static_cast<std::size_t>(column)];
        return r.values[static_cast<std::size_t>(column - kOverviewNameColumns)];
    }
    std::optional<ui::CellColours> Colours(int row, int column) const override {
        const Mark m = MarkOf(row, column);
        if (m == Mark::kNormal)
            return std::nullopt;
        return m == Mark::kBest ? kBest : kWorst;
    }
    // Says the same as the colours without relying on them; both ask MarkOf and so cannot
    // disagree.
    ui::CellStanding Standing(int row, int column) const override {
        const Mark m = MarkOf(row, column);
        return m == Mark::kBest    ? ui::CellStanding::Better
               : m == Mark::kWorst ? ui::CellStanding::Worse
                                   : ui::CellStanding::Plain;
    }

  private:
    const OverviewRow& Row(int row) const {
        return overview_.Rows()[static_cast<std::size_t>(row)];
    }
    Mark MarkOf(int row, int column) const {
        // Only result columns carry marks, and this check also keeps the index below within the
        // marks.
        if (column < kOverviewNameColumns || column >= kOverviewNameColumns + kOverviewResults)
            return Mark::kNormal;
        return Row(row).marks[static_cast<std::size_t>(column - kOverviewNameColumns)];
    }
    const CaseOverview& overview_;
};

CaseOverviewDialog::CaseOverviewDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    {
        // The inner scope ends the wait cursor as soon as the overview is built.
        ui::WaitCursor wait;
        overview_.emplace(state.objects);
    }
    cells_ = std::make_unique<Cells>(*overview_);
    if (ui::ModelGrid* grid = ModelGridOf(kGrid)) {
        grid->SetStandingTexts(Text(kTextBestOfAllCases), Text(kTextWorstOfAllCases));
        grid->SetSource(cells_.get());
        connect(grid, &ui::ModelGrid::ColumnHeadClicked, this, [this](int c) { SortBy(c); });
    }
    ShowKeys();
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    OnClick(kCharts, [this] {
        if (!charts::EnsureChartServer(this))
            return;
        charts::ChartsDialog d(kChartsDialogId, Charts(*overview_), this);
        d.Run();
    });
}

// The dialog's members are destroyed before the base class deletes the child widgets, so the grid
// has to let go of the adapter here.
CaseOverviewDialog::~CaseOverviewDialog() {
    // The grid reads the cells until it goes.
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->SetSource(nullptr);
}

std::vector<charts::FramedModel> CaseOverviewDialog::Charts(const CaseOverview& overview) {
    std::vector<charts::FramedModel> out;
    // Frames are numbered upwards from 101 in chart order, so the third chart gets 103.
    int frame = 101;
    for (charts::ChartModel& m : OverviewCharts(overview.Rows()))
        out.push_back({frame++, std::move(m)});
    return out;
}

exporting::Workbook CaseOverviewDialog::Workbook(std::time_t exported) const {
    return planning_export::OverviewWorkbook(*overview_, ExportSource(state_), exported);
}

void CaseOverviewDialog::SortBy(int column) {
    overview_->MakeFirstKey(column);
    ShowKeys();
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->Refresh();
}

// The key columns' flags as the overview's keys stand.
void CaseOverviewDialog::ShowKeys() {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    if (!grid)
        return;
    const std::vector<int>& keys = overview_->Keys();
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        // The key bits are cleared first so that a column that is no longer a key loses its flag,
        // while its other flags survive. With keys 4, 1, 0, column 4 gets the first-key flag,
        // column 1 the second and column 0 the third.
        int flags = grid->ColumnFlags(c) & ~ui::kColumnKeyMask;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == c)
                flags |= kKeyFlags[k];
        }
        grid->SetColumnFlags(c, flags);
    }
}

}  // namespace workbench
