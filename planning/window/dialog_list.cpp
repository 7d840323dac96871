/*
 * Lists the dialogs as pairs of a name and a maker, a function that builds the dialog when called.
 * Makers that need data share one Context through a shared pointer: the caller's state, a strategy
 * working copy, an unsaved case and an MCA model. A change one dialog makes to that shared data is
 * there for dialogs built later from the same list. Makers with an empty capture need nothing from
 * the context.
 */
#include "planning/window/dialog_list.h"

#include "common/ui/help_text_dialog.h"
#include "planning/engine/ui/analysis_chooser_dialog.h"
#include "planning/engine/ui/calibration_dialog.h"
#include "planning/engine/ui/case_analysis_dialog.h"
#include "planning/engine/ui/coastal_erosion_view.h"
#include "planning/engine/ui/final_demands_dialog.h"
#include "planning/engine/ui/investment_dialogs.h"
#include "planning/engine/ui/model_values_dialog.h"
#include "planning/engine/ui/technical_coefficients_dialog.h"
#include "planning/engine/ui/water_quality_tables_dialog.h"
#include "planning/engine/ui/water_quality_view.h"
#include "planning/mca/ui/alternatives_dialog.h"
#include "planning/mca/ui/mca_context.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/node_text_dialogs.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/ratings_dialog.h"
#include "planning/mca/ui/robustness_dialog.h"
#include "planning/mca/ui/tree_view_dialog.h"
#include "planning/mca/ui/weights_dialog.h"
#include "planning/window/case_overview_dialog.h"
#include "planning/window/case_table_dialog.h"
#include "planning/window/define_scenario_dialog.h"
#include "planning/window/economic_measures_dialog.h"
#include "planning/window/environment_dialog.h"
#include "planning/window/explore_dialog.h"
#include "planning/window/information_dialogs.h"
#include "planning/window/land_use_change_dialog.h"
#include "planning/window/land_use_dialog.h"
#include "planning/window/level_values_dialogs.h"
#include "planning/window/main_step_menu.h"
#include "planning/window/public_works_dialog.h"
#include "planning/window/sand_transport_values_dialog.h"
#include "planning/window/save_case_dialog.h"
#include "planning/window/save_scenario_dialog.h"
#include "planning/window/save_strategy_dialog.h"
#include "planning/window/scenario_list_dialog.h"
#include "planning/window/strategy_dialog.h"
#include "planning/window/strategy_list_dialog.h"

namespace workbench {

namespace {

// What the dialogs borrow beside the state: a strategy being edited, a case not yet
// saved, and an MCA model of its own.
struct Context {
    // Builds the sample data from the predefined objects. The autonomous strategy is dereferenced,
    // so it has to exist in the state; the editing dialogs then work on a copy of it and leave the
    // predefined one alone.
    explicit Context(WorkbenchState& s)
        : state(s),
          copy(planning::Strategy::CreateCopy(*s.objects.AutonomousStrategy())),
          unsaved(s.objects.NewCase("Untitled", "BAUCC0", "AUTONOM")) {}

