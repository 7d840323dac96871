#include "ecology/results/ram_demo_dialog.h"

#include <QAbstractButton>
#include <QHeaderView>

#include "common/charts/ui/chart_server.h"
#include "common/export/provenance_items.h"
#include "common/map/map_colour.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "ecology/model/ram_labels.h"
#include "ecology/results/ram_results_dialog.h"
#include "ecology/results/ram_step_workbook.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {

namespace {

constexpr int kAreaPictures[5] = {RamDemoDialog::kAreaA, RamDemoDialog::kAreaB, 131, 132, 133};
constexpr int kLegendLabels[6] = {RamDemoDialog::kLegendLow, 120, 121, 122, 123, 124};
constexpr int kSteps = 6;
constexpr int kSpeciesRadios = 4;

// Highlighted rows, and cells whose text takes the colour of their background.
const ui::CellColours kRowColours{QColor(192, 192, 192), Qt::black, QColor(0, 0, 127), Qt::white};
const ui::CellColours kHiddenCell{QColor(192, 192, 192), QColor(192, 192, 192), Qt::white,
                                  Qt::black};
const ui::CellColours kHeaderName{QColor(192, 192, 192), Qt::black, QColor(0, 0, 127), Qt::white};

void FillTable(ui::DataTable& grid, const std::vector<RamTableRow>& rows) {
    grid.ClearRows();
    for (const RamTableRow& r : rows) {
        const int row = grid.AppendRow({r.name, r.value, r.text});
        switch (r.kind) {
            case RamRowKind::Title:
                grid.SetRowColours(row, kRowColours);
                grid.SetCellColours(row, 1, kHiddenCell);
                break;
            case RamRowKind::Total:
                grid.SetRowColours(row, kRowColours);
                break;
            case RamRowKind::AreaHeader:
                grid.SetCellColours(row, 0, kHeaderName);
                grid.SetCellColours(row, 1, kHiddenCell);
                grid.SetCellColours(row, 2, kHiddenCell);
                break;
            case RamRowKind::Plain:
                break;
        }
    }
}

void ShowColumn(ui::DataTable& grid, int column, bool shown) {
    const int flags = grid.ColumnFlags(column);
    grid.SetColumnFlags(column, shown ? flags & ~ui::kColumnHidden : flags | ui::kColumnHidden);
}

}  // namespace

// The area table's names are long; step 2's reproduction is 20 characters wide.
void RamDemoDialog::SetColumnWidths(ui::DataTable& grid, std::initializer_list<int> widths) {
    int column = 0;
    for (const int w : widths)
        grid.SetColumnWidth(column++, GetAdaptation().ScaleX(w));
}

RamStepTableDialog::RamStepTableDialog(const core::RamResult& ram, const RamViewState& state,
                                       QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      summary_(StepSummaryOf(ram, state.RamStep, SpeciesOfRadio(state.RamSpecies))),
      step_(state.RamStep) {
    SetCaption(QString::fromStdString(summary_.caption));
    ui::DataTable& grid = *Grid(kGrid);
    grid.SetCellEditing(false);
    grid.verticalHeader()->setVisible(false);
    grid.SetColumnTitle(1, QString::fromStdString(summary_.firstTitle));
    grid.SetColumnTitle(2, QString::fromStdString(summary_.secondTitle));
    ShowColumn(grid, 2, summary_.secondShown);
    for (std::size_t a = 0; a < summary_.areas.size(); ++a)
        grid.AppendRow({summary_.areas[a], summary_.values[a][0], summary_.values[a][1]});
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
}

void RamStepTableDialog::SetProvenance(exporting::CaseRef analysed,
                                       exporting::ProvenanceSource provenance) {
    analysed_ = std::move(analysed);
    provenance_ = std::move(provenance);
}

exporting::Workbook RamStepTableDialog::Workbook(std::time_t exported) const {
    return RamStepWorkbook(summary_, step_,
                           provenance_ ? provenance_({analysed_}) : exporting::Provenance{},
                           exported);
}

RamDemoDialog::RamDemoDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                             RamViewState& state, QWidget* parent,
                             const std::optional<std::filesystem::path>& mapDirectory)
    : ui::AdaptiveDialog(kDialogId, parent), analysed_(analysed), base_(base), state_(state) {
    std::vector<int> steps;
    std::vector<int> species;
    for (int k = 0; k < kSteps; ++k)
        steps.push_back(kFirstStep + k);
    for (int k = 0; k < kSpeciesRadios; ++k)
        species.push_back(kFirstSpecies + k);
    BindRadioGroup(steps, step_);
    BindRadioGroup(species, species_);
    for (const int id : steps)
        OnClick(id, [this] {
            if (TransferFromControls())
                ShowStep();
        });
    for (const int id : species)
        OnClick(id, [this] {
            if (TransferFromControls())
                ShowStep();
        });
    for (int a = 0; a < 5; ++a)
        OnClick(kAreaPictures[a], [this, a] { ShowArea(a); });
    OnClick(kBack, [this] { ShowBay(); });
    OnClick(kIntensityCharts, [this] {
        if (!charts::EnsureChartServer(this))
            return;
        DisturbanceChartDialog d(analysed_, base_, state_, this);
        d.Run();
    });
    OnClick(kCharts, [this] {
        if (charts::EnsureChartServer(this))
            RunCharts();
    });
    OnClick(kDistributionCharts, [this] {
        if (!charts::EnsureChartServer(this))
            return;
        state_.BayView = false;
        RamResultsDialog d(analysed_, base_, state_, this);
        (void)d.Run();
        // However it closed, step 6 shows the bay chart again.
        state_.BayView = true;
    });

    ui::DataTable& table = *Grid(kTable);
    table.SetCellEditing(false);
    table.verticalHeader()->setVisible(false);
    ui::DataTable& risk = *Grid(kPopulationRisk);
    risk.SetCellEditing(false);
    risk.verticalHeader()->setVisible(false);
    for (int s = 0; s < core::kRamSpecies; ++s) {
        risk.AppendRow({std::string(ecology::kRamSpeciesNames[static_cast<std::size_t>(s)]),
                        analysed_.Results().Ram.PopulationRisk[s]});
    }
    ShowControl(kMapPlace, false);
    ShowControl(kBack, false);
    map_ = maps::MapWindow::CreateEcology(this);
    map_->setGeometry(ControlRect(kMapPlace));
    map_->SetUp(mapDirectory);
    const double sx = static_cast<double>(GetAdaptation().targetX) / GetAdaptation().designX;
    (void)map_->SetZoom(1.6 * map_->Zoom() * sx);
    TransferToControls();
    ShowStep();
}

