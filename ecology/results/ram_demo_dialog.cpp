/*
 * Walks the user through the RAM steps of a case, swapping tables, map and legend inside one
 * window and opening chart and table dialogs on top. A radio click transfers the choice into step_
 * and species_; ShowStep then writes it to the shared state_, derives view_ from it and refreshes
 * what is visible. The other dialogs receive the same state_, so it must be up to date before they
 * run. ShowArea and ShowBay change the view within the current step.
 */
#include "ecology/results/ram_demo_dialog.h"

#include <QAbstractButton>

#include "common/charts/ui/chart_server.h"
#include "common/map/map_colour.h"
#include "common/ui/data_table.h"
#include "ecology/model/ram_labels.h"
#include "ecology/results/ram_results_dialog.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {

namespace {

// The position is the area index handed to ShowArea, so the ids must stay in area order.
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
        // Title and AreaHeader rows are still given r.value; kHiddenCell keeps it from being read
        // by drawing the text in the background colour.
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

}  // namespace

RamDemoDialog::RamDemoDialog(const ecology::EcoCase& analysed, const ecology::EcoCase& base,
                             RamViewState& state, QWidget* parent,
                             const std::optional<std::filesystem::path>& mapDirectory)
    : ui::AdaptiveDialog(kDialogId, parent), analysed_(analysed), base_(base), state_(state) {
    const std::vector<int> steps = ui::ControlIds(kFirstStep, kSteps);
    const std::vector<int> species = ui::ControlIds(kFirstSpecies, kSpeciesRadios);
    BindRadioGroup(steps, step_);
    BindRadioGroup(species, species_);
    for (const std::vector<int>* group : {&steps, &species}) {
        for (const int id : *group)
            OnClick(id, [this] {
                // ShowStep reads step_ and species_, so it waits until the transfer has filled
                // them; after a failed transfer the display is not rebuilt.
                if (TransferFromControls())
                    ShowStep();
            });
    }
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
        // RamResultsLayout picks the two species distributions for the bay step only while BayView
        // is false, so the flag is cleared just for this run.
        state_.BayView = false;
        RamResultsDialog d(analysed_, base_, state_, this);
        (void)d.Run();
        // However it closed, step 6 shows the bay chart again.
        state_.BayView = true;
    });

    // Visibility hangs on the fields of view_: code that assigns view_ must call UpdateShown
    // afterwards, as ShowStep, ShowArea and ShowBay do.
    ShowWhen({kBay}, view_.bay);
    ShowWhen({std::begin(kAreaPictures), std::end(kAreaPictures)}, view_.areaPictures);
    ShowWhen({kBack}, view_.back);
    ShowWhen({kTable}, view_.table);
    std::vector<int> legend(std::begin(kLegendLabels), std::end(kLegendLabels));
    for (const int id : ui::ControlIds(kFirstLegendBox, 5))
        legend.push_back(id);
    legend.push_back(kLegendFrame);
    ShowWhen(legend, view_.map);
    ShowWhen({kIntensityCharts}, view_.intensityCharts);
    ShowWhen({kCharts}, view_.charts);
    ShowWhen({kPopulationRisk, kDistributionCharts}, view_.populationRisk);
    std::vector<int> speciesControls = species;
    speciesControls.push_back(kSpeciesFrame);
    ShowWhen(speciesControls, view_.species);

    Grid(kTable)->SetReadOnlyView();
    ui::DataTable& risk = *Grid(kPopulationRisk);
    risk.SetReadOnlyView();
    for (int s = 0; s < core::kRamSpecies; ++s) {
        risk.AppendRow({std::string(ecology::kRamSpeciesNames[static_cast<std::size_t>(s)]),
                        analysed_.Results().Ram.PopulationRisk[s]});
    }
    // The map must exist before the ShowStep call below, which uses map_ without a check.
    map_ = maps::MapWindow::CreateEcology(this);
    PlaceOver(kMapPlace, *map_);
    map_->SetUp(mapDirectory, kStepMapZoom * GetAdaptation().FactorX());
    TransferToControls();
    ShowStep();
}

