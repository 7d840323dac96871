// Step 6: the overview of all cases, its best and worst marks and its sorting.
#include <QHeaderView>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "common/ui/data_table.h"
#include "planning/window/case_overview.h"
#include "planning/window/case_overview_dialog.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::Mark;
using workbench::testing::Fixture;

namespace {

// Every result cell shows the mark its own value has in its column.
void ExpectMarksFollowValues(const workbench::CaseOverviewDialog& d) {
    const ui::DataTable* grid = d.Grid(workbench::CaseOverviewDialog::kGrid);
    const auto& rows = d.Overview().Rows();
    QCOMPARE(grid->RowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < grid->RowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        QCOMPARE(QString::fromStdString(grid->CellText(r, 0)),
                 QString::fromStdString(row.names[0]));
        for (std::size_t k = 0; k < workbench::kOverviewResults; ++k) {
            const int column = workbench::kOverviewNameColumns + static_cast<int>(k);
            QCOMPARE(grid->CellNumber(r, column), row.values[k]);
            const QColor bg = grid->EffectiveColours(r, column).background;
            const QColor expected = row.marks[k] == Mark::kBest    ? QColor(Qt::green)
                                    : row.marks[k] == Mark::kWorst ? QColor(Qt::red)
                                                                   : QColor(Qt::white);
            QCOMPARE(bg, expected);
        }
    }
}

}  // namespace

class CaseOverviewTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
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
        ShowAndWait(d);
        ui::DataTable* grid = d.Grid(workbench::CaseOverviewDialog::kGrid);
        const struct {
            int column;
            std::vector<int> keys;
        } clicks[] = {{3, {3}}, {1, {1, 3}}, {3, {3, 1}}, {0, {0, 3, 1}}, {5, {5, 0, 3}}};
        for (const auto& click : clicks) {
            QTest::mouseClick(
                grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                QPoint(grid->horizontalHeader()->sectionViewportPosition(click.column) + 5, 5));
            QCOMPARE(d.Overview().Keys(), click.keys);
            const int flags[] = {ui::kColumnFirstKey, ui::kColumnSecondKey, ui::kColumnThirdKey};
            for (int c = 0; c < grid->ColumnCount(); ++c) {
                const auto at = std::find(click.keys.begin(), click.keys.end(), c);
                const int expected =
                    at == click.keys.end() ? 0 : flags[std::distance(click.keys.begin(), at)];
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
        workbench::CaseOverviewDialog named(f.state);
        named.SortBy(0);
        QCOMPARE(named.Overview().Rows().front().names[0], std::string("aaa"));
    }

    // A 16-character name is shown whole; rows keep their cases by position.
    void longNamesAreShownWhole() {
        Fixture f;
        QVERIFY(f.objects.CreateCase("ABCDEFGHIJKLMNOP", "", "BAUCC2", "EXAMPLE1"));
        workbench::CaseOverviewDialog d(f.state);
        const ui::DataTable* grid = d.Grid(workbench::CaseOverviewDialog::kGrid);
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
        QVERIFY(QFontMetrics(grid->font()).horizontalAdvance("ABCDEFGHIJKLMNOP") <
                grid->ColumnWidth(0));
    }

    void screenshot() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        workbench::CaseOverviewDialog d(f.state);
        QVERIFY(RenderToPng(d, folder + "/case_overview.png"));
    }
};

QTEST_MAIN(CaseOverviewTest)
#include "case_overview_test.moc"
