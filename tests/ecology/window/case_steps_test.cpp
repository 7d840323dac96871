// Steps 5 and 6 of the ecology program: the case overview (1200) with its selection,
// its refusals, removing a user case and evaluating a cell in the case analysis window;
// the evaluation table (1400) with its best and worst cells and its print.
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QHeaderView>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "common/ui/data_table.h"
#include "common/ui/model_grid.h"
#include "ecology/results/case_analysis_dialog.h"
#include "ecology/results/criterion_properties.h"
#include "ecology/results/evaluation_workbook.h"
#include "ecology/results/format_real.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/results/save_case_dialog.h"
#include "ecology/window/case_overview_dialog.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/main_menu.h"
#include "tests/ecology/window/window_test_support.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::CaseOverviewDialog;
using biobench::EvaluationDialog;
using ecoresults::CaseAnalysisDialog;

namespace {

// Does nothing unless KAVRA_SCREENSHOT_DIR is set, so ordinary runs write no pictures. QVERIFY
// here returns from this helper only: a failed rendering marks the test as failed, but the calling
// test goes on to its next line.
void Screenshot(QWidget& w, const char* name) {
    if (!qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
        return;
    const QString folder = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
    QDir().mkpath(folder);
    QVERIFY(RenderToPng(w, folder + "/" + name));
}

// Asks the view, not the model: a hidden column still counts in the model's columnCount(), so the
// tests for empty tables need this number to see that the label column alone is left.
int VisibleColumns(const QTableView& grid) {
    int n = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        n += grid.isColumnHidden(c) ? 0 : 1;
    return n;
}

QString ColumnTitle(const QTableView& grid, int column) {
    return grid.model()->headerData(column, Qt::Horizontal).toString();
}

// The built RAM library, standing still from its `heldFrom`-th call on until released: a
// computation of many cases then lasts until the test has answered its progress dialog.
namespace held_ram {
// Atomic because the worker threads of a computation call Calculate at the same time. `calls`
// counts on past the holding point, so a test can also read from it how many calls a whole
// computation made.
std::atomic<int> calls{0};
std::atomic<int> heldFrom{0};
std::mutex mutex;
std::condition_variable released;
// Guarded by `mutex`; it is the condition the held calls wait for, so a wake-up without it set
// sends them back to waiting.
bool go = false;

// Stands in for the library function with the same signature. fetch_add returns the count before
// this call: after Hold(5) the calls numbered 0 to 4 pass straight through and the sixth is the
// first to wait.
void Calculate(const core::IntensityTable* intensities, core::RamResult* result, double trend,
               double horizon) {
    if (calls.fetch_add(1) >= heldFrom) {
        std::unique_lock lock(mutex);
        // Bounded, so that a dialog that never comes fails the test instead of hanging it.
        (void)released.wait_for(lock, std::chrono::seconds(30), [] { return go; });
    }
    // Reached by held and unheld calls alike, and after a timeout too, so the result is the real
    // one in every case. The lock ended with the block above, so released threads calculate side
    // by side instead of one after the other.
    ecology::testing::BuiltRamLibrary().Function()(intensities, result, trend, horizon);
}

// Call it before the computation starts, since it sets the count back to zero. A `from` no smaller
// than the number of calls to come holds nothing and leaves a plain call counter.
void Hold(int from) {
    const std::lock_guard lock(mutex);
    calls = 0;
    heldFrom = from;
    go = false;
}

void Release() {
    {
        // The flag changes under the mutex so that a thread between testing it and falling asleep
        // cannot miss the change. The inner block gives the mutex back before notify_all, so the
        // woken threads do not run straight into a lock still held here.
        const std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
}
}  // namespace held_ram

// Runs the case analysis window that Evaluate opens: `act` answers it.
void EvaluateWith(CaseOverviewDialog& d, std::function<void(CaseAnalysisDialog&)> act) {
    // The answer has to be registered before the click: the click returns only once the modal
    // window has ended, so anything placed after it would come too late to answer.
    ExpectModal<CaseAnalysisDialog>(std::move(act));
    Click(d, CaseOverviewDialog::kEvaluate);
}

}  // namespace

// Each test builds its own fixture, so cases added, removed or computed in one do not reach the
// next. Modal windows are answered by handlers registered before the click that opens them; a
// QVERIFY or QCOMPARE inside such a handler leaves only the handler, which is why results are
// often copied out and checked after the click.
class CaseStepsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot before every test function, so each one starts from the same
    // environment.
    void init() { UseEcologyTestEnvironment(); }

    // The predefined set: 4 scenario columns, 7 strategy rows, each case in its cell.
    void theOverviewShowsEveryCaseInItsCell() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        CaseOverviewDialog d(f.state, print);
        ShowAndWait(d);
        const ui::ModelGrid& grid = *d.ModelGridOf(CaseOverviewDialog::kGrid);
        // Four scenarios and the label column in front of them; the strategies have no such extra
        // row, as the scenario names stand in the header.
        QCOMPARE(grid.ColumnCount(), 5);
        QCOMPARE(grid.RowCount(), 7);
        QCOMPARE(grid.CellText(5, 0), std::string("STRATCOM"));
        QCOMPARE(ColumnTitle(grid, 2), QString("SCENHIGH"));
        QCOMPARE(d.CellText(5, 2), std::string("HIGHCOM"));
        for (const ecology::EcoCase& c : f.definitions.Cases().Items()) {
            const int row = f.definitions.Strategies().IndexOf(c.Strategy());
            // Scenario indices start at 0 but column 0 holds the strategy names, hence the + 1;
            // the strategy index is the row as it stands. SCENHIGH in column 2 thus has index 1,
            // and with STRATCOM in row 5 its case HIGHCOM is found at (5, 2).
            const int column = f.definitions.Scenarios().IndexOf(c.Scenario()) + 1;
            QCOMPARE(d.CellText(row, column), c.Name());
        }
        for (int id = CaseOverviewDialog::kHiddenFirst; id <= CaseOverviewDialog::kHiddenLast; ++id)
            QVERIFY(!Find(d, id)->isVisible());
        QCOMPARE(grid.EffectiveColours(3, 0).background, QColor(192, 192, 192));
        d.SelectCell(5, 2);
        Screenshot(d, "ecology_case_overview.png");
    }

