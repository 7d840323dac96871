// The RAM demonstration as a user works it: from the case analysis window of
// ("SCENHIGH", "STRATCOM") through button 101, step by step, with dialog 1600, the
// disturbance choice (3300) and "RAM results" (3900); and without the RAM library.
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "common/charts/ui/chart_server.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/testing/dialog_testing.h"
#include "ecology/results/case_analysis_dialog.h"
#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_results_dialog.h"
#include "ecology/results/ram_step_table_dialog.h"
#include "ecology/results/ram_steps.h"
#include "tests/ecology/results/eco_results_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using ecoresults::CaseAnalysisDialog;
using ecoresults::DisturbanceChartDialog;
using ecoresults::RamDemoDialog;
using ecoresults::RamResultsDialog;
using ecoresults::RamStepTableDialog;
using ecoresults::testing::PredefinedSet;

namespace {

// Resolved from the source root given at compile time, so the map files are found whatever folder
// the test is started from.
std::filesystem::path DataDir() {
    return std::filesystem::path(KAVRA_SOURCE_DIR) / "data";
}

// isHidden tells whether the control itself is hidden, without regard to its parents, which
// isVisible would mix in. The result of Find is used unchecked, so the id must exist in the
// dialog.
bool Shown(const ui::AdaptiveDialog& d, int id) {
    return !Find(d, id)->isHidden();
}

// Reads the text as the grid displays it, with rows and columns counted from 0, so numbers are
// compared as rounded strings and not as doubles.
QString Cell(const ui::AdaptiveDialog& d, int grid, int row, int column) {
    return QString::fromStdString(d.Grid(grid)->CellText(row, column));
}

// Keeps the order of Charts(), which the tests rely on to tell the current case's chart from its
// base case's.
QStringList Titles(const RamResultsDialog& d) {
    QStringList out;
    for (const charts::ChartWindow* c : d.Charts())
        out << QString::fromStdString(c->Model().title);
    return out;
}

// The analysed pair of the window, kept for dialogs made directly.
struct Demo {
    // Members are built in the order they are declared, so the definitions and print settings
    // exist before the window that takes them. The dialogs from Make write to this object's state
    // and draw on its window's pair, so a Demo has to be declared before its dialog and outlive
    // it.
    Demo() : window(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"), print) {}
    PredefinedSet f;
    ecoresults::PrintSettings print;
    CaseAnalysisDialog window;
    // Stands in place of the program-wide state that the case analysis window uses, so each test
    // starts from default choices and can read back what the dialog stored.
    ecoresults::RamViewState state;
    // Builds the demonstration directly on the window's analysed and base cases, without button
    // 101 and therefore without a modal loop. The caller shows it and can go on checking it
    // between clicks.
    [[nodiscard]] std::unique_ptr<RamDemoDialog> Make() {
        return std::make_unique<RamDemoDialog>(window.Pair().Analysed(), window.Pair().Base(),
                                               state, nullptr, DataDir());
    }
};

// Selects a radio of 1500; steps 3 to 5 answer dialog 1600 with OK and report it.
void SelectAnsweringTheTable(RamDemoDialog& d, int radio, QString* tableCaption = nullptr) {
    // A species radio is taken to open dialog 1600 whatever the current step, so pass one only
    // while step 3, 4 or 5 is showing; at step 2 call Select directly. For example, 108 maps to
    // species 2 and counts as running the table, while 106 maps to -1 and lies outside steps 103
    // to 105, so nothing is expected.
    const bool runsTable =
        ecoresults::SpeciesOfRadio(radio) >= 0
            ? true
            : radio >= ecoresults::kStepIntegrated && radio <= ecoresults::kStepDistribution;
    if (runsTable) {
        // The answer has to be registered before Select, because dialog 1600 is modal and Select
        // does not return until it has been closed. The caption is copied out here, while the
        // dialog still exists.
        ExpectModal<RamStepTableDialog>([tableCaption](RamStepTableDialog& t) {
            if (tableCaption)
                *tableCaption = t.windowTitle();
            Click(t, 1);
        });
    }
    d.Select(radio);
}

}  // namespace

class RamDemoTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Qt Test runs this before every test slot. The environment, the help viewer and the chart
    // server are shared by the whole process, so they are put back here to keep one test's
    // leftovers out of the next.
    void init() {
        UseTestEnvironment("KBioInfo.HLP");
        // The ecology program's dialog font and adaptation.
        ui::DialogEnvironment env = ui::Environment();
        // Only the variant is changed on a copy of the environment just installed, so the other
        // test settings stay as UseTestEnvironment left them.
        env.variant = ui::AdaptVariant::Ecology;
        ui::SetEnvironment(env);
        // Tests later check whether help is open and at which context, so a help window left by an
        // earlier test would give a false answer.
        ui::CloseHelp("KBioInfo.HLP");
        charts::ResetChartServer();
    }

