// Step 6: the overview of all cases, its best and worst marks, its sorting and its export.
// (The child-process helper comes before Qt, whose "signals" macro it would meet.)
#include "tests/support/program_run.h"
#include "tests/support/xlsx_reader.h"

#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "common/charts/ui/charts_dialog.h"
#include "common/ui/model_grid.h"
#include "planning/export/case_overview.h"
#include "planning/export/overview_charts.h"
#include "planning/export/overview_workbook.h"
#include "planning/window/case_overview_dialog.h"
#include "planning/window/main_step_menu.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::Mark;
using workbench::testing::Fixture;

namespace {

// Every result cell shows the mark its own value has in its column.
void ExpectMarksFollowValues(const workbench::CaseOverviewDialog& d) {
    // Row r of the grid is held against Rows()[r], so the check also fails when the grid is not
    // refilled after a sort. A failing QCOMPARE leaves only this helper; the calling test runs on,
    // already marked as failed.
    const ui::ModelGrid* grid = d.ModelGridOf(workbench::CaseOverviewDialog::kGrid);
    const auto& rows = d.Overview().Rows();
    QCOMPARE(grid->RowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < grid->RowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        QCOMPARE(QString::fromStdString(grid->CellText(r, 0)),
                 QString::fromStdString(row.names[0]));
        for (std::size_t k = 0; k < workbench::kOverviewResults; ++k) {
            // Results stand right of the name columns: with three of those (case, scenario,
            // strategy), result k = 0 is grid column 3.
            const int column = workbench::kOverviewNameColumns + static_cast<int>(k);
            QCOMPARE(grid->CellNumber(r, column), row.values[k]);
            // The colours checked are the effective ones, and an unmarked result must come out
            // white rather than merely neither green nor red.
            const QColor bg = grid->EffectiveColours(r, column).background;
            const QColor expected = row.marks[k] == Mark::kBest    ? QColor(Qt::green)
                                    : row.marks[k] == Mark::kWorst ? QColor(Qt::red)
                                                                   : QColor(Qt::white);
            QCOMPARE(bg, expected);
            // Not by colour alone: the marker and the screen reader say it too.
            const ui::CellStanding standing = row.marks[k] == Mark::kBest ? ui::CellStanding::Better
                                              : row.marks[k] == Mark::kWorst
                                                  ? ui::CellStanding::Worse
                                                  : ui::CellStanding::Plain;
            QVERIFY(grid->Standing(r, column) == standing);
            const QModelIndex cell = grid->model()->index(r, column);
            QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(),
                     row.marks[k] == Mark::kBest    ? QString("best value of all cases")
                     : row.marks[k] == Mark::kWorst ? QString("worst value of all cases")
                                                    : QString());
        }
    }
}

// The engine, standing still in its `heldFrom`-th batch of cases and after until released:
// an evaluation of many cases then lasts until the test has answered its progress dialog.
class HeldCalculator : public engine::Calculator {
  public:
    using engine::Calculator::Calculator;
    // fetch_add returns the count before this call, so after Hold(2) the batches numbered 0 and 1
    // pass and every later one stops here. The count is taken before the lock, which lets passing
    // batches run without touching the mutex.
    void CalculateCases(std::span<planning::Case* const> cases) override {
        if (calls_.fetch_add(1) >= heldFrom_) {
            // The wait gives the mutex up while it sleeps, so further workers can come to stand
            // here and Release can get in. The lock ends with this block, before the engine is
            // called, so that released batches calculate side by side.
            std::unique_lock lock(mutex_);
            // Bounded, so that a dialog that never comes fails the test instead of hanging it.
            (void)released_.wait_for(lock, std::chrono::seconds(30), [this] { return go_; });
        }
        // A held batch is delayed, not dropped: it is calculated in full after the release, and
        // also when the 30 seconds run out.
        engine::Calculator::CalculateCases(cases);
    }
    // Starts the count afresh, so `from` is relative to this call. The two counters are read
    // outside the mutex, one after the other, so call this only while no evaluation is running.
    void Hold(int from) {
        const std::lock_guard lock(mutex_);
        calls_ = 0;
        heldFrom_ = from;
        go_ = false;
    }
    // go_ stays true afterwards: batches arriving later find the predicate fulfilled and do not
    // sleep, until the next Hold.
    void Release() {
        {
            // The flag changes under the mutex; otherwise a worker that has just found it false,
            // but is not yet asleep, could miss the notification and sit out its whole time limit.
            const std::lock_guard lock(mutex_);
            go_ = true;
        }
        // Several workers may be standing in the wait, so all are woken; the mutex is already free
        // for them by then.
        released_.notify_all();
    }

