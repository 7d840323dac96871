/*
 * Lists the scenarios in a grid and keeps selected_ in step with its current row. Rows are matched
 * to scenarios by name, so ReadSelectedRow looks the object up again whenever the position changes
 * and before a scenario is added or removed. New scenarios arrive through the editor's callback,
 * and removal changes the model first and the table afterwards.
 */
#include "ecology/window/scenario_overview_dialog.h"

#include "common/ui/confirmed_removal.h"
#include "common/ui/data_table.h"
#include "ecology/window/scenario_editor_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

QString TrendLabel(ecology::SpeciesTrend trend) {
    switch (trend) {
        case ecology::SpeciesTrend::Negative:
            return Text(kTrendNegative);
        case ecology::SpeciesTrend::NoTrend:
            return Text(kTrendNone);
        case ecology::SpeciesTrend::Positive:
            return Text(kTrendPositive);
    }
    // A value outside the enumeration gets an empty label.
    return {};
}

ScenarioOverviewDialog::ScenarioOverviewDialog(WindowState& state, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state), rows_(Grid(kGrid)) {
    for (const ecology::EcoScenario& s : state_.definitions.Scenarios().Items())
        AppendRow(s);
    // Connected after the rows are in, so filling the grid does not trigger a lookup for each row.
    if (ui::DataTable* grid = Grid(kGrid))
        connect(grid, &ui::DataTable::PositionChanged, this, [this] { ReadSelectedRow(); });
    OnClick(kAdd, [this] { AddScenario(); });
    OnClick(kRemove, [this] { RemoveScenario(); });
    SelectRow(0);
}

void ScenarioOverviewDialog::AppendRow(const ecology::EcoScenario& s) {
    // Economy and pollution are held as fractions and shown as percentages, 0.05 as 5; the sea
    // level rise is shown as it is held.
    rows_.Append(s.Name(),
                 {s.Name(), s.Economy() * 100.0, TrendLabel(s.SpeciesTrend()).toStdString(),
                  s.Pollution() * 100.0, s.SeaLevelRise()});
}

void ScenarioOverviewDialog::SelectRow(int row) {
    // A negative row selects nothing here; ReadSelectedRow then falls back to row 0 if no row is
    // selected.
    if (row >= 0)
        rows_.Select(row);
    ReadSelectedRow();
}

void ScenarioOverviewDialog::ReadSelectedRow() {
    if (rows_.SelectedRow() < 0)
        rows_.Select(0);
    // An empty table yields no name, which leaves selected_ null and the description blank.
    const std::string* name = rows_.SelectedName();
    selected_ = name ? state_.definitions.FindScenario(*name) : nullptr;
    SetControlText(kDescription,
                   selected_ ? QString::fromStdString(selected_->Description()) : QString());
}

void ScenarioOverviewDialog::AddScenario() {
    ReadSelectedRow();
    // With nothing selected the null template makes the editor start from a new scenario's values.
    // The callback runs once per save, so one visit can append several rows.
    ScenarioEditorDialog editor(
        state_, selected_, [this](const ecology::EcoScenario& s) { AppendRow(s); }, this);
    editor.Run();
}

void ScenarioOverviewDialog::RemoveScenario() {
    ReadSelectedRow();
    if (!selected_)
        return;
    // Copied, since the scenario that holds the name is about to be removed.
    const std::string name = selected_->Name();
    // The model's one operation removes the scenario's cases first.
    const bool inUse = state_.definitions.FindCaseWithScenario(name) != nullptr;
    const int row = rows_.SelectedRow();
    if (!ui::ConfirmRemoval(this,
                            RemovalTextsOf(kCaptionRemoveScenario, kTextPredefinedScenario,
                                           kTextRemoveScenario, kTextScenarioInUse),
                            {name, selected_->IsPredefined(), inUse},
                            [&] { return state_.definitions.RemoveScenario(selected_); }))
        return;
    // Cleared before the table changes, so no pointer to the removed scenario remains while the
    // grid reports its new position.
    selected_ = nullptr;
    rows_.Remove(row);
    const int left = rows_.Count();
    // Removing either of the last two rows moves the selection up: of 5 rows, removing row 3
    // selects row 2 and removing row 4 selects row 3, while removing row 1 keeps row 1.
    SelectRow(row >= left - 1 ? row - 1 : row);
}

ScenarioOverviewDialog::~ScenarioOverviewDialog() {
    // The controls go after this part of the dialog: no more notifications from them.
    if (QObject* w = Grid(kGrid))
        w->disconnect(this);
}

}  // namespace biobench
