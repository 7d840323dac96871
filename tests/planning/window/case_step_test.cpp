// Step 5 driven the way a user works: the table of all pairs, the case analysis beside
// the base case, saving or dropping a new case, removing cases; with the engine as the
// calculator, so that the colours are those of real results.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>

#include "common/ui/model_grid.h"
#include "planning/data/strategy_markers.h"
#include "planning/engine/calculator.h"
#include "planning/engine/ui/case_analysis_dialog.h"
#include "planning/engine/ui/coastal_erosion_view.h"
#include "planning/engine/ui/water_quality_view.h"
#include "planning/window/case_table_dialog.h"
#include "planning/window/save_case_dialog.h"
#include "planning/window/strategy_map.h"
#include "tests/planning/window/gui_test_support.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using engine_ui::CaseAnalysisDialog;
using workbench::CaseTableDialog;
using workbench::SaveCaseDialog;

namespace {

// The predefined objects with the engine installed (the shared fixture's).
struct EngineFixture : workbench::testing::Fixture {
    // Grid row and column of a pair.
    int RowOf(const std::string& strategy) const {
        // Grid rows follow the order of the strategies collection and count from 0, because the
        // column header is not a row: the first strategy is row 0 and the third is row 2.
        int row = 0;
        for (const planning::Strategy& s : objects.Strategies().Items()) {
            if (s.Name() == strategy)
                return row;
            ++row;
        }
        // A name not in the collection gives -1, and the callers here hand the result straight to
        // Select or CellText, so a test must use names that exist. The match is exact, letter case
        // included.
        return -1;
    }
    // Counting starts at 1 because column 0 holds the strategy names. With the five predefined
    // scenarios the last one is column 5, which agrees with a column count of 6.
    int ColumnOf(const std::string& scenario) const {
        int column = 1;
        for (const planning::Scenario& s : objects.Scenarios().Items()) {
            if (s.Name() == scenario)
                return column;
            ++column;
        }
        return -1;
    }
};

// Runs dialog 600 from dialog 200 on the pair, with `act` on it.
void EvaluatePair(CaseTableDialog& d, const EngineFixture& f, const std::string& strategy,
                  const std::string& scenario, std::function<void(CaseAnalysisDialog&)> act) {
    // The order matters: Evaluate works on the selected pair, and the handler must be in place
    // before the click, since the dialog opens and runs inside that click. `act` therefore has to
    // close the dialog itself, or the click would not come back to the test.
    d.Select(f.RowOf(strategy), f.ColumnOf(scenario));
    ExpectModal<CaseAnalysisDialog>(std::move(act));
    Click(d, CaseTableDialog::kEvaluate);
}

// Reads the text the grid shows for a pair, not the stored case, so it also tells whether the
// table was refreshed. An empty string means the pair has no case.
std::string Cell(const CaseTableDialog& d, const EngineFixture& f, const std::string& strategy,
                 const std::string& scenario) {
    return d.ModelGridOf(CaseTableDialog::kGrid)->CellText(f.RowOf(strategy), f.ColumnOf(scenario));
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one makes its own fixture, so cases
// added, renamed or removed in one test do not disturb the counts expected in another. The fixture
// is declared before the dialogs that use it, so that it is destroyed after them.
class CaseStepTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void tableOfAllPairsWithThePredefinedCases() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        const ui::ModelGrid* g = d.ModelGridOf(CaseTableDialog::kGrid);
        QCOMPARE(g->ColumnCount(), 6);
        QCOMPARE(g->horizontalHeader()->count(), 6);  // the view has every column
        QCOMPARE(g->RowCount(), 3);
        // Walks the headers in the collection's order, starting after the name column; ColumnOf
        // relies on this same order.
        int column = 1;
        for (const planning::Scenario& s : f.objects.Scenarios().Items())
            QCOMPARE(g->model()->headerData(column++, Qt::Horizontal).toString(),
                     QString::fromStdString(s.Name()));
        const struct {
            const char* name;
            const char* strategy;
            const char* scenario;
        } cells[] = {{"BASE", "AUTONOM", "BAUCC0"},        {"AUT/CC2", "AUTONOM", "BAUCC2"},
                     {"EX1/CC0", "EXAMPLE1", "BAUCC0"},    {"EX1/CC2", "EXAMPLE1", "BAUCC2"},
                     {"EX2/CC0", "EXAMPLE2", "BAUCC0"},    {"AUT/SHRMP", "AUTONOM", "SHRMPCC0"},
                     {"EX2/SHRMP", "EXAMPLE2", "SHRMPCC0"}};
        // Three strategies by five scenarios make 15 pairs. Finding 7 named cells in all, and then
        // each of the 7 expected names in its place, proves that the other 8 cells are empty.
        int named = 0;
        for (int r = 0; r < g->RowCount(); ++r) {
            for (int c = 1; c < g->ColumnCount(); ++c)
                named += g->CellText(r, c).empty() ? 0 : 1;
        }
        QCOMPARE(named, 7);
        for (const auto& c : cells)
            QCOMPARE(Cell(d, f, c.strategy, c.scenario), std::string(c.name));
        QCOMPARE(g->EffectiveColours(0, 0).background, QColor(192, 192, 192));
        // Nothing is selected yet, so the map has no strategy whose markers it could show.
        QVERIFY(d.Map().Shown().empty());

        // Selecting paints the case cell and shows the row's strategy; the previous cell
        // gets its colours back. Editing in place is refused.
        const int row = f.RowOf("EXAMPLE1");
        d.Select(row, 2);
        QCOMPARE(g->EffectiveColours(row, 2).background, QColor(0, 0, 127));
        QCOMPARE(d.Map().Shown(), planning::ShownMarkers(*f.objects.FindStrategy("EXAMPLE1")));
        // Clicked, the cell is the grid's current one and still shows dark blue with white
        // text (the picture's pixels, not only the colours asked for).
        const QRect cell = g->visualRect(g->model()->index(row, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(g->CurrentRow(), row);
        QCOMPARE(g->CurrentColumn(), 2);
        // The picture is taken of the viewport because visualRect answers in viewport coordinates,
        // so the cell's rectangle can index the pixels directly as long as the device pixel ratio
        // is 1.
        const QImage shown = g->viewport()->grab().toImage();
        int blue = 0;
        int white = 0;
        // Starts three pixels inside the cell so that grid lines and a focus frame are not
        // counted.
        for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y) {
            for (int x = cell.left() + 3; x < cell.right() - 2; ++x) {
                // The style shades the selection a little: dark blue is blue well above
                // red and green, white text is light in all three.
                const QColor p = shown.pixelColor(x, y);
                // The requested colour (0, 0, 127) passes with room for shading, as 127 is above
                // 100 and both other parts are below 60. Smoothed edges of letters, say (128, 128,
                // 190), count as neither blue nor white.
                blue += p.blue() > 100 && p.red() < 60 && p.green() < 60 ? 1 : 0;
                white += p.red() > 200 && p.green() > 200 && p.blue() > 200 ? 1 : 0;
            }
        }
        const int inside = (cell.width() - 5) * (cell.height() - 5);
        // The text covers part of the cell, so a majority of dark blue is asked for and not the
        // whole area.
        QVERIFY2(blue > inside / 2,
                 qPrintable(QString("%1 of %2 dark blue").arg(blue).arg(inside)));
        QVERIFY2(white > 0, "no white text");
        d.Select(row, 3);
        QCOMPARE(g->EffectiveColours(row, 2).background, QColor(Qt::white));
        // F2 and a double-click, the keys that edit a cell elsewhere, open no editor here.
        QTest::keyClick(const_cast<ui::ModelGrid*>(g), Qt::Key_F2);
        // An open cell editor would be a line edit holding the focus, so the focus widget is
        // enough to tell that none was opened.
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }

    void evaluateAnEmptyPairThenSaveOrDropTheCase() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        // The starting count: saving must raise it by one, and both ways of dropping a case
        // further down must leave it there.
        const int cases = f.objects.Cases().Count();
        EvaluatePair(d, f, "EXAMPLE1", "CC0DRY", [](CaseAnalysisDialog& a) {
            // A failed check inside a handler returns from the handler only, and the test around
            // it runs on. The checks after EvaluatePair are therefore needed as well.
            QCOMPARE(a.windowTitle(), QString("Criteria. Scenario: CC0DRY, Strategy: EXAMPLE1."));
            QCOMPARE(a.ControlText(CaseAnalysisDialog::kCurrentTitle), QString("New Case"));
            QVERIFY(a.Unsaved() && a.Control(CaseAnalysisDialog::kSave)->isEnabled());
            QVERIFY(!a.Control(CaseAnalysisDialog::kPrint)->isEnabled());
            // Save opens a second modal dialog on top of this one, so its handler is set before
            // the click on Save, inside the handler of the first.
            ExpectModal<SaveCaseDialog>([](SaveCaseDialog& s) {
                Type(s, SaveCaseDialog::kName, "Untitled");  // a name like any other
                Click(s, 1);
            });
            Click(a, CaseAnalysisDialog::kSave);
            QCOMPARE(a.ControlText(CaseAnalysisDialog::kCurrentTitle), QString("Untitled"));
            // Once the case is stored there is nothing left to save, so the button goes off.
            QVERIFY(!a.Control(CaseAnalysisDialog::kSave)->isEnabled());
            Click(a, 1);  // saved: nothing to ask
        });
        // The test does not call Build here: the table has to refresh itself after an evaluation
        // that saved a case.
        QCOMPARE(Cell(d, f, "EXAMPLE1", "CC0DRY"), std::string("Untitled"));
        QCOMPARE(f.objects.Cases().Count(), cases + 1);
        // The case was stored together with the results of the evaluation, not just its name and
        // pair.
        QVERIFY(f.objects.FindCase("Untitled")->Calculated());

        // Both rounds end without a case. With Cancel, the first question is answered by staying
        // in the dialog, so a second answer, No, is queued for the close that follows. With No,
        // the one queued answer serves that close directly.
        for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::No}) {
            SeenMessage seen;
            EvaluatePair(d, f, "EXAMPLE2", "CC0WET", [&](CaseAnalysisDialog& a) {
                AnswerNextMessageBox(answer, &seen);
                if (answer == ui::Answer::Cancel) {
                    Click(a, 1);
                    QVERIFY(a.isVisible());  // stays
                    AnswerNextMessageBox(ui::Answer::No, &seen);
                }
                a.close();  // the close command asks like OK
            });
            QCOMPARE(seen.text, QString("Save case before closing?"));
            QCOMPARE(seen.caption, QString("Case analysis"));
            QCOMPARE(Cell(d, f, "EXAMPLE2", "CC0WET"), std::string());
            QCOMPARE(f.objects.Cases().Count(), cases + 1);
        }
    }

    // Enter on a case cell evaluates its pair instead of editing the cell.
    void enterOnACaseCellEvaluates() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        ui::ModelGrid* g = d.ModelGridOf(CaseTableDialog::kGrid);
        g->setFocus();
        // SetPosition takes the column first and then the row, the other way round from Select.
        g->SetPosition(f.ColumnOf("BAUCC2"), f.RowOf("EXAMPLE2"));
        // Set only by the handler, so a Return key that opened nothing fails the test instead of
        // passing unnoticed.
        bool evaluated = false;
        ExpectModal<CaseAnalysisDialog>([&](CaseAnalysisDialog& a) {
            evaluated = true;
            QCOMPARE(a.windowTitle(), QString("Criteria. Scenario: BAUCC2, Strategy: EXAMPLE2."));
            // EXAMPLE2 has no case with BAUCC2, so this is a new, unsaved one and closing asks
            // about it. No drops it.
            AnswerNextMessageBox(ui::Answer::No);
            Click(a, 1);
        });
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(evaluated);
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        // Return can also press a dialog's default button, so the table must be seen to have
        // stayed open.
        QVERIFY(d.isVisible());
    }

    // Every scenario column is a pair, the last one too: it evaluates, and its case is
    // the one a removal asks about.
    void everyScenarioColumnIsSelectable() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        std::string last;
        for (const planning::Scenario& s : f.objects.Scenarios().Items()) {
            last = s.Name();
            bool evaluated = false;
            EvaluatePair(d, f, "EXAMPLE1", s.Name(), [&](CaseAnalysisDialog& a) {
                evaluated = true;
                QCOMPARE(a.windowTitle(), QString::fromStdString("Criteria. Scenario: " + s.Name() +
                                                                 ", Strategy: EXAMPLE1."));
                // Only pairs without a case ask on closing. For EXAMPLE1, BAUCC0 and BAUCC2 have
                // predefined cases and close silently; the other three scenarios need an answer.
                // Queueing one regardless would leave it waiting for a message that does not come.
                if (a.Unsaved())
                    AnswerNextMessageBox(ui::Answer::No);
                Click(a, 1);
            });
            QVERIFY2(evaluated, s.Name().c_str());
        }
        // The case is added straight to the objects while the table is open, so Build must refill
        // the grid before the cell can show it.
        QVERIFY(f.objects.CreateCase("ULAST", "", last, "EXAMPLE1"));
        d.Build();
        QCOMPARE(Cell(d, f, "EXAMPLE1", last), std::string("ULAST"));
        d.Select(f.RowOf("EXAMPLE1"), f.ColumnOf(last));
        SeenMessage seen;
        // No is enough here, as the point is which case the question names.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        Click(d, CaseTableDialog::kRemove);
        QCOMPARE(seen.text, QString("Do you really want to remove case ULAST?"));
    }

    // A cell shows the case FindCaseFor finds for its pair: names that differ only in
    // letter case are one name, at both ends of the folded range ('a' and 'z') too.
    void casesAreFoundByTheirPairsInAnyLetterCase() {
        // The pairs cover all upper to all lower case, the reverse, and mixed spelling. Each
        // contains both 'a' and 'z' or at least a 'z', so a folding that stops one letter short at
        // the upper end would miss them.
        const struct {
            const char* created;
            const char* renamed;  // the scenario's name when the table is built
        } names[] = {{"HAZE", "haze"}, {"zone", "ZONE"}, {"Baz", "bAZ"}, {"AZ", "az"}};
        EngineFixture f;
        for (const auto& n : names) {
            auto s = std::make_unique<planning::Scenario>(n.created, "");
            QVERIFY2(f.objects.AddScenario(s), n.created);
            const std::string name = std::string("C-") + n.created;
            // The case is created under the first spelling and the scenario is renamed only
            // afterwards. That order makes the lookup depend on ignoring letter case.
            QVERIFY2(f.objects.CreateCase(name, "", n.created, "EXAMPLE1"), n.created);
            f.objects.FindScenario(n.created)->SetName(n.renamed);
        }
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        for (const auto& n : names) {
            // The lookup in the objects and the cell in the table are checked separately, so a
            // failure tells which of them differs. Cell needs the new spelling, because ColumnOf
            // compares exactly: after the renaming, "HAZE" would give column -1.
            QVERIFY2(f.objects.FindCaseFor(n.renamed, "EXAMPLE1"), n.renamed);
            QVERIFY2(Cell(d, f, "EXAMPLE1", n.renamed) == std::string("C-") + n.created, n.renamed);
        }
    }

    void evaluateAndRemoveRefusals() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, CaseTableDialog::kEvaluate);  // nothing selected
        QCOMPARE(seen.text, QString("Please select a field in the table!"));
        QCOMPARE(seen.caption, QString("Evaluate Case"));
        // A cell in column 0 names a strategy but no scenario, so it counts as no pair and gets
        // the same message as no selection.
        d.Select(f.RowOf("EXAMPLE2"), 0);  // the name column
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, CaseTableDialog::kEvaluate);
        QCOMPARE(seen.text, QString("Please select a field in the table!"));

        const struct {
            const char* strategy;
            const char* scenario;
            const char* refusal;
        } refused[] = {{"EXAMPLE2", "CC0DRY", "Please select a defined case in the table!"},
                       {"AUTONOM", "BAUCC0", "You can not remove a predefined case!"}};
        // The first pair has no case to remove; the second holds BASE, which is predefined.
        for (const auto& r : refused) {
            d.Select(f.RowOf(r.strategy), f.ColumnOf(r.scenario));
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, CaseTableDialog::kRemove);
            QCOMPARE(seen.text, QString(r.refusal));
            QCOMPARE(seen.caption, QString("Remove Case"));
        }
        // Neither refusal took anything away: the seven predefined cases are still there.
        QCOMPARE(f.objects.Cases().Count(), 7);

        // Two cases of one pair (files allow it): the cell shows the first; removing it
        // shows the next.
        QVERIFY(f.objects.CreateCase("U1", "", "CC0DRY", "EXAMPLE2"));
        QVERIFY(f.objects.CreateCase("U2", "", "CC0DRY", "EXAMPLE2"));
        d.Build();
        QCOMPARE(Cell(d, f, "EXAMPLE2", "CC0DRY"), std::string("U1"));
        d.Select(f.RowOf("EXAMPLE2"), f.ColumnOf("CC0DRY"));
        // Answering No keeps the case and the selection, so the second click on Remove works
        // without selecting the cell again.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        Click(d, CaseTableDialog::kRemove);
        QCOMPARE(seen.text, QString("Do you really want to remove case U1?"));
        QVERIFY(f.objects.FindCase("U1"));
        AnswerNextMessageBox(ui::Answer::Yes);
        Click(d, CaseTableDialog::kRemove);
        QVERIFY(!f.objects.FindCase("U1"));
        // The table refreshed itself after the removal; the test does not call Build.
        QCOMPARE(Cell(d, f, "EXAMPLE2", "CC0DRY"), std::string("U2"));
    }

    void basePairIsPlainAndOtherCasesColouredByTheEngine() {
        EngineFixture f;
        {
            // The base pair is compared with itself, so both columns must show the same text and
            // no criterion can be better or worse.
            CaseAnalysisDialog a(f.objects, &f.calculator, "BAUCC0", "AUTONOM", {});
            QCOMPARE(a.ControlText(CaseAnalysisDialog::kCurrentTitle), QString("Base Case"));
            QVERIFY(!a.Unsaved() && !a.Control(CaseAnalysisDialog::kSave)->isEnabled());
            for (const engine_ui::CriterionRow& row : engine_ui::kCriterionRows) {
                QCOMPARE(a.ControlText(row.baseControl), a.ControlText(row.currentControl));
                QCOMPARE(a.MarkOf(row.baseControl), CaseAnalysisDialog::Mark::Plain);
                QCOMPARE(a.MarkOf(row.currentControl), CaseAnalysisDialog::Mark::Plain);
            }
        }
        CaseAnalysisDialog a(f.objects, &f.calculator, "BAUCC2", "EXAMPLE1", {});
        QCOMPARE(a.ControlText(CaseAnalysisDialog::kCurrentTitle), QString("EX1/CC2"));
        QCOMPARE(a.CurrentCaseName(), std::string("EX1/CC2"));
        planning::Case& base = *f.objects.BaseCase();
        planning::Case& ex1 = *f.objects.FindCase("EX1/CC2");
        int coloured = 0;
        // Works out the expected mark from the results themselves. With a base of 10 and a case
        // value of 12.5, the mark is Better if higher is better and Worse if not. Equality is
        // exact, so two values that both print as 1.00 but differ slightly are still marked.
        for (const engine_ui::CriterionRow& row : engine_ui::kCriterionRows) {
            const double b = base.Result(row.result);
            const double v = ex1.Result(row.result);
            QCOMPARE(a.ControlText(row.currentControl), QString::number(v, 'f', 2));
            const auto expected = b == v ? CaseAnalysisDialog::Mark::Plain
                                  : (row.higherIsBetter ? v > b : v < b)
                                      ? CaseAnalysisDialog::Mark::Better
                                      : CaseAnalysisDialog::Mark::Worse;
            QCOMPARE(a.MarkOf(row.currentControl), expected);
            coloured += expected == CaseAnalysisDialog::Mark::Plain ? 0 : 1;
            if (expected == CaseAnalysisDialog::Mark::Better) {
                QCOMPARE(a.Control(row.currentControl)->palette().color(QPalette::Base),
                         QColor(0, 255, 0));
                // The marks mirror each other: where the current case is better, the base case's
                // field is marked worse.
                QCOMPARE(a.MarkOf(row.baseControl), CaseAnalysisDialog::Mark::Worse);
            }
        }
        // Guards against an empty proof: if every result equalled the base, the loop would pass
        // without testing a single colour.
        QVERIFY(coloured >= 5);
    }

    // "Export..." writes each criterion of the base and the current case at the shown
    // decimals, with the provenance of both cases from the caller.
    void criteriaAreExportedWithTheirCases() {
        EngineFixture f;
        // Filled through a reference held by the callback, so it is declared before the dialog
        // that keeps the callback.
        std::vector<std::string> asked;
        engine_ui::CaseAnalysisActions actions;
        actions.provenance = [&asked](const std::vector<exporting::CaseRef>& cases) {
            for (const exporting::CaseRef& c : cases)
                asked.push_back(c.name + " " + c.scenario + " " + c.strategy);
            return exporting::Provenance{};
        };
        CaseAnalysisDialog a(f.objects, &f.calculator, "BAUCC2", "EXAMPLE1", std::move(actions));
        ShowAndWait(a);
        const test_support::ScratchFolder folder("criteria-export");
        const QString path = QString::fromStdString((folder / "criteria.xlsx").string());
        // The file dialog opens inside the click on Export, so the handler that enters the path
        // must be waiting beforehand.
        OnNextModal([path](QWidget* w) { AcceptFileDialog(w, path); });
        Click(a, CaseAnalysisDialog::kExport);
        // Provenance is asked for once, with the base case first and the current case second.
        QCOMPARE(asked,
                 (std::vector<std::string>{"BASE BAUCC0 AUTONOM", "EX1/CC2 BAUCC2 EXAMPLE1"}));
        const auto book = test_support::ReadXlsx(folder / "criteria.xlsx");
        QVERIFY(book);
        const test_support::XlsxSheet& t = book->sheets.at(0);
        QCOMPARE(t.Text(0, 1), std::string("BASE"));
        QCOMPARE(t.Text(0, 2), std::string("EX1/CC2"));
        // One heading row and then one row for each criterion; column 0 holds the labels, column 1
        // the base case and column 2 the current case.
        QCOMPARE(t.Rows(), 1 + static_cast<int>(engine_ui::kCriterionRows.size()));
        const planning::Case& ex1 = *f.objects.FindCase("EX1/CC2");
        for (std::size_t r = 0; r < engine_ui::kCriterionRows.size(); ++r) {
            const engine_ui::CriterionRow& row = engine_ui::kCriterionRows[r];
            const test_support::XlsxCell* cell =
                t.At(test_support::CellReference(static_cast<int>(r) + 1, 2));
            QVERIFY(cell && cell->type == test_support::XlsxCell::Type::kNumber);
            // The cell must hold the full value, with the rounding left to its number format. For
            // 1234.5678 the allowed difference is about 1.2e-12, so a stored 1234.57 would fail.
            const double v = ex1.StoredResults()[static_cast<std::size_t>(row.result)];
            QVERIFY(std::abs(cell->number - v) <= std::abs(v) * 1e-15);
            QCOMPARE(cell->numberFormat, std::string("0.00"));
        }
        QCOMPARE(t.Text(1, 0), std::string("Adjusted Regional Income (MBaht/yr)"));
    }

    // A file without "BASE": the comparison is a fresh evaluation of BAUCC0 with
    // AUTONOM, never added; with AUTONOM gone too, of the engine's stand-ins.
    // "WQ" and "Erosion" open the map views of the case shown.
    void criteriaOpenTheMapViewsOfTheCase() {
        EngineFixture f;
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        bool water = false;
        bool erosion = false;
        EvaluatePair(d, f, "EXAMPLE1", "BAUCC2", [&](CaseAnalysisDialog& a) {
            // Each view is modal too, so its handler is set just before the button that opens it,
            // and control 1 closes it again.
            ExpectModal<engine_ui::WaterQualityView>([&](engine_ui::WaterQualityView& v) {
                water = true;
                Click(v, 1);
            });
            Click(a, CaseAnalysisDialog::kWaterQuality);
            ExpectModal<engine_ui::CoastalErosionView>([&](engine_ui::CoastalErosionView& v) {
                erosion = true;
                Click(v, 1);
            });
            Click(a, CaseAnalysisDialog::kErosion);
            // The pair has the stored case EX1/CC2, so closing brings no question and no answer is
            // queued.
            Click(a, 1);
        });
        QVERIFY(water);
        QVERIFY(erosion);
    }

    void withoutTheBaseCase() {
        EngineFixture f;
        // Copied before BASE is removed, because the later comparisons need its values when the
        // case itself is gone.
        const planning::CaseResults baseResults = f.objects.BaseCase()->GetResults();
        const std::string incomeShown = QString::number(baseResults[4], 'f', 2).toStdString();
        f.objects.Cases().Remove(f.objects.BaseCase());
        // Counted after the removal, so that an evaluation that quietly put a base case back would
        // show up.
        const int cases = f.objects.Cases().Count();
        {
            CaseAnalysisDialog a(f.objects, &f.calculator, "BAUCC2", "EXAMPLE1", {});
            QCOMPARE(a.ControlText(103).toStdString(), incomeShown);
            QCOMPARE(f.objects.Cases().Count(), cases);
        }
        // The strategy's cases go first, so that no case is left referring to a strategy that no
        // longer exists.
        f.objects.RemoveCasesWithStrategy("AUTONOM");
        f.objects.Strategies().Remove(f.objects.AutonomousStrategy());
        CaseAnalysisDialog a(f.objects, &f.calculator, "BAUCC2", "EXAMPLE1", {});
        // The income still equals the one BASE had, although neither the case nor its strategy
        // exists any more.
        QCOMPARE(a.ControlText(103).toStdString(), incomeShown);
        // And the base pair's own evaluation, with no strategy table row for AUTONOM.
        CaseTableDialog d(f.state);
        QCOMPARE(d.ModelGridOf(CaseTableDialog::kGrid)->RowCount(), 2);
    }

    void noScenariosOrStrategies() {
        EngineFixture f;
        f.objects = planning::PlanningObjects();
        CaseTableDialog d(f.state);
        ShowAndWait(d);
        // In a filled table this would be the first pair; here there is no such cell, so Evaluate
        // must answer as if nothing were selected.
        d.Select(0, 1);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, CaseTableDialog::kEvaluate);
        QCOMPARE(seen.text, QString("Please select a field in the table!"));
    }

    // Renders the case dialogs offscreen, into KAVRA_SCREENSHOT_DIR when it is set.
    void screenshots() {
        EngineFixture f;
        // The temporary folder is deleted with this object, so without the variable the pictures
        // last only as long as the test.
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        CaseTableDialog table(f.state);
        // A pair is selected so that the picture shows the highlighted cell and the strategy's
        // markers on the map.
        table.Select(f.RowOf("EXAMPLE1"), f.ColumnOf("BAUCC2"));
        QVERIFY(RenderToPng(table, folder + "/cases.png"));
        CaseAnalysisDialog analysis(f.objects, &f.calculator, "BAUCC2", "EXAMPLE1", {});
        QVERIFY(RenderToPng(analysis, folder + "/criteria.png"));
    }
};

// Supplies main with a QApplication, which widgets need, and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CaseStepTest)
#include "case_step_test.moc"
