#include "planning/engine/ui/investment_dialogs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

namespace {

struct GroupTexts {
    int dialogId;
    int question;  // the text number of the question's caption; the refusal's follows
    std::span<const std::string_view> columnLabels;
};

GroupTexts TextsOf(InvestmentGroup group) {
    switch (group) {
        case InvestmentGroup::kEnvironmental:
            return {5400, kCaptionInvestmentsFirst, engine::kEnvironmentalMeasureLabels};
        case InvestmentGroup::kLandUse:
            return {5500, kCaptionInvestmentsFirst + 2,
                    std::span(engine::kSingleMeasureLabels).first(1)};
        case InvestmentGroup::kPublicWorks:
            return {5600, kCaptionInvestmentsFirst + 4, engine::kPublicWorksMeasureLabels};
        case InvestmentGroup::kEconomic:
            break;
    }
    return {5700, kCaptionInvestmentsFirst + 6, std::span(engine::kSingleMeasureLabels).last(1)};
}

std::vector<std::string_view> RowLabels() {
    std::vector<std::string_view> labels(engine::kSectorLabels.begin(),
                                         engine::kSectorLabels.end());
    labels.push_back("TOTAL COSTS");
    return labels;
}

}  // namespace

InvestmentDialog::InvestmentDialog(InvestmentGroup group, engine::ModelValues& values,
                                   QWidget* parent)
    : GridEditor(TextsOf(group).dialogId, Text(TextsOf(group).question), parent),
      group_(group),
      values_(values),
      edited_(values.investments),
      table_(AddTable(kGrid, RowLabels(), static_cast<int>(TextsOf(group).columnLabels.size()))) {
    // The working copies of this group's blocks are taken afresh; the others stay.
    const Blocks file = BlocksOf(group_, values_.investments);
    const Blocks working = BlocksOf(group_, values_.workingInvestments);
    const int cells = engine::kSectors * file.columns;
    std::copy(file.distribution, file.distribution + cells, working.distribution);
    std::copy(file.costs, file.costs + file.columns, working.costs);
    const Blocks b = BlocksOf(group_, edited_);
    table_.Load(0, b.distribution, engine::kSectors);
    table_.LoadRow(engine::kSectors,
                   std::span<const double>(b.costs, static_cast<std::size_t>(b.columns)));
    TransferToControls();
}

InvestmentDialog::Blocks InvestmentDialog::BlocksOf(InvestmentGroup group,
                                                    engine::InvestmentTables& tables) {
    switch (group) {
        case InvestmentGroup::kEnvironmental:
            return {tables.environmentalDistribution[0].data(), tables.environmentalCosts.data(),
                    engine::kEnvironmentalMeasures};
        case InvestmentGroup::kLandUse:
            return {tables.landUseDistribution.data(), &tables.landUseCost, 1};
        case InvestmentGroup::kPublicWorks:
            return {tables.publicWorksDistribution[0].data(), tables.publicWorksCosts.data(),
                    engine::kPublicWorksMeasures};
        case InvestmentGroup::kEconomic:
            break;
    }
    return {tables.economicDistribution.data(), &tables.economicCost, 1};
}

void InvestmentDialog::Read() {
    const Blocks b = BlocksOf(group_, edited_);
    table_.Store(0, b.distribution, engine::kSectors);
    table_.StoreRow(engine::kSectors,
                    std::span<double>(b.costs, static_cast<std::size_t>(b.columns)));
}

bool InvestmentDialog::Check() {
    Read();
    const Blocks b = BlocksOf(group_, edited_);
    if (const engine::ColumnCheck sums =
            engine::CheckDistribution(b.distribution, engine::kSectors, b.columns);
        !sums) {
        const GroupTexts texts = TextsOf(group_);
        return RefuseCheck(
            ColumnSumText(texts.columnLabels[static_cast<std::size_t>(sums.failingColumn)]),
            Text(texts.question + 1));
    }
    return true;
}

void InvestmentDialog::Commit() {
    switch (group_) {
        case InvestmentGroup::kEnvironmental:
            values_.SetEnvironmentalInvestments(edited_);
            break;
        case InvestmentGroup::kLandUse:
            values_.SetLandUseInvestment(edited_);
            break;
        case InvestmentGroup::kPublicWorks:
            values_.SetPublicWorksInvestments(edited_);
            break;
        case InvestmentGroup::kEconomic:
            values_.SetEconomicInvestment(edited_);
            break;
    }
}

InvestmentCostsDialog::InvestmentCostsDialog(engine::ModelValues& values, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), values_(values) {
    for (const auto& [id, group] : {std::pair{kEnvironmental, InvestmentGroup::kEnvironmental},
                                    std::pair{kLandUse, InvestmentGroup::kLandUse},
                                    std::pair{kPublicWorks, InvestmentGroup::kPublicWorks},
                                    std::pair{kEconomic, InvestmentGroup::kEconomic}}) {
        OnClick(id, [this, g = group] {
            InvestmentDialog editor(g, values_, this);
            editor.Run();
        });
    }
    TransferToControls();
}

}  // namespace engine_ui
