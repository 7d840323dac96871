/*
 * Builds a list that pairs a name with a function creating the dialog, for the dialogs of the
 * ecology program. Makers that need data share one Context, which adds print settings and a pair
 * of cases to the caller's state. Nothing is constructed for a dialog until its maker is called,
 * and each call creates a new one. Dialogs made from one list therefore work on the same state,
 * print settings and cases, and a change through one can be seen by another.
 */
#include "ecology/window/dialog_list.h"

#include "ecology/results/case_analysis_dialog.h"
#include "ecology/results/case_pair.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/results/print_settings.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_results_dialog.h"
#include "ecology/results/ram_step_table_dialog.h"
#include "ecology/results/ram_view_state.h"
#include "ecology/results/save_case_dialog.h"
#include "ecology/results/socio_economic_dialog.h"
#include "ecology/results/water_quality_dialog.h"
#include "ecology/window/case_overview_dialog.h"
#include "ecology/window/constants_dialog.h"
#include "ecology/window/constants_editors.h"
#include "ecology/window/definitions_bar.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/information_dialogs.h"
#include "ecology/window/main_menu.h"
#include "ecology/window/opening_screen.h"
#include "ecology/window/ram_input_dialog.h"
#include "ecology/window/ram_table_editors.h"
#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/scenario_editor_dialog.h"
#include "ecology/window/scenario_overview_dialog.h"
#include "ecology/window/species_dialog.h"
#include "ecology/window/strategy_dialog.h"

namespace biobench {

namespace {

// What the dialogs borrow beside the state: the print settings and a case to show.
struct Context {
    // Both lookups are dereferenced at once, so the definitions must contain the scenario SCENHIGH
    // and the strategy STRATCOM when the list is built, even if only an unrelated dialog is
    // wanted.
    explicit Context(WindowState& s)
        : state(s),
          pair(s.definitions, *s.definitions.FindScenario("SCENHIGH"),
               *s.definitions.FindStrategy("STRATCOM")) {}

