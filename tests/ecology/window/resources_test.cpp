// Every dialog resource of the ecology program parses and builds as the program builds
// it; the grids, pictures, texts and help contexts the resources name exist; every
// dialog adapts to the screens and shows its texts in full. Also renders the
// screenshots.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "common/core/file_io.h"
#include "common/map/map_file.h"
#include "common/map/map_variant.h"
#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "common/ui/testing/layout_checks.h"
#include "ecology/results/case_analysis_dialog.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_results_dialog.h"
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
#include "ecology/window/window_texts.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;

namespace {

QString HelpPage(const QString& helpFile) {
    const auto path = core::FindDataFile(ui::HelpPageName(helpFile).toStdString());
    if (!path)
        return {};
    return QString::fromUtf8(ReadAll(QString::fromStdString(path->string())));
}

using Maker = std::function<std::unique_ptr<ui::AdaptiveDialog>()>;

QList<Maker> EveryDialog(ComputingFixture& f, ecoresults::PrintSettings& print) {
    // Lives as long as the list, longer than each dialog made from it.
    const auto pair = std::make_shared<ecoresults::CasePair>(
        f.definitions, *f.definitions.FindScenario("SCENHIGH"),
        *f.definitions.FindStrategy("STRATCOM"));
    return {
        [&] { return std::make_unique<biobench::CaseOverviewDialog>(f.state, print); },
        [&] { return std::make_unique<biobench::EvaluationDialog>(f.state, print); },
        [&] {
            return std::make_unique<ecoresults::CaseAnalysisDialog>(
                f.definitions, *f.definitions.FindScenario("SCENHIGH"),
                *f.definitions.FindStrategy("STRATCOM"), print);
        },
        [&] { return std::make_unique<ecoresults::PrintOptionsDialog>(print); },
        [pair] { return std::make_unique<ecoresults::SaveCaseDialog>(*pair); },
        [pair] { return std::make_unique<ecoresults::WaterQualityDialog>(pair->Analysed()); },
        [pair] {
            return std::make_unique<ecoresults::SocioEconomicDialog>(pair->Analysed(),
                                                                     pair->Base());
        },
        [pair] {
            return std::make_unique<ecoresults::RamDemoDialog>(pair->Analysed(), pair->Base(),
                                                               ecoresults::ProgramRamViews());
        },
        [pair] {
            return std::make_unique<ecoresults::RamStepTableDialog>(pair->Analysed().Results().Ram,
                                                                    ecoresults::ProgramRamViews());
        },
        [pair] {
            return std::make_unique<ecoresults::RamResultsDialog>(pair->Analysed(), pair->Base(),
                                                                  ecoresults::ProgramRamViews());
        },
        [pair] {
            return std::make_unique<ecoresults::DisturbanceChartDialog>(
                pair->Analysed(), pair->Base(), ecoresults::ProgramRamViews());
        },
        [&] { return std::make_unique<biobench::MainMenu>(f.state); },
        [&] { return std::make_unique<biobench::DefinitionsBar>(f.state, nullptr); },
        [&] { return std::make_unique<biobench::OpeningScreen>(); },
        [&] { return std::make_unique<ui::AdaptiveDialog>(biobench::kIntroductionDialog); },
        [&] { return std::make_unique<biobench::InformationDialog>(); },
        [&] { return std::make_unique<ui::AdaptiveDialog>(biobench::kAboutDialog); },
        [&] { return std::make_unique<biobench::ScenarioOverviewDialog>(f.state); },
        [&] {
            return std::make_unique<biobench::ScenarioEditorDialog>(
                f.state, f.definitions.FindScenario("BASE"), nullptr);
        },
        [&] { return std::make_unique<biobench::SaveScenarioDialog>(f.definitions); },
        [&] { return std::make_unique<biobench::SaveStrategyDialog>(f.definitions); },
        [&] { return std::make_unique<biobench::StrategyDialog>(f.state); },
        [&] { return std::make_unique<biobench::IssuesDialog>(); },
        [&] { return std::make_unique<biobench::ConstantsDialog>(f.state); },
        [&] { return std::make_unique<biobench::MeasuresEditor>(f.setup.model); },
        [&] { return std::make_unique<biobench::EconomyEditor>(f.setup.model); },
        [&] { return std::make_unique<biobench::SeaLevelEditor>(f.setup.model); },
        [&] { return std::make_unique<ui::AdaptiveDialog>(biobench::kObjectivesDialog); },
        [&] { return std::make_unique<biobench::RamInputDialog>(f.state); },
        [&] { return std::make_unique<biobench::BaseIntensitiesDialog>(f.setup.ram); },
        [&] { return std::make_unique<biobench::DisturbanceRelationDialog>(f.setup.ram); },
        [&] { return std::make_unique<biobench::PopulationParametersDialog>(f.setup.ram); },
        [&] { return std::make_unique<biobench::SpeciesDistributionDialog>(f.setup.ram); },
        [&] {
            return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kGuillemot);
        },
        [&] { return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kPlaice); },
        [&] {
            return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kHeartUrchin);
        },
        [&] { return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kWhelk); },
    };
}

}  // namespace

class ResourcesTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { UseEcologyTestEnvironment(); }

    // Every dialog of the program built as the program builds it: each control number
    // it binds or handles exists and fits its value, or the test fails; every layout is
    // some dialog's.
    void everyDialogBuildsWithItsBindings() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        QSet<int> built;
        for (const Maker& make : EveryDialog(f, print)) {
            const auto d = make();
            QVERIFY2(d->HasLayout(), d->LayoutError().c_str());
            built.insert(d->DialogId());
        }
        for (const int n : ui::DialogLayoutNumbers())
            QVERIFY2(built.contains(n),
                     qPrintable(QString("dialog %1 is built by no code").arg(n)));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        const QString manual = HelpPage(biobench::kManualHelpFile);
        const QString info = HelpPage(biobench::kInfoHelpFile);
        QVERIFY2(!manual.isEmpty() && !info.isEmpty(), "the help pages are beside the program");
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(n, error);
            QVERIFY2(layout, error.c_str());
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                if (c.rules.helpContext) {
                    const QString file = QString::fromStdString(c.rules.helpFile);
                    QVERIFY2(file.isEmpty() || file == biobench::kInfoHelpFile,
                             qPrintable(where + " help file " + file));
                    const QString& page = file.isEmpty() ? manual : info;
                    QVERIFY2(ui::PageHasAnchor(page, ui::HelpAnchor(*c.rules.helpContext)),
                             qPrintable(where + " help context"));
                }
            }
        }
        // The main window's fixed contexts, and the texts of the string table.
        QVERIFY(ui::PageHasAnchor(manual, ui::HelpAnchor(1)));
        QVERIFY(ui::PageHasAnchor(info, ui::HelpAnchor(5)));
        for (const int id : {biobench::kTextRamLibraryMissing, biobench::kTextExitQuestion,
                             biobench::kTextRemoveStrategy, biobench::kTrendPositive,
                             biobench::kTextDischargeTooHigh})
            QVERIFY2(!biobench::Text(id).isEmpty(), qPrintable(QString::number(id)));
        // The file dialogs' titles as they always read (the load title says KAVRA-BOI).
        const QList<QPair<int, QString>> titles{
            {biobench::kCaptionLoadConstants, "Load KAVRA-BOI constants"},
            {biobench::kCaptionSaveConstants, "Save KAVRA-DUZ constants"},
            {biobench::kTextConstantsFiles, "KAVRA-DUZ constants"},
            {biobench::kCaptionLoadRamConstants, "Load RAM Constants"},
            {biobench::kCaptionSaveRamConstants, "Save RAM constants"},
            {biobench::kTextRamConstantsFiles, "RAM Constants file"},
        };
        for (const auto& [id, text] : titles)
            QCOMPARE(biobench::Text(id), text);
    }

    // Every help picture opens its file at a context that has an anchor.
    void helpPicturesOpenTheirTopics() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        for (const Maker& make : EveryDialog(f, print)) {
            const auto d = make();
            for (const ui::ControlLayout& c : d->Layout().controls) {
                if (!c.rules.helpContext)
                    continue;
                const QString where = QString("dialog %1, control %2").arg(d->DialogId()).arg(c.id);
                ShowAndWait(*d);
                Click(*d, c.id);
                const ui::HelpState help = ui::CurrentHelp();
                QVERIFY2(help.open && help.context == *c.rules.helpContext, qPrintable(where));
                QVERIFY2(help.topicFound, qPrintable(where));
                QCOMPARE(help.helpFile, c.rules.helpFile.empty()
                                            ? QString(biobench::kManualHelpFile)
                                            : QString::fromStdString(c.rules.helpFile));
            }
            d->hide();
        }
        ui::CloseHelp(biobench::kManualHelpFile);
        ui::CloseHelp(biobench::kInfoHelpFile);
    }

    // The markers of the strategy dialog and the pictures of the issues map lie on the
    // area of the bay they stand for: the bay picture is drawn from the areas of
    // KAVRA.MOS (A to E are regions 10, 6, 5, 13, 9).
    void markersSitOnTheirAreas() {
        const auto path = core::FindDataFile("KAVRA.MOS");
        QVERIFY(path);
        const maps::MapReadResult map = maps::ReadMapFile(*path, maps::kEcologyTransform);
        QVERIFY2(map.Ok(), map.message.c_str());
        const auto inside = [&map](std::int16_t region, double x, double y) {
            const maps::MapRegion* r = maps::FindRegion(map.layer, region);
            if (!r || r->parts.empty())
                return false;
            const auto& pts = r->parts.front().points;
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                if ((pts[i].y > y) != (pts[j].y > y) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            }
            return in;
        };
        constexpr std::int16_t A = 10, B = 6, C = 5, D = 13, E = 9;
        struct Row {
            int dialog;
            int map;
            QList<QPair<int, std::int16_t>> markers;
        };
        const QList<Row> rows{
            {1100,
             106,
             {{114, E},
              {103, A},
              {117, A},
              {118, A},
              {107, D},
              {116, E},
              {121, A},
              {122, A},
              {111, B},
              {123, B},
              {119, A},
              {120, C},
              {104, D},
              {115, E},
              {105, C}}},
            {600,
             102,
             {{103, C}, {104, A}, {106, E}, {107, A}, {115, D}, {111, C}, {112, B}, {113, D}}},
        };
        for (const Row& row : rows) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(row.dialog, error);
            QVERIFY2(layout, error.c_str());
            const ui::DesignRect m = layout->Find(row.map)->rect;
            for (const auto& [id, area] : row.markers) {
                const ui::DesignRect r = layout->Find(id)->rect;
                const double u = (r.x + r.width / 2.0 - m.x) * 176.0 / m.width;
                const double v = (r.y + r.height / 2.0 - m.y) * 140.0 / m.height;
                QVERIFY2(inside(area, u, v),
                         qPrintable(QString("dialog %1, marker %2").arg(row.dialog).arg(id)));
            }
        }
    }

    // Every dialog at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() { ui::testing::CheckEveryDialogAdapts(ui::Environment()); }

    // At the designed size every caption of a button, radio, check box and frame,
    // every label and every grid column title is shown in full, and every picture
    // button has a tip.
    void textsFitTheirControls() { ui::testing::CheckTextsFitTheirControls(); }

    // Renders the dialogs into KAVRA_SCREENSHOT_DIR when it is set.
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        biobench::ScenarioOverviewDialog overview(f.state);
        QVERIFY(RenderToPng(overview, folder + "/ecology_scenarios.png"));
        biobench::ScenarioEditorDialog editor(f.state, f.definitions.FindScenario("SCENSLR"), {});
        QVERIFY(RenderToPng(editor, folder + "/ecology_scenario_variables.png"));
        biobench::StrategyDialog strategies(f.state);
        strategies.SelectIndex(biobench::StrategyDialog::kList,
                               strategies.ListNames().indexOf("ECONRETR"));
        QVERIFY(strategies.Shown() == f.definitions.FindStrategy("ECONRETR"));
        QVERIFY(RenderToPng(strategies, folder + "/ecology_strategies.png"));
        biobench::SaveStrategyDialog save(f.definitions);
        QVERIFY(RenderToPng(save, folder + "/ecology_save_strategy.png"));
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
