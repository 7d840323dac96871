// The case analysis window and the dialogs it opens, driven as a user works them, with
// the predefined set and the built RAM library; asserts on the definitions. Renders each
// dialog into KAVRA_SCREENSHOT_DIR when that is set.
#include <cmath>

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFontDialog>
#include <QImage>
#include <QLegend>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QTest>

#include "common/charts/ui/chart_server.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/testing/dialog_testing.h"
#include "ecology/results/case_analysis_dialog.h"
#include "ecology/results/criterion_properties.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/results/results_texts.h"
#include "ecology/results/save_case_dialog.h"
#include "ecology/results/socio_economic_dialog.h"
#include "ecology/results/water_quality_dialog.h"
#include "tests/ecology/results/eco_results_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using ecoresults::CaseAnalysisDialog;
using ecoresults::testing::PredefinedSet;

namespace {

// Does nothing unless the variable is set. QVERIFY returns from this function alone, so a failed
// picture is recorded but the calling test runs on.
void Screenshot(QWidget& w, const char* name) {
    if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")) {
        QVERIFY(RenderToPng(w, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/" + name));
    }
}

// Finds an action by its exact text, the ampersand of its shortcut included. An unknown text ends
// the whole program through qFatal, so callers may use the result without a null check.
QAction* MenuAction(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no menu item %s", qPrintable(text));
}

// Reads the colour from the control's palette, under the role that the control itself uses for its
// background, so the dialog need not be painted or shown.
QColor Background(const ui::AdaptiveDialog& d, int id) {
    return Find(d, id)->palette().color(Find(d, id)->backgroundRole());
}

// The source folder is compiled in, so the map files are found whatever the working directory is.
std::filesystem::path DataDir() {
    return std::filesystem::path(KAVRA_SOURCE_DIR) / "data";
}

}  // namespace

// Qt Test runs init() before each of the other slots, and each slot builds its own definitions. A
// click that opens a modal dialog does not return until that dialog closes, so the answers and
// handlers must be registered before the click. Messages and dialogs for which nothing was
// registered are not expected, and several tests rely on that to show that no question is asked.
class ResultsDialogsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The texts no other test meets, as the string table holds them.
    void textsComeFromTheStringTable() {
        using namespace ecoresults;
        // Compared character by character, so a change of wording or punctuation in the string
        // table has to be made here too.
        const QList<QPair<int, QString>> texts{
            {kTextCaseNotComputed, "The case could not be computed; its values are left empty."},
            {kCaptionPrintToPdf, "Print to PDF"},
            {kTextPdfFiles, "PDF files"},
            {kTextPrinting, "Printing..."},
            {kTextCancel, "Cancel"},
            {kCaptionFont, "Font"},
        };
        for (const auto& [id, text] : texts)
            QCOMPARE(Text(id), text);
    }

    void init() {
        UseTestEnvironment("KBioInfo.HLP");
        // The ecology program's dialog font and adaptation.
        ui::DialogEnvironment env = ui::Environment();
        // The copy is read after UseTestEnvironment, so it carries the test's settings; the
        // variant is the one thing changed before it is set again.
        env.variant = ui::AdaptVariant::Ecology;
        ui::SetEnvironment(env);
    }

