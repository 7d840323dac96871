/*
 * Compares one case with a base, row by row, and marks which side is better. The constructor finds
 * or creates the case, obtains the base results and shows both; Save, the two view buttons and the
 * export then work on the same case. That case is either owned in unsaved_ or looked up by
 * savedName_, and each user of it tests unsaved_ first. base_ and baseRef_ keep a copy of the base
 * side, so the export repeats the values the dialog opened with.
 */
#include "planning/engine/ui/case_analysis_dialog.h"

#include "common/export/provenance_items.h"
#include "common/ui/export_request.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

namespace {

const QColor kBetter(0, 255, 0);
const QColor kWorse(255, 0, 0);

}  // namespace

// Each row ties an index into CaseResults to two control ids. ShowValues uses those ids unchecked
// as indexes into marks_, so they must stay below its 160 entries; the highest here is 156. The
// leading blank of a label is for the dialog and is cut off in the export.
const std::array<CriterionRow, 18> kCriterionRows = {{
    {" Adjusted Regional Income (MBaht/yr)", 4, true, 103, 104},
    {" Household income (Baht/yr)", 19, true, 143, 141},
    {" Balance of trade (MBaht/yr)", 6, true, 107, 108},
    {" Unemployment level (%)", 18, false, 105, 106},
    {" Investment expenditures (MBaht)", 20, false, 115, 116},
    {" Yield agriculture (MBaht)", 30, true, 111, 112},
    {" Yield shrimps (MBaht)", 32, true, 153, 152},
    {" Mangrove area (km2)", 21, true, 113, 114},
    {" Condition Swamp (in % swamp area destroyed)", 31, false, 156, 155},
    {" Violation of standards in Mangrove Sanctuary (#)", 11, false, 144, 142},
    {" Violation of standards all areas (#)", 22, false, 124, 123},
    {" People homeless due to coastal erosion (#)", 28, false, 126, 125},
    {" Number of days no drinkingwater is available (#)", 29, false, 109, 110},
    {" Change in people affected by floods (%)", 24, false, 117, 118},
    {" Change in capital affected by floods (%)", 26, false, 119, 120},
    {" Change in area affected by floods (%)", 27, false, 121, 122},
    {" Change in people affected by typhoons (%)", 23, false, 149, 147},
    {" Change in capital affected by typhoons (%)", 25, false, 150, 148},
}};

CaseAnalysisDialog::CaseAnalysisDialog(planning::PlanningObjects& objects,
                                       const engine::Calculator* calculator,
                                       const std::string& scenarioName,
                                       const std::string& strategyName, CaseAnalysisActions actions,
                                       QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), objects_(objects), actions_(std::move(actions)) {
    const ui::WaitCursor wait;
    // The case is remembered by name rather than by pointer, and later uses look it up again.
    planning::Case* current = objects_.FindCaseFor(scenarioName, strategyName);
    if (current) {
        savedName_ = current->Name();
    } else {
        // The dialog owns this case through unsaved_ until the save action takes it, which is why
        // closing without saving discards it.
        unsaved_ = objects_.NewCase("Untitled", scenarioName, strategyName);
        current = unsaved_.get();
    }
    // The base results come from the base case if there is one, else from a fresh evaluation, and
    // stay zero without a calculator.
    planning::CaseResults base{};
    if (planning::Case* baseCase = objects_.BaseCase()) {
        base = baseCase->GetResults();
        baseRef_ = {baseCase->Name(), baseCase->ScenarioName(), baseCase->StrategyName()};
    } else if (calculator) {
        const planning::Strategy* autonom = objects_.AutonomousStrategy();
        // The strategy may be missing, in which case null goes to the calculator for both the
        // strategy and its measures.
        base = calculator->Evaluate(objects_.BaseScenario(), autonom,
                                    autonom ? autonom->WaterQuality() : nullptr);
        // The empty case name records that no stored case stands behind these values; Workbook
        // then titles the column "Base case".
        baseRef_ = {std::string(), objects_.BaseScenario() ? objects_.BaseScenario()->Name() : "",
                    autonom ? autonom->Name() : ""};
    }
    base_ = base;
    // ShowValues dereferences the case without a test, so it must not run when there is none.
    if (current)
        ShowValues(base);
    SetCaption(
        Text(kTextAnalysisCaption)
            .arg(QString::fromStdString(scenarioName), QString::fromStdString(strategyName)));
    ShowCurrentTitle();
    EnableControl(kPrint, false);
    EnableControl(kPrintText, false);
    EnableControl(kSave, Unsaved());
    SetControlText(kWaterQuality, "WQ");
    SetControlText(kErosion, "Erosion");
    const auto view = [this](const std::function<void(planning::Case&)>& action) {
        // Looked up at each click, because a save in between moves the case from unsaved_ to the
        // collection. If the case is gone or the caller lent no action, the click does nothing.
        planning::Case* c = unsaved_ ? unsaved_.get() : objects_.FindCase(savedName_);
        if (action && c)
            action(*c);
    };
    OnClick(kWaterQuality, [this, view] { view(actions_.waterQuality); });
    OnClick(kErosion, [this, view] { view(actions_.erosion); });
    OnClick(kSave, [this] { (void)Save(); });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    OnClick(1, [this] { CloseConfirmed(ui::kResultOk); });
    // The condition is a function, so it sees the state at the time it is called: after a
    // successful Save it reports nothing left to save.
    SetConfirmation({Text(kTextSaveCaseFirst),
                     Text(kCaptionCaseAnalysis),
                     ui::Icon::Question,
                     [this] { return Unsaved(); },
                     {}});
}

