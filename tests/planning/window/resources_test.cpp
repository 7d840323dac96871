// Every dialog resource of the program parses and holds the controls the code uses;
// grids, pictures, texts and help contexts named by the resources exist.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

#include "common/core/file_io.h"
#include "common/ui/adaptive_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "common/ui/testing/layout_checks.h"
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
#include "planning/window/workbench_texts.h"
#include "tests/planning/window/gui_test_support.h"

namespace {

const std::filesystem::path kMapDirectory = std::filesystem::path(KAVRA_SOURCE_DIR) / "data";

struct Required {
    int dialog;
    QList<int> controls;
};

// The control numbers the program's code and the help refer to, per dialog.
const QList<Required> kRequired{
    {1100, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
            998, 118, 111, 112, 113, 114, 115, 116, 117, 121}},
    {1500, {103, 101, 102, 1, 998, 104, 105, 106, 117, 107, 108}},
    {400, {109, 112, 114, 115, 116, 118, 119, 120, 122, 123, 124, 126, 127,
           128, 129, 130, 131, 106, 1,   998, 107, 110, 113, 117, 121, 125}},
    {1300, {101, 1, 2, 998}},
    {4500, {102, 104, 106, 107, 1, 2}},
    {4600, {104, 105, 106, 107, 1, 2}},
    {4700, {104, 105, 106, 107, 108, 109, 1, 2}},
    {3800, {101, 1}},
    {1600, {101, 102, 103, 104, 105, 1, 998, 166}},
    {1700, {101, 102, 103, 104, 105, 1, 998, 166}},
    {1400, {101, 102, 1, 2, 998}},
    {1800,
     {102, 104, 105, 106, 108, 109, 110, 112, 113, 114, 115, 116, 117, 118, 119, 120, 1, 2, 998}},
    {500, {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
           114, 115, 116, 117, 118, 120, 121, 122, 1,   2,   998}},
    {700, {101, 103, 104, 1, 2, 998}},
    {1000, {101, 102, 103, 1, 2}},
    {200, {101, 102, 105, 1, 998, 166}},
    {1200, {101, 1, 2, 998}},
    {600, {101, 102, 160, 161, 162, 163, 164, 1, 998}},
    {4300, {101, 102, 1, 998}},
    {2400, {102, 103, 104, 105, 106, 108, 110, 111, 112, 1, 2, 998}},
    {4800, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
            112, 113, 114, 115, 116, 117, 118, 119, 998, 1}},
    {4900, {101, 102, 103, 104, 118, 119, 998, 1}},
    {800, {101, 102, 1}},
    {100, {1}},
    {2300, {101, 102, 103, 104, 105, 1}},
    {900,
     {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 998, 1}},
    {300, {101, 1, 998, 110, 111, 112, 113, 114, 115, 116, 117}},
    {5000, {101, 102, 103, 104, 105, 106, 107, 1}},
    {5100, {101, 1, 2}},
    {5200, {101, 1, 2}},
    {5300, {101, 102, 103, 104, 1, 2}},
    {5400, {101, 1, 2}},
    {5500, {101, 1, 2}},
    {5600, {101, 1, 2}},
    {5700, {101, 1, 2}},
    {5800, {101, 102, 103, 1, 2}},
    {5900, {1, 2}},
    {4400, {101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 1, 2, 998}},
    {2500, {129, 130, 131, 132, 133, 998, 1}},
    {2600,
     {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 1}},
    {2700, {101, 102, 103, 1, 2}},
    {3900, {101, 102, 998, 1, 2}},
    {3100, {101, 102, 103, 104, 105, 1, 2}},
    {3300, {101, 102, 103, 104, 105, 106, 1, 2}},
    {4000, {101, 998, 1, 2}},
    {3200, {101, 102, 103, 104, 106, 107, 108, 111, 1, 2}},
    {3400, {101, 102, 103, 104, 105, 1}},
    {3450, {101, 102, 103, 104, 105, 106, 107, 1}},
    {3600, {114, 168, 998, 1}},
};

}  // namespace

class ResourcesTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void everyLayoutParses() {
        const QList<int> numbers = ui::DialogLayoutNumbers();
        QVERIFY(numbers.size() >= kRequired.size());
        for (const int n : numbers) {
            std::string error;
            QVERIFY2(ui::LoadDialogLayout(n, error), error.c_str());
        }
    }

    void layoutsHoldEveryControlTheCodeUses() {
        for (const Required& r : kRequired) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(r.dialog, error);
            QVERIFY2(layout, error.c_str());
            for (const int id : r.controls) {
                QVERIFY2(layout->Find(id),
                         qPrintable(QString("dialog %1 lacks control %2").arg(r.dialog).arg(id)));
            }
        }
    }

    // Every dialog of the program built as the program builds it: each control number
    // it binds or handles exists and fits its value, or the test fails.
    void everyDialogBuildsWithItsBindings() {
        workbench::testing::Fixture f;
        const planning::Scenario& base = *f.objects.BaseScenario();
        planning::StrategyWorkingCopy copy =
            planning::Strategy::CreateCopy(*f.objects.AutonomousStrategy());
        planning::Strategy& strategy = *copy.strategy;
        std::unique_ptr<planning::Case> unsaved =
            f.objects.NewCase("Untitled", "BAUCC0", "AUTONOM");
        mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
        const mca_ui::McaContext mcaContext{mcaModel, f.objects};
        const QList<std::function<std::unique_ptr<ui::AdaptiveDialog>()>> dialogs{
            [&] { return std::make_unique<workbench::MainStepMenu>(f.state); },
            [&] { return std::make_unique<workbench::ScenarioListDialog>(f.state); },
            [&] { return std::make_unique<workbench::DefineScenarioDialog>(f.state, base); },
            [&] { return std::make_unique<workbench::SaveScenarioDialog>(f.objects); },
            [&] { return std::make_unique<workbench::ClimateValuesDialog>(f.objects); },
            [&] { return std::make_unique<workbench::TectonicValuesDialog>(f.objects); },
            [&] { return std::make_unique<workbench::SandTransportValuesDialog>(f.objects); },
            [&] { return std::make_unique<workbench::StrategyListDialog>(f.state); },
            [&] { return std::make_unique<workbench::StrategyDialog>(f.state, strategy); },
            [&] { return std::make_unique<workbench::SaveStrategyDialog>(f.objects, copy); },
            [&] { return std::make_unique<workbench::EnvironmentDialog>(strategy, nullptr); },
            [&] { return std::make_unique<workbench::PublicWorksDialog>(strategy, nullptr); },
            [&] { return std::make_unique<workbench::LandUseDialog>(strategy, nullptr); },
            [&] {
                return std::make_unique<workbench::LandUseChangeDialog>(
                    strategy.LandUseShift(), planning::kLandShrimp, planning::kLandMangrove);
            },
            [&] { return std::make_unique<workbench::EconomicMeasuresDialog>(strategy, nullptr); },
            [&] { return std::make_unique<workbench::CaseTableDialog>(f.state); },
            [&] { return std::make_unique<workbench::SaveCaseDialog>(f.objects, unsaved); },
            [&] {
                return std::make_unique<engine_ui::CaseAnalysisDialog>(
                    f.objects, nullptr, "BAUCC2", "EXAMPLE2", engine_ui::CaseAnalysisActions{});
            },
            [&] {
                return std::make_unique<engine_ui::AnalysisChooserDialog>([](QWidget&) {},
                                                                          [](QWidget&) {});
            },
            [&] {
                return std::make_unique<engine_ui::ModelValuesDialog>(f.values, f.calculator,
                                                                      f.objects);
            },
            [&] { return std::make_unique<engine_ui::TechnicalCoefficientsDialog>(f.values); },
            [&] { return std::make_unique<engine_ui::FinalDemandsDialog>(f.values); },
            [&] { return std::make_unique<engine_ui::InvestmentCostsDialog>(f.values); },
            [&] {
                return std::make_unique<engine_ui::InvestmentDialog>(
                    engine_ui::InvestmentGroup::kEnvironmental, f.values);
            },
            [&] {
                return std::make_unique<engine_ui::InvestmentDialog>(
                    engine_ui::InvestmentGroup::kLandUse, f.values);
            },
            [&] {
                return std::make_unique<engine_ui::InvestmentDialog>(
                    engine_ui::InvestmentGroup::kPublicWorks, f.values);
            },
            [&] {
                return std::make_unique<engine_ui::InvestmentDialog>(
                    engine_ui::InvestmentGroup::kEconomic, f.values);
            },
            [&] { return std::make_unique<engine_ui::WaterQualityTablesDialog>(f.values); },
            [&] { return std::make_unique<ui::AdaptiveDialog>(5900); },
            [&] { return std::make_unique<engine_ui::CalibrationDialog>(f.objects); },
            [&] { return std::make_unique<workbench::CaseOverviewDialog>(f.state); },
            [&] { return std::make_unique<workbench::InformationDialog>(); },
            [&] { return std::make_unique<ui::AdaptiveDialog>(workbench::kAboutDialog); },
            [&] { return std::make_unique<ui::AdaptiveDialog>(workbench::kIntroductionDialog); },
            [&] { return std::make_unique<ui::AdaptiveDialog>(workbench::kIssuesDialog); },
            [&] {
                return std::make_unique<engine_ui::WaterQualityView>(
                    f.calculator, *f.objects.BaseCase(), kMapDirectory);
            },
            [&] {
                return std::make_unique<engine_ui::CoastalErosionView>(
                    f.calculator, *f.objects.BaseCase(), kMapDirectory);
            },
            [&] { return std::make_unique<mca_ui::McaMenuDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::ObjectivesDialog>(mcaContext); },
            [&] {
                return std::make_unique<mca_ui::NodeTextDialog>(mcaModel, *mcaModel.Nodes.At(1));
            },
            [&] { return std::make_unique<mca_ui::GoalDialog>(*mcaModel.Root); },
            [&] { return std::make_unique<mca_ui::AlternativesDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RatingsDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::ClassBordersDialog>(mcaModel); },
            [&] { return std::make_unique<mca_ui::WeightsDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RankingDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RobustnessDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::TreeViewDialog>(mcaModel); },
        };
        QSet<int> built;
        for (const auto& make : dialogs) {
            const auto d = make();
            QVERIFY2(d->HasLayout(), d->LayoutError().c_str());
            built.insert(d->DialogId());
        }
        for (const Required& r : kRequired)
            QVERIFY2(built.contains(r.dialog) || r.dialog == 3800,
                     qPrintable(QString::number(r.dialog)));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        const auto help = core::FindDataFile(ui::HelpPageName("TRV-HLP.HLP").toStdString());
        QVERIFY2(help, "the help page is beside the program");
        QFile page(QString::fromStdString(help->string()));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(n, error);
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                if (c.rules.helpContext) {
                    QVERIFY2(ui::PageHasAnchor(html, ui::HelpAnchor(*c.rules.helpContext)),
                             qPrintable(where + " help context"));
                }
            }
        }
    }

    // Every dialog built at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() { ui::testing::CheckEveryDialogAdapts({}); }

    // At the designed size every caption of a button, radio and frame and every grid
    // column title is shown in full, and every picture button has a tip.
    void textsFitTheirControls() {
        ui::SetEnvironment({});
        ui::testing::CheckTextsFitTheirControls();
    }

    void namedTextsAndStringTable() {
        for (const char* name : {"SaveScen", "SaveStrat", "SaveCase", "mcastep4"})
            QVERIFY2(ui::LoadNamedText(name), name);
        using namespace workbench;
        QCOMPARE(Text(kTextPleaseEnterName), QString("Please enter a name."));
        QCOMPARE(Text(kTextNameExists),
                 QString("This name exists already. Please try another name."));
        QCOMPARE(Text(kCaptionErrorMessage), QString("Error Message"));
        QCOMPARE(Text(kTextExitQuestion), QString("Do you really want to exit TERVIK?"));
        QCOMPARE(Text(kTextGroundwaterRange), QString("Enter a number from 0 to 1"));
        for (const int id : {kCaptionInformation, kCaptionWarning, kTextStepNotAvailable,
                             kTextSaveFailed, kTextLoadFailed, kCaptionExit})
            QVERIFY(!Text(id).isEmpty());
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