    // ("SCENHIGH", "BASE") is "HIGHBASE" twice: equal values, nothing coloured.
    void analysingABaseCaseAgainstItself() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("BASE"), print);
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kAnalysedFrame), QString("HIGHBASE"));
        // There is nothing to save: the analysed case is already in the definitions.
        QVERIFY(!Find(d, CaseAnalysisDialog::kSave)->isEnabled());
        // The value controls have consecutive ids in both columns, so adding the row to the first
        // id gives the control. No mapping to criteria is needed, as both sides are read by row.
        for (int r = 0; r < ecology::kCriteriaCount; ++r) {
            QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstAnalysed + r),
                     d.ControlText(CaseAnalysisDialog::kFirstBase + r));
            QCOMPARE(Background(d, CaseAnalysisDialog::kFirstAnalysed + r),
                     ecoresults::kNoChangeColour);
        }
        // Control 1 is the closing button. No answer is registered, since an existing case must
        // not bring up the question about saving.
        Click(d, 1);  // an existing case closes without a question
        QCOMPARE(d.result(), ui::kResultOk);
    }

    // ("SCENHIGH", "STRATCOM") against "HIGHBASE": every control's value and colour.
    void analysingHighcomColoursEveryCriterion() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"), print);
        ShowAndWait(d);
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kAnalysedFrame), QString("HIGHCOM"));
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kDescription),
                 QString("Criteria. Scenario: SCENHIGH, Strategy: STRATCOM."));
        // Fetched after the window was built, which has computed both cases by then. These are
        // references into the definitions, not copies.
        const ecology::EcoCriteria& a = f.definitions.FindCase("HIGHCOM")->Criteria();
        const ecology::EcoCriteria& b = f.definitions.FindCase("HIGHBASE")->Criteria();
        for (int r = 0; r < ecology::kCriteriaCount; ++r) {
            // The row must be turned into its criterion first: values, decimals and direction all
            // go by criterion, while the control ids go by row.
            const int i = ecoresults::kAnalysisRowCriterion[static_cast<std::size_t>(r)];
            QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstAnalysed + r),
                     QString::number(a[i], 'f', ecoresults::CriterionDecimals(i)));
            // The comparison gets the decimals shown in the cell, so the expected colour follows
            // the text that the user sees and not the digits behind it.
            const ecoresults::Comparison c =
                ecoresults::Compare(i, a[i], b[i], ecoresults::CriterionDecimals(i));
            const QColor expected = c == ecoresults::Comparison::kBetter ? ecoresults::kBetterColour
                                    : c == ecoresults::Comparison::kWorse
                                        ? ecoresults::kWorseColour
                                        : ecoresults::kNoChangeColour;
            QCOMPARE(Background(d, CaseAnalysisDialog::kFirstAnalysed + r), expected);
        }
        // Row 6 is the common heart-urchin (0.697396 > 0.66: better), row 7 the whelk.
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstAnalysed + 6), QString("0.70"));
        // Rows 6 and 7 show 0.70 and 0.64, so values swapped between these two rows could not pass
        // unnoticed.
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstAnalysed + 7), QString("0.64"));
        // The colours mirror each other: where the analysed case is worse in row 3, the base
        // case's cell in that row is coloured better.
        QCOMPARE(Background(d, CaseAnalysisDialog::kFirstAnalysed + 3), ecoresults::kWorseColour);
        QCOMPARE(Background(d, CaseAnalysisDialog::kFirstBase + 3), ecoresults::kBetterColour);
        Screenshot(d, "1300-case-analysis.png");
    }

    // A pair without a case: "New case", the closing question, 3200's refusals, saved.
    void aNewPairIsSavedOnClosing() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        const int cases = f.definitions.Cases().Count();
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENLOW"), f.Strategy("STRATCOM"), print);
        ShowAndWait(d);
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kAnalysedFrame), QString("New case"));
        QVERIFY(Find(d, CaseAnalysisDialog::kSave)->isEnabled());
        // Sized up front because the handlers keep pointers to its elements; adding elements later
        // could move them.
        std::vector<SeenMessage> seen(4);
        // Nothing here runs yet. The answer and the save dialog's handler wait for the click on
        // the closing button, which sets off the whole chain.
        AnswerNextMessageBox(ui::Answer::Yes, &seen[0]);
        ExpectModal<ecoresults::SaveCaseDialog>([&](ecoresults::SaveCaseDialog& s) {
            // The answer for the message that the digit brings up; it must be in place before the
            // name is typed.
            AnswerNextMessageBox(ui::Answer::Ok, &seen[1]);
            Type(s, ecoresults::SaveCaseDialog::kName, "LOW1");  // the digit is refused
            // The refused digit is dropped and the letters before it stay.
            QCOMPARE(s.ControlText(ecoresults::SaveCaseDialog::kName), QString("LOW"));
            Type(s, ecoresults::SaveCaseDialog::kName, "HIGHBASE");
            // The answer for the refusal of "HIGHBASE", a name already in the definitions.
            AnswerNextMessageBox(ui::Answer::Ok, &seen[2]);
            Click(s, 1);
            // A refused name leaves the save dialog open, so another can be typed without starting
            // over.
            QVERIFY(s.isVisible());
            Type(s, ecoresults::SaveCaseDialog::kName, "LOWCOM");
            Click(s, 1);
        });
        Click(d, 1);
        // Keeps handling events until the window has closed, or fails after a time limit.
        QTRY_VERIFY(!d.isVisible());
        // The messages in the order they came: the closing question, the one after the typed
        // digit, and the one for the taken name.
        QCOMPARE(seen[0].text, QString("Save case before closing?"));
        QCOMPARE(seen[0].caption, QString("Case analysis"));
        QCOMPARE(seen[1].text, QString("You must enter a name or press Cancel."));
        QCOMPARE(seen[2].text, QString("This casename exists already. Please try another name."));
        QCOMPARE(d.result(), ui::kResultOk);
        // Exactly one case is added. The base case, which was temporary too, is not saved with it.
        QCOMPARE(f.definitions.Cases().Count(), cases + 1);
        QCOMPARE(f.definitions.CurrentCase(), f.definitions.FindCase("LOWCOM"));
    }

    void noAtTheClosingQuestionAddsNothing() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        const int cases = f.definitions.Cases().Count();
        {
            // The inner block destroys the dialog before the definitions are checked, so the
            // checks also cover what its destruction leaves behind.
            CaseAnalysisDialog d(f.definitions, f.Scenario("SCENLOW"), f.Strategy("ENVGOV"), print);
            ShowAndWait(d);
            // The first click is answered with Cancel and the second with No; each answer serves
            // one message, so each needs registering anew.
            AnswerNextMessageBox(ui::Answer::Cancel);
            Click(d, 1);
            QVERIFY(d.isVisible());  // Cancel keeps the window
            AnswerNextMessageBox(ui::Answer::No);
            Click(d, 1);
            QTRY_VERIFY(!d.isVisible());
        }
        QCOMPARE(f.definitions.Cases().Count(), cases);
        // QCOMPARE needs the same type on both sides, hence the cast of the null pointer. The
        // current case must be empty, as the temporary one went with the window.
        QCOMPARE(f.definitions.CurrentCase(), static_cast<ecology::EcoCase*>(nullptr));
    }

    // Without a RAM library no case can be computed: empty cells, and the window says so
    // once.
    void aCaseThatCannotBeComputedShowsEmptyCells() {
        // The argument leaves out the RAM library; the scenarios, strategies and cases are there
        // as usual.
        PredefinedSet f(false);
        ecoresults::PrintSettings print;
        SeenMessage seen;
        // Registered before the window is built, since the message may come as early as its
        // constructor.
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"), print);
        QTRY_VERIFY(seen.shown);
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstAnalysed), QString());
        // Offset 12 is the last of the 13 rows, so the two checks cover the first cell of one
        // column and the last of the other.
        QCOMPARE(d.ControlText(CaseAnalysisDialog::kFirstBase + 12), QString());
    }

    // "Export...": the criteria of the analysed case and of its base case as numbers, with
    // the provenance of both cases from the window.
    void analysisIsExportedWithBothCases() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"), print);
        std::vector<std::string> asked;
        // Stands in for the main program's callback and notes which cases the window asks about.
        // It returns an empty provenance, which the export must accept.
        d.SetProvenance([&asked](const std::vector<exporting::CaseRef>& cases) {
            for (const exporting::CaseRef& c : cases)
                asked.push_back(c.name + " " + c.scenario + " " + c.strategy);
            return exporting::Provenance{};
        });
        ShowAndWait(d);
        const test_support::ScratchFolder folder("analysis-export");
        const QString path = QString::fromStdString((folder / "analysis.xlsx").string());
        // The path is captured by value, and the handler waits for the file dialog that the click
        // below opens.
        OnNextModal([path](QWidget* w) { AcceptFileDialog(w, path); });
        Click(d, CaseAnalysisDialog::kExport);
        // The window names the analysed case first and the base case second, once each for one
        // export.
        QCOMPARE(asked,
                 (std::vector<std::string>{"HIGHCOM SCENHIGH STRATCOM", "HIGHBASE SCENHIGH BASE"}));
        const auto book = test_support::ReadXlsx(folder / "analysis.xlsx");
        QVERIFY(book);
        const test_support::XlsxSheet& t = book->sheets.at(0);
        QCOMPARE(t.name, std::string("Analysis of cases"));
        QCOMPARE(t.Text(0, 1), std::string("HIGHCOM"));
        QCOMPARE(t.Text(0, 2), std::string("HIGHBASE"));
        const ecology::EcoCriteria& a = f.definitions.FindCase("HIGHCOM")->Criteria();
        // The sheet lists the criteria by their own numbers from row 3, not in the window's row
        // order, so i needs no mapping here.
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            const test_support::XlsxCell* cell = t.At(test_support::CellReference(3 + i, 1));
            // The cell must hold a number; text that merely looks like one would fail.
            QVERIFY(cell && cell->type == test_support::XlsxCell::Type::kNumber);
            // The relative allowance of 1e-15 is close to the full precision of a double, so the
            // exported value is the computed one and not the rounded text of the window. A value
            // of zero must match exactly.
            QVERIFY(std::abs(cell->number - a[static_cast<std::size_t>(i)]) <=
                    std::abs(a[static_cast<std::size_t>(i)]) * 1e-15);
        }
        Screenshot(d, "1300-analysis.png");
    }

    // The four charts of 1900 from the window; "BASEBASE" against itself.
    void socioEconomicChartsOpenFromTheWindow() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        // Starts with the server closed, so that finding it open at the end is the work of this
        // test's click.
        charts::ResetChartServer();
        CaseAnalysisDialog d(f.definitions, f.Scenario("BASE"), f.Strategy("BASE"), print);
        ShowAndWait(d);
        // Set inside the handler; without it the checks would pass silently if the dialog never
        // opened.
        bool seen = false;
        ExpectModal<ecoresults::SocioEconomicDialog>([&](ecoresults::SocioEconomicDialog& s) {
            seen = true;
            for (int i = 0; i < ecoresults::kSocioEconomicChartCount; ++i) {
                charts::ChartWindow* c = s.Chart(i);
                QVERIFY(c);
                QVERIFY(c->isVisible());
                const charts::ChartModel& m = c->Model();
                QCOMPARE(m.title.size(), ecoresults::kSocioEconomicTitleWidth);
                // The chart's text is the dialog's, at its size.
                QCOMPARE(c->chart()->legend()->font(), s.font());
                QCOMPARE(c->chart()->titleFont().pointSize(), s.font().pointSize());
                // BASEBASE against itself: the two cases' bars alike.
                for (int p = 0; p < (m.LegendNamesPoints() ? 1 : m.points); ++p) {
                    QCOMPARE(m.LegendNamesPoints() ? m.Value(0, 0) : m.Value(p, 0),
                             m.LegendNamesPoints() ? m.Value(1, 0) : m.Value(p, 1));
                }
            }
            // The frame stays hidden and merely marks the place: the chart takes its rectangle,
            // less one pixel on each side.
            QVERIFY(!s.Control(ecoresults::SocioEconomicDialog::kGrpFrame)->isVisible());
            const QRect frame = s.ControlRect(ecoresults::SocioEconomicDialog::kGrpFrame);
            QCOMPARE(s.Chart(ecoresults::kGrpChart)->geometry(), frame.adjusted(1, 1, -1, -1));
            Screenshot(s, "1900-socio-economic.png");
            // Copy leaves a picture; Save picture writes the file type of the name (a
            // name without one: PNG); Exit in a chart's menu closes the dialog.
            QApplication::clipboard()->clear();
            MenuAction(*s.Chart(0)->Menu(), "&Copy")->trigger();
            QVERIFY(!QApplication::clipboard()->image().isNull());
            const test_support::ScratchFolder folder("chart-pictures");
            // Each file is recognised by its first bytes, not by its name, so a picture saved in
            // the wrong format under the right extension fails. The last row checks that a name
            // without an extension gets .png added.
            const struct {
                const char* typed;
                const char* written;
                std::string start;
            } saves[] = {
                {"chart.png", "chart.png", "\x89PNG"},
                {"chart.svg", "chart.svg", "<?xml"},
                {"chart.pdf", "chart.pdf", "%PDF"},
                {"plain", "plain.png", "\x89PNG"},
            };
            for (const auto& save : saves) {
                const QString typed = QString::fromStdString((folder / save.typed).string());
                // One handler serves one file dialog, so it is registered again on each pass.
                OnNextModal([typed](QWidget* w) { AcceptFileDialog(w, typed); });
                MenuAction(*s.Chart(0)->Menu(), "&Save picture...")->trigger();
                const std::string bytes = test_support::ReadText(folder / save.written);
                QVERIFY2(bytes.starts_with(save.start), save.written);
            }
            // Drawn shapes show that the file holds real vector graphics and not just a valid
            // header.
            const std::string svg = test_support::ReadText(folder / "chart.svg");
            QVERIFY(svg.find("<path") != std::string::npos ||
                    svg.find("<rect") != std::string::npos);
            // Closing the dialog from the chart's menu ends the modal loop, which lets the click
            // below return.
            MenuAction(*s.Chart(0)->Menu(), "&Exit")->trigger();
        });
        Click(d, CaseAnalysisDialog::kSocioEconomic);
        QVERIFY(seen);
        QVERIFY(charts::ChartServerOpen());
    }

    // The server fails once: Retry opens it; failing for good, Cancel opens no dialog.
    void chartServerRetryAndCancel() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("BASE"), f.Strategy("BASE"), print);
        ShowAndWait(d);
        int attempts = 0;
        // The server is closed first; if it were still open from an earlier test, the opener would
        // not be needed.
        charts::ResetChartServer();
        // The first call gives 1 > 1, false, and the second 2 > 1, true. The lambda refers to a
        // local variable, so it must be replaced before this test ends, as happens below.
        charts::SetChartServerOpener([&] { return ++attempts > 1; });
        SeenMessage retry;
        AnswerNextMessageBox(ui::Answer::Retry, &retry);
        ExpectModal<ecoresults::SocioEconomicDialog>(
            [](ecoresults::SocioEconomicDialog& s) { Click(s, 1); });
        Click(d, CaseAnalysisDialog::kSocioEconomic);
        QCOMPARE(retry.text, QString("Graphics Server not opened"));
        QCOMPARE(retry.buttons.size(), 2);
        // One failed try and one after Retry: once the server is open it is not opened again.
        QCOMPARE(attempts, 2);

        // Closes the server that Retry opened, so that the second half meets a failure again.
        charts::ResetChartServer();
        charts::SetChartServerOpener([] { return false; });
        AnswerNextMessageBox(ui::Answer::Cancel);
        Click(d, CaseAnalysisDialog::kSocioEconomic);  // a dialog would fail the test
        QVERIFY(!charts::ChartServerOpen());
        // The opener outlives this test, so it is left as one that succeeds; otherwise later tests
        // that open charts would fail.
        charts::SetChartServerOpener([] { return true; });
    }

    // 2800 for "BASEBASE": the grid's values and the maps' classes.
    void waterQualityOfBasebase() {
        PredefinedSet f;
        ecology::EcoCase& c = *f.definitions.FindCase("BASEBASE");
        // The case has to be computed first, since the dialog and WaterQualityOf both read its
        // results.
        f.definitions.EnsureComputed(c);
        ecoresults::WaterQualityDialog d(c, nullptr, DataDir());
        ShowAndWait(d);
        const ecoresults::WaterQuality q = ecoresults::WaterQualityOf(c);
        const ui::DataTable* g = d.Grid(ecoresults::WaterQualityDialog::kGrid);
        QCOMPARE(g->RowCount(), 5);
        QCOMPARE(g->CellText(1, 0), std::string("B"));
        QCOMPARE(g->CellNumber(0, ecoresults::WaterQualityDialog::kPcbColumn), q[0].pcb);
        QCOMPARE(g->CellNumber(4, ecoresults::WaterQualityDialog::kTbtColumn), q[4].tbt);
        // The grid shows oil as a percentage, so the cell is compared with oilPercent and not with
        // the fraction that the map values are made from.
        QCOMPARE(g->CellNumber(1, ecoresults::WaterQualityDialog::kOilColumn), q[1].oilPercent);
        QCOMPARE(d.ControlText(ecoresults::WaterQualityDialog::kPcbMarinePark), QString("0.1000"));
        // Either way of refusing input will do. The cast is reached just when the control is
        // enabled, and then it must be a line edit.
        QVERIFY(!Find(d, ecoresults::WaterQualityDialog::kTbtGeneral)->isEnabled() ||
                qobject_cast<QLineEdit*>(Find(d, ecoresults::WaterQualityDialog::kTbtGeneral))
                    ->isReadOnly());
        for (int id :
             {ecoresults::WaterQualityDialog::kTbtMap, ecoresults::WaterQualityDialog::kPcbMap,
              ecoresults::WaterQualityDialog::kOilMap}) {
            // The pointer is checked on its own first, as the next line goes through it.
            QVERIFY(d.Map(id));
            QVERIFY(d.Map(id)->MapsLoaded());
        }
        Screenshot(d, "2800-water-quality.png");
    }

    void aMissingMapFileLeavesItsMapEmpty() {
        PredefinedSet f;
        ecology::EcoCase& c = *f.definitions.FindCase("BASEBASE");
        f.definitions.EnsureComputed(c);
        // An empty folder takes the place of the data folder, so none of the map files can be
        // found.
        const test_support::ScratchFolder empty("nomaps");
        std::vector<SeenMessage> seen(3);
        // Three answers, registered before the dialog is built, because the messages may start in
        // its constructor.
        AnswerMessageBoxes({ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok}, &seen);
        ecoresults::WaterQualityDialog d(c, nullptr, empty.Path());
        // Waits for the third message, so that all three answers have been used before the texts
        // are checked.
        QTRY_VERIFY(seen[2].shown);
        QCOMPARE(seen[0].text, QString("KAVRA.MOS not found"));
        QVERIFY(!d.Map(ecoresults::WaterQualityDialog::kOilMap)->MapsLoaded());
        // Missing maps do not stop the dialog: the grid still has its five rows.
        QCOMPARE(d.Grid(ecoresults::WaterQualityDialog::kGrid)->RowCount(), 5);
    }

    // A font chosen in 3500, then Cancel: nothing printed, the font kept.
    void aFontChosenThenCancelIsKept() {
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("BASE"), f.Strategy("BASE"), print);
        ShowAndWait(d);
        ExpectModal<ecoresults::PrintOptionsDialog>([](ecoresults::PrintOptionsDialog& o) {
            // The handlers are nested like the dialogs: this one is registered while the print
            // options are open, just before the click that opens the font dialog.
            ExpectModal<QFontDialog>([](QFontDialog& fd) {
                QFont font("DejaVu Sans");
                // Set in pixels, because the stored height is the negative of the pixel size: 20
                // becomes -20.
                font.setPixelSize(20);
                fd.setCurrentFont(font);
                fd.accept();
            });
            Click(o, ecoresults::PrintOptionsDialog::kFont);
            Screenshot(o, "3500-print-options.png");
            // Control 2 cancels the print options; the font had already been accepted in its own
            // dialog.
            Click(o, 2);
        });
        Click(d, CaseAnalysisDialog::kPrint);  // a file dialog would fail the test
        // The settings belong to the caller and the window works on them directly, so the chosen
        // font is there although the print was cancelled.
        QCOMPARE(print.Font().faceName, std::string("DejaVu Sans"));
        QCOMPARE(print.Font().height, -20);
    }

    // With no printer installed, OK in 3500 prints the analysis report to a PDF.
    void printingWithoutAPrinterWritesAPdf() {
        // The steps below expect a file dialog after OK, which belongs to printing without a
        // printer, so on other machines the test is skipped and not failed.
        if (ecoresults::PrintSettings::HasPrinters())
            QSKIP("a printer is installed");
        PredefinedSet f;
        ecoresults::PrintSettings print;
        CaseAnalysisDialog d(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"), print);
        ShowAndWait(d);
        const test_support::ScratchFolder out("print");
        const QString pdf = QString::fromStdString((out / "analysis.pdf").string());
        ExpectModal<ecoresults::PrintOptionsDialog>([pdf](ecoresults::PrintOptionsDialog& o) {
            // Registered inside the handler for the print options, since the file dialog opens
            // from the click on OK there.
            OnNextModal([pdf](QWidget* w) { AcceptFileDialog(w, pdf); });
            Click(o, 1);
        });
        Click(d, CaseAnalysisDialog::kPrint);
        QTRY_VERIFY(QFile::exists(pdf));
        // A second wait, because the file can exist before its contents are written. The size
        // rules out an empty or barely started file.
        QTRY_VERIFY(QFile(pdf).size() > 1000);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ResultsDialogsTest)
#include "results_dialogs_test.moc"
