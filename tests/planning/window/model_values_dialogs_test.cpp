// The model-value editors, the model-values dialog and the calibration dialog, driven
// as a user would: edit cells, press OK, answer the confirmation, then look at the model
// values and the cases.
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/testing/grid_checks.h"
#include "planning/engine/ui/calibration_dialog.h"
#include "planning/engine/ui/final_demands_dialog.h"
#include "planning/engine/ui/investment_dialogs.h"
#include "planning/engine/ui/model_values_dialog.h"
#include "planning/engine/ui/technical_coefficients_dialog.h"
#include "planning/engine/ui/water_quality_tables_dialog.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using engine_ui::InvestmentGroup;
using workbench::testing::Fixture;

namespace {

using MakeEditor = std::function<std::unique_ptr<ui::AdaptiveDialog>(engine::ModelValues&)>;

// The group is captured by value, so the returned factory stays usable after this call. The editor
// it makes is handed the caller's model values by reference, so those values have to outlive the
// dialog.
MakeEditor Investments(InvestmentGroup group) {
    return [group](engine::ModelValues& v) {
        return std::make_unique<engine_ui::InvestmentDialog>(group, v);
    };
}
// Turns an editor class whose constructor takes only the model values into a factory. This lets
// the tests keep editors of different types in one list and build a new one for each run.
template <class Editor>
MakeEditor Make() {
    return [](engine::ModelValues& v) { return std::make_unique<Editor>(v); };
}

// Each editor of the model values with its name (for messages and screenshots).
QList<std::pair<const char*, MakeEditor>> Editors() {
    // The name is also used as the PNG file name in screenshots(), so it has to be unique and
    // valid in a path. An editor added here is covered by both the layout test and the
    // screenshots.
    return {
        {"technical_coefficients", Make<engine_ui::TechnicalCoefficientsDialog>()},
        {"final_demands", Make<engine_ui::FinalDemandsDialog>()},
        {"investment_costs", Make<engine_ui::InvestmentCostsDialog>()},
        {"environmental_investments", Investments(InvestmentGroup::kEnvironmental)},
        {"land_use_investments", Investments(InvestmentGroup::kLandUse)},
        {"public_works_investments", Investments(InvestmentGroup::kPublicWorks)},
        {"economic_investments", Investments(InvestmentGroup::kEconomic)},
        {"water_quality_tables", Make<engine_ui::WaterQualityTablesDialog>()},
    };
}

// Writes straight to the grid instead of typing. In the editors' tables column 0 is not a value:
// in the final demands, row 0 column 1 is baseLocalConsumption[0] and row 6 column 3 is
// baseInvestmentExport[6][1]. A failing QVERIFY here returns from this helper only, so the calling
// test records the failure but runs on.
void SetCell(ui::AdaptiveDialog& d, int grid, int row, int column, double value) {
    ui::DataTable* table = d.Grid(grid);
    QVERIFY(table);
    table->WriteCell(row, column, value);
}

// Presses OK and answers the confirmation with `answer`, then answers the check's
// message (if `expectRefusal`); returns what the refusal said.
SeenMessage Confirm(ui::AdaptiveDialog& d, ui::Answer answer, bool expectRefusal) {
    // Both vectors live until the click has returned, because the message box helper writes into
    // `seen` while the boxes are being answered.
    std::vector<SeenMessage> seen;
    std::vector<ui::Answer> answers{answer};
    // Answers are used in the order in which the boxes appear: first the confirmation, then the
    // refusal. With Yes and an expected refusal the list is {Yes, Ok}; otherwise it holds the one
    // answer.
    if (expectRefusal)
        answers.push_back(ui::Answer::Ok);
    // The answers have to be arranged before the click. The confirmation is modal, so the click
    // does not return until something has answered it.
    AnswerMessageBoxes(answers, &seen);
    Click(d, 1);
    // Without a confirmation there is no second message to read either. The empty message returned
    // here makes a caller that expects a refusal fail on its text comparison.
    if (seen.empty() || !seen[0].shown) {
        qWarning("no confirmation was asked");
        return {};
    }
    if (seen[0].text != "Continue with entered values?")
        qWarning("unexpected confirmation text");
    // Entry 0 is the confirmation, so the refusal is entry 1.
    return expectRefusal ? seen[1] : SeenMessage{};
}

}  // namespace