void RamDemoDialog::Select(int radio) {
    if (QWidget* w = Control(radio))
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->click();
}

void RamDemoDialog::ShowStep() {
    const int step = kFirstStep + step_;
    state_.RamStep = static_cast<std::int16_t>(step);
    state_.RamSpecies = static_cast<std::int16_t>(kFirstSpecies + species_);
    state_.BayView = step == kStepBay;
    SetControlText(kStepFrame, StepTitle(step));
    const bool bay = step == kStepIntensities || step == kStepIntegrated || step == kStepBay;
    const bool mapped = step == kStepRiskPerArea || step == kStepDistribution;
    ShowControl(kBay, bay);
    for (const int id : kAreaPictures)
        ShowControl(id, step == kStepIntensities);
    ShowControl(kBack, false);
    ShowControl(kTable, step == kStepEffects);
    map_->setVisible(mapped);
    ShowControl(kLegendFrame, mapped);
    for (int k = 0; k < 5; ++k)
        ShowControl(kFirstLegendBox + k, mapped);
    for (const int id : kLegendLabels)
        ShowControl(id, mapped);
    ShowControl(kIntensityCharts, step == kStepIntensities);
    ShowControl(kCharts, step != kStepIntensities);
    ShowControl(kPopulationRisk, step == kStepBay);
    ShowControl(kDistributionCharts, step == kStepBay);
    const bool perSpecies = step != kStepIntensities && step != kStepBay;
    ShowControl(kSpeciesFrame, perSpecies);
    for (int k = 0; k < kSpeciesRadios; ++k)
        ShowControl(kFirstSpecies + k, perSpecies);
    const int species = SpeciesOfRadio(state_.RamSpecies);
    if (step == kStepEffects) {
        ui::DataTable& table = *Grid(kTable);
        ShowColumn(table, 2, true);
        // Each time: an area table shown before leaves "User function" there.
        table.SetColumnTitle(0, "Disturbance");
        SetColumnWidths(table, {100, 64, 140});
        table.SetColumnTitle(1, "Survival");
        table.SetColumnTitle(2, "Reproduction");
        FillTable(table, StepTwoTable(analysed_.Results().Ram, species));
    }
    if (mapped)
        ShowMap(step, species);
    update();
    if (runsStepTables_ && (step == kStepIntegrated || mapped))
        RunStepTable();
}

void RamDemoDialog::ShowMap(int step, int species) {
    const StepMap m = StepMapOf(analysed_.Results().Ram, step, species);
    (void)map_->SetColours(1, m.colours);
    (void)map_->SetAreaValues(m.values);
    map_->show();
    map_->update();
    for (int k = 0; k < 5; ++k) {
        const maps::MapColour c = m.colours[static_cast<std::size_t>(4 - k)];
        PaintControl(kFirstLegendBox + k, Qt::black, maps::ToQColor(c));
    }
    for (std::size_t k = 0; k < m.labels.size(); ++k)
        SetControlText(kLegendLabels[k], QString::fromStdString(m.labels[k]));
}

void RamDemoDialog::ShowArea(int area) {
    ShowControl(kBay, false);
    ui::DataTable& table = *Grid(kTable);
    ShowColumn(table, 2, false);
    table.SetColumnTitle(1, "Intensities");
    table.SetColumnTitle(0, "User function");
    SetColumnWidths(table, {170, 70});
    FillTable(table, StepOneTable(analysed_.Results(), area));
    ShowControl(kTable, true);
    for (const int id : kAreaPictures)
        ShowControl(id, false);
    ShowControl(kIntensityCharts, false);
    ShowControl(kBack, true);
}

void RamDemoDialog::ShowBay() {
    ShowControl(kBay, true);
    ShowControl(kIntensityCharts, true);
    ShowControl(kTable, false);
    for (const int id : kAreaPictures)
        ShowControl(id, true);
    ShowControl(kBack, false);
}

void RamDemoDialog::RunStepTable() {
    RamStepTableDialog d(analysed_.Results().Ram, state_, this);
    d.SetProvenance({analysed_.Name(), std::string(analysed_.ScenarioName()),
                     std::string(analysed_.StrategyName())},
                    provenance_);
    d.Run();
}

void RamDemoDialog::RunCharts() {
    RamResultsDialog d(analysed_, base_, state_, this);
    d.Run();
}

}  // namespace ecoresults