// Clicks the button instead of setting step_ or species_, so the handlers connected in the
// constructor run as they do for a user. An id that is not a button is ignored.
void RamDemoDialog::Select(int radio) {
    if (auto* button = ControlAs<QAbstractButton>(radio))
        button->click();
}

void RamDemoDialog::ShowStep() {
    // The state holds control ids, while step_ and species_ are offsets from the first radio:
    // step_ = 2 is stored as kFirstStep + 2.
    const int step = kFirstStep + step_;
    state_.RamStep = static_cast<std::int16_t>(step);
    state_.RamSpecies = static_cast<std::int16_t>(kFirstSpecies + species_);
    state_.BayView = step == kStepBay;
    SetControlText(kStepFrame, StepTitle(step));
    view_ = StepViewOf(step);
    UpdateShown();
    // The map is not in the ShowWhen lists, so UpdateShown does not cover it and its visibility is
    // set by hand.
    map_->setVisible(view_.map);
    const int species = SpeciesOfRadio(state_.RamSpecies);
    if (step == kStepEffects)
        ShowTable(kStepTwoColumns, StepTwoTable(analysed_.Results().Ram, species));
    if (view_.map)
        ShowMap(step, species);
    update();
    // Comes last, so the step is already set up behind the dialog; runsStepTables_ can keep the
    // table from opening.
    if (runsStepTables_ && view_.stepTable)
        RunStepTable();
}

void RamDemoDialog::ShowMap(int step, int species) {
    const StepMap m = StepMapOf(analysed_.Results().Ram, step, species);
    (void)map_->SetColours(1, m.colours);
    (void)map_->SetAreaValues(m.values);
    map_->show();
    map_->update();
    for (int k = 0; k < 5; ++k) {
        // The legend boxes run against the colour order: box 0 takes colour 4 and box 4 takes
        // colour 0. The map must therefore supply at least five colours.
        const maps::MapColour c = m.colours[static_cast<std::size_t>(4 - k)];
        PaintControl(kFirstLegendBox + k, Qt::black, maps::ToQColor(c));
    }
    // Labels fill the places from the first on and may number at most six, the size of
    // kLegendLabels.
    for (std::size_t k = 0; k < m.labels.size(); ++k)
        SetControlText(kLegendLabels[k], QString::fromStdString(m.labels[k]));
}

void RamDemoDialog::ShowTable(const RamTableColumns& columns,
                              const std::vector<RamTableRow>& rows) {
    ui::DataTable& table = *Grid(kTable);
    for (std::size_t c = 0; c < columns.titles.size(); ++c) {
        // The first two columns are shown even with an empty title; a later one is hidden when its
        // title is empty, so tables of two and three columns can share the grid.
        const bool shown = c < 2 || *columns.titles[c] != '\0';
        table.ShowColumn(static_cast<int>(c), shown);
        if (shown) {
            table.SetColumnTitle(static_cast<int>(c), columns.titles[c]);
            table.SetColumnWidth(static_cast<int>(c), GetAdaptation().ScaleX(columns.widths[c]));
        }
    }
    FillTable(table, rows);
}

void RamDemoDialog::ShowArea(int area) {
    ShowTable(kStepOneColumns, StepOneTable(analysed_.Results(), area));
    // Passing true selects the area variant of the step's view. The state stays as it is, so
    // ShowBay can return to the same step.
    view_ = StepViewOf(state_.RamStep, true);
    UpdateShown();
}

void RamDemoDialog::ShowBay() {
    view_ = StepViewOf(state_.RamStep);
    UpdateShown();
}

void RamDemoDialog::RunStepTable() {
    RamStepTableDialog d(analysed_.Results().Ram, state_, this);
    d.SetProvenance({analysed_.Name(), std::string(analysed_.ScenarioName()),
                     std::string(analysed_.StrategyName())},
                    provenance_);
    d.Run();
}

void RamDemoDialog::RunCharts() {
    // The state brings the current step along, which decides the charts that RamResultsLayout
    // places.
    RamResultsDialog d(analysed_, base_, state_, this);
    d.Run();
}

}  // namespace ecoresults