    // Button 101 opens the help at 624 and the demonstration at step 6.
    void opensAtStepSixFromTheCaseAnalysisWindow() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog window(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"),
                                  print);
        ShowAndWait(window);
        // The checks sit in a handler that runs only if the demonstration appears. Without this
        // flag the test would pass even if button 101 opened nothing.
        bool opened = false;
        ExpectModal<RamDemoDialog>([&](RamDemoDialog& d) {
            opened = true;
            QCOMPARE(ui::CurrentHelp().helpFile, QString("KBioInfo.HLP"));
            QCOMPARE(ui::CurrentHelp().context, 624);
            QCOMPARE(d.ControlText(RamDemoDialog::kStepFrame),
                     QString("Population risk value - Skarn Bay"));
            QVERIFY(Shown(d, RamDemoDialog::kBay));
            QVERIFY(Shown(d, RamDemoDialog::kPopulationRisk));
            QVERIFY(Shown(d, RamDemoDialog::kCharts));
            QVERIFY(Shown(d, RamDemoDialog::kDistributionCharts));
            QVERIFY(!Shown(d, RamDemoDialog::kSpeciesFrame));
            QVERIFY(!Shown(d, RamDemoDialog::kLegendFrame));
            QVERIFY(d.Map()->isHidden());
            // 106 is the radio of step 6 and 107 that of the heart-urchin. The species stays
            // checked although its frame is hidden at this step, so going to another step has a
            // species to show.
            QVERIFY(d.IsChecked(106));
            QVERIFY(d.IsChecked(107));
            // The rows follow the species index, from the guillemot at 0 to the heart-urchin at 3,
            // so 0.6974 is the heart-urchin's value.
            const char* risks[] = {"0.7331", "0.5523", "0.6359", "0.6974"};
            QCOMPARE(d.Grid(RamDemoDialog::kPopulationRisk)->RowCount(), 4);
            for (int s = 0; s < 4; ++s)
                QCOMPARE(Cell(d, RamDemoDialog::kPopulationRisk, s, 1), QString(risks[s]));
            QCOMPARE(Cell(d, RamDemoDialog::kPopulationRisk, 3, 0), QString("Common heart-urchin"));
            Click(d, 1);
        });
        Click(window, CaseAnalysisDialog::kBiodiversity);
        QVERIFY(opened);
        // Opened through the window, the demonstration keeps its step in the program-wide state
        // and not in a Demo object.
        QCOMPARE(ecoresults::ProgramRamViews().RamStep, 106);
    }

    // Each step's visible controls; steps 3 to 5 run dialog 1600.
    void eachStepShowsItsControls() {
        // One flag can stand for several controls: areas also covers 133, map covers the legend
        // frame and 117, popRisk covers the distribution picture, and species covers radio 110.
        struct Row {
            int step;
            bool bay, areas, table, map, stepOneCharts, charts, popRisk, species;
            const char* title;
        };
        // Step 1 is listed as it looks with no area open, so its table is hidden while the bay,
        // the area pictures and the intensity charts show. Step 2 is the one row here whose table
        // is visible in the demonstration itself.
        const QList<Row> rows{
            {101, true, true, false, false, true, false, false, false,
             "Disturbance intensity per area per activity"},
            {102, false, false, true, false, false, true, false, true,
             "Survival and reproduction resulting from disturbance"},
            {103, true, false, false, false, false, true, false, true,
             "Integrated survival and reproduction"},
            {104, false, false, false, true, false, true, false, true,
             "Population risk value per area"},
            {105, false, false, false, true, false, true, false, true, "Species distribution"},
            {106, true, false, false, false, false, true, true, false,
             "Population risk value - Skarn Bay"},
        };
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        // One dialog walks through all the steps in turn, so each row also proves that the
        // controls of the step before it were hidden again.
        for (const Row& row : rows) {
            const QString where = QString::number(row.step);
            SelectAnsweringTheTable(*d, row.step);
            QCOMPARE(d->ControlText(RamDemoDialog::kStepFrame), QString(row.title));
            QVERIFY2(Shown(*d, RamDemoDialog::kBay) == row.bay, qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kAreaA) == row.areas, qPrintable(where));
            QVERIFY2(Shown(*d, 133) == row.areas, qPrintable(where));
            // Expected hidden in every row, since Back belongs to an open area table and no area
            // is clicked here.
            QVERIFY2(!Shown(*d, RamDemoDialog::kBack), qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kTable) == row.table, qPrintable(where));
            // The negation binds before the comparison, so this reads as "the map is visible
            // exactly when the row says so".
            QVERIFY2(!d->Map()->isHidden() == row.map, qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kLegendFrame) == row.map, qPrintable(where));
            QVERIFY2(Shown(*d, 117) == row.map, qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kIntensityCharts) == row.stepOneCharts,
                     qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kCharts) == row.charts, qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kPopulationRisk) == row.popRisk, qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kDistributionCharts) == row.popRisk,
                     qPrintable(where));
            QVERIFY2(Shown(*d, RamDemoDialog::kSpeciesFrame) == row.species, qPrintable(where));
            QVERIFY2(Shown(*d, 110) == row.species, qPrintable(where));
            QCOMPARE(demo.state.RamStep, row.step);
            // BayView follows the step: it is set on reaching step 6, which makes the results
            // window show the bay chart first, and is clear at the other steps.
            QCOMPARE(demo.state.BayView, row.step == 106);
        }
    }

    void areaTableAndBack() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        // The area pictures show only at step 1, so this step has to be selected before an area
        // can be clicked.
        d->Select(101);
        Click(*d, RamDemoDialog::kAreaA);
        QVERIFY(Shown(*d, RamDemoDialog::kTable));
        QVERIFY(!Shown(*d, RamDemoDialog::kBay));
        QVERIFY(!Shown(*d, RamDemoDialog::kIntensityCharts));
        QVERIFY(Shown(*d, RamDemoDialog::kBack));
        const ui::DataTable& grid = *d->Grid(RamDemoDialog::kTable);
        // The 16 rows are one title, then the sources and total of each disturbance: 4 + 1 for
        // TBT, 1 + 1 for beamtrawl, 1 + 1 for sand extraction, 2 + 1 for oil and 2 + 1 for PCB.
        QCOMPARE(grid.RowCount(), 16);
        // Step 1 has a single value per row. The third column belongs to the same grid and is used
        // for reproduction at step 2.
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString("User function"));
        QCOMPARE(grid.horizontalHeaderItem(1)->text(), QString("Intensities"));
        QCOMPARE(Cell(*d, RamDemoDialog::kTable, 0, 0), QString("Area A"));
        QCOMPARE(Cell(*d, RamDemoDialog::kTable, 5, 0), QString("Total TBT"));
        QCOMPARE(Cell(*d, RamDemoDialog::kTable, 5, 1), QString("0.4550"));
        QCOMPARE(Cell(*d, RamDemoDialog::kTable, 15, 0), QString("Total PCB"));
        QCOMPARE(Cell(*d, RamDemoDialog::kTable, 15, 1), QString("0.1282"));
        // Row 0's value is there but in the colours of its background.
        const ui::CellColours hidden = grid.EffectiveColours(0, 1);
        // Comparing the two colours with each other, instead of with a fixed colour, keeps the
        // check valid if the title row's background changes.
        QCOMPARE(hidden.text, hidden.background);
        QCOMPARE(grid.EffectiveColours(5, 0).background, QColor(192, 192, 192));
        // Pictures are written only when the environment variable names a folder, so an ordinary
        // run leaves no files behind.
        if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
            QVERIFY(RenderToPng(
                *d, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/ecology_ram_step1.png"));
        // Back must undo everything the area click changed: the bay and area pictures return,
        // while the table and Back itself disappear.
        Click(*d, RamDemoDialog::kBack);
        QVERIFY(Shown(*d, RamDemoDialog::kBay));
        QVERIFY(!Shown(*d, RamDemoDialog::kTable));
        QVERIFY(Shown(*d, 132));
        QVERIFY(!Shown(*d, RamDemoDialog::kBack));
    }

    // Step 2 for the guillemot: every factor 1 except oil's survival and PCB's
    // reproduction; column 0 is titled again after an area table.
    void stepTwoOfTheGuillemot() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        d->Select(101);
        // Opening an area first leaves the grid with step 1's headings and its third column
        // hidden. Step 2 then has to restore both, which a freshly opened dialog would not show.
        Click(*d, RamDemoDialog::kAreaB);
        d->Select(102);
        // Selected directly, because a change of species at step 2 refills the table without
        // running dialog 1600. An answer registered for it would be left waiting.
        d->Select(110);
        QCOMPARE(demo.state.RamSpecies, 110);
        const ui::DataTable& grid = *d->Grid(RamDemoDialog::kTable);
        // Five areas of one header row and five disturbances each give 30 rows.
        QCOMPARE(grid.RowCount(), 30);
        QVERIFY(!grid.isColumnHidden(2));
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString("Disturbance"));
        QCOMPARE(grid.horizontalHeaderItem(2)->text(), QString("Reproduction"));
        // Stops after area C, because D and E have no PCB: their reproduction factor is exactly 1,
        // which would contradict the check for t = 4 below.
        for (int a = 0; a < 3; ++a) {
            for (int t = 0; t < 5; ++t) {
                // Each area takes six rows, the first being its header. Oil (t = 3) in area C (a =
                // 2) is therefore row 6 * 2 + 1 + 3 = 16.
                const int row = 6 * a + 1 + t;
                const QString survival = Cell(*d, RamDemoDialog::kTable, row, 1);
                // Reproduction is stored as text padded on the left with spaces, so the padding is
                // removed before comparing.
                const QString reproduction = Cell(*d, RamDemoDialog::kTable, row, 2).trimmed();
                // Works in both directions: oil must differ from 1.0000, and the other four
                // disturbances must equal it.
                QVERIFY2((survival == "1.0000") == (t != 3), qPrintable(survival));
                QVERIFY2((reproduction == "1.0000") == (t != 4), qPrintable(reproduction));
            }
        }
        if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
            QVERIFY(RenderToPng(
                *d, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/ecology_ram_step2.png"));
    }

    // Dialog 1600 answers steps 3 to 5 and each change of species there.
    void stepTablesOfStepsThreeToFive() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        QString caption;
        SelectAnsweringTheTable(*d, 103, &caption);
        QCOMPARE(caption, QString("Common heart-urchin"));
        SelectAnsweringTheTable(*d, 108, &caption);
        QCOMPARE(caption, QString("Whelk"));
        // Changing the step keeps the species, so the caption is still the whelk chosen at step 3.
        SelectAnsweringTheTable(*d, 104, &caption);
        QCOMPARE(caption, QString("Whelk"));
        // The table of step 4 for the heart-urchin, as the dialog shows it.
        demo.state.RamStep = 104;
        demo.state.RamSpecies = 107;
        // Built on its own from the case's results and the state set above, so the grid can be
        // examined without a modal loop. The open demonstration shares that state, but its radios
        // have not been told of the change.
        RamStepTableDialog table(demo.window.Pair().Analysed().Results().Ram, demo.state);
        const ui::DataTable& grid = *table.Grid(RamStepTableDialog::kGrid);
        // One row per area, without the title row that the tables of steps 1 and 2 have.
        QCOMPARE(grid.RowCount(), 5);
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.horizontalHeaderItem(1)->text(), QString("Pop. risk val."));
        QCOMPARE(Cell(table, RamStepTableDialog::kGrid, 0, 0), QString("A"));
        QCOMPARE(Cell(table, RamStepTableDialog::kGrid, 0, 1), QString("0.8000"));
        if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")) {
            const QString dir = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
            QVERIFY(RenderToPng(table, dir + "/ecology_ram_1600.png"));
            SelectAnsweringTheTable(*d, 107);  // back to the heart-urchin
            QVERIFY(RenderToPng(*d, dir + "/ecology_ram_step4.png"));
        }
    }

    // "Export..." of dialog 1600 writes its table (the areas, the step's values at four
    // decimals) with the provenance of the analysed case, the step and the species: as a
    // workbook, or as CSV with that provenance as comment lines.
    void stepTableIsExported() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog window(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"),
                                  print);
        // Records each case the export asks about, which shows both how often provenance was
        // requested and for which case.
        std::vector<std::string> asked;
        // Set before button 101 is clicked, as the dialogs opened from there must be able to reach
        // it. The callback supplies just the case; the step and species found in the files further
        // down are added by the export.
        window.SetProvenance([&asked](const std::vector<exporting::CaseRef>& cases) {
            exporting::Provenance p;
            for (const exporting::CaseRef& c : cases) {
                asked.push_back(c.name + " " + c.scenario + " " + c.strategy);
                p.Add("Case", {c.name});
            }
            return p;
        });
        ShowAndWait(window);
        const test_support::ScratchFolder folder("ram-step-export");
        const std::string xlsx = (folder / "step4.xlsx").string();
        const std::string csv = (folder / "step4.csv").string();
        // The expectations are nested in the order the dialogs open: the demonstration, then
        // dialog 1600 over it, then a file dialog over that. Each one is registered just before
        // the action that opens its dialog.
        ExpectModal<RamDemoDialog>([&](RamDemoDialog& d) {
            ExpectModal<RamStepTableDialog>([&](RamStepTableDialog& t) {
                // Both exports come from the same open table and differ only in the file name; the
                // .xlsx name gives a workbook and the .csv name gives text.
                for (const std::string& file : {xlsx, csv}) {
                    // The file name is captured by value, so the handler has its own copy when the
                    // file dialog finally appears.
                    OnNextModal(
                        [file](QWidget* w) { AcceptFileDialog(w, QString::fromStdString(file)); });
                    Click(t, RamStepTableDialog::kExport);
                }
                Click(t, 1);
            });
            // No species is picked here, so the export covers the one already selected. The
            // provenance checked below confirms that it is the heart-urchin.
            d.Select(ecoresults::kStepRiskPerArea);
            Click(d, 1);
        });
        Click(window, CaseAnalysisDialog::kBiodiversity);
        // Two exports make two requests, each naming the analysed case alone and not its base
        // case.
        QCOMPARE(asked, (std::vector<std::string>{"HIGHCOM SCENHIGH STRATCOM",
                                                  "HIGHCOM SCENHIGH STRATCOM"}));
        const core::RamResult& ram = window.Pair().Analysed().Results().Ram;
        const auto book = test_support::ReadXlsx(xlsx);
        QVERIFY(book);
        const test_support::XlsxSheet& t = book->sheets.at(0);
        QCOMPARE(t.name, std::string("RAM results"));
        QCOMPARE(t.Text(0, 0), std::string("Area"));
        QCOMPARE(t.Text(0, 1), std::string("Pop. risk val."));
        QCOMPARE(t.Text(0, 2), std::string());  // one value at step 4
        // One heading row and the five areas.
        QCOMPARE(t.Rows(), 6);
        for (int a = 0; a < core::kRamAreas; ++a) {
            QCOMPARE(t.Text(1 + a, 0), std::string(1, static_cast<char>('A' + a)));
            const test_support::XlsxCell* cell = t.At(test_support::CellReference(1 + a, 1));
            // The pointer is tested first, so a missing cell fails here and is not dereferenced
            // below.
            QVERIFY(cell && cell->type == test_support::XlsxCell::Type::kNumber);
            // The cell holds the unrounded result, and the number format alone reduces it to four
            // decimals. For area A that means 0.800010 and not 0.8.
            QCOMPARE(cell->number, ram.PopulationRiskPerArea[3][a]);  // the heart-urchin
            QCOMPARE(cell->numberFormat, std::string("0.0000"));
        }
        const test_support::XlsxSheet* provenance = book->Sheet("Provenance");
        QVERIFY(provenance);
        QCOMPARE(provenance->Text(0, 0), std::string("Case"));
        QCOMPARE(provenance->Text(0, 1), std::string("HIGHCOM"));
        QCOMPARE(provenance->Text(1, 1), std::string("Population risk value per area"));
        QCOMPARE(provenance->Text(2, 0), std::string("Species"));
        QCOMPARE(provenance->Text(2, 1), std::string("Common heart-urchin"));
        const std::string text = test_support::ReadText(csv);
        // The CSV has no second sheet, so the same provenance appears as lines beginning with "#
        // ".
        QVERIFY2(text.find("# RAM step,Population risk value per area\n") != std::string::npos,
                 text.c_str());
        // The leading line break ties the headings to the start of a line, and area A has to
        // follow them directly.
        QVERIFY2(text.find("\nArea,Pop. risk val.\nA,") != std::string::npos, text.c_str());
    }

    void mapsOfStepsFourAndFive() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        // Step 5 comes first and step 4 after it, so the second half proves that the labels and
        // colours of the legend are replaced when the step changes.
        SelectAnsweringTheTable(*d, 105);
        QVERIFY(d->Map()->MapsLoaded());
        // 112 and 124 carry the two ends of the scale: "   0" to " 100%" at step 5, while 124
        // reads "2.0" at step 4.
        QCOMPARE(d->ControlText(124), QString(" 100%"));
        QCOMPARE(d->ControlText(112), QString("   0"));
        // The colour is looked up under the control's own background role, since different widgets
        // paint their background from different palette roles.
        QCOMPARE(Find(*d, 113)->palette().color(Find(*d, 113)->backgroundRole()),
                 QColor(216, 216, 232));
        if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
            QVERIFY(RenderToPng(
                *d, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/ecology_ram_step5.png"));
        SelectAnsweringTheTable(*d, 104);
        QCOMPARE(d->ControlText(124), QString("2.0"));
        QCOMPARE(Find(*d, 117)->palette().color(Find(*d, 117)->backgroundRole()),
                 QColor(0, 255, 0));
    }

    // Step 1: 3300, TBT: the two TBT charts; 3300 stays open for the next choice.
    void theIntensityChartsOfOneDisturbance() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        d->Select(101);
        QStringList titles;
        int choices = 0;
        // Two modal dialogs are stacked: the chart window opens from a click inside the choice
        // dialog, so its expectation is registered within the outer handler.
        ExpectModal<DisturbanceChartDialog>([&](DisturbanceChartDialog& c) {
            QCOMPARE(demo.state.DisturbanceChoice, 0);
            ExpectModal<RamResultsDialog>([&](RamResultsDialog& r) {
                titles = Titles(r);
                if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
                    QVERIFY(RenderToPng(r, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") +
                                               "/ecology_ram_results_step1.png"));
                // Closing the chart window lets the click on TBT below return. The checks after
                // that click therefore see the choice dialog back on top.
                Click(r, 1);
            });
            Click(c, DisturbanceChartDialog::kTbt);
            ++choices;
            QCOMPARE(demo.state.DisturbanceChoice, 1);
            QVERIFY(c.isVisible());
            Click(c, 1);
        });
        Click(*d, RamDemoDialog::kIntensityCharts);
        // Counts completed handlers, which shows that the choice dialog really opened, and did so
        // once.
        QCOMPARE(choices, 1);
        QCOMPARE(titles, QStringList({"Total TBT intensities - Current case",
                                      "Total TBT intensities - Base case"}));
    }

    void theChartsOfStepThree() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        SelectAnsweringTheTable(*d, 103);
        QStringList titles;
        ExpectModal<RamResultsDialog>([&](RamResultsDialog& r) {
            titles = Titles(r);
            if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
                QVERIFY(RenderToPng(r, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") +
                                           "/ecology_ram_results_step3.png"));
            Click(r, 1);
        });
        Click(*d, RamDemoDialog::kCharts);
        QCOMPARE(titles.size(), 4);
        // The charts are listed column by column: survival for the current and base case, then
        // reproduction for the same two. Index 2 is thus the first chart of the right-hand column.
        QCOMPARE(titles[2], QString("Integrated reproduction - Current case"));
    }

    // Picture 140 shows the distributions; after Escape, 118 shows the bay chart.
    void afterTheDistributionsTheBayChart() {
        Demo demo;
        const auto d = demo.Make();
        ShowAndWait(*d);
        QStringList titles;
        ExpectModal<RamResultsDialog>([&](RamResultsDialog& r) {
            titles = Titles(r);
            // Closes with Escape where the other tests use button 1, so this way out must also
            // restore the view.
            QTest::keyClick(&r, Qt::Key_Escape);
        });
        Click(*d, RamDemoDialog::kDistributionCharts);
        QCOMPARE(titles, QStringList({"Current species distribution (%)",
                                      "Expected species distribution(after time period)(%)"}));
        // The distributions are what step 6 shows while BayView is off. The flag has to be on
        // again once the window closes, or the next click on the charts would repeat the
        // distributions.
        QVERIFY(demo.state.BayView);
        ExpectModal<RamResultsDialog>([&](RamResultsDialog& r) {
            titles = Titles(r);
            if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
                QVERIFY(RenderToPng(r, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") +
                                           "/ecology_ram_results_step6.png"));
            Click(r, 1);
        });
        Click(*d, RamDemoDialog::kCharts);
        QCOMPARE(titles, QStringList({"Population risk value - Skarn Bay"}));
    }

    // Without the RAM library no case has results: 101 says so and opens nothing.
    void withoutRamResultsNothingOpens() {
        // Passing false prepares the set without RAM results, so the case analysis itself still
        // opens.
        PredefinedSet f(false);
        ecoresults::PrintSettings print;
        // Registered before the window is constructed, because this first message can come up
        // while it is being built or shown. The message of button 101 gets its own answer further
        // down.
        AnswerNextMessageBox(ui::Answer::Ok);
        CaseAnalysisDialog window(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"),
                                  print);
        ShowAndWait(window);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(window, CaseAnalysisDialog::kBiodiversity);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("No RAM results for case HIGHCOM."));
        // init closed the help, so this proves that the missing results are noticed before help is
        // opened.
        QVERIFY(!ui::CurrentHelp().open);
    }
};

// Supplies a main that creates the application object and runs the private slots in order. The
// .moc include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(RamDemoTest)
#include "ram_demo_test.moc"