  private:
    std::atomic<int> calls_{0};
    // The start value, 1073741824, is a count no test reaches, so a calculator that was never told
    // to hold lets all batches pass.
    std::atomic<int> heldFrom_{1 << 30};
    std::mutex mutex_;
    std::condition_variable released_;
    bool go_ = false;
};

}  // namespace

// Qt Test runs each private slot as a test of its own, in the order declared. The slots that need
// cases build their own Fixture, so a sort, a new case or a replaced calculator does not carry
// over to the next one.
class CaseOverviewTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Ties share a mark: in 3, 1, 2, 3 with higher better, both threes are best and the 1 is
    // worst. Where all values are equal each is highest and lowest at once, and best wins. An
    // empty column gives an empty list.
    void marking() {
        struct Case {
            const char* name;
            std::vector<double> values;
            bool higherIsBetter;
            std::vector<Mark> marks;
        };
        constexpr Mark B = Mark::kBest, W = Mark::kWorst, N = Mark::kNormal;
        const QList<Case> cases{
            {"higher better", {3, 1, 2, 3}, true, {B, W, N, B}},
            {"lower better", {3, 1, 2, 1}, false, {W, B, N, B}},
            {"all equal: best everywhere", {5, 5, 5}, true, {B, B, B}},
            {"all equal, lower better", {0, 0}, false, {B, B}},
            {"one case", {7}, false, {B}},
            {"none", {}, true, {}},
        };
        for (const Case& c : cases)
            QVERIFY2(workbench::MarkColumn(c.values, c.higherIsBetter) == c.marks, c.name);
    }

    // The predefined cases, calculated at opening, marked from the engine's values.
    void predefinedCasesAreCalculatedAndMarked() {
        Fixture f;
        workbench::CaseOverviewDialog d(f.state);
        QCOMPARE(d.Overview().Rows().size(), f.objects.Cases().Items().size());
        for (const planning::Case& c : f.objects.Cases().Items())
            QVERIFY(c.Calculated());
        const auto& rows = d.Overview().Rows();
        // A mark depends on the whole column, so the column is collected first and marked
        // afterwards. The cases are looked up by the name in the row, which does not rely on the
        // rows standing in the order of the cases.
        for (std::size_t k = 0; k < workbench::kOverviewResults; ++k) {
            std::vector<double> column;
            for (const auto& r : rows) {
                planning::Case* c = f.objects.FindCase(r.names[0]);
                QCOMPARE(r.values[k], c->Result(workbench::kOverviewColumns[k].resultIndex));
                column.push_back(r.values[k]);
            }
            const auto marks =
                workbench::MarkColumn(column, workbench::kOverviewColumns[k].higherIsBetter);
            for (std::size_t i = 0; i < rows.size(); ++i)
                QVERIFY(rows[i].marks[k] == marks[i]);
        }
        ExpectMarksFollowValues(d);
    }

    // Head clicks: the clicked column comes first, a column is never a key twice, three
    // keys at most; the marks travel with their values; texts sort regardless of case.
    void headClicksSortAndTheMarksFollow() {
        Fixture f;
        workbench::CaseOverviewDialog d(f.state);
        // The header needs its laid-out geometry before the clicks below can be aimed at its
        // sections.
        ShowAndWait(d);
        ui::ModelGrid* grid = d.ModelGridOf(workbench::CaseOverviewDialog::kGrid);
        // The clicks build on each other. Clicking 3, then 1, gives 1, 3; clicking 3 again moves
        // it to the front instead of adding it: 3, 1. After 0 the keys are 0, 3, 1, and 5 pushes
        // out the oldest, leaving 5, 0, 3.
        const struct {
            int column;
            std::vector<int> keys;
        } clicks[] = {{3, {3}}, {1, {1, 3}}, {3, {3, 1}}, {0, {0, 3, 1}}, {5, {5, 0, 3}}};
        for (const auto& click : clicks) {
            // A header view takes its mouse events through its viewport, hence the target and the
            // viewport coordinates; the point lies 5 pixels inside the section's left edge.
            QTest::mouseClick(
                grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                QPoint(grid->horizontalHeader()->sectionViewportPosition(click.column) + 5, 5));
            QCOMPARE(d.Overview().Keys(), click.keys);
            // A column's flag follows from its place among the keys: with keys 3, 1, column 3
            // carries the first flag, column 1 the second and the others none.
            const int flags[] = {ui::kColumnFirstKey, ui::kColumnSecondKey, ui::kColumnThirdKey};
            for (int c = 0; c < grid->ColumnCount(); ++c) {
                const auto at = std::find(click.keys.begin(), click.keys.end(), c);
                const int expected =
                    at == click.keys.end() ? 0 : flags[std::distance(click.keys.begin(), at)];
                // Masked, so that other flags a column may carry do not count.
                QCOMPARE(grid->ColumnFlags(c) & ui::kColumnKeyMask, expected);
            }
            ExpectMarksFollowValues(d);
        }
        // Sorted by column 5 first (higher rows have no lower values there).
        for (int r = 1; r < grid->RowCount(); ++r)
            QVERIFY(grid->CellNumber(r - 1, 5) <= grid->CellNumber(r, 5));
        // Names sort without regard to case.
        planning::Case* c = f.objects.CreateCase("aaa", "", "BAUCC0", "AUTONOM");
        QVERIFY(c);
        // A second dialog is built because the case was created after the first had taken its
        // rows. By character code "aaa" would come after "BASE", since capitals precede small
        // letters; it is first only if case is ignored.
        workbench::CaseOverviewDialog named(f.state);
        named.SortBy(0);
        QCOMPARE(named.Overview().Rows().front().names[0], std::string("aaa"));
    }

    // Step 6 evaluates the cases on the worker threads; cancelled, it opens nothing and
    // leaves each case either evaluated whole (its results those of an evaluation of its
    // own) or as it was (its results as loaded, not evaluated). Opened again, it evaluates
    // the others and shows every case.
    void aCancelledEvaluationLeavesEachCaseEvaluatedOrAsItWas() {
        Fixture f;
        std::vector<std::string> scenarios;
        std::vector<std::string> strategies;
        for (const planning::Scenario& s : f.objects.Scenarios().Items())
            scenarios.push_back(s.Name());
        for (const planning::Strategy& s : f.objects.Strategies().Items())
            strategies.push_back(s.Name());
        // The cases must fill more than the two batches let through, or nothing would be held and
        // there would be nothing left to cancel. The remainders run through the scenarios and
        // strategies over and over, while the numbered names stay distinct.
        for (std::size_t i = 0; i < 400; ++i) {
            QVERIFY(f.objects.CreateCase("C" + std::to_string(i), "",
                                         scenarios[i % scenarios.size()],
                                         strategies[i % strategies.size()]));
        }
        HeldCalculator held(
            f.values, f.objects,
            engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data"));
        // The objects now point to a local that is destroyed before the fixture, so the fixture's
        // calculator has to be put back at the end.
        f.objects.SetCalculator(&held);
        // A recognisable result: a case the evaluation did not reach must still hold exactly this.
        planning::CaseResults loaded{};
        loaded[0] = -1.0;
        for (planning::Case& c : f.objects.Cases().Items()) {
            c.SetResults(loaded);
            // Cleared after the results are set, so the case counts as not evaluated whatever
            // setting them does to the flag.
            c.ClearCalculated();
        }
        workbench::WorkbenchState state{f.objects, f.mca, {}, f.values, held};
        held.Hold(2);
        workbench::MainStepMenu menu(state);
        ShowAndWait(menu);
        // The answer is arranged before the click, because the click does not return until the
        // modal dialog has been dealt with.
        ExpectModal<QProgressDialog>([&held](QProgressDialog& d) {
            QCOMPARE(d.labelText(), QString("Evaluating the cases ..."));
            QPushButton* cancel = d.findChild<QPushButton*>();
            QVERIFY(cancel);
            // Cancel first, release second. The other way round, the workers could finish all the
            // cases before the cancellation arrived, and the count below would equal the total.
            QTest::mouseClick(cancel, Qt::LeftButton);
            held.Release();
        });
        // The overview opening after all would be a window nothing answers.
        Click(menu, workbench::MainStepMenu::kOverview);
        const int total = f.objects.Cases().Count();
        int evaluated = 0;
        for (const planning::Case& c : f.objects.Cases().Items()) {
            if (c.Calculated()) {
                ++evaluated;
                // The comparison value comes from the fixture's own calculator, one case at a
                // time, and must agree exactly, so a case written only in part would show.
                QVERIFY2(c.StoredResults() ==
                             f.calculator.Evaluate(c.ScenarioRef(), c.StrategyRef(), c.Measures()),
                         c.Name().c_str());
            } else {
                QVERIFY2(c.StoredResults() == loaded, c.Name().c_str());
            }
        }
        // The lower bound is the two batches let through before the hold; batches already standing
        // there may add to it. The upper bound shows that cancelling really left cases out.
        QVERIFY2(evaluated >= 2 * static_cast<int>(engine::kBatchCases) && evaluated < total,
                 qPrintable(QString::number(evaluated)));

        // Sets the threshold out of reach again, so the second evaluation runs through unhindered.
        held.Hold(1 << 30);
        // Stays 0 if the overview never opens, which the comparison with the total then reports.
        int shown = 0;
        ExpectModal<workbench::CaseOverviewDialog>([&](workbench::CaseOverviewDialog& d) {
            shown = d.ModelGridOf(workbench::CaseOverviewDialog::kGrid)->RowCount();
            Click(d, ui::kResultOk);
        });
        Click(menu, workbench::MainStepMenu::kOverview);
        QCOMPARE(shown, total);
        for (const planning::Case& c : f.objects.Cases().Items())
            QVERIFY2(c.Calculated(), c.Name().c_str());
        f.objects.SetCalculator(&f.calculator);
    }

    // A 16-character name is shown whole; rows keep their cases by position.
    void longNamesAreShownWhole() {
        Fixture f;
        QVERIFY(f.objects.CreateCase("ABCDEFGHIJKLMNOP", "", "BAUCC2", "EXAMPLE1"));
        workbench::CaseOverviewDialog d(f.state);
        const ui::ModelGrid* grid = d.ModelGridOf(workbench::CaseOverviewDialog::kGrid);
        // Names in the order of the objects, the order that caseIndex counts in, whatever order
        // the rows are shown in.
        std::vector<std::string> names;
        for (const planning::Case& c : f.objects.Cases().Items())
            names.push_back(c.Name());
        for (int r = 0; r < grid->RowCount(); ++r) {
            const auto& row = d.Overview().Rows()[static_cast<std::size_t>(r)];
            QCOMPARE(names[row.caseIndex], grid->CellText(r, 0));
        }
        bool shown = false;
        for (int r = 0; r < grid->RowCount(); ++r)
            shown = shown || grid->CellText(r, 0) == "ABCDEFGHIJKLMNOP";
        QVERIFY(shown);
        // Strictly less: the column must be wider than the bare text.
        QVERIFY(QFontMetrics(grid->font()).horizontalAdvance("ABCDEFGHIJKLMNOP") <
                grid->ColumnWidth(0));
    }

    void screenshot() {
        Fixture f;
        // Used only when no folder is set; it is deleted with its contents when the test ends.
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        workbench::CaseOverviewDialog d(f.state);
        QVERIFY(RenderToPng(d, folder + "/case_overview.png"));
    }

    // "Charts" shows each case against BASE, one chart per result in column order, each
    // on its frame; rendered into KAVRA_SCREENSHOT_DIR when it is set.
    void chartsShowEachCaseAgainstTheBase() {
        Fixture f;
        workbench::CaseOverviewDialog d(f.state);
        ShowAndWait(d);
        const auto expected = workbench::OverviewCharts(d.Overview().Rows());
        // The checks sit in a handler that runs only if the dialog appears; without this flag a
        // missing dialog would pass unnoticed.
        bool seen = false;
        ExpectModal<charts::ChartsDialog>([&](charts::ChartsDialog& c) {
            seen = true;
            QCOMPARE(c.DialogId(), workbench::CaseOverviewDialog::kChartsDialogId);
            QCOMPARE(c.Charts().size(), expected.size());
            for (std::size_t k = 0; k < expected.size(); ++k) {
                QVERIFY(c.Charts()[k] != nullptr);
                const charts::ChartModel& m = c.Charts()[k]->Model();
                QCOMPARE(m.data, expected[k].data);
                QCOMPARE(m.labels, expected[k].labels);
                QCOMPARE(m.colours, expected[k].colours);
                // Titled by its frame: the result's number first.
                QVERIFY(m.title.starts_with(std::to_string(k + 1) + " "));
            }
            // BASE itself has no bar.
            QVERIFY(std::ranges::find(expected[0].labels, "BASE") == expected[0].labels.end());
            // One label per case except BASE: five rows would give four labels.
            QCOMPARE(expected[0].labels.size() + 1, d.Overview().Rows().size());
            if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
                QVERIFY(RenderToPng(
                    c, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/case_overview_charts.png"));
            Click(c, ui::kResultOk);
        });
        Click(d, workbench::CaseOverviewDialog::kCharts);
        QVERIFY(seen);
    }

    // "Export..." writes the rows as they stand with their provenance: the same workbook
    // as `kavratrv --evaluate --xlsx` of the same objects (both dated SOURCE_DATE_EPOCH),
    // and after a sort the rows in the new order; a .csv name gives the CSV.
    void exportIsTheHeadlessWorkbook() {
        Fixture f;
        mca::McaModel model = mca::McaModel::BuildDefaultModel();
        // The state keeps the model's address, so the model is declared before the dialog and
        // outlives it.
        f.state.mcaModel = &model;
        // Set before either export, since the provenance with its time is part of what is
        // compared. 1767225600 seconds are 20454 days of 86400 seconds after 1970-01-01, which is
        // the 2026-01-01 expected below.
        qputenv("SOURCE_DATE_EPOCH", "1767225600");
        const test_support::ScratchFolder folder("overview-export");
        workbench::CaseOverviewDialog d(f.state);
        ShowAndWait(d);
        const auto exportTo = [&d](const std::filesystem::path& path) {
            const QString name = QString::fromStdString(path.string());
            // Queued before the click that opens the file dialog. The handler holds its own copy
            // of the name.
            OnNextModal([name](QWidget* w) { AcceptFileDialog(w, name); });
            Click(d, workbench::CaseOverviewDialog::kExport);
        };
        exportTo(folder / "window.xlsx");
        const test_support::ProgramRun run = test_support::RunProgram(
            test_support::BuildOutput() / "kavratrv",
            {"--evaluate", "--xlsx", (folder / "headless.xlsx").string()}, folder.Path());
        QCOMPARE(run.status, 0);
        const auto window = test_support::ReadXlsx(folder / "window.xlsx");
        const auto headless = test_support::ReadXlsx(folder / "headless.xlsx");
        QVERIFY(window && headless);
        QVERIFY(window->parts == headless->parts);
        const test_support::XlsxSheet* table = window->Sheet(planning_export::kOverviewSheet);
        QVERIFY(table);
        // One row more than the cases, for the heading. Text counts rows and columns from 0, so
        // (0, 3) is the heading of the first result column, while "A1" names the top left cell.
        QCOMPARE(table->Rows(), 1 + static_cast<int>(d.Overview().Rows().size()));
        QCOMPARE(QString::fromStdString(table->Text(0, 3)),
                 QString("r17 regional income per person"));
        QVERIFY(table->At("A1")->bold);
        const test_support::XlsxSheet* provenance = window->Sheet("Provenance");
        QVERIFY(provenance);
        QCOMPARE(QString::fromStdString(provenance->Text(0, 0)), QString("Program"));
        QCOMPARE(QString::fromStdString(provenance->Text(provenance->Rows() - 1, 1)),
                 QString("2026-01-01 00:00:00 UTC"));

        d.SortBy(workbench::kOverviewNameColumns);  // by r17
        exportTo(folder / "sorted.xlsx");
        const auto sorted = test_support::ReadXlsx(folder / "sorted.xlsx");
        QVERIFY(sorted);
        const test_support::XlsxSheet* rows = sorted->Sheet(planning_export::kOverviewSheet);
        const ui::ModelGrid* grid = d.ModelGridOf(workbench::CaseOverviewDialog::kGrid);
        // Grid row r is sheet row r + 1, below the heading. The income must be stored as a number;
        // digits written as text would fail the type check.
        for (int r = 0; r < grid->RowCount(); ++r) {
            QCOMPARE(QString::fromStdString(rows->Text(r + 1, 0)),
                     QString::fromStdString(grid->CellText(r, 0)));
            const test_support::XlsxCell* income = rows->At(test_support::CellReference(r + 1, 3));
            QVERIFY(income && income->type == test_support::XlsxCell::Type::kNumber);
            QCOMPARE(income->number, grid->CellNumber(r, 3));
        }

        exportTo(folder / "window.csv");
        const std::string csv = test_support::ReadText(folder / "window.csv");
        // The provenance comes first, as lines starting with "#". The line break in the search
        // text ties the column heading to the start of a later line.
        QVERIFY(csv.starts_with("# Program,kavratrv,"));
        QVERIFY(csv.find("\nCase,Scenario,Strategy,r17 regional income per person,") !=
                std::string::npos);
        // The environment belongs to the whole process, so the fixed date is taken out again.
        qunsetenv("SOURCE_DATE_EPOCH");
    }
};

// Supplies main, with the application object that widgets need, and runs the slots. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CaseOverviewTest)
#include "case_overview_test.moc"