// Qt Test runs each private slot as a test of its own, so a helper must not be declared among
// them. Every slot builds its own Fixture, which keeps stored edits and calculated cases from
// leaking into the next test.
class ModelValuesDialogsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Each editor's check on Yes: a passing edit is stored and closes the editor, a
    // failing one names its column or row and stores nothing.
    void editorChecks() {
        // One edit and its expected outcome. An empty `refusal` means the editor must accept the
        // cells, and it also decides how many message boxes Confirm prepares to answer.
        struct Case {
            const char* name;
            MakeEditor make;
            int grid;
            std::vector<std::tuple<int, int, double>> cells;  // row, grid column, value
            QString refusal;                                  // empty: passes
            QString caption;
        };
        // Gives the default of a cell so that a case can shift it by a known amount. In the
        // technical grid, rows 7 to 9 are the primary inputs and column 1 is index 0, so row 9
        // column 2 is primaryInput[0][2][1].
        const engine::ModelValues defaults;
        // The cases sit close to each tolerance. A coefficient column that is off by 6e-05 is
        // refused: 0.59994 in place of 0.6 gives 0.99994. Discharge rows are held tighter:
        // 0.100009 is 9e-06 over and passes, 0.30002 is 2e-05 over and does not. An all-zero
        // column is accepted, an all-zero discharge row is refused. The singular set puts 1 on the
        // diagonal, in row 2 column 3, and zeros elsewhere, so its column counts up to 1 but the
        // same column of I - A is all zero.
        const QList<Case> cases{
            {"technical defaults", Make<engine_ui::TechnicalCoefficientsDialog>(), 101, {}, {}, {}},
            {"technical column off by 6e-05",
             Make<engine_ui::TechnicalCoefficientsDialog>(),
             101,
             {{9, 2, defaults.primaryInput[0][2][1] + 6e-05}},
             "Column Shrimp farming doesn't count up to 1",
             "Technical coefficients"},
            {"technical zero column passes",
             Make<engine_ui::TechnicalCoefficientsDialog>(),
             101,
             {{3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {6, 3, 0}, {7, 3, 0}, {8, 3, 0}, {9, 3, 0}},
             {},
             {}},
            {"technical singular set",
             Make<engine_ui::TechnicalCoefficientsDialog>(),
             101,
             {{2, 3, 1},
              {3, 3, 0},
              {4, 3, 0},
              {5, 3, 0},
              {6, 3, 0},
              {7, 3, 0},
              {8, 3, 0},
              {9, 3, 0}},
             "The technical coefficients cannot be solved (I - A is singular).",
             "Technical coefficients"},
            {"final demands any value",
             Make<engine_ui::FinalDemandsDialog>(),
             101,
             {{0, 1, -5}},
             {},
             {}},
            {"environmental 0.99994",
             Investments(InvestmentGroup::kEnvironmental),
             101,
             {{3, 6, 0.59994}},
             "Column WWTP1 doesn't count up to 1",
             "Environmental investment coefficients"},
            {"environmental zero column and costs outside the check",
             Investments(InvestmentGroup::kEnvironmental),
             101,
             {{3, 8, 0}, {5, 8, 0}, {6, 8, 0}, {6, 8, 0}, {7, 1, 12345}},
             {},
             {}},
            {"land use zero column",
             Investments(InvestmentGroup::kLandUse),
             101,
             {{3, 1, 0}, {5, 1, 0}, {6, 1, 0}},
             {},
             {}},
            {"land use 0.99994",
             Investments(InvestmentGroup::kLandUse),
             101,
             {{3, 1, 0.19994}},
             "Column Land use dev. doesn't count up to 1",
             "Land use development investment coefficients"},
            {"public works zero column",
             Investments(InvestmentGroup::kPublicWorks),
             101,
             {{3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}},
             {},
             {}},
            {"public works 0.99994",
             Investments(InvestmentGroup::kPublicWorks),
             101,
             {{4, 5, 0.79994}},
             "Column Adapt doesn't count up to 1",
             "Public work investment coefficients"},
            {"economic zero column",
             Investments(InvestmentGroup::kEconomic),
             101,
             {{3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}},
             {},
             {}},
            {"economic 0.99994",
             Investments(InvestmentGroup::kEconomic),
             101,
             {{6, 1, 0.29994}},
             "Column New.res.area doesn't count up to 1",
             "Coeficientes de inversiones economicas"},
            {"discharges within 1e-05",
             Make<engine_ui::WaterQualityTablesDialog>(),
             102,
             {{1, 1, 0.100009}},
             {},
             {}},
            {"discharges off by 2e-05 (passes 5e-05)",
             Make<engine_ui::WaterQualityTablesDialog>(),
             102,
             {{4, 1, 0.30002}},
             "Distribution of discharges for sector Port and Transport don't count up to 1!",
             "Sectoral discharges"},
            {"discharge zero row of Old Town",
             Make<engine_ui::WaterQualityTablesDialog>(),
             102,
             {{7, 1, 0}, {7, 5, 0}},
             "Distribution of discharges for sector Old Town don't count up to 1!",
             "Sectoral discharges"},
        };
        for (const Case& c : cases) {
            // A new fixture for each case, because accepted cases change the model values. It is
            // declared before the dialog so that it is destroyed after it.
            Fixture f;
            const engine::ModelValues before = f.values;
            auto d = c.make(f.values);
            ShowAndWait(*d);
            // Cells are written one after another without any check in between, so the column may
            // be out of balance until the last one is in. The sums are judged only after OK and
            // Yes.
            for (const auto& [row, column, value] : c.cells)
                SetCell(*d, c.grid, row, column, value);
            const SeenMessage refusal = Confirm(*d, ui::Answer::Yes, !c.refusal.isEmpty());
            if (c.refusal.isEmpty()) {
                QVERIFY2(!d->isVisible(), c.name);
                QCOMPARE(d->result(), ui::kResultOk);
                // The case without cells is exempt, since it makes no edit that would have to show
                // up in the values.
                QVERIFY2(c.cells.empty() || !(f.values == before), c.name);
            } else {
                QCOMPARE(refusal.text, c.refusal);
                QCOMPARE(refusal.caption, c.caption);
                QVERIFY2(d->isVisible(), c.name);
                // Comparing the whole set of values, not just the edited cells, also catches an
                // editor that stores part of its table before the check refuses it.
                QVERIFY2(f.values == before, c.name);
            }
        }
    }

    // Every editor opens with its whole table in view on the designed screen and on larger
    // ones: every row title and value in full, every row without scrolling; a table wider
    // than its grid keeps its row titles in view while it scrolls sideways.
    void editorsShowTheirTablesWhole() {
        struct Screen {
            const char* name;
            ui::ScreenMetrics metrics;
            bool adapt;
        };
        // The metrics are width, height and whether large fonts are in use. The first entry turns
        // adaptation off, so the dialogs are checked at the size they were designed for; the other
        // two check the adapted layout.
        const QList<Screen> screens{{"designed size", {640, 480, false}, false},
                                    {"800x600", {800, 600, false}, true},
                                    {"1024x768 large fonts", {1024, 768, true}, true}};
        for (const Screen& screen : screens) {
            Fixture f;
            // A changed copy of the current environment, so settings other than the screen and the
            // adaptation stay as they were. It is put in force before any editor of this round is
            // constructed.
            ui::DialogEnvironment env = ui::Environment();
            env.adapt = screen.adapt;
            env.screen = screen.metrics;
            ui::SetEnvironment(env);
            for (const auto& [name, make] : Editors()) {
                const QString where = QString("%1, %2").arg(screen.name, name);
                auto d = make(f.values);
                // Both checks return lists of faults, and joining them lets one failure report
                // everything wrong with an editor at once.
                const QStringList faults = CutGridTexts(*d) + GridsHidingRows(*d);
                QVERIFY2(faults.isEmpty(), qPrintable(where + ": " + faults.join("; ")));
                for (ui::DataTable* grid : d->findChildren<ui::DataTable*>()) {
                    // The header's length is the sum of its column widths. When that exceeds the
                    // visible width the table scrolls sideways, and without a frozen first column
                    // the row titles would move out of view.
                    if (grid->horizontalHeader()->length() > grid->viewport()->width())
                        QVERIFY2(grid->FrozenColumn(), qPrintable(where));
                }
            }
        }
    }

    // No closes storing nothing, Cancel stays open, the Cancel button stores nothing.
    void confirmationProtocol() {
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Cancel}) {
            Fixture f;
            engine_ui::FinalDemandsDialog d(f.values);
            ShowAndWait(d);
            SetCell(d, 101, 0, 1, 1.0);
            (void)Confirm(d, answer, false);
            // No and Cancel differ only in whether the editor stays open. In both cases the 1.0
            // written above must not reach the model values, which keep the default 1956.
            QCOMPARE(d.isVisible(), answer == ui::Answer::Cancel);
            QCOMPARE(f.values.baseLocalConsumption[0], 1956.0);
        }
        Fixture f;
        engine_ui::FinalDemandsDialog d(f.values);
        ShowAndWait(d);
        SetCell(d, 101, 0, 1, 1.0);
        // No answer is arranged here because the Cancel button is expected to close the editor
        // without asking.
        Click(d, 2);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.values.baseLocalConsumption[0], 1956.0);
    }

    // Cells the user did not touch keep their exact values, beyond the decimals shown.
    void untouchedCellsKeepTheirValues() {
        Fixture f;
        // The extra digits lie far below the five decimals shown, so the cell would read 0.21900.
        // An editor that stored its cell texts would lose them. The change of 1e-10 is also too
        // small to upset the column sum.
        f.values.technical[0][0][0] = 0.2190000001;
        f.values.primaryInput[0][1][0] = 0.0937499999;
        engine_ui::TechnicalCoefficientsDialog d(f.values);
        ShowAndWait(d);
        // Row 5 is read from technical[0][5][0], whose 0.0545 is padded to five decimals.
        QCOMPARE(QString::fromStdString(d.Grid(101)->CellText(5, 1)), QString("0.05450"));
        QCOMPARE(QString::fromStdString(d.Grid(101)->CellText(7, 1)), QString("0.21875"));
        (void)Confirm(d, ui::Answer::Yes, false);
        // The editor was filled from set 0, and Yes puts the result in set 1 and in the working
        // values. QCOMPARE allows doubles a relative difference of about 1e-12, so it still tells
        // 0.2190000001 from a rounded 0.219.
        QCOMPARE(f.values.technical[1][0][0], 0.2190000001);
        QCOMPARE(f.values.working.v[1][0], 0.0937499999);
        // Set 0 is the source and keeps its own value.
        QCOMPARE(f.values.technical[0][5][0], 0.0545);
        engine_ui::WaterQualityTablesDialog w(f.values);
        ShowAndWait(w);
        // The number of decimals depends on the table: this one shows four.
        QCOMPARE(QString::fromStdString(w.Grid(103)->CellText(4, 2)), QString("0.0025"));
    }

    // An investment editor takes its working copies afresh; the environmental one
    // confirmed unchanged makes the treatment distribution follow WWTP1 and ColDrainWith,
    // which changes a case with municipal treatment and not the base case.
    void environmentalInvestmentsConfirmedUnchanged() {
        Fixture f;
        // Makes the working copy differ from the stored investments, so that the comparison after
        // construction proves the constructor refreshed it.
        f.values.workingInvestments.environmentalCosts[kWwtp1Index] = 1;
        // Both results are taken before the editor runs, as the reference for the comparisons at
        // the end.
        const double base = f.objects.FindCase("BASE")->Result(4);
        const double ex1 = f.objects.FindCase("EX1/CC0")->Result(4);
        engine_ui::InvestmentDialog d(InvestmentGroup::kEnvironmental, f.values);
        QCOMPARE(f.values.workingInvestments, f.values.investments);
        ShowAndWait(d);
        (void)Confirm(d, ui::Answer::Yes, false);
        QCOMPARE(f.values.treatmentDistribution[engine::kGeneralIndustry][0], 0.6);
        QCOMPARE(f.values.treatmentDistribution[engine::kGeneralIndustry][2], 0.2);
        // Confirming the editor changes only the model values. The cases have to be told
        // separately, or they would go on returning the results calculated above.
        f.calculator.ModelValuesChanged(f.objects);
        QCOMPARE(f.objects.FindCase("BASE")->Result(4), base);
        QVERIFY(f.objects.FindCase("EX1/CC0")->Result(4) != ex1);
    }

    // However 5000 closes, every calculated case is calculated again with the values in
    // force (equal to a fresh evaluation) and uncalculated cases stay so.
    void modelValuesDialogRecalculatesOnEveryClose() {
        // Escape and OK are both tried, since each has to lead to the same recalculation.
        for (const bool escape : {false, true}) {
            Fixture f;
            planning::Case& ex1 = *f.objects.FindCase("EX1/CC0");
            (void)ex1.Result(4);
            engine_ui::ModelValuesDialog d(f.values, f.calculator, f.objects);
            ShowAndWait(d);
            ExpectModal<engine_ui::FinalDemandsDialog>([](engine_ui::FinalDemandsDialog& e) {
                SetCell(e, 101, 6, 3, 3000);
                // Arranged before the editor's OK is clicked, because that click blocks on the
                // confirmation.
                AnswerNextMessageBox(ui::Answer::Yes);
                Click(e, 1);
            });
            // This click opens the editor modally and returns only once the handler above has
            // closed it, so the new value can be checked right afterwards.
            Click(d, engine_ui::ModelValuesDialog::kFinalDemands);
            QCOMPARE(f.values.baseInvestmentExport[6][1], 3000.0);
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                Click(d, 1);
            QVERIFY(!d.isVisible());
            // Checked before anything asks the case for a result, because asking would itself
            // calculate it and hide a missing recalculation.
            QVERIFY(ex1.Calculated());
            QVERIFY(!f.objects.FindCase("EX1/CC2")->Calculated());
            // Evaluates the same scenario, strategy and measures directly with the values now in
            // force. Had the case kept its results from before the edit to 3000, the comparison
            // would fail.
            const planning::CaseResults fresh =
                f.calculator.Evaluate(f.objects.FindScenario(ex1.ScenarioName()),
                                      f.objects.FindStrategy(ex1.StrategyName()),
                                      f.objects.FindMeasureSet(ex1.MeasuresName()));
            QCOMPARE(ex1.StoredResults(), fresh);
        }
    }

    // The model values saved as a file are the engine's 3360 bytes; opening a short file
    // changes nothing and says why.
    void modelValuesFiles() {
        Fixture f;
        QTemporaryDir dir;
        const QString saved = dir.filePath("DEFAULTS.VAL");
        engine_ui::ModelValuesDialog d(f.values, f.calculator, f.objects);
        ShowAndWait(d);
        // The handler has to be in place before the click, since the file dialog blocks until it
        // is closed. The path is captured by value.
        OnNextModal([saved](QWidget* w) { AcceptFileDialog(w, saved); });
        Click(d, engine_ui::ModelValuesDialog::kSave);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::vector<std::uint8_t> expected = engine::ModelValuesBytes(engine::ModelValues{});
        // The size is compared first because std::equal reads as many bytes from the file's data
        // as `expected` holds, without checking that they are there.
        QCOMPARE(bytes.size(), qsizetype{3360});
        QVERIFY(std::equal(expected.begin(), expected.end(),
                           reinterpret_cast<const std::uint8_t*>(bytes.constData())));

        const QString shortFile = dir.filePath("SHORT.VAL");
        QFile out(shortFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // 3000 of the 3360 bytes, so the start of the file is valid and only the end is cut off.
        // Closing the file writes out buffered data before the dialog reads it.
        out.write(bytes.left(3000));
        out.close();
        // The short file holds the defaults, so a value of 7 makes a partial load visible: it
        // would turn back into 1956.
        f.values.baseLocalConsumption[0] = 7;
        const engine::ModelValues before = f.values;
        SeenMessage seen;
        // The answer is arranged while the file dialog is up, so that it meets the error message
        // that follows acceptance. `seen` is captured by reference and has to outlive the handler.
        OnNextModal([shortFile, &seen](QWidget* w) {
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            AcceptFileDialog(w, shortFile);
        });
        Click(d, engine_ui::ModelValuesDialog::kOpen);
        // Keeps processing events until the message has been seen or the wait times out, instead
        // of relying on it being finished when the click returns.
        QTRY_VERIFY(seen.shown);
        QCOMPARE(seen.caption, QString("Error Message"));
        QVERIFY(f.values == before);

        // The complete file opened through the same dialog does replace the 7, which shows that
        // the refusal came from the file's length and left the dialog usable.
        OnNextModal([saved](QWidget* w) { AcceptFileDialog(w, saved); });
        Click(d, engine_ui::ModelValuesDialog::kOpen);
        QCOMPARE(f.values.baseLocalConsumption[0], 1956.0);

        // A save that cannot be written says so.
        const QString nowhere = dir.filePath("missing/folder/X.VAL");
        SeenMessage failed;
        OnNextModal([nowhere, &failed](QWidget* w) {
            AnswerNextMessageBox(ui::Answer::Ok, &failed);
            AcceptFileDialog(w, nowhere);
        });
        Click(d, engine_ui::ModelValuesDialog::kSave);
        QTRY_VERIFY(failed.shown);
        QCOMPARE(failed.caption, QString("Error Message"));
        // The parent folders do not exist, and the failed save must not have created them along
        // with the file.
        QVERIFY(!QFile::exists(nowhere));
    }

    // An opened file brings in its working copies: set 0 of its technical coefficients
    // (not set 1, nor working values edited before) and its investment tables.
    void openedFileBringsInItsWorkingCopies() {
        Fixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath("OTHER.VAL");
        engine::ModelValues other;
        // Sets 0 and 1 get different values for the same coefficient, so the test can tell which
        // one becomes the working copy. These fractions are exact in binary and survive saving and
        // loading unchanged.
        other.technical[0][5][0] = 0.0625;
        other.primaryInput[0][0][0] = 0.25;
        other.technical[1][5][0] = 0.03125;
        other.investments.environmentalCosts[0] = 123;
        QVERIFY(!engine::SaveModelValues(other, file.toStdString()).Failed());
        // A leftover edit that opening must replace: the working coefficient has to become 0.0625
        // from set 0, not stay 0.5 and not become 0.03125 from set 1.
        f.values.working.a[5][0] = 0.5;
        engine_ui::ModelValuesDialog d(f.values, f.calculator, f.objects);
        ShowAndWait(d);
        OnNextModal([file](QWidget* w) { AcceptFileDialog(w, file); });
        Click(d, engine_ui::ModelValuesDialog::kOpen);
        QVERIFY(f.values.technical == other.technical);
        QVERIFY(f.values.working == other.TechnicalSet(0));
        QVERIFY(f.values.workingInvestments == other.investments);
        Click(d, 1);
    }

    // The steps share one fixture and their order matters. The cancelled and refused dialogs must
    // leave both the parameters `p` and the calculated base case alone, and only the last step
    // stores anything, so it has to come last.
    void calibration() {
        Fixture f;
        planning::CalibrationParameters p;
        p.MarineShare = 0.125;  // shown as 0.13
        f.objects.SetCalibrationParameters(p);
        (void)f.objects.FindCase("BASE")->Result(4);
        {
            // Defaults, then Cancel: nothing changes.
            engine_ui::CalibrationDialog d(f.objects);
            ShowAndWait(d);
            Click(d, engine_ui::CalibrationDialog::kDefaults);
            // Defaults fills in the controls only. The field reads 0.50 while the stored share is
            // still 0.125, which is why Cancel can drop it.
            QCOMPARE(d.ControlText(engine_ui::CalibrationDialog::kMarineShare), QString("0.50"));
            Click(d, 2);
            QCOMPARE(f.objects.CalibrationParams(), p);
            QVERIFY(f.objects.FindCase("BASE")->Calculated());
        }
        // These two fields are refused at zero with a message of their own, separate from the one
        // for an empty field.
        for (const int divisor : {engine_ui::CalibrationDialog::kAverageSlope,
                                  engine_ui::CalibrationDialog::kActiveHeight}) {
            engine_ui::CalibrationDialog d(f.objects);
            ShowAndWait(d);
            Type(d, divisor, "0");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QCOMPARE(seen.text, QString("Enter a value greater than 0"));
            QCOMPARE(seen.caption, QString("Calibrate model"));
            QVERIFY(d.isVisible());
            QCOMPARE(f.objects.CalibrationParams(), p);
        }
        // An emptied field is refused, not stored as 0.
        using C = engine_ui::CalibrationDialog;
        // Every field is emptied in a dialog of its own, so a refusal can only concern that one
        // field.
        for (const int field :
             {C::kMarineShare, C::kAverageSlope, C::kActiveHeight, C::kAlluvialAgricultureShare,
              C::kDiversionFactor, C::kRegulatorFactor, C::kReservoirFactor,
              C::kGroundwaterSubsidence}) {
            engine_ui::CalibrationDialog d(f.objects);
            ShowAndWait(d);
            Type(d, field, "");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QVERIFY2(seen.shown, qPrintable(QString::number(field)));
            QCOMPARE(seen.text, QString("A value is required."));
            QVERIFY(d.isVisible());
            // The refusal also has to put the focus on the field that needs a value.
            QCOMPARE(d.focusWidget(), d.Control(field));
            QCOMPARE(f.objects.CalibrationParams(), p);
        }
        {
            // OK: an untouched field keeps its value; the grid rows are the cells in order.
            engine_ui::CalibrationDialog d(f.objects);
            ShowAndWait(d);
            Type(d, engine_ui::CalibrationDialog::kGroundwaterSubsidence, "0.45");
            // Grid row 9 is CurrentErosionRate[9]; the rates are in column 1.
            d.Grid(engine_ui::CalibrationDialog::kRates)->WriteCell(9, 1, 2.5);
            Click(d, 1);
            QVERIFY(!d.isVisible());
            // The field shows 0.13, so storing its text would change the share from 0.125. Only
            // fields that were edited may be read back.
            QCOMPARE(f.objects.CalibrationParams().MarineShare, 0.125);
            QCOMPARE(f.objects.CalibrationParams().GroundwaterSubsidence, 0.45);
            QCOMPARE(f.objects.CalibrationParams().CurrentErosionRate[9], 2.5);
            QCOMPARE(f.objects.CalibrationParams().CurrentErosionRate[0], 1.7);
            // Storing new parameters leaves the case uncalculated until it is next asked for,
            // unlike the model values dialog, which recalculates as it closes.
            QVERIFY(!f.objects.FindCase("BASE")->Calculated());
        }
    }

    // KAVRA_SCREENSHOT_DIR=<folder> renders the dialogs for a look (docs/screenshots/).
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        // Without the variable the pictures go to a temporary folder that is deleted when the test
        // ends, so rendering is still exercised but nothing is left behind.
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QList<std::pair<const char*, MakeEditor>> editors = Editors();
        // The model values dialog needs the calculator and the objects as well, so Make cannot
        // build it. Capturing the fixture by reference is sound because the list does not outlive
        // this test.
        editors.prepend({"model_values", [&f](engine::ModelValues& v) {
                             return std::make_unique<engine_ui::ModelValuesDialog>(v, f.calculator,
                                                                                   f.objects);
                         }});
        for (const auto& [name, make] : editors) {
            auto d = make(f.values);
            QVERIFY(RenderToPng(*d, folder + "/" + name + ".png"));
        }
        // The calibration refusing an emptied field, its message over it.
        engine_ui::CalibrationDialog calibration(f.objects);
        ShowAndWait(calibration);
        Type(calibration, engine_ui::CalibrationDialog::kMarineShare, "");
        // Arranged before the click because the message is modal: the picture has to be taken
        // while it is open, and answering it lets the click return.
        AnswerNextMessageBoxOver(ui::Answer::Ok, calibration, folder + "/calibrate_model.png");
        Click(calibration, 1);
        QVERIFY(QFile::exists(folder + "/calibrate_model.png"));
    }

  private:
    static constexpr int kWwtp1Index = engine::kWwtp1;
};

// Supplies main(), which sets up the application object and runs the slots. The class is declared
// in a .cpp file, so the moc output has to be included below for its Q_OBJECT code to be compiled.
QTEST_MAIN(ModelValuesDialogsTest)
#include "model_values_dialogs_test.moc"
