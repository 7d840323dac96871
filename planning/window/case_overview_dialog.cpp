#include "planning/window/case_overview_dialog.h"

#include "common/charts/ui/chart_server.h"
#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "common/ui/grid_config.h"
#include "common/ui/wait_cursor.h"
#include "planning/export/overview_charts.h"
#include "planning/export/overview_workbook.h"

namespace workbench {

namespace {
const ui::CellColours kBest{Qt::green, Qt::black, Qt::green, Qt::black};
const ui::CellColours kWorst{Qt::red, Qt::black, Qt::red, Qt::black};
constexpr std::array<int, kOverviewKeys> kKeyFlags = {ui::kColumnFirstKey, ui::kColumnSecondKey,
                                                      ui::kColumnThirdKey};
}  // namespace

CaseOverviewDialog::CaseOverviewDialog(WorkbenchState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state) {
    {
        ui::WaitCursor wait;
        overview_.emplace(state.objects);
    }
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetCellEditing(false);
        connect(grid, &ui::DataTable::ColumnHeadClicked, this, [this](int c) { SortBy(c); });
    }
    Fill();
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

std::vector<charts::FramedModel> CaseOverviewDialog::Charts(const CaseOverview& overview) {
    std::vector<charts::FramedModel> out;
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
    Fill();
}

void CaseOverviewDialog::Fill() {
    ui::DataTable* grid = Grid(kGrid);
    if (!grid)
        return;
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        const std::vector<int>& keys = overview_->Keys();
        int flags = grid->ColumnFlags(c) & ~ui::kColumnKeyMask;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == c)
                flags |= kKeyFlags[k];
        }
        grid->SetColumnFlags(c, flags);
    }
    grid->ClearRows();
    for (const OverviewRow& r : overview_->Rows()) {
        ui::GridRecord record(r.names.begin(), r.names.end());
        record.insert(record.end(), r.values.begin(), r.values.end());
        const int row = grid->AppendRow(record);
        for (std::size_t k = 0; k < kOverviewResults; ++k) {
            const int column = kOverviewNameColumns + static_cast<int>(k);
            if (r.marks[k] == Mark::kBest)
                grid->SetCellColours(row, column, kBest);
            else if (r.marks[k] == Mark::kWorst)
                grid->SetCellColours(row, column, kWorst);
            else
                grid->RestoreCellColours(row, column);
        }
    }
}

}  // namespace workbench
