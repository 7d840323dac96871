// The grid wrapper driven offscreen: typed cells checked against their column's
// rules (the message, the editor kept, the stored value unchanged), colours moving
// with rows and columns, texts cut in characters, and widths from the length rule.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/data_table.h"
#include "common/ui/named_rows.h"
#include "common/ui/testing/dialog_testing.h"

using namespace ui;
using namespace ui::testing;

namespace {

constexpr const char* kConfig = R"(grid DT_Test
column text:20 60 "Name" key1 @LIMIT(12)
column real:2 60 "Rise" @RNG(0,5)@MBOX(Enter a rise from 0 to 5 m.:Illegal value)
column int 40 "Cell" @RNG(1,12)
column real:2 60 "Fixed" readonly @RNG(0,1)
column real:2 60 "Plain"
)";

GridConfig TestConfig() {
    const GridConfigParse parse = ParseGridConfig(kConfig);
    if (!parse.config)
        qFatal("test grid: %s", parse.error.c_str());
    return *parse.config;
}

QLineEdit* Editor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Types any characters, also those QTest::keyClicks cannot (beyond Latin-1).
void TypeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Opens the editor of a cell and replaces its text as a user would.
void TypeIntoCell(DataTable& t, int row, int column, const QString& text) {
    t.setFocus();
    t.setCurrentCell(row, column);
    QTest::keyClick(&t, Qt::Key_F2);
    QLineEdit* e = Editor();
    QVERIFY(t.IsEditing() && e);
    e->selectAll();
    TypeText(e, text);
}

QPoint CellCentre(const DataTable& t, int row, int column) {
    return t.visualRect(t.model()->index(row, column)).center();
}

}  // namespace

class DataTableTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The test environment fails a test whose fault leaves a window unanswered.
    void init() { UseTestEnvironment(); }

    // Letters in a number cell, a value out of the column's range, a fraction in an
    // integer cell: each shows its message, the editor stays with the typed text and
    // the stored value is the one before; a correct text then goes in.
    void refusedCellKeepsItsEditor() {
        struct Case {
            int column;
            QString typed;
            int key;
            QString message;
            QString caption;
            QString corrected;
            double stored;
        };
        const QList<Case> cases{
            // A message without a caption of its own takes its kind's, not the program's name.
            {4, "abc", Qt::Key_Return, "Enter a number.", "Warning", "4.5", 4.5},
            {4, "1,5", Qt::Key_Tab, "Enter a number.", "Warning", "-3", -3},
            {1, "7", Qt::Key_Return, "Enter a rise from 0 to 5 m.", "Illegal value", "5", 5},
            {1, "abc", Qt::Key_Return, "Enter a rise from 0 to 5 m.", "Illegal value", "0", 0},
            {2, "2.5", Qt::Key_Enter, "Enter a whole number.", "Warning", "12", 12},
            {2, "13", Qt::Key_Return, "Enter a value from 1 to 12.", "Warning", "1", 1},
        };
        for (const Case& c : cases) {
            DataTable t;
            t.Configure(TestConfig());
            t.AppendRow({std::string("A"), 1.25, std::int16_t(3), 0.0, 1.25});
            ShowAndWait(t);
            const double before = t.CellNumber(0, c.column);
            TypeIntoCell(t, 0, c.column, c.typed);
            SeenMessage seen;
            AnswerNextMessageBox(Answer::Ok, &seen);
            QTest::keyClick(Editor(), static_cast<Qt::Key>(c.key));
            QTRY_VERIFY(seen.shown);
            QCOMPARE(seen.text, c.message);
            QCOMPARE(seen.caption, c.caption);
            QVERIFY(t.IsEditing());
            QTRY_VERIFY(Editor());
            QCOMPARE(Editor()->text(), c.typed);
            QCOMPARE(t.CurrentColumn(), c.column);
            QCOMPARE(t.CellNumber(0, c.column), before);
            Editor()->selectAll();
            TypeText(Editor(), c.corrected);
            QTest::keyClick(Editor(), Qt::Key_Return);
            QTRY_COMPARE(t.CellNumber(0, c.column), c.stored);
            QTRY_VERIFY(!t.IsEditing());
        }
    }

    // Clicking another cell leaves a refused cell only for a moment: the message
    // comes and the editor opens again on it with the typed text.
    void leavingARefusedCellReopensIt() {
        DataTable t;
        t.Configure(TestConfig());
        t.AppendRow({std::string("A"), 1.25, std::int16_t(3), 0.0, 1.25});
        t.AppendRow({std::string("B"), 2.5, std::int16_t(4), 0.0, 2.5});
        ShowAndWait(t);
        TypeIntoCell(t, 0, 4, "x1");
        SeenMessage seen;
        AnswerNextMessageBox(Answer::Ok, &seen);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, CellCentre(t, 1, 2));
        QTRY_VERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Enter a number."));
        QTRY_VERIFY(t.IsEditing() && Editor());
        QCOMPARE(t.CurrentRow(), 0);
        QCOMPARE(t.CurrentColumn(), 4);
        QCOMPARE(Editor()->text(), QString("x1"));
        QCOMPARE(t.CellNumber(0, 4), 1.25);
    }

    // What a dialog calls before it reads the grid: the open editor goes through the
    // same check; an untouched cell keeps its exact value, not its shown text.
    void commitEditChecksTheOpenEditor() {
        DataTable t;
        t.Configure(TestConfig());
        t.AppendRow({std::string("A"), 0.0, std::int16_t(3), 0.0, 1.234});
        ShowAndWait(t);
        QVERIFY(t.CommitEdit());  // no editor open
        TypeIntoCell(t, 0, 4, "abc");
        SeenMessage seen;
        AnswerNextMessageBox(Answer::Ok, &seen);
        QVERIFY(!t.CommitEdit());
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Enter a number."));
        QVERIFY(t.IsEditing());
        QTRY_VERIFY(Editor());
        QCOMPARE(Editor()->text(), QString("abc"));
        QCOMPARE(t.CellNumber(0, 4), 1.234);
        Editor()->selectAll();
        QTest::keyClicks(Editor(), "3.25");
        QVERIFY(t.CommitEdit());
        QVERIFY(!t.IsEditing());
        QCOMPARE(t.CellNumber(0, 4), 3.25);

        t.WriteCell(0, 4, 1.234);
        t.setCurrentCell(0, 4);
        QTest::keyClick(&t, Qt::Key_F2);
        QVERIFY(t.IsEditing());
        QVERIFY(t.CommitEdit());
        QCOMPARE(t.CellNumber(0, 4), 1.234);
    }

    // Stored values are checked too, for a dialog that reads the grid: the first
    // refused one in reading order, read-only columns aside; CheckCells shows it and
    // opens its editor.
    void refusedStoredCellsAreFound() {
        DataTable t;
        t.Configure(TestConfig());
        t.AppendRow({std::string("A"), 1.0, std::int16_t(3), 99.0});
        t.AppendRow({std::string("B"), 7.0, std::int16_t(0), 0.0});
        ShowAndWait(t);
        QVERIFY(!t.RefusedCell(0));
        QCOMPARE(t.RefusedCell(3)->row, 0);  // asked for by number, a read-only column too
        const auto first = t.RefusedCell();
        QVERIFY(first);
        QCOMPARE(first->row, 1);
        QCOMPARE(first->column, 1);
        QCOMPARE(first->refusal.caption, std::string("Illegal value"));
        QCOMPARE(t.RefusedCell(2)->row, 1);
        SeenMessage seen;
        AnswerNextMessageBox(Answer::Ok, &seen);
        QVERIFY(!t.CheckCells());
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Enter a rise from 0 to 5 m."));
        QVERIFY(t.IsEditing());
        QTRY_VERIFY(Editor());
        QCOMPARE(t.CurrentRow(), 1);
        QCOMPARE(t.CurrentColumn(), 1);
        Editor()->selectAll();
        QTest::keyClicks(Editor(), "4");
        QTest::keyClick(Editor(), Qt::Key_Return);
        QTRY_COMPARE(t.CellNumber(1, 1), 4.0);
        t.WriteCell(1, 2, std::int16_t(12));
        QVERIFY(t.CheckCells());
    }

    // Cell, row and column colours stay with their cell, row and column when a column
    // is inserted before them, a row above them is deleted, or the rows are sorted;
    // the cell's wins over the row's, the row's over the column's.
    void coloursFollowRowsAndColumns() {
        DataTable t;
        t.Configure(TestConfig());
        for (const char* name : {"C", "B", "A"})
            t.AppendRow({std::string(name), 1.0, std::int16_t(1), 0.0});
        const CellColours grid;
        const CellColours red{Qt::red, Qt::white, Qt::darkRed, Qt::yellow};
        const CellColours green{Qt::green, Qt::black, Qt::darkGreen, Qt::white};
        const CellColours blue{Qt::blue, Qt::white, Qt::darkBlue, Qt::white};
        t.SetColumnColours(2, blue);
        t.SetRowColours(1, green);
        t.SetCellColours(1, 2, red);
        QCOMPARE(t.EffectiveColours(1, 2), red);
        QCOMPARE(t.EffectiveColours(1, 1), green);
        QCOMPARE(t.EffectiveColours(0, 2), blue);

        t.InsertColumnLike(1, 1, "Copy");
        QCOMPARE(t.EffectiveColours(1, 3), red);
        QCOMPARE(t.EffectiveColours(0, 3), blue);
        QCOMPARE(t.EffectiveColours(0, 2), grid);   // the column now at 2 had none
        QCOMPARE(t.EffectiveColours(1, 1), green);  // the new column's cell in the row

        t.DeleteRow(0);
        QCOMPARE(t.EffectiveColours(0, 3), red);
        QCOMPARE(t.EffectiveColours(0, 0), green);
        QCOMPARE(t.EffectiveColours(1, 0), grid);
        QCOMPARE(t.EffectiveColours(1, 3), blue);

        t.SortByKeys();  // "A" before "B": the green row moves down
        QCOMPARE(t.CellText(1, 0), std::string("B"));
        QCOMPARE(t.EffectiveColours(1, 3), red);
        QCOMPARE(t.EffectiveColours(1, 0), green);
        QCOMPARE(t.EffectiveColours(0, 0), grid);
        t.RestoreCellColours(1, 3);
        QCOMPARE(t.EffectiveColours(1, 3), green);
    }

    // One marked cell: marking another gives the first its own colours back, also after
    // its row moved in a sort.
    void markedCellMovesAndIsRestored() {
        DataTable t;
        t.Configure(TestConfig());
        for (const char* name : {"B", "A"})
            t.AppendRow({std::string(name), 1.0, std::int16_t(1), 0.0});
        const CellColours mark{Qt::yellow, Qt::black, Qt::yellow, Qt::black};
        const CellColours plain = t.EffectiveColours(1, 1);
        t.MarkCell(0, 1, mark);  // row "B"
        t.SortByKeys();          // "B" moves to row 1
        QCOMPARE(t.EffectiveColours(1, 1), mark);
        t.MarkCell(0, 2, mark);
        QCOMPARE(t.EffectiveColours(1, 1), plain);
        QCOMPARE(t.EffectiveColours(0, 2), mark);
        t.ClearMark();
        QCOMPARE(t.EffectiveColours(0, 2), plain);
    }

    // A text column holds n-1 characters of text:n, whatever their bytes; typed text
    // is held to the column's length rule.
    void textsAreCutInCharacters() {
        DataTable t;
        t.Configure(TestConfig());
        const QString accented = QString::fromUtf8(
            "\u00c4\u00d6\u00dc\u00c9\u00c8\u00c0\u00c7\u00d1\u00c5\u00d8\u00c6\u0152");
        QCOMPARE(accented.size(), 12);
        t.AppendRow({accented.toStdString(), 1.0, std::int16_t(1), 0.0});
        QCOMPARE(QString::fromStdString(t.CellText(0, 0)), accented);
        const QString euros(25, QChar(0x20AC));  // three bytes each
        t.WriteCell(0, 0, euros.toStdString());
        QCOMPARE(QString::fromStdString(t.CellText(0, 0)), euros.left(19));
        ShowAndWait(t);
        TypeIntoCell(t, 0, 0, accented + "XY");
        QVERIFY(Editor());
        QCOMPARE(Editor()->text(), accented);
        QTest::keyClick(Editor(), Qt::Key_Return);
        QTRY_VERIFY(!t.IsEditing());
        QCOMPARE(QString::fromStdString(t.CellText(0, 0)), accented);
    }

    // A column with a length rule shows that many of the widest letters, in any font.
    void lengthRuleSetsTheWidth() {
        DataTable t;
        t.Configure(TestConfig());
        const auto needed = [&t] {
            return t.fontMetrics().horizontalAdvance(QString(12, 'W')) + 6;
        };
        QVERIFY2(t.ColumnWidth(0) >= needed(), qPrintable(QString::number(t.ColumnWidth(0))));
        QCOMPARE(t.ColumnWidth(1), 60);  // no rule: the configured width
        QFont large = t.font();
        large.setPointSize(large.pointSize() * 2);
        t.setFont(large);
        QVERIFY(t.ColumnWidth(0) >= needed());
    }

    // Ctrl+C and the menu's "&Copy" put the selected cells, or the whole table when
    // none is selected, on the clipboard with the column titles and the head column as
    // the row titles; plain text as shown, the second format at full precision. A
    // hidden column stays out, a text with a tab or quote is quoted.
    void copiesCellsAsTabSeparatedText() {
        const GridConfigParse parse = ParseGridConfig(R"(grid DT_Copy
column text:20 60 "Case" head readonly
column int 40 "Row" hidden
column real:2 60 "Rise"
column int 40 "Cell"
column text:20 60 "Note"
)");
        QVERIFY(parse.config);
        DataTable t;
        t.Configure(*parse.config);
        t.AppendRow(
            {std::string("A"), std::int16_t(7), 1.23456, std::int16_t(3), std::string("x")});
        t.AppendRow({std::string("B"), std::int16_t(8), 0.1, std::int16_t(-4),
                     std::string("say \"hi\"\tthere")});
        t.AppendRow(
            {std::string("C"), std::int16_t(9), 12345678.9, std::int16_t(5), std::string()});
        ShowAndWait(t);
        struct Case {
            const char* name;
            std::function<void()> select;
            bool byMenu;
            QString shown;
            QString full;
        };
        const std::vector<Case> cases = {
            {"nothing selected", [&t] { t.clearSelection(); }, false,
             "Case\tRise\tCell\tNote\nA\t1.23\t3\tx\nB\t0.10\t-4\t\"say \"\"hi\"\"\tthere\"\n"
             "C\t12345678.90\t5\t\n",
             "Case\tRise\tCell\tNote\nA\t1.23456\t3\tx\nB\t0.1\t-4\t\"say \"\"hi\"\"\tthere\"\n"
             "C\t12345678.9\t5\t\n"},
            {"a rectangle",
             [&t] {
                 t.setCurrentCell(1, 2);
                 t.setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 3), true);
             },
             false, "Case\tRise\tCell\nB\t0.10\t-4\nC\t12345678.90\t5\n",
             "Case\tRise\tCell\nB\t0.1\t-4\nC\t12345678.9\t5\n"},
            {"one cell by the menu",
             [&t] {
                 t.clearSelection();
                 t.setCurrentCell(0, 2);
             },
             true, "Case\tRise\nA\t1.23\n", "Case\tRise\nA\t1.23456\n"},
        };
        for (const Case& c : cases) {
            QApplication::clipboard()->clear();
            c.select();
            if (c.byMenu) {
                t.Menu()->actions().front()->trigger();
            } else {
                QTest::keyClick(&t, Qt::Key_C, Qt::ControlModifier);
            }
            QVERIFY2(!t.IsEditing(), c.name);
            const QMimeData* data = QApplication::clipboard()->mimeData();
            QVERIFY2(data, c.name);
            QCOMPARE(data->text(), c.shown);
            QCOMPARE(QString::fromUtf8(data->data(kFullPrecisionMime)), c.full);
        }

        // The export takes the visible columns, numbers as stored at their decimals, and
        // a text that shows a number as that number.
        t.WriteCell(2, 4, std::string("0.55"));
        const exporting::Table table = t.ExportTable("Copy");
        QCOMPARE(table.titles, (std::vector<std::string>{"Case", "Rise", "Cell", "Note"}));
        QCOMPARE(table.rows.size(), std::size_t{3});
        QVERIFY(table.rows[0][0] == exporting::Cell(std::string("A")));
        QVERIFY(table.rows[0][1] == exporting::Cell(exporting::Number{1.23456, 2}));
        QVERIFY(table.rows[1][2] == exporting::Cell(exporting::Number{-4, 0}));
        QVERIFY(table.rows[1][3] == exporting::Cell(std::string("say \"hi\"\tthere")));
        QVERIFY(table.rows[2][3] == exporting::Cell(exporting::Number{0.55, 2}));
    }

    // Named rows keep their names in step with the rows through removals; the
    // selection is found by row, never from a cell's text (here two rows show the same
    // text); a selection outside the rows, or none, names nothing; no grid, no rows.
    void namedRowsFollowTheirRows() {
        DataTable t;
        t.Configure(TestConfig());
        NamedRows rows(&t);
        for (const char* name : {"alpha", "beta", "gamma", "delta"})
            rows.Append(name, {std::string("same"), 1.0, std::int16_t(1), 0.0, 0.0});
        ShowAndWait(t);
        QCOMPARE(rows.SelectedName(), nullptr);
        t.setFocus();
        t.SetPosition(1, 0);
        QTest::keyClick(&t, Qt::Key_F2);
        QVERIFY(!t.IsEditing());  // a table to choose from
        QSignalSpy moves(&t, &DataTable::PositionChanged);
        rows.Select(2);
        QCOMPARE(*rows.SelectedName(), std::string("gamma"));
        rows.Remove(1);
        QCOMPARE(rows.Names(), (std::vector<std::string>{"alpha", "gamma", "delta"}));
        QCOMPARE(t.RowCount(), 3);
        rows.Select(2);
        QCOMPARE(*rows.SelectedName(), std::string("delta"));
        QCOMPARE(moves.count(), 0);
        rows.Select(7);  // outside: the selection stays
        QCOMPARE(rows.SelectedRow(), 2);
        rows.Select(-1);
        QCOMPARE(rows.SelectedRow(), -1);
        rows.Clear();
        QCOMPARE(t.RowCount(), 0);
        QVERIFY(rows.Names().empty());

        NamedRows none(nullptr);
        none.Append("lost", {});
        none.Select(0);
        QCOMPARE(none.Count(), 0);
        QCOMPARE(none.SelectedName(), nullptr);
    }
};

QTEST_MAIN(DataTableTest)
#include "data_table_test.moc"
