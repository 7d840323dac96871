// The model-backed grid driven offscreen: cells read from the source only when shown,
// sorting that moves rows with their mark, colours and standing (marker and accessible
// description), copy and export as the item grid gives them, and columns fitted to the grid.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "common/ui/data_table.h"
#include "common/ui/model_grid.h"
#include "common/ui/testing/dialog_testing.h"

using namespace ui;
using namespace ui::testing;

namespace {

GridConfig Config(const char* text) {
    const GridConfigParse parse = ParseGridConfig(text);
    if (!parse.config)
        qFatal("test grid: %s", parse.error.c_str());
    return *parse.config;
}

constexpr const char* kRows = R"(grid DT_Rows model
column text:20 60 "Case" head
column real:2 60 "Rise"
column int 40 "Cell"
)";

// Rows of a name, a real and an integer; counts the cells read.
struct Rows : GridSource {
    struct Row {
        std::string name;
        double rise;
        std::int16_t cell;
        CellStanding standing = CellStanding::Plain;
    };
    std::vector<Row> rows;
    mutable int reads = 0;
    std::optional<CellColours> own;  // of every "Rise" cell of a row called "own"

    int RowCount() const override { return static_cast<int>(rows.size()); }
    CellValue Cell(int row, int column) const override {
        ++reads;
        const Row& r = rows[static_cast<std::size_t>(row)];
        if (column == 0)
            return r.name;
        if (column == 1)
            return r.rise;
        return r.cell;
    }
    std::optional<CellColours> Colours(int row, int column) const override {
        return column == 1 && rows[static_cast<std::size_t>(row)].name == "own" ? own
                                                                                : std::nullopt;
    }
    CellStanding Standing(int row, int column) const override {
        return column == 1 ? rows[static_cast<std::size_t>(row)].standing : CellStanding::Plain;
    }
};

std::vector<std::string> Names(const ModelGrid& g) {
    std::vector<std::string> names;
    for (int r = 0; r < g.RowCount(); ++r)
        names.push_back(g.CellText(r, 0));
    return names;
}

}  // namespace

class ModelGridTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { UseTestEnvironment(); }

    // Ten thousand rows: showing the grid reads the cells on the screen, not every cell.
    void readsOnlyTheRowsShown() {
        Rows data;
        for (int i = 0; i < 10000; ++i)
            data.rows.push_back({"C" + std::to_string(i), i * 0.5, std::int16_t(i % 100)});
        ModelGrid g;
        g.Configure(Config(kRows));
        g.resize(300, 200);
        g.SetSource(&data);
        ShowAndWait(g);
        (void)g.grab();
        QCOMPARE(g.RowCount(), 10000);
        QVERIFY2(data.reads < 3 * 200, qPrintable(QString::number(data.reads)));
        QCOMPARE(g.CellText(9999, 1), std::string("4999.50"));
    }

    // Sorting reorders the grid's rows, stable, descending or by the key flags; the mark
    // stays with its source row, and Refresh keeps the order when the source grows.
    void sortsAndKeepsTheMarkWithItsRow() {
        Rows data;
        data.rows = {{"b", 2.0, 1}, {"a", 1.0, 2}, {"c", 2.0, 3}, {"d", 0.5, 4}};
        ModelGrid g;
        g.Configure(Config(kRows));
        g.SetSource(&data);
        const CellColours marked{Qt::blue, Qt::white, Qt::blue, Qt::white};
        g.MarkCell(1, 2, marked);  // "a"

        g.SortByColumn(1, true);
        QCOMPARE(Names(g), (std::vector<std::string>{"b", "c", "a", "d"}));
        QCOMPARE(g.SourceRow(2), 1);
        QCOMPARE(g.EffectiveColours(2, 2), marked);
        QCOMPARE(g.EffectiveColours(1, 2), CellColours{});

        g.SetColumnFlags(0, kColumnFirstKey);
        g.SortByKeys();
        QCOMPARE(Names(g), (std::vector<std::string>{"a", "b", "c", "d"}));
        QCOMPARE(g.EffectiveColours(0, 2), marked);

        data.rows.push_back({"aa", 9.0, 5});
        g.Refresh();
        QCOMPARE(Names(g), (std::vector<std::string>{"a", "aa", "b", "c", "d"}));
        g.ClearMark();
        QCOMPARE(g.EffectiveColours(0, 2), CellColours{});
    }

    // A cell's own colours win over its column's, which win over the grid's; a better
    // or worse cell says so to a screen reader, a plain one says nothing.
    void coloursAndStanding() {
        Rows data;
        data.rows = {{"own", 1.0, 1, CellStanding::Better},
                     {"up", 2.0, 2, CellStanding::Worse},
                     {"plain", 3.0, 3}};
        data.own = CellColours{Qt::green, Qt::black, Qt::green, Qt::black};
        ModelGrid g;
        g.Configure(Config(kRows));
        g.SetSource(&data);
        const CellColours grey{QColor(192, 192, 192), Qt::black, QColor(0, 0, 127), Qt::white};
        g.SetColumnColours(1, grey);
        g.SetGridColours({Qt::yellow, Qt::black, Qt::black, Qt::yellow});
        QCOMPARE(g.EffectiveColours(0, 1), *data.own);
        QCOMPARE(g.EffectiveColours(1, 1), grey);
        QCOMPARE(g.EffectiveColours(1, 2).background, QColor(Qt::yellow));

        g.SetStandingTexts("best of all cases", "worst of all cases");
        ShowAndWait(g);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&g);
        QVERIFY(table && table->tableInterface());
        const struct {
            int row;
            QString description;
        } cases[] = {{0, "best of all cases"}, {1, "worst of all cases"}, {2, ""}};
        for (const auto& c : cases) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(c.row, 1);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Description), c.description);
        }
        QVERIFY(g.Standing(0, 1) == CellStanding::Better);
        QVERIFY(g.Standing(1, 1) == CellStanding::Worse);
        QVERIFY(g.Standing(2, 1) == CellStanding::Plain);
    }

    // The copy (selected cells or all, as shown and at full precision) and the export are
    // those of the item grid holding the same rows.
    void copiesAndExportsAsTheItemGrid() {
        const char* text = R"(grid DT_Copy model
column text:20 60 "Case" head
column int 40 "Row" hidden
column real:2 60 "Rise"
column text:20 60 "Note"
)";
        struct Copy : GridSource {
            std::vector<GridRecord> rows = {
                {std::string("A"), std::int16_t(7), 1.23456, std::string("x")},
                {std::string("B"), std::int16_t(8), 0.1, std::string("say \"hi\"\tthere")},
                {std::string("C"), std::int16_t(9), 12345678.9, std::string("0.55")},
                {std::string("D"), std::int16_t(1), 2.5, std::string()}};
            int RowCount() const override { return static_cast<int>(rows.size()); }
            CellValue Cell(int row, int column) const override {
                return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            }
        } data;
        ModelGrid g;
        g.Configure(Config(text));
        g.SetSource(&data);
        GridConfig itemConfig = Config(text);
        itemConfig.model = false;
        DataTable t;
        t.Configure(itemConfig);
        for (const GridRecord& r : data.rows) {
            const int row = t.AppendRow(r);
            if (std::get<std::string>(r[3]).empty())
                delete t.takeItem(row, 3);  // an empty cell holds nothing
        }
        t.SetColumnFlags(1, kColumnHidden);
        g.SetColumnFlags(1, kColumnHidden);
        ShowAndWait(g);
        ShowAndWait(t);
        for (const bool full : {false, true})
            QCOMPARE(g.CopyText(full), t.CopyText(full));
        g.SetPosition(2, 1);
        g.selectionModel()->select(QItemSelection(g.model()->index(1, 2), g.model()->index(2, 3)),
                                   QItemSelectionModel::Select);
        t.setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 3), true);
        for (const bool full : {false, true})
            QCOMPARE(g.CopyText(full), t.CopyText(full));
        QApplication::clipboard()->clear();
        QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->mimeData()->text(), t.CopyText(false));
        const exporting::Table exported = g.ExportTable("Copy");
        const exporting::Table expected = t.ExportTable("Copy");
        QVERIFY(exported.titles == expected.titles);
        QVERIFY(exported.rows == expected.rows);
    }

    // Columns that nearly fit fill the grid's width exactly; a table far wider than its
    // grid keeps the columns' own widths and scrolls.
    void columnsFitTheGrid() {
        Rows data;
        data.rows = {{"a", 1.0, 1}};
        for (const int gridWidth : {120, 150, 200}) {
            ModelGrid g;
            g.Configure(Config(kRows));  // 160 wide
            g.SetSource(&data);
            g.resize(gridWidth + 2 * g.frameWidth(), 200);
            ShowAndWait(g);
            int total = 0;
            for (int c = 0; c < g.ColumnCount(); ++c)
                total += g.ColumnWidth(c);
            const int expected = gridWidth >= 130 ? gridWidth : 160;
            QVERIFY2(total == expected,
                     qPrintable(QString("grid %1: columns %2").arg(gridWidth).arg(total)));
        }
    }
};

QTEST_MAIN(ModelGridTest)
#include "model_grid_test.moc"
