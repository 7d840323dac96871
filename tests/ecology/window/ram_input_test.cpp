// The RAM input: the four table dialogs (values kept to the bit, edits and record texts
// stored, a cell still being edited committed, values outside the library's domain
// refused, Cancel) and dialog 2300 (opened from the main window; loading, saving, and
// marking the cases not computed).
#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "common/core/file_io.h"
#include "common/ui/data_table.h"
#include "common/ui/grid_config.h"
#include "ecology/model/ram_constants.h"
#include "ecology/window/main_menu.h"
#include "ecology/window/ram_input_dialog.h"
#include "ecology/window/ram_table_editors.h"
#include "tests/ecology/model/ram_library_for_tests.h"
#include "tests/ecology/window/constants_file_testing.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::BaseIntensitiesDialog;
using biobench::DisturbanceRelationDialog;
using biobench::PopulationParametersDialog;
using biobench::RamInputDialog;
using biobench::RamTableEditor;
using biobench::SpeciesDistributionDialog;

namespace {

// Picks the dialog in MakeEditor, so that tests can run over tables in a loop or a list of rows.
enum Table { kIntensities, kRelations, kPopulation, kDistribution };

// The dialog works on the caller's constants, which have to outlive it; the tests look into that
// same object after OK to see what was stored. Any number other than the first three gives the
// distribution dialog.
std::unique_ptr<RamTableEditor> MakeEditor(int table, ecology::RamConstants& constants) {
    switch (table) {
        case kIntensities:
            return std::make_unique<BaseIntensitiesDialog>(constants);
        case kRelations:
            return std::make_unique<DisturbanceRelationDialog>(constants);
        case kPopulation:
            return std::make_unique<PopulationParametersDialog>(constants);
        default:
            return std::make_unique<SpeciesDistributionDialog>(constants);
    }
}

// A value every table shows rounded.
ecology::RamConstants Awkward() {
    // Every table dialog has at least one such value, the relations dialog one in each of its
    // grids. c_adult, for example, is shown with four decimals: a dialog that read its own cell
    // text back would store 0.9015 in place of 0.90151234, and the comparison with a fresh
    // Awkward() would fail.
    ecology::RamConstants c;
    c.SpeciesAbundance[1][2] = 4000.4;
    c.BaseIntensity[3][1] = 0.0800000123;
    c.SurvivalRelation[4].Survival = 0.212345678;
    c.ReproductionRelation[2].EC50 = 4.400012345;
    c.PopulationParameters[0].c_adult = 0.90151234;
    return c;
}

// `index` counts doubles, not bytes: index 110 covers bytes 880 to 887. There is no range check,
// so the caller has to check the size first. The bytes are copied because they need not be aligned
// for a double, and they are taken in this machine's byte order.
double DoubleAt(const QByteArray& bytes, int index) {
    double value = 0;
    std::memcpy(&value, bytes.constData() + 8 * index, 8);
    return value;
}

// A folder nothing may be written into: a read-only file system when this process may
// mount one (root ignores permissions), else a folder without write permission.
class ReadOnlyFolder {
  public:
    // The folder must exist before the mount, which needs it as its mount point. If the mount is
    // refused, `mounted_` stays false and the permissions are taken away instead; read and execute
    // remain, so the folder can still be entered and listed.
    explicit ReadOnlyFolder(const QString& path) : path_(path.toStdString()) {
        QDir().mkpath(path);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!mounted_)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // Undoes whichever of the two ways was used, so that the surrounding temporary folder can be
    // removed. An object of this class must therefore be declared after its QTemporaryDir, to be
    // destroyed before it. MNT_DETACH takes the mount out of the tree even if something still uses
    // it.
    ~ReadOnlyFolder() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        } else {
            QFile::setPermissions(QString::fromStdString(path_), QFileDevice::ReadOwner |
                                                                     QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
        }
    }
    // A copy would undo the mount or the permissions a second time, and too early for the object
    // that is left.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Asks the system instead of relying on the steps above. When root cannot mount, the
    // permissions do not bind it, access() reports the folder as writable, and the caller has to
    // skip its test.
    [[nodiscard]] bool Holds() const { return ::access(path_.c_str(), W_OK) != 0; }

  private:
    std::string path_;
    bool mounted_ = false;
};

// Pictures are kept when the variable names a folder. Otherwise they go into `dir`, which the
// caller must keep alive until they are written.
QString Folder(const QTemporaryDir& dir) {
    return qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
               ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
               : dir.path();
}

}  // namespace