    // Borrowed from the caller, so the state has to outlive the list and the dialogs made from it.
    WindowState& state;
    // One set of settings for the overview, evaluation, analysis and print options dialogs, so
    // options changed in one dialog apply to the others too.
    ecoresults::PrintSettings print;
    // The result dialogs and the save dialog are given this pair or its cases, so they all show
    // the same analysed case.
    ecoresults::CasePair pair;
};

}  // namespace

// The dialogs are handed references into the context but do not share its ownership. Keep the
// list, or at least one maker that captured the context, until the dialogs made from it are gone.
// The makers that capture nothing do not keep it alive.
ui::DialogList EveryDialog(WindowState& state) {
    // Each maker holds the context, which lives as long as the last of them.
    const auto c = std::make_shared<Context>(state);
    // Each entry gives a fixed name and a maker. The names are plain text keys, so a changed one
    // has to be changed wherever it is looked up as well. Makers with an empty capture need
    // neither the state nor the cases.
    return {
        {"case-overview", [c] { return std::make_unique<CaseOverviewDialog>(c->state, c->print); }},
        {"evaluation", [c] { return std::make_unique<EvaluationDialog>(c->state, c->print); }},
        {"case-analysis",
         [c] {
             // Looks up the scenario and strategy again at each call instead of using the pair,
             // because this dialog takes the definitions and forms its case from them. Both must
             // still exist at that moment, not just when the list was built.
             return std::make_unique<ecoresults::CaseAnalysisDialog>(
                 c->state.definitions, *c->state.definitions.FindScenario("SCENHIGH"),
                 *c->state.definitions.FindStrategy("STRATCOM"), c->print);
         }},
        {"print-options",
         [c] { return std::make_unique<ecoresults::PrintOptionsDialog>(c->print); }},
        {"save-case", [c] { return std::make_unique<ecoresults::SaveCaseDialog>(c->pair); }},
        {"water-quality",
         [c] { return std::make_unique<ecoresults::WaterQualityDialog>(c->pair.Analysed()); }},
        {"socio-economic",
         [c] {
             // Takes the base case beside the analysed one, in that order. Both arguments come
             // from the same pair, so swapping them would still read plausibly but exchange the
             // two roles.
             return std::make_unique<ecoresults::SocioEconomicDialog>(c->pair.Analysed(),
                                                                      c->pair.Base());
         }},
        {"ram-demo",
         [c] {
             // The view settings are fetched when the maker runs, not when the list is built.
             return std::make_unique<ecoresults::RamDemoDialog>(c->pair.Analysed(), c->pair.Base(),
                                                                ecoresults::ProgramRamViews());
         }},
        {"ram-step-table",
         [c] {
             // Needs only the RAM results of the analysed case, so no base case is passed. They
             // are reached through the shared pair, which must stay alive while the dialog is
             // open.
             return std::make_unique<ecoresults::RamStepTableDialog>(
                 c->pair.Analysed().Results().Ram, ecoresults::ProgramRamViews());
         }},
        {"ram-results",
         [c] {
             return std::make_unique<ecoresults::RamResultsDialog>(
                 c->pair.Analysed(), c->pair.Base(), ecoresults::ProgramRamViews());
         }},
        {"disturbance-chart",
         [c] {
             // Takes the same three arguments as the RAM demonstration and RAM results dialogs, so
             // a change to what these share has to be made in each of the entries.
             return std::make_unique<ecoresults::DisturbanceChartDialog>(
                 c->pair.Analysed(), c->pair.Base(), ecoresults::ProgramRamViews());
         }},
        {"main-menu", [c] { return std::make_unique<MainMenu>(c->state); }},
        {"definitions-bar", [c] { return std::make_unique<DefinitionsBar>(c->state, nullptr); }},
        {"opening-screen", [] { return std::make_unique<OpeningScreen>(); }},
        {"introduction", [] { return std::make_unique<ui::AdaptiveDialog>(kIntroductionDialog); }},
        {"information", [] { return std::make_unique<InformationDialog>(); }},
        {"about", [] { return std::make_unique<ui::AdaptiveDialog>(kAboutDialog); }},
        {"scenario-overview", [c] { return std::make_unique<ScenarioOverviewDialog>(c->state); }},
        {"scenario-editor",
         [c] {
             // The scenario is passed on as the pointer that the lookup returned, without being
             // dereferenced here, unlike the lookups for the case analysis. It is found anew at
             // each call, and the dialog gets no parent.
             return std::make_unique<ScenarioEditorDialog>(
                 c->state, c->state.definitions.FindScenario("BASE"), nullptr);
         }},
        {"save-scenario",
         [c] { return std::make_unique<SaveScenarioDialog>(c->state.definitions); }},
        {"save-strategy",
         [c] { return std::make_unique<SaveStrategyDialog>(c->state.definitions); }},
        {"strategy", [c] { return std::make_unique<StrategyDialog>(c->state); }},
        {"issues", [] { return std::make_unique<IssuesDialog>(); }},
        {"constants", [c] { return std::make_unique<ConstantsDialog>(c->state); }},
        {"measures", [c] { return std::make_unique<MeasuresEditor>(c->state.setup.model); }},
        {"economy", [c] { return std::make_unique<EconomyEditor>(c->state.setup.model); }},
        {"sea-level", [c] { return std::make_unique<SeaLevelEditor>(c->state.setup.model); }},
        {"objectives", [] { return std::make_unique<ui::AdaptiveDialog>(kObjectivesDialog); }},
        {"ram-input", [c] { return std::make_unique<RamInputDialog>(c->state); }},
        {"base-intensities",
         [c] { return std::make_unique<BaseIntensitiesDialog>(c->state.setup.ram); }},
        {"disturbance-relation",
         [c] { return std::make_unique<DisturbanceRelationDialog>(c->state.setup.ram); }},
        {"population-parameters",
         [c] { return std::make_unique<PopulationParametersDialog>(c->state.setup.ram); }},
        {"species-distribution",
         [c] { return std::make_unique<SpeciesDistributionDialog>(c->state.setup.ram); }},
        {"species-guillemot",
         [] { return std::make_unique<SpeciesDialog>(SpeciesDialog::kGuillemot); }},
        {"species-plaice", [] { return std::make_unique<SpeciesDialog>(SpeciesDialog::kPlaice); }},
        {"species-heart-urchin",
         [] { return std::make_unique<SpeciesDialog>(SpeciesDialog::kHeartUrchin); }},
        {"species-whelk", [] { return std::make_unique<SpeciesDialog>(SpeciesDialog::kWhelk); }},
    };
}

}  // namespace biobench