CaseAnalysisDialog::~CaseAnalysisDialog() = default;

void CaseAnalysisDialog::ShowValues(const planning::CaseResults& base) {
    planning::Case& c = unsaved_ ? *unsaved_ : *objects_.FindCase(savedName_);
    const planning::CaseResults& current = c.GetResults();
    for (const CriterionRow& row : kCriterionRows) {
        const double b = base[static_cast<std::size_t>(row.result)];
        const double v = current[static_cast<std::size_t>(row.result)];
        WriteNumberField(row.baseControl, b);
        WriteNumberField(row.currentControl, v);
        // Equal values get neither colour nor mark, so both controls stay Plain.
        if (b == v)
            continue;
        // Unemployment counts lower as better: a base of 5 and a current value of 4 give better =
        // true, so the current field turns green and the base field red.
        const bool better = row.higherIsBetter ? v > b : v < b;
        marks_[static_cast<std::size_t>(row.currentControl)] = better ? Mark::Better : Mark::Worse;
        marks_[static_cast<std::size_t>(row.baseControl)] = better ? Mark::Worse : Mark::Better;
        PaintControl(row.currentControl, Qt::black, better ? kBetter : kWorse);
        PaintControl(row.baseControl, Qt::black, better ? kWorse : kBetter);
    }
}

// The text for a new case remains when unsaved_ is set or the saved name is no longer found.
void CaseAnalysisDialog::ShowCurrentTitle() {
    // By identity, not by name: the base case, an unsaved case, any other by its name.
    const planning::Case* shown = unsaved_ ? nullptr : objects_.FindCase(savedName_);
    QString title = Text(kTextNewCase);
    if (shown && shown == objects_.BaseCase())
        title = Text(kTextBaseCase);
    else if (shown)
        title = QString::fromStdString(shown->Name());
    SetControlText(kCurrentTitle, title);
}

CaseAnalysisDialog::Mark CaseAnalysisDialog::MarkOf(int control) const {
    // Any control id may be asked for; one outside the table, negative ids included, counts as
    // Plain.
    return control >= 0 && control < static_cast<int>(marks_.size())
               ? marks_[static_cast<std::size_t>(control)]
               : Mark::Plain;
}

std::string CaseAnalysisDialog::CurrentCaseName() const {
    return unsaved_ ? std::string() : savedName_;
}

bool CaseAnalysisDialog::Save() {
    if (!unsaved_ || !actions_.save)
        return false;
    // The raw pointer is taken first because a successful action empties unsaved_. The action must
    // keep the object itself alive, since its name is read afterwards; that way a name given
    // during saving is the one remembered.
    planning::Case* c = unsaved_.get();
    // Success needs both signs: the action returned true and it took ownership. If either is
    // missing, the dialog still treats the case as unsaved.
    if (!actions_.save(unsaved_) || unsaved_)
        return false;
    savedName_ = c->Name();
    EnableControl(kSave, false);
    ShowCurrentTitle();
    return true;
}

exporting::Workbook CaseAnalysisDialog::Workbook(std::time_t exported) const {
    exporting::Workbook w;
    w.exported = exported;
    w.table.name = "Criteria";
    const planning::Case* c = unsaved_ ? unsaved_.get() : objects_.FindCase(savedName_);
    const exporting::CaseRef current =
        c ? exporting::CaseRef{CurrentCaseName(), c->ScenarioName(), c->StrategyName()}
          : exporting::CaseRef{};
    // Empty names fall back to fixed titles; CurrentCaseName is empty for an unsaved case, which
    // gives "New Case".
    w.table.titles = {"Criterion", baseRef_.name.empty() ? "Base case" : baseRef_.name,
                      current.name.empty() ? "New Case" : current.name};
    for (const CriterionRow& row : kCriterionRows) {
        std::string label = row.label;
        label.erase(0, label.find_first_not_of(' '));
        // The current control's decimals serve both columns, so the two values of a row are
        // written alike; -1 is passed when the control has no such rule.
        const int decimals = Rules(row.currentControl).decimals.value_or(-1);
        std::vector<exporting::Cell> cells{label};
        cells.emplace_back(
            exporting::Number{base_[static_cast<std::size_t>(row.result)], decimals});
        if (c) {
            cells.emplace_back(exporting::Number{
                c->StoredResults()[static_cast<std::size_t>(row.result)], decimals});
        } else {
            // An empty cell keeps the row at three columns, in line with the titles.
            cells.emplace_back();
        }
        w.table.rows.push_back(std::move(cells));
    }
    // Provenance is optional, and calling an empty std::function would throw.
    if (actions_.provenance)
        w.provenance = actions_.provenance({baseRef_, current});
    return w;
}

}  // namespace engine_ui
