/*
 * Edits one measure group's cost distribution and total costs on a private copy of the investment
 * tables, and offers a menu that opens such an editor per group. The group selects the dialog
 * number, captions, columns and blocks, so one class serves all four. Cells reach edited_ in Check
 * and the model values only in Commit, so Check must run first.
 */
#include "planning/engine/ui/investment_dialogs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

namespace {

// Per group, in the order of InvestmentGroup: its editor's dialog number and the text
// number of its question's caption (the refusal's caption follows it).
struct GroupTexts {
    int dialogId;
    int question;
};
constexpr GroupTexts kGroupTexts[] = {{5400, kCaptionInvestmentsFirst},
                                      {5500, kCaptionInvestmentsFirst + 2},
                                      {5600, kCaptionInvestmentsFirst + 4},
                                      {5700, kCaptionInvestmentsFirst + 6}};
// The enum value indexes kGroupTexts, so both must keep the same order. For kEconomic, index 3
// gives dialog 5700, question caption 30 + 6 = 36 and refusal caption 37.
static_assert(static_cast<int>(InvestmentGroup::kEconomic) == 3);

GroupTexts TextsOf(InvestmentGroup group) {
    return kGroupTexts[static_cast<std::size_t>(group)];
}

constexpr std::string_view kTotalCosts[] = {"TOTAL COSTS"};

}  // namespace

InvestmentDialog::InvestmentDialog(InvestmentGroup group, engine::ModelValues& values,
                                   QWidget* parent)
    : GridEditor(TextsOf(group).dialogId, Text(TextsOf(group).question), parent),
      group_(group),
      values_(values),
      edited_(values.investments),
      table_(AddTable(kGrid, engine::SectorRows(kTotalCosts),
                      static_cast<int>(engine::MeasureLabels(group).size()))) {
    engine::TakeWorkingCopy(group_, values_);
    const engine::InvestmentBlocks b = engine::BlocksOf(group_, edited_);
    // The links point into edited_, not values_. The distribution fills the sector rows and the
    // costs the row after them, in the order of the labels.
    table_.LinkRows(b.distribution, 0, engine::kSectors);
    table_.LinkRow({b.costs, static_cast<std::size_t>(b.columns)}, engine::kSectors);
    ShowTables();
}

bool InvestmentDialog::Check() {
    // Stores into edited_ alone, so a refused distribution leaves the model values as they were.
    StoreTables();
    const engine::InvestmentBlocks b = engine::BlocksOf(group_, edited_);
    if (const engine::ColumnCheck sums =
            engine::CheckDistribution(b.distribution, engine::kSectors, b.columns);
        !sums) {
        const auto labels = engine::MeasureLabels(group_);
        return RefuseCheck(
            LabelText(kTextColumnSum, labels[static_cast<std::size_t>(sums.failingColumn)]),
            Text(TextsOf(group_).question + 1));
    }
    return true;
}

void InvestmentDialog::Commit() {
    engine::SetInvestments(group_, values_, edited_);
}

InvestmentCostsDialog::InvestmentCostsDialog(engine::ModelValues& values, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), values_(values) {
    for (const auto& [id, group] : {std::pair{kEnvironmental, InvestmentGroup::kEnvironmental},
                                    std::pair{kLandUse, InvestmentGroup::kLandUse},
                                    std::pair{kPublicWorks, InvestmentGroup::kPublicWorks},
                                    std::pair{kEconomic, InvestmentGroup::kEconomic}}) {
        // A structured binding can't be captured by its plain name before C++20, hence g. The
        // editor is built at each click, so it opens on the values in force then.
        OnClick(id, [this, g = group] {
            InvestmentDialog editor(g, values_, this);
            editor.Run();
        });
    }
    TransferToControls();
}

}  // namespace engine_ui
