// The model constants: the three editors (values kept to the bit, edits stored, a cell
// still being edited committed, values outside the computation's domain refused, Cancel)
// and dialog 2900 (loading, saving, and marking the cases not computed).
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "common/core/file_io.h"
#include "common/ui/data_table.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/window/constants_dialog.h"
#include "ecology/window/constants_editors.h"
#include "tests/ecology/window/constants_file_testing.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::ConstantsDialog;
using biobench::EconomyEditor;
using biobench::MeasuresEditor;
using biobench::SeaLevelEditor;

namespace {

// Every kind of constant at a value the grids show rounded.
ecology::EcoModelConstants Awkward() {
    // Starts from the defaults and changes only the fields below. Each new value has more digits
    // than its grid cell displays; 0.00123456, for example, appears as 0.0012. A value rebuilt
    // from the displayed text would therefore no longer compare equal.
    ecology::EcoModelConstants c;
    c.MeasureEffect[3][2] = 0.00123456;
    c.MeasureCost[5] = 1.23456789;
    c.Growth[1] = 0.00123456;
    c.HYF = 1234.567891;
    c.BaseYield[4] = 6.66666666;
    c.TCC = 0.00123456;
    c.SAFLEV = 0.00123456;
    c.CPT = 2000.000001;
    return c;
}

}  // namespace