    // The selected-case colours follow the current cell; a name cell gets none, and
    // no cell opens an editor.
    void theSelectionColoursFollowTheCurrentCell() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        CaseOverviewDialog d(f.state, print);
        ShowAndWait(d);
        ui::ModelGrid& grid = *d.ModelGridOf(CaseOverviewDialog::kGrid);
        const QColor selected(0, 0, 127);
        d.SelectCell(5, 2);
        QCOMPARE(grid.EffectiveColours(5, 2).background, selected);
        QCOMPARE(grid.EffectiveColours(5, 2).text, QColor(Qt::white));
        // Moving on must do two things: colour the new cell and give the old one its white
        // background back. Both are checked, since a selection that only adds colour would leave a
        // trail of dark cells.
        d.SelectCell(1, 3);
        QCOMPARE(grid.EffectiveColours(1, 3).background, selected);
        QCOMPARE(grid.EffectiveColours(5, 2).background, QColor(Qt::white));
        // A move to a name cell still clears the case cell left behind, while the name cell keeps
        // its grey.
        d.SelectCell(1, 0);
        QCOMPARE(grid.EffectiveColours(1, 3).background, QColor(Qt::white));
        QCOMPARE(grid.EffectiveColours(1, 0).background, QColor(192, 192, 192));
        d.SelectCell(5, 2);
        // F2 and plain typing are the usual ways to start editing in an item view; neither may
        // create a line edit or change the cell.
        QTest::keyClick(&grid, Qt::Key_F2);
        QTest::keyClicks(&grid, "X");
        QVERIFY(!grid.findChild<QLineEdit*>());  // no editor opened
        QCOMPARE(d.CellText(5, 2), std::string("HIGHCOM"));
    }

    // Evaluate and remove refuse a cell that is not a case cell; "BASEBASE" is
    // protected; a user case is removed after the question.
    void refusalsAndRemovingAUserCase() {
        ComputingFixture f;
        // Added before the dialog is built, so the overview has the case in its cell from the
        // start. It takes the pair SCENLOW and STRATCOM, which the predefined set leaves free.
        auto mine = f.definitions.CreateCase("MINE", "", "SCENLOW", "STRATCOM");
        QVERIFY(f.definitions.AddCase(mine));
        ecoresults::PrintSettings print;
        CaseOverviewDialog d(f.state, print);
        ShowAndWait(d);
        struct Row {
            const char* name;
            int row, column, button;
            const char* text;
            const char* caption;
        };
        // The order matters: the row with -1 has to come first, because it relies on a fresh
        // dialog in which nothing was selected yet. The later rows each select their own cell, and
        // a selection stays until the next one.
        const QList<Row> rows{
            {"evaluate, nothing selected", -1, -1, CaseOverviewDialog::kEvaluate,
             "Please select a field in the table", "EVALUATE CASE"},
            {"evaluate a name cell", 2, 0, CaseOverviewDialog::kEvaluate,
             "Please select a field in the table", "EVALUATE CASE"},
            {"remove a name cell", 2, 0, CaseOverviewDialog::kRemove,
             "Please select a defined case in the table", "REMOVE CASE"},
            {"remove an empty cell", 1, 1, CaseOverviewDialog::kRemove,
             "Please select a defined case in the table", "REMOVE CASE"},
            {"remove BASEBASE", 0, 1, CaseOverviewDialog::kRemove,
             "You can not remove a predefined case", "REMOVE CASE"},
        };
        for (const Row& row : rows) {
            if (row.row >= 0)
                d.SelectCell(row.row, row.column);
            // Guards the row that removes an empty cell: if the predefined set ever gained a case
            // at (1, 1), that row would test something else, and this reports it by name. The row
            // without a selection skips the check.
            QVERIFY2(row.row < 0 || d.CellText(1, 1).empty(), row.name);
            // Declared inside the loop so that every row starts with an unseen message; one left
            // over from the row before could otherwise satisfy the checks.
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, row.button);
            QVERIFY2(seen.shown, row.name);
            QCOMPARE(seen.text, QString(row.text));
            QCOMPARE(seen.caption, QString(row.caption));
            QCOMPARE(seen.icon, ui::Icon::Stop);
        }
        QVERIFY(f.definitions.FindCase("BASEBASE"));

        // The cell is looked up from the definitions instead of written as numbers, so the test
        // follows the order of the strategies and scenarios.
        const int row = f.definitions.Strategies().IndexOf(f.definitions.FindStrategy("STRATCOM"));
        const int column =
            f.definitions.Scenarios().IndexOf(f.definitions.FindScenario("SCENLOW")) + 1;
        QCOMPARE(d.CellText(row, column), std::string("MINE"));
        d.SelectCell(row, column);
        // No comes first: the same question naming MINE can appear a second time only if the first
        // answer left the case in place. Yes then removes it, from the definitions and from the
        // cell.
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            SeenMessage seen;
            AnswerNextMessageBox(answer, &seen);
            Click(d, CaseOverviewDialog::kRemove);
            QCOMPARE(seen.text, QString("Do you really want to remove case MINE?"));
            QCOMPARE(seen.caption, QString("REMOVE CASE"));
            QCOMPARE(seen.buttons, (QStringList{"Yes", "No"}));
        }
        QVERIFY(!f.definitions.FindCase("MINE"));
        QCOMPARE(d.CellText(row, column), std::string());
    }

    // Evaluate opens the case analysis window for the selected cell.
    void evaluateAnalysesTheSelectedCell() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        CaseOverviewDialog d(f.state, print);
        ShowAndWait(d);
        d.SelectCell(5, 2);
        // Filled inside the handler and compared after the click, as the analysis window need not
        // outlive its handler. HIGHCOM is set against HIGHBASE, the base case of the same
        // scenario.
        QString analysed;
        QString base;
        EvaluateWith(d, [&](CaseAnalysisDialog& a) {
            analysed = QString::fromStdString(a.Pair().Analysed().Name());
            base = QString::fromStdString(a.Pair().Base().Name());
            Click(a, 1);
        });
        QCOMPARE(analysed, QString("HIGHCOM"));
        QCOMPARE(base, QString("HIGHBASE"));
        QCOMPARE(d.CellText(5, 2), std::string("HIGHCOM"));
    }

    // A new case saved in the window shows in its cell only when the window ends
    // with OK; after Escape it is saved but appears at the next opening.
    void aSavedCaseShowsOnlyAfterOk() {
        struct Row {
            const char* name;
            bool escape;
        };
        // Both ways of ending the window run the same steps on a fresh fixture; otherwise the case
        // saved in the first round would already fill the cell in the second.
        for (const Row& row : {Row{"OK", false}, Row{"Escape", true}}) {
            ComputingFixture f;
            ecoresults::PrintSettings print;
            CaseOverviewDialog d(f.state, print);
            ShowAndWait(d);
            const int r =
                f.definitions.Strategies().IndexOf(f.definitions.FindStrategy("STRATCOM"));
            const int c =
                f.definitions.Scenarios().IndexOf(f.definitions.FindScenario("SCENLOW")) + 1;
            // The cell must start empty, or finding LOWCOM there later would prove nothing.
            QVERIFY(d.CellText(r, c).empty());
            d.SelectCell(r, c);
            EvaluateWith(d, [escape = row.escape](CaseAnalysisDialog& a) {
                // Registered inside the outer handler and before kSave is clicked, because the
                // save dialog opens on top of the analysis window and blocks that click until it
                // is answered.
                ExpectModal<ecoresults::SaveCaseDialog>([](ecoresults::SaveCaseDialog& s) {
                    Type(s, ecoresults::SaveCaseDialog::kName, "LOWCOM");
                    Click(s, 1);
                });
                Click(a, CaseAnalysisDialog::kSave);
                if (escape)
                    QTest::keyClick(&a, Qt::Key_Escape);
                else
                    Click(a, 1);
            });
            // The case is in the definitions after either ending; the way the window ends decides
            // only whether the open overview is brought up to date.
            QVERIFY2(f.definitions.FindCase("LOWCOM"), row.name);
            QCOMPARE(d.CellText(r, c), std::string(row.escape ? "" : "LOWCOM"));
            // A second overview built from the same state reads the definitions anew and shows the
            // case at once, even when the first one still has an empty cell. It need not be shown
            // for that.
            CaseOverviewDialog again(f.state, print);
            QCOMPARE(again.CellText(r, c), std::string("LOWCOM"));
        }
    }

    // With no scenario (or no case in 1400) only the label column shows.
    void withNothingToShowOnlyTheLabelColumn() {
        ComputingFixture f;
        // Clearing takes the scenarios and cases away as well; the one strategy added next leaves
        // the overview with a row but no column to put a case in.
        f.definitions.Clear();
        auto s = std::make_unique<ecology::EcoStrategy>("ONLY", "");
        QVERIFY(f.definitions.AddStrategy(s));
        ecoresults::PrintSettings print;
        CaseOverviewDialog overview(f.state, print);
        QCOMPARE(VisibleColumns(*overview.ModelGridOf(CaseOverviewDialog::kGrid)), 1);
        QCOMPARE(overview.CellText(0, 0), std::string("ONLY"));
        SeenMessage seen;
        // The answer is set up before the dialog is shown and is used by the refusal further down,
        // when Evaluate is clicked on a cell that belongs to no scenario.
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        ShowAndWait(overview);
        overview.SelectCell(0, 1);
        Click(overview, CaseOverviewDialog::kEvaluate);
        QCOMPARE(seen.text, QString("Please select a field in the table"));
        EvaluationDialog evaluation(f.state, print);
        QCOMPARE(VisibleColumns(*evaluation.ModelGridOf(EvaluationDialog::kGrid)), 1);
        // The rows do not depend on the cases: the scenario row, the strategy row and one row for
        // each criterion stay even when no case column is visible.
        QCOMPARE(evaluation.ModelGridOf(EvaluationDialog::kGrid)->RowCount(), 15);
    }

    // The predefined set in name order; every row's best (green) and worst (red)
    // cells as a golden table; values as the tables write them, and cells that show the
    // same value carry the same mark.
    // Scrolled to the last case (and down), every row keeps its criterion label in
    // view at the left, beside the row's cells.
    void theLabelColumnStaysWhileTheCasesScroll() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        ui::ModelGrid& grid = *d.ModelGridOf(EvaluationDialog::kGrid);
        // The labels are drawn by a second view laid over the left edge of the table, so the test
        // has to compare two views that scroll separately.
        QTableView* labels = grid.FrozenColumn();
        QVERIFY(labels);
        // The bottom right cell forces scrolling in both directions at once: sideways to lose the
        // table's own label column, downwards to test that the labels move with the rows.
        grid.scrollTo(grid.model()->index(grid.RowCount() - 1, grid.ColumnCount() - 1));
        QVERIFY(grid.horizontalScrollBar()->value() > 0);
        QVERIFY(grid.columnViewportPosition(0) < 0);  // the table's own label column is gone
        QVERIFY(labels->isVisible());
        // The overlay sits right inside the table's frame and is as wide as the column it covers;
        // a different width would either hide part of a case column or let the scrolled cells show
        // beside the labels.
        QCOMPARE(labels->x(), grid.frameWidth());
        QCOMPARE(labels->width(), grid.columnWidth(0));
        for (int r = 0; r < grid.RowCount(); ++r) {
            const QModelIndex last = grid.model()->index(r, grid.ColumnCount() - 1);
            const QRect cell = grid.visualRect(last);
            if (!grid.viewport()->rect().intersects(cell))
                continue;  // scrolled out above
            const QRect label = labels->visualRect(labels->model()->index(r, 0));
            // visualRect answers in the coordinates of its own viewport, so both points are mapped
            // to the grid before they are compared. Equal heights mean that the label view has
            // followed the vertical scrolling.
            QCOMPARE(labels->viewport()->mapTo(&grid, label.topLeft()).y(),
                     grid.viewport()->mapTo(&grid, cell.topLeft()).y());
            QCOMPARE(labels->model()->index(r, 0).data().toString().toStdString(),
                     grid.CellText(r, 0));
            // The last case's cell lies right of the labels, not under them.
            QVERIFY(grid.viewport()->mapTo(&grid, cell.topLeft()).x() >=
                    labels->geometry().right());
        }
        Screenshot(d, "ecology_evaluation_scrolled.png");
    }

    // Reads the marks back from the screen colours: for each criterion row it collects the case
    // names on a green and on a red background and compares both lists with the golden table, then
    // checks the text of each cell against the formatted raw value.
    void theEvaluationTableMarksTheBestAndTheWorst() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        const ui::ModelGrid& grid = *d.ModelGridOf(EvaluationDialog::kGrid);
        // The columns in order from left to right; name c stands in grid column c + 1, as column 0
        // holds the labels.
        const QStringList names{"BASEBASE", "HIGHBASE", "HIGHCOM",  "HIGHECOP", "HIGHECOR",
                                "HIGHENVG", "HIGHPRIV", "HIGHTOUR", "SLRRETR"};
        QCOMPARE(grid.ColumnCount(), names.size() + 1);
        QCOMPARE(ColumnTitle(grid, 0), QString("Case    "));
        for (int c = 0; c < names.size(); ++c)
            QCOMPARE(ColumnTitle(grid, c + 1), names[c]);
        QCOMPARE(grid.CellText(EvaluationDialog::kScenarioRow, 0), std::string("SCENARIO"));
        QCOMPARE(grid.CellText(EvaluationDialog::kStrategyRow, 0), std::string("STRATEGY"));
        QCOMPARE(grid.CellText(EvaluationDialog::kScenarioRow, 9), std::string("SCENSLR"));
        QCOMPARE(grid.CellText(EvaluationDialog::kStrategyRow, 4), std::string("ECONPROT"));

        struct Row {
            QStringList best;
            QStringList worst;
        };
        // One entry per criterion, in criterion order. Names within a list must follow the column
        // order, because the lists read from the grid are filled from left to right and
        // QStringList compares element by element.
        const QList<Row> golden{
            {{"HIGHTOUR"}, {"BASEBASE"}},
            {{"HIGHTOUR"}, {"BASEBASE"}},
            {{"BASEBASE", "HIGHBASE"}, {"HIGHECOP", "HIGHECOR"}},
            {{"BASEBASE", "HIGHBASE"}, {"HIGHENVG"}},
            {{"HIGHCOM", "HIGHENVG", "HIGHTOUR"}, {"HIGHBASE", "HIGHECOP", "HIGHECOR"}},
            {names, {}},  // no case violates a standard: all green
            {{"HIGHPRIV"}, {"HIGHECOP"}},
            {{"HIGHPRIV"}, {"HIGHBASE", "HIGHECOP"}},             // 0.66 twice: both the worst
            {{"HIGHPRIV"}, {"HIGHBASE", "HIGHCOM", "HIGHTOUR"}},  // the three cells of 0.55
            {{"HIGHENVG"}, {"HIGHBASE"}},
            // Every 47 is the worst, though the raw values differ below the decimals.
            {{"HIGHECOR", "SLRRETR"}, {"BASEBASE", "HIGHBASE", "HIGHCOM", "HIGHENVG", "HIGHPRIV"}},
            {{"HIGHECOR", "SLRRETR"}, {"HIGHENVG"}},
            {{"BASEBASE", "HIGHBASE", "HIGHCOM", "HIGHENVG", "HIGHPRIV"}, {"HIGHECOP", "HIGHTOUR"}},
        };
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            const int r = EvaluationDialog::kFirstCriterionRow + i;
            QCOMPARE(grid.CellText(r, 0), std::string(ecology::CriterionLabel(i)));
            QStringList best;
            QStringList worst;
            for (int c = 0; c < names.size(); ++c) {
                const QColor bg = grid.EffectiveColours(r, c + 1).background;
                // The colour and the second cue, the marker and the description, agree.
                const ui::CellStanding standing = grid.Standing(r, c + 1);
                const QString description =
                    grid.model()->index(r, c + 1).data(Qt::AccessibleDescriptionRole).toString();
                if (bg == biobench::kBestColour) {
                    best << names[c];
                    QCOMPARE(standing, ui::CellStanding::Better);
                    QCOMPARE(description, QString("the best value of the criterion"));
                } else if (bg == biobench::kWorstColour) {
                    worst << names[c];
                    QCOMPARE(standing, ui::CellStanding::Worse);
                    QCOMPARE(description, QString("the worst value of the criterion"));
                } else {
                    QCOMPARE(standing, ui::CellStanding::Plain);
                    QVERIFY(description.isEmpty());
                }
                // Taken from the definitions and not from the dialog, so the expected text does
                // not depend on the table under test. FormatReal with the decimals of the
                // criterion also decides which values look equal and so share a mark.
                const double v = f.definitions.FindCase(names[c].toStdString())
                                     ->Criteria()[static_cast<std::size_t>(i)];
                QCOMPARE(grid.CellText(r, c + 1),
                         ecoresults::FormatReal(v, ecoresults::CriterionDecimals(i)));
            }
            QVERIFY2(best == golden[i].best && worst == golden[i].worst,
                     qPrintable(QString("criterion %1: best %2, worst %3")
                                    .arg(i)
                                    .arg(best.join(','), worst.join(','))));
        }
        // GRP whole, the population risk values with 2 decimals; an exact tie to even.
        QCOMPARE(grid.CellText(EvaluationDialog::kFirstCriterionRow, 1),
                 std::string("        1713"));
        // Column 6 is HIGHENVG, the sixth name, whose 128 is the worst value of this criterion in
        // the golden table. The texts are padded on the left to 12 characters: nine blanks and
        // three digits here, eight blanks and four characters for 1713 and 0.60.
        QCOMPARE(grid.CellText(EvaluationDialog::kFirstCriterionRow + 3, 6),
                 std::string("         128"));
        QCOMPARE(grid.CellText(EvaluationDialog::kFirstCriterionRow + 6, 1),
                 std::string("        0.60"));

        const QColor head(192, 192, 192);
        QCOMPARE(grid.EffectiveColours(7, 0).background, head);
        QCOMPARE(grid.EffectiveColours(EvaluationDialog::kScenarioRow, 3).background, head);
        QCOMPARE(grid.EffectiveColours(EvaluationDialog::kStrategyRow, 5).background, head);
        QVERIFY(grid.ColumnFlags(1) & 0x2000);
        QCOMPARE(grid.statusTip(), QString("Overview of the indicators for all selected cases"));
        QCOMPARE(Find(d, 1)->statusTip(),
                 QString("End the current dialog and go back to the planning dialog"));
        Screenshot(d, "ecology_evaluation.png");
    }

    // Cases that cannot be computed (no RAM library) show empty cells, named once.
    // Ctrl+C with no cell selected copies the whole table as shown: the titles, then a
    // line per row, the label cells first.
    void copyingTheEvaluationTable() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        ui::ModelGrid& grid = *d.ModelGridOf(EvaluationDialog::kGrid);
        // Emptied first, so that text left by something else cannot pass for the copy.
        QApplication::clipboard()->clear();
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        // Skipping empty parts drops the empty piece that a line break at the end would leave,
        // which would otherwise make the count one too high.
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + grid.RowCount());
        QVERIFY2(lines[0].startsWith("Case    \tBASEBASE\tHIGHBASE\t"), qPrintable(lines[0]));
        QCOMPARE(lines[1].split('\t').value(0), QString("SCENARIO"));
        const QStringList grp = lines[1 + EvaluationDialog::kFirstCriterionRow].split('\t');
        QCOMPARE(grp.value(0), QString::fromStdString(std::string(ecology::CriterionLabel(0))));
        QCOMPARE(grp.value(1).trimmed(), QString("1713"));
        QCOMPARE(grp.size(), grid.ColumnCount());
    }

    // Uses the plain fixture, which has no RAM function to compute with. The dialog still opens
    // with all its columns, the criteria cells stay empty and white, and a single message lists
    // the cases concerned.
    void uncomputableCasesShowEmptyCells() {
        Fixture f;
        ecoresults::PrintSettings print;
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        // Polls, since the message may open only from the event loop after the dialog is already
        // on screen.
        QTRY_VERIFY(seen.shown);
        QVERIFY(seen.text.startsWith("The cases BASEBASE, HIGHBASE, HIGHCOM,"));
        QVERIFY(seen.text.endsWith("SLRRETR could not be computed; their values are left empty."));
        const ui::ModelGrid& grid = *d.ModelGridOf(EvaluationDialog::kGrid);
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            QCOMPARE(grid.CellText(EvaluationDialog::kFirstCriterionRow + i, 1), std::string());
            QCOMPARE(grid.EffectiveColours(EvaluationDialog::kFirstCriterionRow + i, 1).background,
                     QColor(Qt::white));
        }
        // The export leaves those cells empty too.
        const exporting::Workbook book = d.Workbook(0);
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            // The workbook keeps its titles apart from its rows, so rows 0 and 1 are scenario and
            // strategy and the criteria begin at 2. A monostate is a cell with no value at all,
            // which differs from a zero or an empty text.
            const auto& row = book.table.rows[static_cast<std::size_t>(2 + i)];
            QVERIFY(std::holds_alternative<std::monostate>(row.at(1)));
        }
        // Named once: showing the dialog again asks nothing (a message would be a window
        // nothing answers, which the watchdog fails).
        d.hide();
        ShowAndWait(d);
        // Gives a message that was merely queued the chance to open before the test looks for a
        // modal window.
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Step 6 computes the cases on the worker threads; cancelled, it opens nothing and
    // leaves each case either computed whole (its criteria those of a computation of its
    // own) or as it was. Opened again, it computes only the others.
    void aCancelledComputationLeavesEveryCaseWholeOrAsItWas() {
        Fixture f;
        // Fills each free pair of scenario and strategy, so the nine predefined cases grow to 4 x
        // 7 = 28 and the work lasts well beyond the first few calls. The names come from the
        // growing count, P9, P10 and so on, and so never repeat.
        for (const ecology::EcoScenario& s : f.definitions.Scenarios().Items()) {
            for (const ecology::EcoStrategy& t : f.definitions.Strategies().Items()) {
                if (f.definitions.FindCaseFor(s.Name(), t.Name()))
                    continue;
                const std::string name = "P" + std::to_string(f.definitions.Cases().Count());
                auto c = f.definitions.CreateCase(name, "", s.Name(), t.Name());
                QVERIFY(f.definitions.AddCase(c));
            }
        }
        const int total = f.definitions.Cases().Count();
        const ecology::EcoComputation plain(f.setup.model, f.setup.ram,
                                            ecology::testing::BuiltRamLibrary().Function());
        // The reference value: the same model and RAM constants, but computed one case at a time
        // on this thread with the function that never waits. The results must match it exactly,
        // without a tolerance.
        const auto expected = [&plain](const ecology::EcoCase& c) {
            ecology::EcoCaseResults results;
            ecology::EcoCriteria criteria{};
            (void)ecology::ComputeEcoCase(*c.Scenario(), *c.Strategy(), plain, results, criteria);
            return criteria;
        };
        const ecology::EcoComputation held(f.setup.model, f.setup.ram, &held_ram::Calculate);
        f.definitions.SetComputation(&held);
        // Lets five calls through and stops the later ones, which keeps the progress dialog open
        // until it is answered and makes sure that some cases are finished when Cancel is pressed.
        held_ram::Hold(5);
        biobench::MainMenu menu(f.state);
        ShowAndWait(menu);
        ExpectModal<QProgressDialog>([](QProgressDialog& d) {
            QCOMPARE(d.labelText(), QString("Computing the cases ..."));
            Screenshot(d, "ecology_computing_cases.png");
            QPushButton* cancel = d.findChild<QPushButton*>();
            QVERIFY(cancel);
            // Cancel comes before Release. The other way round, the freed threads might work
            // through all the cases before the click arrived, and nothing would be left
            // uncomputed.
            QTest::mouseClick(cancel, Qt::LeftButton);
            held_ram::Release();
        });
        // Step 6 opening after all would be a window nothing answers.
        Click(menu, biobench::MainMenu::kEvaluation);
        int computed = 0;
        for (const ecology::EcoCase& c : f.definitions.Cases().Items()) {
            if (c.IsComputed()) {
                ++computed;
                QVERIFY2(c.Criteria() == expected(c), c.Name().c_str());
                QVERIFY(!c.HasResults());  // the table needs the criteria only
            } else {
                // A case that was not reached must still have its initial criteria; any other
                // value would mean that a half-finished computation had been written into it.
                QVERIFY2(c.Criteria() == ecology::EcoCriteria{}, c.Name().c_str());
            }
        }
        // At least the five unheld cases must be there, and fewer than all, which shows that the
        // cancelling took effect.
        QVERIFY2(computed >= 5 && computed < total, qPrintable(QString::number(computed)));

        // Only counts this time: at most `total` calls follow, numbered 0 to total - 1, so none
        // reaches the holding point.
        held_ram::Hold(total);
        int shown = 0;
        ExpectModal<EvaluationDialog>([&](EvaluationDialog& d) {
            shown = static_cast<int>(d.Cases().size());
            for (const ecoresults::ReportCase& c : d.Cases()) {
                QVERIFY(c.criteria);
                QVERIFY2(*c.criteria == expected(*f.definitions.FindCase(c.name)), c.name.c_str());
            }
            Click(d, 1);
        });
        Click(menu, biobench::MainMenu::kEvaluation);
        QCOMPARE(shown, total);
        // A case costs one call of the RAM function. If 8 of the 28 cases survived the cancelling,
        // exactly 20 calls are made now; 28 would mean that finished cases were computed again.
        QCOMPARE(held_ram::calls.load(), total - computed);
        // `held` is a local declared after the fixture and is destroyed before it, so the
        // definitions must let go of the pointer first.
        f.definitions.SetComputation(nullptr);
    }

    // "Export..." writes the table as shown with its provenance: the same workbook as
    // `kavrabio --evaluate --xlsx` of the same definitions (both dated SOURCE_DATE_EPOCH).
    void theEvaluationExportIsTheHeadlessWorkbook() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        // Set before the export and removed only after the second program has ended, because a
        // QProcess passes on this process's environment. With different dates the two workbooks
        // could not be equal.
        qputenv("SOURCE_DATE_EPOCH", "1767225600");
        const test_support::ScratchFolder folder("evaluation-export");
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        Screenshot(d, "1400-evaluation.png");
        const QString window = QString::fromStdString((folder / "window.xlsx").string());
        OnNextModal([window](QWidget* w) { AcceptFileDialog(w, window); });
        Click(d, EvaluationDialog::kExport);

        QProcess headless;
        // The output name given below is relative, so this puts headless.xlsx into the scratch
        // folder beside the file from the window.
        headless.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
        headless.start(QString::fromStdString((test_support::BuildOutput() / "kavrabio").string()),
                       {"--evaluate", "--xlsx", "headless.xlsx"});
        QVERIFY(headless.waitForFinished(60000));
        QCOMPARE(headless.exitCode(), 0);
        qunsetenv("SOURCE_DATE_EPOCH");

        const auto a = test_support::ReadXlsx(folder / "window.xlsx");
        const auto b = test_support::ReadXlsx(folder / "headless.xlsx");
        QVERIFY(a && b);
        // Compares the two files with each other first; the checks that follow look at the content
        // of one of them and so hold for both.
        QVERIFY(a->parts == b->parts);
        const test_support::XlsxSheet* table = a->Sheet(ecoresults::kEvaluationSheet);
        QVERIFY(table);
        QCOMPARE(table->Text(0, 0), std::string("Case"));
        QCOMPARE(table->Text(0, 1), std::string("BASEBASE"));
        QCOMPARE(table->Text(1, 0), std::string("SCENARIO"));
        QCOMPARE(table->Text(2, 9), d.Cases()[8].strategy);
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            // The sheet has its title line as row 0, then scenario and strategy, so criterion i is
            // in row 3 + i, one lower than in the rows of the workbook table.
            QCOMPARE(table->Text(3 + i, 0), std::string(ecology::CriterionLabel(i)));
            for (std::size_t j = 0; j < d.Cases().size(); ++j) {
                const test_support::XlsxCell* cell =
                    table->At(test_support::CellReference(3 + i, 1 + static_cast<int>(j)));
                QVERIFY(cell && cell->type == test_support::XlsxCell::Type::kNumber);
                const double value = (*d.Cases()[j].criteria)[static_cast<std::size_t>(i)];
                // The cells hold the full values, not the rounded texts of the table. The
                // tolerance is relative: about 1.7e-12 for a value near 1713, and for a value of 0
                // the cell must be exactly 0.
                QVERIFY(std::abs(cell->number - value) <= std::abs(value) * 1e-15);
            }
        }
        const test_support::XlsxSheet* provenance = a->Sheet("Provenance");
        QVERIFY(provenance);
        QCOMPARE(provenance->Text(0, 1), std::string("kavrabio"));
        QCOMPARE(provenance->Text(2, 0), std::string("Model constants"));
        QCOMPARE(provenance->Text(3, 0), std::string("RAM constants"));
        QCOMPARE(provenance->Text(4, 0), std::string("Scenario"));
    }

    // Print: a font chosen in 3500, then Cancel: nothing printed, the font kept.
    void aFontChosenThenCancelPrintsNothing() {
        ComputingFixture f;
        ecoresults::PrintSettings print;
        EvaluationDialog d(f.state, print);
        ShowAndWait(d);
        ExpectModal<ecoresults::PrintOptionsDialog>([](ecoresults::PrintOptionsDialog& o) {
            // Three windows deep: the font dialog is opened by a click inside the print options,
            // so its answer is registered in their handler, before that click.
            ExpectModal<QFontDialog>([](QFontDialog& fd) {
                QFont font("DejaVu Sans");
                font.setPixelSize(20);
                fd.setCurrentFont(font);
                fd.accept();
            });
            Click(o, ecoresults::PrintOptionsDialog::kFont);
            Click(o, 2);
        });
        Click(d, EvaluationDialog::kPrint);  // a file dialog would fail the test
        QCOMPARE(print.Font().faceName, std::string("DejaVu Sans"));
        // The 20 pixels come back as a negative height, the sign convention of Windows fonts for a
        // character height as opposed to a cell height.
        QCOMPARE(print.Font().height, -20);
    }

    // With no printer installed, OK in 3500 prints the evaluation report to a PDF: the
    // predefined set's nine cases on A4 with the default font, header "Step 6".
    void printingTheEvaluationWritesAPdf() {
        if (ecoresults::PrintSettings::HasPrinters())
            QSKIP("a printer is installed");
        ComputingFixture f;
        ecoresults::PrintSettings print;
        EvaluationDialog d(f.state, print);
        // Day, month, year, hour and minute. A fixed clock makes the page header predictable; the
        // 9 and the 5 appear there as 09:05, which also tests the leading zeros.
        d.SetClock({24, 12, 2026, 9, 5});
        ShowAndWait(d);
        const test_support::ScratchFolder out("print");
        const QString pdf = QString::fromStdString((out / "evaluation.pdf").string());
        ExpectModal<ecoresults::PrintOptionsDialog>([pdf](ecoresults::PrintOptionsDialog& o) {
            // The file dialog follows the OK of the print options, so its answer must be waiting
            // before that click.
            OnNextModal([pdf](QWidget* w) { AcceptFileDialog(w, pdf); });
            Click(o, 1);
        });
        Click(d, EvaluationDialog::kPrint);
        QTRY_VERIFY(QFile::exists(pdf));
        // A file may exist before its content is written, so its size is polled as well.
        QTRY_VERIFY(QFile(pdf).size() > 1000);
        QProcess pdftotext;
        // The dash sends the extracted text to standard output, from where it is read without a
        // second file.
        pdftotext.start("pdftotext", {pdf, "-"});
        if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0)
            QSKIP("pdftotext is not installed");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY(text.contains("Date: 24/12/2026 Time: 09:05 - Step 6: EVALUATION - Page 1"));
        // SLRRETR is the last case in name order, so finding it shows that the report runs on to
        // the final column.
        QVERIFY(text.contains("SLRRETR"));
    }

    // The print options offer landscape: the evaluation's nine cases then take fewer
    // pages than in portrait, the page's width holding more case columns.
    void landscapeHoldsMoreCasesAPage() {
        if (ecoresults::PrintSettings::HasPrinters())
            QSKIP("a printer is installed");
        QMap<bool, int> pages;
        // The fixture and the print settings are new in each round, so the orientation chosen for
        // one PDF cannot carry over to the other.
        for (const bool landscape : {false, true}) {
            ComputingFixture f;
            ecoresults::PrintSettings print;
            EvaluationDialog d(f.state, print);
            ShowAndWait(d);
            const test_support::ScratchFolder out("print");
            const QString pdf = QString::fromStdString((out / "evaluation.pdf").string());
            ExpectModal<ecoresults::PrintOptionsDialog>(
                [pdf, landscape](ecoresults::PrintOptionsDialog& o) {
                    if (landscape)
                        Click(o, ecoresults::PrintOptionsDialog::kLandscape);
                    OnNextModal([pdf](QWidget* w) { AcceptFileDialog(w, pdf); });
                    Click(o, 1);
                });
            Click(d, EvaluationDialog::kPrint);
            QTRY_VERIFY(QFile(pdf).size() > 1000);
            // Checks that the choice reached the printer settings, in both directions: landscape
            // after the click, and not landscape without it.
            QCOMPARE(print.Printer().pageLayout().orientation() == QPageLayout::Landscape,
                     landscape);
            QProcess info;
            info.start("pdfinfo", {pdf});
            if (!info.waitForFinished(20000) || info.exitCode() != 0)
                QSKIP("pdfinfo is not installed");
            const QString text = QString::fromUtf8(info.readAllStandardOutput());
            // pdfinfo prints a line such as "Pages:   3"; the group takes the digits after the
            // blanks, here 3.
            const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(text);
            QVERIFY(m.hasMatch());
            pages[landscape] = m.captured(1).toInt();
        }
        QVERIFY2(
            pages[true] < pages[false],
            qPrintable(QString("portrait %1, landscape %2").arg(pages[false]).arg(pages[true])));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// after the class, because Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(CaseStepsTest)
#include "case_steps_test.moc"