// Tests of what a table dialog stores give it a local RamConstants and compare that object after
// closing. Tests of dialog 2300 run on a fixture's state, with ComputedCasesFixture where it
// matters whether the cases stay computed.
class RamInputTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void thePictureOfTheMainWindowOpensTheRamInput() {
        Fixture f;
        biobench::MainMenu menu(f.state);
        ShowAndWait(menu);
        // Set only in the handler, so a click that opens nothing is caught by the last check.
        bool opened = false;
        ExpectModal<RamInputDialog>([&](RamInputDialog& d) {
            opened = true;
            QCOMPARE(d.windowTitle(), QString("RAM input specifications"));
            Click(d, 1);
        });
        Click(menu, biobench::MainMenu::kRamInput);
        QVERIFY(opened);
    }

    void okWithoutEditsKeepsEveryValueToTheBit() {
        // Each round takes new constants, because OK writes into the object the dialog was given.
        // The dialog number in the messages tells which table failed.
        for (const int table : {kIntensities, kRelations, kPopulation, kDistribution}) {
            ecology::RamConstants constants = Awkward();
            const auto d = MakeEditor(table, constants);
            ShowAndWait(*d);
            Click(*d, 1);
            QVERIFY2(!d->isVisible(), qPrintable(QString::number(d->DialogId())));
            // Committed() tells OK from Cancel. A dialog that merely closed and wrote nothing
            // would pass the comparison below, but not this check.
            QVERIFY2(d->Committed(), qPrintable(QString::number(d->DialogId())));
            QVERIFY2(constants == Awkward(), qPrintable(QString::number(d->DialogId())));
        }
    }

    void gridsShowTheirTables() {
        // `rows` is the expected size of the whole grid; `row`, `column` and `text` describe one
        // cell in it.
        struct Row {
            int table;
            int grid;
            int rows;
            int row;
            int column;
            const char* text;
        };
        // Column 0 holds the label, so the numbers start at column 1. The texts also fix the
        // number of decimals: the intensities have five with zeros at the end kept ("0.00600"),
        // the relations and the population four, the abundances none ("10000").
        const QList<Row> rows{
            {kIntensities, BaseIntensitiesDialog::kGrid, 10, 0, 0, "I_SOBASEi/Oil - Shipping"},
            {kIntensities, BaseIntensitiesDialog::kGrid, 10, 9, 0, "I_BTBASEi/Transbnd poll - TBT"},
            {kIntensities, BaseIntensitiesDialog::kGrid, 10, 0, 3, "0.00225"},
            {kIntensities, BaseIntensitiesDialog::kGrid, 10, 4, 2, "0.00600"},
            {kRelations, DisturbanceRelationDialog::kSurvival, 6, 3, 0, "whelk"},
            {kRelations, DisturbanceRelationDialog::kSurvival, 6, 3, 1, "sand extraction"},
            {kRelations, DisturbanceRelationDialog::kSurvival, 6, 0, 3, "0.2000"},
            {kRelations, DisturbanceRelationDialog::kReproduction, 3, 2, 1, "TBT"},
            {kRelations, DisturbanceRelationDialog::kReproduction, 3, 1, 4, "0.7200"},
            {kPopulation, PopulationParametersDialog::kGrid, 4, 3, 0, "Common heart-urchin"},
            {kPopulation, PopulationParametersDialog::kGrid, 4, 2, 1, "1508.6400"},
            {kPopulation, PopulationParametersDialog::kGrid, 4, 0, 3, "0.9015"},
            {kDistribution, SpeciesDistributionDialog::kGrid, 4, 0, 0, "Guillemot"},
            {kDistribution, SpeciesDistributionDialog::kGrid, 4, 1, 4, "10000"},
        };
        for (const Row& row : rows) {
            ecology::RamConstants constants;
            const auto d = MakeEditor(row.table, constants);
            const ui::DataTable& grid = *d->Grid(row.grid);
            // Names dialog, grid and text in the messages, as the rows share the same checks.
            const QString where =
                QString("%1/%2: %3").arg(d->DialogId()).arg(row.grid).arg(row.text);
            QVERIFY2(grid.RowCount() == row.rows, qPrintable(where));
            QCOMPARE(QString::fromStdString(grid.CellText(row.row, row.column)), QString(row.text));
            // Labels are read-only; the record texts of 2500 are the user's to edit.
            const bool labelReadOnly = (grid.ColumnFlags(0) & ui::kColumnReadOnly) != 0;
            // The test must hold both ways: read-only labels in three tables, editable ones in the
            // relations.
            QVERIFY2(labelReadOnly == (row.table != kRelations), qPrintable(where));
        }
        ecology::RamConstants constants;
        PopulationParametersDialog d(constants);
        // The texts can be read without showing the dialog. The two blanks before "produced" are
        // part of the expected text.
        QCOMPARE(d.ControlText(111),
                 QString("Reproduction: number of young  produced by an adult per year"));
        QCOMPARE(d.ControlText(114), QString("c_ad"));
        QCOMPARE(d.ControlText(118), QString("t_ad"));
    }

    void editsAreStoredAndOkCommitsAnOpenCell() {
        ecology::RamConstants constants;
        BaseIntensitiesDialog d(constants);
        ShowAndWait(d);
        ui::DataTable& grid = *d.Grid(BaseIntensitiesDialog::kGrid);
        // Grid column 2 is the second area, because column 0 is the label. The value therefore
        // lands in BaseIntensity[3][1], one less than the grid column.
        TypeInCell(grid, 3, 2, "0.5");                        // fishing gear, area B
        // The cell editor is left open, so the value reaches the constants only if OK commits it
        // first.
        TypeInCell(grid, 9, 5, "0.125", /*leaveOpen=*/true);  // transboundary TBT, area E
        Click(d, 1);
        QVERIFY(!d.isVisible());
        // Starts from the defaults and changes two values. Comparing whole objects also shows an
        // edit that landed in a wrong cell or disturbed another one.
        ecology::RamConstants expected;
        expected.BaseIntensity[3][1] = 0.5;
        expected.BaseIntensity[9][4] = 0.125;
        QVERIFY(constants == expected);
    }

    // 2500 writes whole records back: texts (cut to 39 characters) and numbers.
    void relationRecordsAreWrittenBackWhole() {
        ecology::RamConstants constants;
        DisturbanceRelationDialog d(constants);
        ShowAndWait(d);
        ui::DataTable& survival = *d.Grid(DisturbanceRelationDialog::kSurvival);
        ui::DataTable& reproduction = *d.Grid(DisturbanceRelationDialog::kReproduction);
        // The text has 44 characters; the first 39 end after "net", which is the text expected
        // below.
        TypeInCell(survival, 1, 1, "beam trawl fishing with a very long net name");
        TypeInCell(survival, 1, 3, "0.35");
        TypeInCell(reproduction, 0, 0, "Guillemot (adult)");
        // The open cell is in the second grid, while the first has edits of its own, so OK has to
        // collect from both grids and commit this cell as well.
        TypeInCell(reproduction, 0, 3, "1.6", /*leaveOpen=*/true);
        Click(d, 1);
        QVERIFY(!d.isVisible());
        ecology::RamConstants expected;
        expected.SurvivalTexts[1].Exposure = "beam trawl fishing with a very long net";
        expected.SurvivalRelation[1].Survival = 0.35;
        expected.ReproductionTexts[0].Species = "Guillemot (adult)";
        expected.ReproductionRelation[0].Slope = 1.6;
        // Compared on its own first, because QCOMPARE prints both texts when they differ and the
        // check of the whole object only says that something does.
        QCOMPARE(QString::fromStdString(constants.SurvivalTexts[1].Exposure),
                 QString::fromStdString(expected.SurvivalTexts[1].Exposure));
        QVERIFY(constants == expected);
    }

    void cancelInTheDistributionLeavesTheAbundances() {
        ecology::RamConstants constants;
        SpeciesDistributionDialog d(constants);
        ShowAndWait(d);
        // There must be an edit to throw away; without it the comparison with the defaults would
        // prove nothing.
        TypeInCell(*d.Grid(SpeciesDistributionDialog::kGrid), 2, 3, "12");
        Click(d, 2);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.Committed());
        QVERIFY(constants == ecology::RamConstants{});
    }

    // Values outside the library's domain are refused naming row, column and range;
    // nothing is written back and the cursor is on the cell.
    void valuesOutsideTheDomainAreRefused() {
        // `message` is the full text expected, made up of the row's label, the column's heading
        // and the range that was broken.
        struct Row {
            int table;
            int grid;
            int row;
            int column;
            const char* text;
            const char* message;
        };
        // Several inputs lie exactly on a limit and so show which ends of a range are open: 0 is
        // refused for Minimum and Slope, and both 0 and 1 are refused for the factors c_adult and
        // c_young. Others lie beyond a limit, such as 1.5 for Survival.
        const QList<Row> rows{
            {kIntensities, BaseIntensitiesDialog::kGrid, 1, 2, "-0.1",
             "I_STBASEi/Shipping - TBT, Area B: the value must not be negative."},
            {kRelations, DisturbanceRelationDialog::kSurvival, 0, 2, "0",
             "guillemot, Minimum: the value must lie above 0 and at most 1."},
            {kRelations, DisturbanceRelationDialog::kSurvival, 3, 3, "1.5",
             "whelk, Survival: the value must lie between 0 and 1."},
            {kRelations, DisturbanceRelationDialog::kReproduction, 1, 2, "1.2",
             "plaice, Minimum: the value must lie above 0 and at most 1."},
            {kRelations, DisturbanceRelationDialog::kReproduction, 2, 3, "0",
             "whelk, Slope: the value must be above 0."},
            {kRelations, DisturbanceRelationDialog::kReproduction, 0, 4, "-0.5",
             "guillemot, EC50: the value must be above 0."},
            {kPopulation, PopulationParametersDialog::kGrid, 0, 1, "0",
             "Guillemot, repro: the value must be above 0."},
            {kPopulation, PopulationParametersDialog::kGrid, 1, 2, "1",
             "Plaice, c_young: the value must lie above 0 and below 1."},
            {kPopulation, PopulationParametersDialog::kGrid, 2, 3, "0",
             "Whelk, c_adult: the value must lie above 0 and below 1."},
            {kPopulation, PopulationParametersDialog::kGrid, 3, 4, "0",
             "Common heart-urchin, t_young: the value must be above 0."},
            {kPopulation, PopulationParametersDialog::kGrid, 3, 5, "-1",
             "Common heart-urchin, t_adult: the value must be above 0."},
            {kDistribution, SpeciesDistributionDialog::kGrid, 2, 1, "-5",
             "Whelk, Area A: the value must not be negative."},
        };
        for (const Row& row : rows) {
            ecology::RamConstants constants;
            const auto d = MakeEditor(row.table, constants);
            ShowAndWait(*d);
            ui::DataTable& grid = *d->Grid(row.grid);
            // Typing the value is accepted by the grid; the refusal is expected only at OK.
            TypeInCell(grid, row.row, row.column, row.text);
            SeenMessage seen;
            // Armed before OK, since the box opens during that click and would hold it up.
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(*d, 1);
            QVERIFY2(seen.shown, row.message);
            QCOMPARE(seen.text, QString(row.message));
            // The refusal must leave the dialog open and uncommitted with the constants still at
            // their defaults, so the wrong value has not been stored on the way.
            QVERIFY(d->isVisible());
            QVERIFY(!d->Committed());
            QVERIFY(constants == ecology::RamConstants{});
            QCOMPARE(grid.CurrentRow(), row.row);
            QCOMPARE(grid.CurrentColumn(), row.column);
        }
    }

    // What a file may hold: a value that is no number, a species present nowhere. The
    // dialog refuses OK until the cell is mended.
    void valuesFromAFileMustBeMended() {
        {
            ecology::RamConstants constants;
            // Every ordered comparison with NaN is false, so a test such as "value <= 0" would let
            // it pass. That is why a message of its own, about a finite number, is expected and
            // not the one about values above 0.
            constants.PopulationParameters[1].t_adult = std::nan("");
            PopulationParametersDialog d(constants);
            ShowAndWait(d);
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QCOMPARE(seen.text, QString("Plaice, t_adult: the value must be a finite number."));
            // Nothing has been typed so far, so the cursor has to be taken to the t_adult column
            // by the refusal.
            QCOMPARE(d.Grid(PopulationParametersDialog::kGrid)->CurrentColumn(), 5);
            QVERIFY(d.isVisible());
            // The second OK must go through once this one cell is mended, and the new number must
            // be in the constants.
            TypeInCell(*d.Grid(PopulationParametersDialog::kGrid), 1, 5, "45.09");
            Click(d, 1);
            QVERIFY(!d.isVisible());
            QCOMPARE(constants.PopulationParameters[1].t_adult, 45.09);
        }
        {
            ecology::RamConstants constants;
            // Zero is no error in a single cell, since this table only refuses negative values
            // there. What is refused is the row as a whole, because its five areas add up to 0;
            // the message therefore names the species and no column.
            constants.SpeciesAbundance[3] = {0, 0, 0, 0, 0};
            SpeciesDistributionDialog d(constants);
            ShowAndWait(d);
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QCOMPARE(seen.text,
                     QString("Common heart-urchin: the abundances of the five areas must not sum "
                             "to 0."));
            QCOMPARE(d.Grid(SpeciesDistributionDialog::kGrid)->CurrentRow(), 3);
            QVERIFY(d.isVisible());
        }
    }

    void loadingMarksTheCasesNotComputed() {
        QTemporaryDir dir;
        ecology::RamConstants other;
        // All intensities and abundances get values of their own, so the comparison after loading
        // shows that the file's numbers have arrived.
        for (auto& row : other.BaseIntensity)
            row.fill(0.25);
        for (auto& row : other.SpeciesAbundance)
            row.fill(7);
        other.PopulationParameters[3].t_adult = 9;
        const QString good = dir.filePath("other.RAM");
        QVERIFY(ecology::WriteRamConstants(good.toStdString(), other));
        const QString shortFile = dir.filePath("short.RAM");
        // Less than half of a full file of 888 bytes. 400 bytes are exactly 50 doubles, so the cut
        // does not fall inside a value; the file is just too short.
        QVERIFY(WriteAll(shortFile, ReadAll(good).left(400)));

        {  // A complete file.
            ComputedCasesFixture f;
            RamInputDialog d(f.state);
            ShowAndWait(d);
            ChooseFile(good);
            Click(d, RamInputDialog::kLoad);
            // Compared as core::RamConstantValues, so the check covers the values of that base
            // type and not what RamConstants adds to it.
            QVERIFY(static_cast<const core::RamConstantValues&>(f.setup.ram) == other);
            // The cases are marked by the load itself; dialog 2300 is still open here.
            QVERIFY(!f.AnyComputed());
        }
        // A file that cannot be read whole changes no value (the Guillemot abundance of
        // area A stays): 400 bytes of a good file, and nine bytes of garbage.
        const QString garbage = dir.filePath("garbage.RAM");
        // The length is given to match the two escaped bytes and the seven letters. The second
        // escape ends where it should because "g" is not a hexadecimal digit.
        QVERIFY(WriteAll(garbage, QByteArray("\x12\x34garbage", 9)));
        for (const QString& damaged : {shortFile, garbage}) {
            // The checks below do not name the file, so the log has to tell which of the two was
            // in use.
            qInfo("file: %s", qPrintable(damaged));
            ComputedCasesFixture f;
            // A copy and not a reference, since it must keep the state from before the load.
            const ecology::RamConstants before = f.setup.ram;
            RamInputDialog d(f.state);
            ShowAndWait(d);
            SeenMessage seen;
            OnNextModal([&](QWidget* w) {
                // Accepting the file starts the load that fails, so its message has to be expected
                // first.
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                AcceptFileDialog(w, damaged);
            });
            Click(d, RamInputDialog::kLoad);
            QCOMPARE(seen.text, QString("Could not read values"));
            QVERIFY(f.setup.ram == before);
            // A failed load changed no value, so the results are still good and must not be thrown
            // away.
            QVERIFY(f.AnyComputed());
        }
        {  // A cancelled file dialog does nothing.
            ComputedCasesFixture f;
            RamInputDialog d(f.state);
            ShowAndWait(d);
            // The empty path cancels the file dialog; constants and cases must both stay as they
            // were.
            ChooseFile({});
            Click(d, RamInputDialog::kLoad);
            QVERIFY(f.AnyComputed());
            QVERIFY(f.setup.ram == ecology::RamConstants{});
        }
    }

    // The cases are marked not computed on OK, and on any close after a table's OK;
    // closing without either keeps them.
    void closingMarksTheCasesWhenTheConstantsMayHaveChanged() {
        // The steps are in the shared template. It is given dialog 2300, one of its table dialogs
        // and the button that opens that table.
        CheckClosingMarksTheCases<RamInputDialog, PopulationParametersDialog>(
            RamInputDialog::kPopulation);
    }

    // A changed base intensity reaches the next analysis; a changed population
    // parameter does not (the library keeps the copy it loaded).
    void onlyTheBaseIntensitiesReachTheResults() {
        ComputedCasesFixture f;
        // Computes with the real library instead of whatever results the fixture came with.
        const ecology::EcoComputation computation(f.setup.model, f.setup.ram,
                                                  ecology::testing::BuiltRamLibrary().Function());
        // The library and the fixture must start with the same constants. Otherwise a difference
        // found later could not be put down to the edits.
        QVERIFY(computation.Ram() == f.setup.ram);
        // The definitions are handed a pointer to a local object, which is why the test takes it
        // back in its last line.
        f.definitions.SetComputation(&computation);
        ecology::EcoCase& baseCase = *f.definitions.FindCaseFor("BASE", "BASE");
        // The fixture's cases may already count as computed, and EnsureComputed would then have
        // nothing to do. Marking them first makes the results in `before` come from this
        // computation.
        f.definitions.InvalidateAllCases();
        f.definitions.EnsureComputed(baseCase);
        // A copy, because the case is computed again below and its own results change.
        const ecology::EcoCaseResults before = baseCase.Results();

        RamInputDialog d(f.state);
        ShowAndWait(d);
        ExpectModal<PopulationParametersDialog>([](PopulationParametersDialog& e) {
            // Grid column 1 of the first species, the value the refusal messages call "repro".
            TypeInCell(*e.Grid(PopulationParametersDialog::kGrid), 0, 1, "0.5");
            Click(e, 1);
        });
        Click(d, RamInputDialog::kPopulation);
        Click(d, 1);
        // The case is marked although this parameter will not change the result: dialog 2300 does
        // not tell the tables apart here.
        QVERIFY(!baseCase.IsComputed());
        f.definitions.EnsureComputed(baseCase);
        // Byte for byte, so not even a rounding difference is let through. Only the `Ram` part of
        // the results is compared.
        QVERIFY(std::memcmp(&before.Ram, &baseCase.Results().Ram, sizeof(before.Ram)) == 0);

        // A new dialog, as the first one was closed with its OK.
        RamInputDialog again(f.state);
        ShowAndWait(again);
        ExpectModal<BaseIntensitiesDialog>([](BaseIntensitiesDialog& e) {
            // Grid column 1 is area A, so the edit shows up as Value[7][0] in the results below.
            TypeInCell(*e.Grid(BaseIntensitiesDialog::kGrid), 7, 1, "0.5");  // industry PCB, A
            Click(e, 1);
        });
        Click(again, RamInputDialog::kBaseIntensities);
        Click(again, 1);
        QVERIFY(!baseCase.IsComputed());
        f.definitions.EnsureComputed(baseCase);
        // Checks both ends of the way: the edited intensity has reached the case's intensities,
        // and the disturbance computed from them has risen.
        QVERIFY(baseCase.Results().Intensities.Value[7][0] != before.Intensities.Value[7][0]);
        QVERIFY(baseCase.Results().Ram.DisturbanceTotal[0][4] > before.Ram.DisturbanceTotal[0][4]);
        // `computation` is declared after the fixture and destroyed before it, so the definitions
        // must not be left pointing to it.
        f.definitions.SetComputation(nullptr);
    }

    void savingTheDefaultsAndAFailedSave() {
        ComputedCasesFixture f;
        QTemporaryDir dir;
        RamInputDialog d(f.state);
        ShowAndWait(d);
        const QString fresh = dir.filePath("defaults.RAM");
        ChooseFile(fresh);
        Click(d, RamInputDialog::kSave);
        const QByteArray bytes = ReadAll(fresh);
        // 888 bytes are 111 doubles. The size is checked first because DoubleAt does not check its
        // index; the next two lines then read the first value and the last one, index 110.
        QCOMPARE(bytes.size(), 888);
        QCOMPARE(DoubleAt(bytes, 0), 100.0);
        QCOMPARE(DoubleAt(bytes, 110), 8.11);

        // A write that fails part-way is reported and the earlier file stays.
        const QString path = dir.filePath("earlier.RAM");
        // With a file already there, the save has to pass the replace question, and its contents
        // show later whether the failed write harmed it.
        QVERIFY(WriteAll(path, "earlier"));
        core::SetWriteHookForTesting([](std::size_t) { return false; });
        SeenMessage seen;
        // Three windows follow one another: the file dialog, the replace question and the error
        // message. Each handler arms the next before it lets its own window go on.
        OnNextModal([&](QWidget* w) {
            OnNextModal([&](QWidget* ask) {
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                if (auto* box = qobject_cast<QMessageBox*>(ask))
                    box->button(QMessageBox::Yes)->click();
            });
            AcceptFileDialog(w, path);
        });
        Click(d, RamInputDialog::kSave);
        // Taken off before the checks, because a failing check leaves the test at once and later
        // tests would then be unable to write.
        core::SetWriteHookForTesting({});
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.startsWith("The RAM constants could not be saved"),
                 qPrintable(seen.text));
        QCOMPARE(seen.caption, QString("Error"));
        QCOMPARE(ReadAll(path), QByteArray("earlier"));
        QVERIFY(f.AnyComputed());  // saving changes no case
    }

    void aReadOnlyTargetIsReported() {
        QTemporaryDir dir;
        // Declared after `dir`, so the mount or the permissions are undone before the temporary
        // folder is removed.
        const ReadOnlyFolder lockedFolder(dir.filePath("locked"));
        // Without this a process that can write everywhere would save the file and the test would
        // fail for a reason outside the program.
        if (!lockedFolder.Holds())
            QSKIP("no read-only folder can be made here");
        const QString locked = dir.filePath("locked");
        ComputedCasesFixture f;
        RamInputDialog d(f.state);
        ShowAndWait(d);
        SeenMessage seen;
        // The name is new in the folder, so no replace question comes in between and the next
        // window is the error message.
        OnNextModal([&](QWidget* w) {
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            AcceptFileDialog(w, locked + "/new.RAM");
        });
        Click(d, RamInputDialog::kSave);
        // Done before the checks, which leave the test when they fail. The permissions are those
        // the destructor of ReadOnlyFolder gives back when nothing was mounted.
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(seen.shown);
        QVERIFY(seen.text.startsWith("The RAM constants could not be saved"));
        // The failed save must not leave a file behind, not even an empty one.
        QVERIFY(!QFileInfo::exists(locked + "/new.RAM"));
    }

    void tooltipsSayWhereTheTablesTakeEffect() {
        Fixture f;
        RamInputDialog d(f.state);
        // The tooltips of these four have to name the file, while the base intensities, which take
        // effect at once, must have no tooltip at all.
        for (const int id : {RamInputDialog::kRelations, RamInputDialog::kPopulation,
                             RamInputDialog::kDistribution, RamInputDialog::kSave}) {
            QVERIFY2(d.Control(id)->toolTip().contains("KAVRABIO.RAM"),
                     qPrintable(QString::number(id)));
        }
        QVERIFY(d.Control(RamInputDialog::kBaseIntensities)->toolTip().isEmpty());
        // Each dialog says on its face when its values take effect.
        QVERIFY(d.ControlText(120).contains("Base intensities take effect at once"));
        const QString afterRestart = "take effect once saved";
        // Each dialog is a temporary that lives to the end of its statement, long enough to read
        // the text of control 120. None of them is shown.
        QVERIFY(BaseIntensitiesDialog(f.setup.ram).ControlText(120).contains("at once"));
        QVERIFY(DisturbanceRelationDialog(f.setup.ram).ControlText(120).contains(afterRestart));
        QVERIFY(PopulationParametersDialog(f.setup.ram).ControlText(120).contains(afterRestart));
        QVERIFY(SpeciesDistributionDialog(f.setup.ram).ControlText(120).contains(afterRestart));
    }

    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        // `dir` is made in any case but used only if the variable does not name a folder.
        const QString folder = Folder(dir);
        RamInputDialog input(f.state);
        QVERIFY(RenderToPng(input, folder + "/ecology_ram_input.png"));
        // The four table dialogs are built on the fixture's constants and only rendered, so
        // nothing is written back between the pictures.
        BaseIntensitiesDialog intensities(f.setup.ram);
        QVERIFY(RenderToPng(intensities, folder + "/ecology_ram_intensities.png"));
        DisturbanceRelationDialog relations(f.setup.ram);
        QVERIFY(RenderToPng(relations, folder + "/ecology_ram_relations.png"));
        PopulationParametersDialog population(f.setup.ram);
        QVERIFY(RenderToPng(population, folder + "/ecology_ram_population.png"));
        SpeciesDistributionDialog distribution(f.setup.ram);
        QVERIFY(RenderToPng(distribution, folder + "/ecology_ram_distribution.png"));
    }
};

// Gives this file a main() of its own, so it is built as a separate test program.
QTEST_MAIN(RamInputTest)
#include "ram_input_test.moc"