// Qt Test calls each private slot as a test of its own. The slots share no members: each builds
// its own constants or fixture, so none depends on what another has left behind. In the calls to
// Click, control 1 is OK and control 2 is Cancel.
class ConstantsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void okWithoutEditsKeepsEveryValueToTheBit() {
        for (int editor = 0; editor < 3; ++editor) {
            // Declared before the dialog so that it outlives it, because the editor writes its
            // result back into this object on OK.
            ecology::EcoModelConstants constants = Awkward();
            std::unique_ptr<ui::AdaptiveDialog> d;
            if (editor == 0)
                d = std::make_unique<MeasuresEditor>(constants);
            if (editor == 1)
                d = std::make_unique<EconomyEditor>(constants);
            if (editor == 2)
                d = std::make_unique<SeaLevelEditor>(constants);
            ShowAndWait(*d);
            Click(*d, 1);
            QVERIFY(!d->isVisible());
            // Compares with a newly built set, so a single constant that came back rounded fails
            // the test. The dialog number in the message tells which of the three editors did it.
            QVERIFY2(constants == Awkward(), qPrintable(QString::number(d->DialogId())));
        }
    }

    void gridsShowTheirConstants() {
        ecology::EcoModelConstants constants = Awkward();
        MeasuresEditor measures(constants);
        ui::DataTable& m = *measures.Grid(MeasuresEditor::kGrid);
        QCOMPARE(m.RowCount(), 15);
        QCOMPARE(m.CellText(0, 0), std::string("M_NPi/ CNP/ Marine park"));
        // Column 0 holds the measure's name, so area index 2 of MeasureEffect[3][2] is found in
        // column 3.
        QCOMPARE(m.CellText(3, 3), std::string("0.0012"));  // measure 3, area C
        QCOMPARE(m.CellText(5, 6), std::string("1.23"));    // costs with two decimals
        SeaLevelEditor sea(constants);
        // SLRTable2 starts with SAFLEV, which comes after CRC in the file.
        QCOMPARE(sea.Grid(SeaLevelEditor::kSecond)->CellNumber(0, 0), 0.00123456);
        // Awkward() leaves A alone, so this is its default value.
        QCOMPARE(sea.Grid(SeaLevelEditor::kFirst)->CellNumber(0, 4), -1.1);  // A
        EconomyEditor economy(constants);
        // CellNumber gives the full value where CellText gives the rounded one, so these checks
        // compare all the digits.
        QCOMPARE(economy.Grid(EconomyEditor::kFactors)->CellNumber(0, 0), 1234.567891);
        QCOMPARE(economy.Grid(EconomyEditor::kBaseYield)->CellNumber(0, 4), 6.66666666);
    }

    void editsAreStoredAndOkCommitsAnOpenCell() {
        ecology::EcoModelConstants constants;
        SeaLevelEditor d(constants);
        ShowAndWait(d);
        TypeInCell(*d.Grid(SeaLevelEditor::kFirst), 0, 4, "-2.5");                       // A
        // The cell is still in edit mode when OK is clicked, so 1500 can reach CPT only if OK
        // commits the open cell first.
        TypeInCell(*d.Grid(SeaLevelEditor::kSecond), 0, 5, "1500", /*leaveOpen=*/true);  // CPT
        Click(d, 1);
        QVERIFY(!d.isVisible());
        QCOMPARE(constants.A, -2.5);
        QCOMPARE(constants.CPT, 1500.0);
        // EPT sits in the same grid as A but was not typed into, so it must still have its
        // default.
        QCOMPARE(constants.EPT, ecology::EcoModelConstants{}.EPT);
    }

    void cancelChangesNothing() {
        ecology::EcoModelConstants constants;
        MeasuresEditor d(constants);
        ShowAndWait(d);
        // 0.7 is an acceptable value here, so only Cancel can be what keeps it out of the
        // constants.
        TypeInCell(*d.Grid(MeasuresEditor::kGrid), 2, 1, "0.7");
        Click(d, 2);
        QVERIFY(constants == ecology::EcoModelConstants{});
        QVERIFY(!d.Committed());
    }

    // Values outside the computation's domain are refused, naming the cell; nothing
    // is written back and the cell is current.
    void valuesOutsideTheDomainAreRefused() {
        struct Row {
            int editor;  // 0 measures, 1 economy, 2 sea level
            int grid;
            int row;
            int column;
            const char* text;
            const char* message;
        };
        // The rule depends on the cell. Measure row 3 is refused for being negative, while row 6
        // must also stay at or below 1. A and EPT may not be 0, though a negative A such as -2.5
        // is accepted. SAFLEV must be strictly positive, hence one row at 0 and one just below it.
        const QList<Row> rows{
            {1, EconomyEditor::kGrowth, 0, 1, "-0.1",
             "Economic growth factor per sector, Fishing: the value must not be negative."},
            {0, MeasuresEditor::kGrid, 3, 2, "-1",
             "SRFi / CSR/ Change ship route, Area B: the value must not be negative."},
            {0, MeasuresEditor::kGrid, 6, 1, "1.5",
             "HSFi / CHS/ Harbour sanitation, Area A: the value must lie between 0 and 1."},
            {2, SeaLevelEditor::kFirst, 0, 4, "0",
             "Sea level rise related variables, A: the value must not be 0."},
            {2, SeaLevelEditor::kFirst, 0, 1, "0",
             "Sea level rise related variables, EPT: the value must not be 0."},
            {2, SeaLevelEditor::kSecond, 0, 0, "0",
             "Sea level rise related variables, SAFLEV: the value must be above 0."},
            {2, SeaLevelEditor::kSecond, 0, 0, "-0.001",
             "Sea level rise related variables, SAFLEV: the value must be above 0."},
        };
        for (const Row& row : rows) {
            // New defaults for each row, so the typed cell is the only wrong one and the message
            // must name it.
            ecology::EcoModelConstants constants;
            std::unique_ptr<biobench::ConstantsEditor> d;
            if (row.editor == 0)
                d = std::make_unique<MeasuresEditor>(constants);
            if (row.editor == 1)
                d = std::make_unique<EconomyEditor>(constants);
            if (row.editor == 2)
                d = std::make_unique<SeaLevelEditor>(constants);
            ShowAndWait(*d);
            ui::DataTable& grid = *d->Grid(row.grid);
            TypeInCell(grid, row.row, row.column, row.text);
            SeenMessage seen;
            // Must be set up before the click: the modal box opens while OK is being handled and
            // has to be answered there.
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(*d, 1);
            QVERIFY2(seen.shown, row.message);
            QCOMPARE(seen.text, QString(row.message));
            QVERIFY(d->isVisible());
            QVERIFY(constants == ecology::EcoModelConstants{});
            QCOMPARE(grid.CurrentRow(), row.row);
            QCOMPARE(grid.CurrentColumn(), row.column);
        }
    }

    // A value that is no number (as a constants file may hold) is refused too.
    void nonFiniteValuesAreRefused() {
        ecology::EcoModelConstants constants;
        // Placed directly in the constants, with nothing typed, so OK has to check cells the user
        // never touched.
        constants.HYF = std::nan("");
        EconomyEditor d(constants);
        ShowAndWait(d);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, 1);
        // The grid's own cell rule refuses it first and opens the cell.
        QCOMPARE(seen.text, QString("Enter a number."));
        QVERIFY(d.isVisible());
    }

    void loadingMarksTheCasesNotComputed() {
        QTemporaryDir dir;
        ecology::EcoModelConstants other;
        other.HYF = 999;
        const QString good = dir.filePath("other.KVB");
        QVERIFY(ecology::WriteModelConstants(good.toStdString(), other));
        QByteArray bytes = ReadAll(good);
        const QString shortFile = dir.filePath("short.KVB");
        // Keeps the first 100 values of 8 bytes each, 800 bytes in all, so the file ends on a
        // value boundary but before the last constants.
        QVERIFY(WriteAll(shortFile, bytes.left(100 * 8)));

        {  // A complete file.
            ComputedCasesFixture f;
            ConstantsDialog d(f.state);
            ShowAndWait(d);
            ChooseFile(good);
            Click(d, ConstantsDialog::kLoad);
            QCOMPARE(f.setup.model.HYF, 999.0);
            // The dialog is still open here, so it is the load itself that marks the cases, not
            // the closing.
            QVERIFY(!f.AnyComputed());
        }
        // A file that cannot be read whole changes no value: the short file, and nine
        // bytes of garbage. The message is shown and the cases keep their results.
        const QString garbage = dir.filePath("garbage.KVB");
        // The letter g is no hexadecimal digit, so the second escape ends before it: two escaped
        // bytes and seven letters make the length of 9.
        QVERIFY(WriteAll(garbage, QByteArray("\x12\x34garbage", 9)));
        for (const QString& damaged : {shortFile, garbage}) {
            qInfo("file: %s", qPrintable(damaged));
            ComputedCasesFixture f;
            f.setup.model.HYF = 5;  // index 81: within the 100 values of the short file
            f.setup.model.CPT = 7;  // index 108: beyond them
            // The short file holds 999 for HYF. A load that stored values while reading would turn
            // the 5 into 999 before running out of data, and the comparison with this copy would
            // show it.
            const ecology::EcoModelConstants before = f.setup.model;
            ConstantsDialog d(f.state);
            ShowAndWait(d);
            SeenMessage seen;
            // The answer to the message box is set up only once the file dialog is open, so that
            // it applies to the box that follows and not to the file dialog.
            OnNextModal([&](QWidget* w) {
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                AcceptFileDialog(w, damaged);
            });
            Click(d, ConstantsDialog::kLoad);
            QCOMPARE(seen.text, QString("Could not read values"));
            QCOMPARE(seen.caption, QString("Error Message"));
            QVERIFY(f.setup.model == before);
            QVERIFY(f.AnyComputed());
        }
        {  // A cancelled file dialog does nothing.
            ComputedCasesFixture f;
            ConstantsDialog d(f.state);
            ShowAndWait(d);
            ChooseFile({});
            Click(d, ConstantsDialog::kLoad);
            QVERIFY(f.AnyComputed());
        }
    }

    // The cases are marked not computed on OK, and on any close after an editor's OK;
    // closing without either keeps them.
    void closingMarksTheCasesWhenTheConstantsMayHaveChanged() {
        // The economy button and its editor stand in for the helper's parameters. In its second
        // row, for example, the editor is left with OK and the dialog is then merely closed, and
        // no case may remain computed.
        CheckClosingMarksTheCases<ConstantsDialog, EconomyEditor>(ConstantsDialog::kEconomy);
    }

    void aFailedSaveIsReportedAndKeepsTheEarlierFile() {
        ComputedCasesFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("earlier.KVB");
        QVERIFY(WriteAll(path, "earlier"));
        ConstantsDialog d(f.state);
        ShowAndWait(d);
        // With this hook returning false, writing fails. It is global state, not part of the
        // dialog, so it stays in force until it is replaced.
        core::SetWriteHookForTesting([](std::size_t) { return false; });
        SeenMessage seen;
        // Three modal windows follow one another: the file dialog, the question whether to
        // overwrite the existing file, and the error message. Each handler sets up the next one
        // before it accepts its own window, because accepting is what brings up the next.
        OnNextModal([&](QWidget* w) {
            OnNextModal([&](QWidget* ask) {
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                if (auto* box = qobject_cast<QMessageBox*>(ask))
                    box->button(QMessageBox::Yes)->click();
            });
            AcceptFileDialog(w, path);
        });
        Click(d, ConstantsDialog::kSave);
        // Removed before the checks, since a failing QVERIFY returns from the function at once and
        // would leave the hook active for later tests. The good save below needs it gone as well.
        core::SetWriteHookForTesting({});
        QVERIFY(seen.shown);
        QVERIFY(seen.text.startsWith("The model constants could not be saved"));
        QCOMPARE(ReadAll(path), QByteArray("earlier"));
        // And a good save writes the file.
        const QString fresh = dir.filePath("fresh.KVB");
        // No file of this name exists yet, so there is no overwrite question and one handler is
        // enough.
        ChooseFile(fresh);
        Click(d, ConstantsDialog::kSave);
        QCOMPARE(QFileInfo(fresh).size(), qint64(ecology::EcoModelConstants::kFileBytes));
    }

    void screenshots() {
        ecology::EcoModelConstants constants;
        QTemporaryDir dir;
        // With the variable set, the pictures remain in that folder; otherwise they go to the
        // temporary directory, which is deleted when the test ends.
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        MeasuresEditor measures(constants);
        QVERIFY(RenderToPng(measures, folder + "/ecology_measures.png"));
        EconomyEditor economy(constants);
        QVERIFY(RenderToPng(economy, folder + "/ecology_economy.png"));
        SeaLevelEditor sea(constants);
        QVERIFY(RenderToPng(sea, folder + "/ecology_sea_level.png"));
    }
};

QTEST_MAIN(ConstantsTest)
#include "constants_test.moc"