    // Held by reference: the shared pointer keeps the context alive but not the state, which has
    // to outlive the list and its dialogs.
    WorkbenchState& state;
    // The measure dialogs edit the strategy inside this working copy, while the save dialog is
    // given the working copy as a whole.
    planning::StrategyWorkingCopy copy;
    // The save-case dialog is handed this pointer itself, not the case it points to; a unique_ptr
    // cannot be copied, so it goes by reference and the context has to stay alive meanwhile.
    std::unique_ptr<planning::Case> unsaved;
    // Has to stay declared before mca, whose initializer uses it: members are initialised in the
    // order of their declaration.
    mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
    // Joins the MCA model above with the planning objects of the state, so state has to come
    // before it as well.
    mca_ui::McaContext mca{mcaModel, state.objects};
};

}  // namespace

// A call creates the context at once but no dialog yet. Two calls give two contexts, so edits to
// the working copy or the MCA model of one list do not show in the other, though both still share
// the caller's state.
ui::DialogList EveryDialog(WorkbenchState& state) {
    // Each maker holds the context, which lives as long as the last of them.
    const auto c = std::make_shared<Context>(state);
    using engine_ui::InvestmentGroup;
    // Returns a maker rather than a dialog, so that one lambda serves the four investment entries.
    // For example, investments(InvestmentGroup::kLandUse) gives a function that builds the
    // land-use dialog each time it is called. The inner lambda copies group, because the parameter
    // is gone by the time the maker runs.
    const auto investments = [c](InvestmentGroup group) {
        return [c, group] {
            return std::make_unique<engine_ui::InvestmentDialog>(group, c->state.values);
        };
    };
    // Each lambda copies the shared pointer, so the context is released when the last copy of
    // these makers goes.
    return {
        {"main-step-menu", [c] { return std::make_unique<MainStepMenu>(c->state); }},
        {"about", [] { return std::make_unique<ui::AdaptiveDialog>(kAboutDialog); }},
        {"introduction", [] { return std::make_unique<ui::AdaptiveDialog>(kIntroductionDialog); }},
        {"issues", [] { return std::make_unique<ui::AdaptiveDialog>(kIssuesDialog); }},
        {"information", [] { return std::make_unique<InformationDialog>(); }},
        {"help-text",
         [] { return std::make_unique<ui::HelpTextDialog>(kHelpTextDialog, "SaveScen"); }},
        {"scenario-list", [c] { return std::make_unique<ScenarioListDialog>(c->state); }},
        {"define-scenario",
         [c] {
             // The base scenario serves only as the template: the dialog takes its definition from
             // it through a const reference, so editing does not alter it.
             return std::make_unique<DefineScenarioDialog>(c->state,
                                                           *c->state.objects.BaseScenario());
         }},
        {"save-scenario", [c] { return std::make_unique<SaveScenarioDialog>(c->state.objects); }},
        {"climate-values", [c] { return std::make_unique<ClimateValuesDialog>(c->state.objects); }},
        {"tectonic-values",
         [c] { return std::make_unique<TectonicValuesDialog>(c->state.objects); }},
        {"sand-transport-values",
         [c] { return std::make_unique<SandTransportValuesDialog>(c->state.objects); }},
        {"strategy-list", [c] { return std::make_unique<StrategyListDialog>(c->state); }},
        {"strategy", [c] { return std::make_unique<StrategyDialog>(c->state, *c->copy.strategy); }},
        {"save-strategy",
         [c] { return std::make_unique<SaveStrategyDialog>(c->state.objects, c->copy); }},
        {"environment",
         [c] { return std::make_unique<EnvironmentDialog>(*c->copy.strategy, nullptr); }},
        {"public-works",
         [c] { return std::make_unique<PublicWorksDialog>(*c->copy.strategy, nullptr); }},
        {"land-use", [c] { return std::make_unique<LandUseDialog>(*c->copy.strategy, nullptr); }},
        {"land-use-change",
         [c] {
             // This dialog handles a single pair of land uses, so a pair is fixed here. The shift
             // belongs to the shared working copy, the same strategy that the land-use entry gets.
             return std::make_unique<LandUseChangeDialog>(
                 c->copy.strategy->LandUseShift(), planning::kLandShrimp, planning::kLandMangrove);
         }},
        {"economic-measures",
         [c] { return std::make_unique<EconomicMeasuresDialog>(*c->copy.strategy, nullptr); }},
        {"case-table", [c] { return std::make_unique<CaseTableDialog>(c->state); }},
        {"save-case",
         [c] { return std::make_unique<SaveCaseDialog>(c->state.objects, c->unsaved); }},
        {"case-analysis",
         [c] {
             // The actions are left at their defaults, so the dialog built here is not connected
             // to a case table or any other window.
             return std::make_unique<engine_ui::CaseAnalysisDialog>(
                 c->state.objects, nullptr, "BAUCC2", "EXAMPLE2", engine_ui::CaseAnalysisActions{});
         }},
        {"water-quality-view",
         [c] {
             // The base case is dereferenced when the maker runs, not when the list is made, so it
             // has to be present in the state at that time.
             return std::make_unique<engine_ui::WaterQualityView>(c->state.calculator,
                                                                  *c->state.objects.BaseCase());
         }},
        {"coastal-erosion-view",
         [c] {
             // Uses the same calculator and base case as the water quality view above, and
             // likewise looks the case up only on the call.
             return std::make_unique<engine_ui::CoastalErosionView>(c->state.calculator,
                                                                    *c->state.objects.BaseCase());
         }},
        {"analysis-chooser",
         [] {
             // Both callbacks do nothing, so choosing an analysis here opens no further window.
             return std::make_unique<engine_ui::AnalysisChooserDialog>([](QWidget&) {},
                                                                       [](QWidget&) {});
         }},
        {"model-values",
         [c] {
             // Gets the same values object as the coefficient, demand, investment and water
             // quality table entries below, together with the calculator and the objects.
             return std::make_unique<engine_ui::ModelValuesDialog>(
                 c->state.values, c->state.calculator, c->state.objects);
         }},
        {"technical-coefficients",
         [c] { return std::make_unique<engine_ui::TechnicalCoefficientsDialog>(c->state.values); }},
        {"final-demands",
         [c] { return std::make_unique<engine_ui::FinalDemandsDialog>(c->state.values); }},
        {"investment-costs",
         [c] { return std::make_unique<engine_ui::InvestmentCostsDialog>(c->state.values); }},
        {"environmental-investments", investments(InvestmentGroup::kEnvironmental)},
        {"land-use-investments", investments(InvestmentGroup::kLandUse)},
        {"public-works-investments", investments(InvestmentGroup::kPublicWorks)},
        {"economic-investments", investments(InvestmentGroup::kEconomic)},
        {"water-quality-tables",
         [c] { return std::make_unique<engine_ui::WaterQualityTablesDialog>(c->state.values); }},
        {"sectoral-discharges", [] { return std::make_unique<ui::AdaptiveDialog>(5900); }},
        {"calibration",
         [c] { return std::make_unique<engine_ui::CalibrationDialog>(c->state.objects); }},
        {"case-overview", [c] { return std::make_unique<CaseOverviewDialog>(c->state); }},
        {"case-overview-charts",
         [c] {
             // The overview is a temporary that lives until the charts dialog has been
             // constructed. It is made anew on each call, so the charts follow the cases the state
             // holds at that moment.
             return std::make_unique<charts::ChartsDialog>(
                 CaseOverviewDialog::kChartsDialogId,
                 CaseOverviewDialog::Charts(CaseOverview(c->state.objects)));
         }},
        {"explore-futures", [c] { return std::make_unique<ExploreDialog>(c->state); }},
        {"mca-menu", [c] { return std::make_unique<mca_ui::McaMenuDialog>(c->mca); }},
        {"mca-objectives", [c] { return std::make_unique<mca_ui::ObjectivesDialog>(c->mca); }},
        {"mca-node-text",
         [c] {
             // The dialog shows the texts of one node, so one is picked from the default model,
             // which has to contain it. The goal entry below takes the root instead.
             return std::make_unique<mca_ui::NodeTextDialog>(c->mcaModel, *c->mcaModel.Nodes.At(1));
         }},
        {"mca-goal", [c] { return std::make_unique<mca_ui::GoalDialog>(*c->mcaModel.Root); }},
        {"mca-alternatives", [c] { return std::make_unique<mca_ui::AlternativesDialog>(c->mca); }},
        {"mca-ratings", [c] { return std::make_unique<mca_ui::RatingsDialog>(c->mca); }},
        {"mca-class-borders",
         [c] { return std::make_unique<mca_ui::ClassBordersDialog>(c->mcaModel); }},
        {"mca-weights", [c] { return std::make_unique<mca_ui::WeightsDialog>(c->mca); }},
        {"mca-ranking", [c] { return std::make_unique<mca_ui::RankingDialog>(c->mca); }},
        {"mca-ranking-chart",
         [c] {
             // Charts is called here on the class with the model as argument, so no ranking dialog
             // has to be built first.
             return std::make_unique<charts::ChartsDialog>(
                 mca_ui::RankingDialog::kChartDialogId, mca_ui::RankingDialog::Charts(c->mcaModel));
         }},
        {"mca-robustness", [c] { return std::make_unique<mca_ui::RobustnessDialog>(c->mca); }},
        {"mca-robustness-charts",
         [c] {
             // Charts is a member function of this dialog, so an instance is built just to be
             // asked for them and is never shown.
             const mca_ui::RobustnessDialog robustness(c->mca);
             // The charts dialog is complete before robustness is destroyed at the end of the
             // maker.
             return std::make_unique<charts::ChartsDialog>(
                 mca_ui::RobustnessDialog::kChartsDialogId, robustness.Charts());
         }},
        {"mca-tree-view", [c] { return std::make_unique<mca_ui::TreeViewDialog>(c->mcaModel); }},
    };
}

}  // namespace workbench
