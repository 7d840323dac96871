// Step 3 driven the way a user works: the strategy list, a working copy edited in the
// four measure dialogs and saved under new names, asserting on the planning objects.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/data_table.h"
#include "common/ui/resources.h"
#include "planning/data/strategy_editing.h"
#include "planning/data/strategy_markers.h"
#include "planning/data/user_selections_file.h"
#include "planning/window/economic_measures_dialog.h"
#include "planning/window/environment_dialog.h"
#include "planning/window/land_use_change_dialog.h"
#include "planning/window/land_use_dialog.h"
#include "planning/window/public_works_dialog.h"
#include "planning/window/save_strategy_dialog.h"
#include "planning/window/strategy_dialog.h"
#include "planning/window/strategy_list_dialog.h"
#include "planning/window/strategy_map.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using planning::Strategy;
using workbench::EconomicMeasuresDialog;
using workbench::EnvironmentDialog;
using workbench::LandUseChangeDialog;
using workbench::LandUseDialog;
using workbench::PublicWorksDialog;
using workbench::SaveStrategyDialog;
using workbench::StrategyDialog;
using workbench::StrategyListDialog;
using workbench::testing::Fixture;

namespace {

// Reads the rows from the list widget in display order, so a comparison with a literal list checks
// the sorting as well as the content.
QStringList ListEntries(const StrategyListDialog& d) {
    QStringList entries;
    const auto* list = d.ControlAs<QListWidget>(StrategyListDialog::kList);
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// Answers the next "Save strategy" with a name and a description.
void SaveAs(const QString& name, const QString& description = {}) {
    // The handler runs only when the save dialog opens, after this function has returned, so name
    // and description are captured by value; references would dangle. For the same reason SaveAs
    // has to come before the click or Save() call that opens the dialog.
    ExpectModal<SaveStrategyDialog>([name, description](SaveStrategyDialog& s) {
        Type(s, SaveStrategyDialog::kName, name);
        Type(s, SaveStrategyDialog::kDescription, description);
        // Throughout these tests control 1 confirms a dialog and control 2 cancels it.
        Click(s, 1);
    });
}

// Opens the land-use change of grid cell (row, column) and answers it with `area`.
void ChangeLandUse(LandUseDialog& d, int row, int column, const QString& area) {
    // The answer is registered first because ChangeCell below opens the dialog and does not return
    // until it has ended. Row and column are grid positions, which are the land-use index plus
    // one.
    ExpectModal<LandUseChangeDialog>([area](LandUseChangeDialog& c) {
        Type(c, LandUseChangeDialog::kArea, area);
        Click(c, 1);
    });
    d.ChangeCell(row, column);
}

// Every value a strategy holds, for "unchanged" comparisons.
std::vector<std::uint8_t> Bytes(const Strategy& s) {
    // Serialises the strategy through its own Store, so two strategies compare equal when they
    // would be stored alike. The callers compare values of the measure set separately.
    core::StreamWriter w;
    s.Store(w);
    return w.Bytes();
}

}  // namespace

// Qt Test runs each private slot as one test. Every slot builds its own Fixture, so strategies
// saved or removed in one test do not reach another. Dialogs and message boxes block the code that
// opens them, so a test first registers the answer with ExpectModal, SaveAs or
// AnswerNextMessageBox and only then triggers the opening. After that it asserts on the planning
// objects, on the working copy or on the controls.
class StrategyStepTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The name "beta" is chosen to tell the two orders apart: a plain character comparison puts
    // lower case after upper case and would list it behind EXAMPLE2, while the expected order has
    // it second.
    void listSortsWithoutLetterCaseAndShowsTheSelection() {
        Fixture f;
        planning::StrategyWorkingCopy copy = Strategy::CreateCopy(*f.objects.AutonomousStrategy());
        QVERIFY(f.objects.SaveStrategyCopy(copy, "beta", "Lower case"));
        StrategyListDialog d(f.state);
        QCOMPARE(ListEntries(d), QStringList({"AUTONOM", "beta", "EXAMPLE1", "EXAMPLE2"}));
        QCOMPARE(d.Selected()->Name(), std::string("AUTONOM"));
        QCOMPARE(d.ControlText(StrategyListDialog::kDescription), QString("No measures"));
        // The dialog is never shown here, so isVisible() would be false for every control.
        // isVisibleTo asks whether this one would appear once the dialog is shown.
        QVERIFY(!d.Control(StrategyListDialog::kDefineHidden)->isVisibleTo(&d));
        // Index 2 is EXAMPLE1 only because "beta" sorts in front of it.
        d.SelectIndex(StrategyListDialog::kList, 2);
        QCOMPARE(d.ControlText(StrategyListDialog::kDescription),
                 QString("Example set 1 of strategies"));
        QCOMPARE(d.Map().Shown(), planning::ShownMarkers(*f.objects.FindStrategy("EXAMPLE1")));
        // Checks markers that must be absent as well as one that must be present, so a map that
        // simply showed everything would fail.
        QVERIFY(d.Map().IsShown(125) && !d.Map().IsShown(107) && !d.Map().IsShown(124));
    }

    // Goes through three outcomes of Remove in turn: refused for a predefined strategy, declined
    // by the user, and confirmed. The list dialog stays open throughout, so each step starts from
    // the selection and content the previous one left.
    void removeRefusesPredefinedAndTakesTheCases() {
        Fixture f;
        planning::StrategyWorkingCopy copy = Strategy::CreateCopy(*f.objects.AutonomousStrategy());
        QVERIFY(f.objects.SaveStrategyCopy(copy, "ZZ", ""));
        // The case Z1 refers to ZZ. This is what makes Remove ask the "in use" question and lets
        // the test check that the case goes together with its strategy.
        QVERIFY(f.objects.CreateCase("Z1", "", "BAUCC0", "ZZ"));
        StrategyListDialog d(f.state);
        ShowAndWait(d);
        SeenMessage seen;
        // Queued before the click, because the message box blocks inside Click. The text and
        // caption it showed are left in `seen`.
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, StrategyListDialog::kRemove);  // AUTONOM
        QCOMPARE(seen.text, QString("You can not remove a predefined strategy!"));
        QCOMPARE(seen.caption, QString("Remove strategy"));

        d.SelectIndex(StrategyListDialog::kList, 3);  // ZZ, the last entry
        // Answering No first shows that the question alone removes nothing; the same click is then
        // repeated with Yes.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        Click(d, StrategyListDialog::kRemove);
        QCOMPARE(seen.text, QString("ZZ is in use by at least one defined case. Do you really "
                                    "want to remove this strategy and case(s)?"));
        QVERIFY(f.objects.FindStrategy("ZZ"));
        AnswerNextMessageBox(ui::Answer::Yes);
        Click(d, StrategyListDialog::kRemove);
        QVERIFY(!f.objects.FindStrategy("ZZ") && !f.objects.FindCase("Z1"));
        QVERIFY2(f.objects.FindMeasureSet("ZZ"), "the measure set stays");
        // Four entries less ZZ leaves three. The removed entry was the last, at index 3, so the
        // selection moves up to index 2, EXAMPLE2.
        QCOMPARE(ListEntries(d).size(), 3);
        QCOMPARE(d.Selected()->Name(), std::string("EXAMPLE2"));  // the one above
    }

    // Derive from AUTONOM through the list, change all four groups, save, write and
    // read the user selections.
    void deriveChangeAllFourGroupsSaveAndReadBack() {
        Fixture f;
        const auto autonomBefore = Bytes(*f.objects.AutonomousStrategy());
        // A copy of the set by value, not the pointer. The pointer would still compare equal after
        // someone had changed the set behind it.
        const auto baseSetBefore = *f.objects.BaseMeasures();
        StrategyListDialog list(f.state);
        ShowAndWait(list);
        // The expectations are nested the way the dialogs are. This handler runs inside the click
        // on kEdit further down, and each inner handler is registered just before the button that
        // opens its dialog.
        ExpectModal<StrategyDialog>([&](StrategyDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Strategy: AUTONOM."));
            ExpectModal<EnvironmentDialog>([](EnvironmentDialog& e) {
                Click(e, EnvironmentDialog::kSanctuary);
                Click(e, EnvironmentDialog::kDrainWithTreatment);
                Click(e, EnvironmentDialog::kMunicipal2);
                // The field takes a percentage and the measure set holds a fraction: 12.5 typed
                // here is read back as 0.125.
                Type(e, EnvironmentDialog::kShrimpFarming, "12.5");
                Click(e, 1);
            });
            Click(d, StrategyDialog::kEnvironment);
            QVERIFY(d.Map().IsShown(125) && d.Map().IsShown(118) && d.Map().IsShown(120));
            ExpectModal<LandUseDialog>([](LandUseDialog& l) {
                // Moves 5 from Agriculture to Shrimp. The grid keeps both directions of a pair as
                // mirror images, so the opposite cell must show -5 at once.
                ChangeLandUse(l, 1 + planning::kLandAgriculture, 1 + planning::kLandShrimp, "5");
                QCOMPARE(
                    l.Grid(LandUseDialog::kGrid)
                        ->CellNumber(1 + planning::kLandShrimp, 1 + planning::kLandAgriculture),
                    -5.0);
                Type(l, LandUseDialog::kWet, "30.5");
                Click(l, 1);
            });
            Click(d, StrategyDialog::kLandUse);
            ExpectModal<PublicWorksDialog>([](PublicWorksDialog& p) {
                // The order matters. Nourishment goes with the Protect option, and the reservoir
                // depends on the regulator, so both are switched on before what needs them.
                Click(p, PublicWorksDialog::kProtect);
                Click(p, PublicWorksDialog::kRegulator);
                Click(p, PublicWorksDialog::kReservoir);
                // Nothing has been typed yet: switching the reservoir on fills in a volume of
                // 80.0, and this is the value expected after reading back.
                QCOMPARE(p.ControlText(PublicWorksDialog::kReservoirVolume), QString("80.0"));
                // Row 0 is coastal cell 1 and column 1 holds the nourishment value, so the result
                // is checked as BeachNourishment(1).
                p.Grid(PublicWorksDialog::kNourishmentGrid)->WriteCell(0, 1, std::int16_t{3});
                // The field counts in tens: 4 typed here is stored as a period of 40.
                Type(p, PublicWorksDialog::kDredging, "4");
                Click(p, 1);
            });
            Click(d, StrategyDialog::kPublicWorks);
            ExpectModal<EconomicMeasuresDialog>([](EconomicMeasuresDialog& e) {
                Click(e, EconomicMeasuresDialog::kNewResidentialArea);
                Type(e, EconomicMeasuresDialog::kMiningCell3, "3");
                Click(e, 1);
            });
            Click(d, StrategyDialog::kEconomic);
            QVERIFY(d.Map().IsShown(128));
            SaveAs("MINE", "All four groups");
            Click(d, StrategyDialog::kSave);
            QCOMPARE(d.windowTitle(), QString("Strategy: MINE."));
            // The list dialog is still open underneath and already selects the new strategy,
            // before the strategy dialog has closed.
            QCOMPARE(list.Selected()->Name(), std::string("MINE"));  // at once
            // No message box answer is queued here, because closing right after a save must not
            // ask anything.
            Click(d, 1);                                             // saved: no question
        });
        Click(list, StrategyListDialog::kEdit);
        QCOMPARE(list.Selected()->Name(), std::string("MINE"));

        // Deriving must work on a copy only, so the source strategy has to serialise to the same
        // bytes as before.
        QCOMPARE(Bytes(*f.objects.AutonomousStrategy()), autonomBefore);
        // Compares pointers: AUTONOM must still refer to the shared base set itself, not to an
        // equal copy of it. The next check covers a value inside that set.
        QCOMPARE(f.objects.AutonomousStrategy()->WaterQuality(), f.objects.BaseMeasures());
        QCOMPARE(f.objects.BaseMeasures()->TreatmentLevel(planning::kMunicipalTreatment),
                 baseSetBefore.TreatmentLevel(planning::kMunicipalTreatment));

        // Writes the selections and parses them into a fresh set of objects, so the checks below
        // see only what survives the written form and nothing left over in memory.
        const auto bytes = planning::WriteUserSelections(f.objects, f.mca, false);
        planning::PlanningObjects read;
        workbench::testing::EmptyMcaSection mca;
        QVERIFY(planning::ParseUserSelections(bytes, read, mca, false).ok);
        const Strategy* s = read.FindStrategy("MINE");
        QVERIFY(s);
        QCOMPARE(s->Description(), std::string("All four groups"));
        QVERIFY(!s->Predefined());
        // The strategy must be linked to the set named MINE among the objects just read, which the
        // pointer comparison proves.
        QCOMPARE(s->WaterQuality(), read.FindMeasureSet("MINE"));
        QCOMPARE(s->GetMeasure(planning::kMeasureMangroveSanctuary),
                 (planning::MeasureSwitch{true, 1}));
        // No step typed this 20 in the land-use dialog; it comes with switching on the mangrove
        // sanctuary.
        QCOMPARE(s->GetShift(planning::kLandShrimp, planning::kLandMangrove), 20.0);
        QCOMPARE(s->GetShift(planning::kLandAgriculture, planning::kLandShrimp), 5.0);
        QCOMPARE(s->GetShift(planning::kLandShrimp, planning::kLandAgriculture), -5.0);
        QCOMPARE(s->IrrigatedWet(), 30.5);
        QCOMPARE(s->WaterQuality()->TreatmentLevel(planning::kCollectorDrain), 2);
        QCOMPARE(s->WaterQuality()->TreatmentLevel(planning::kMunicipalTreatment), 2);
        QCOMPARE(s->WaterQuality()->SectorShare(planning::kSectorShrimpFarming), 0.125);
        QCOMPARE(s->Coastal().Option, planning::kCoastalProtect);
        // The coastal part keeps the name AUTONOM from the strategy it was derived from, although
        // its option is now Protect and the strategy is called MINE.
        QCOMPARE(s->Coastal().Name, std::string("AUTONOM"));
        QCOMPARE(s->BeachNourishment(1), std::int16_t{3});
        QCOMPARE(s->GetMeasure(planning::kMeasureReservoir), (planning::MeasureSwitch{true, 80}));
        QCOMPARE(s->DredgingPeriod(), std::int16_t{40});
        QVERIFY(s->MeasureActive(planning::kMeasureNewResidentialArea));
        QCOMPARE(s->Economic().SandMiningCell3Units(), std::int16_t{3});
        QCOMPARE(read.AutonomousStrategy()->WaterQuality(), read.BaseMeasures());
    }

    // One open strategy dialog is used for every save, so the test also shows that a refused or
    // cancelled save does not spoil the next one.
    void twoSavesAndRefusedNames() {
        Fixture f;
        StrategyDialog d(f.state, *f.objects.FindStrategy("EXAMPLE2"));
        ShowAndWait(d);
        // Refused: a taken name in another letter case, a well-known set's name, blanks,
        // no name and a name of blanks only.
        for (const QString& refused : {QString("example1"), QString("~{Base}"), QString("A B"),
                                       QString(""), QString("   ")}) {
            // Set inside the handler and checked after Save(). It stays false if the save dialog
            // never opened or accepted the name without a message.
            bool sawRefusal = false;
            ExpectModal<SaveStrategyDialog>([&](SaveStrategyDialog& s) {
                Type(s, SaveStrategyDialog::kName, refused);
                Type(s, SaveStrategyDialog::kDescription, "kept");
                SeenMessage seen;
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                Click(s, 1);
                sawRefusal = seen.shown;
                // The expected text depends on the name: "" and "   " are empty once trimmed, "A
                // B" has a blank inside, and the other two clash with the existing strategy
                // EXAMPLE1 and an existing measure set.
                QCOMPARE(seen.text,
                         refused.trimmed().isEmpty() ? QString("Please enter a name.")
                         : refused == "A B"
                             ? QString("A strategy name cannot contain blanks. Please "
                                       "enter a name without blanks.")
                             : QString("This name exists already. Please try another name."));
                QCOMPARE(seen.caption, QString("Error Message"));
                // After a refusal the dialog stays open and keeps what was typed, so the user can
                // correct the name without entering the description again.
                QCOMPARE(s.ControlText(SaveStrategyDialog::kName), refused);
                QCOMPARE(s.ControlText(SaveStrategyDialog::kDescription), QString("kept"));
                Click(s, 2);
            });
            // The handler ends by cancelling, so Save() has to report that nothing was saved.
            QVERIFY(!d.Save());
            QVERIFY2(sawRefusal, qPrintable(refused));
        }
        // Still only AUTONOM, EXAMPLE1 and EXAMPLE2: none of the five refused names left a
        // strategy behind.
        QCOMPARE(f.objects.Strategies().Count(), 3);
        // Blanks around a name are not part of it.
        SaveAs("  PADDED  ");
        QVERIFY(d.Save());
        QVERIFY(f.objects.FindStrategy("PADDED") != nullptr);
        QVERIFY(f.objects.FindStrategy("  PADDED  ") == nullptr);
        // Saving twice from the same dialog must give two independent strategies, each linked to a
        // measure set of its own name, even though their contents are equal.
        SaveAs("ONE");
        QVERIFY(d.Save());
        SaveAs("TWO");
        QVERIFY(d.Save());
        const Strategy* one = f.objects.FindStrategy("ONE");
        const Strategy* two = f.objects.FindStrategy("TWO");
        QVERIFY(one && two);
        QCOMPARE(one->WaterQuality(), f.objects.FindMeasureSet("ONE"));
        QCOMPARE(two->WaterQuality(), f.objects.FindMeasureSet("TWO"));
        QCOMPARE(one->LandUseShift(), two->LandUseShift());
        QCOMPARE(two->WaterQuality()->TreatmentLevel(planning::kCollectorDrain), 2);
        // Includes the sets that belong to the three saves PADDED, ONE and TWO. The refused names
        // must not have added any.
        QCOMPARE(f.objects.MeasureSets().Count(), 7);
        QCOMPARE(d.SelectedName(), std::string("TWO"));
    }

    // Runs the same closing sequence once for each answer to the question and compares whether the
    // window closed and whether a strategy was saved.
    void closeAsksWhenAMeasureDialogEndedWithOk() {
        const struct {
            ui::Answer answer;
            bool closes;
            bool saved;
        } cases[] = {{ui::Answer::Yes, true, true},
                     {ui::Answer::No, true, false},
                     {ui::Answer::Cancel, false, false}};
        for (const auto& c : cases) {
            Fixture f;
            StrategyDialog d(f.state, *f.objects.AutonomousStrategy());
            ShowAndWait(d);
            // Confirms the dialog without touching a field. Ending it with OK is enough to make
            // the strategy dialog ask before closing.
            ExpectModal<EconomicMeasuresDialog>([](EconomicMeasuresDialog& e) { Click(e, 1); });
            Click(d, StrategyDialog::kEconomic);
            SeenMessage seen;
            AnswerNextMessageBox(c.answer, &seen);
            // Only Yes leads on to the save dialog. Its answer must be queued before the click as
            // well, because the question and the save dialog both run inside that one click.
            if (c.saved)
                SaveAs("SAVED");
            Click(d, 1);
            QCOMPARE(seen.text, QString("Save strategy before closing?"));
            QCOMPARE(seen.caption, QString("Strategy"));
            QCOMPARE(d.isVisible(), !c.closes);
            QCOMPARE(f.objects.FindStrategy("SAVED") != nullptr, c.saved);
            // After Cancel the window is still open. Hiding it ends the round without going
            // through the closing question again.
            d.hide();
        }
    }

    // Cancel (or the close command) of the three dialogs with changes "at once" leaves
    // the working copy and the map as they were at opening.
    void cancelRestoresTheWorkingCopy() {
        Fixture f;
        StrategyDialog d(f.state, *f.objects.FindStrategy("EXAMPLE2"));
        ShowAndWait(d);
        // Three snapshots are needed: the strategy's bytes, the measure set copied by value
        // because the environment dialog writes to the live one, and the markers on the map.
        const auto before = Bytes(d.WorkingCopy());
        const auto setBefore = *d.WorkingCopy().WaterQuality();
        const std::vector<int> markers = d.Map().Shown();
        ExpectModal<EnvironmentDialog>([&](EnvironmentDialog& e) {
            Click(e, EnvironmentDialog::kSanctuary);
            Click(e, EnvironmentDialog::kDrain);
            // Proves that the clicks had really reached the working copy before Cancel. Otherwise
            // a dialog that applied nothing would pass the restore check.
            QVERIFY(d.Map().Shown() != markers);  // the map followed at once
            Click(e, 2);
        });
        Click(d, StrategyDialog::kEnvironment);
        ExpectModal<PublicWorksDialog>([](PublicWorksDialog& p) {
            // EXAMPLE2 starts with the regulator on, so this click switches it off. Cancelling
            // must bring back the dependent salt intake along with the regulator.
            Click(p, PublicWorksDialog::kRegulator);  // off: salt intake goes too
            QVERIFY(!p.IsChecked(PublicWorksDialog::kSaltIntake));
            QVERIFY(!p.Control(PublicWorksDialog::kSaltIntake)->isEnabled());
            Click(p, PublicWorksDialog::kDiversionCanal);
            p.close();  // the close command
        });
        Click(d, StrategyDialog::kPublicWorks);
        ExpectModal<EconomicMeasuresDialog>([](EconomicMeasuresDialog& e) {
            Click(e, EconomicMeasuresDialog::kNewResidentialArea);
            Click(e, 2);
        });
        Click(d, StrategyDialog::kEconomic);
        // Compared once after all three dialogs, so a remnant left by any of them shows up here.
        QCOMPARE(Bytes(d.WorkingCopy()), before);
        QCOMPARE(d.WorkingCopy().WaterQuality()->TreatmentLevel(planning::kCollectorDrain),
                 setBefore.TreatmentLevel(planning::kCollectorDrain));
        QCOMPARE(d.Map().Shown(), markers);
    }

    // First confirms two dialogs without editing, which must not alter stored values, and then
    // follows what switching the regulator off and on does to the measures that depend on it.
    void regulatorCascadeAndUntouchedFields() {
        Fixture f;
        planning::StrategyWorkingCopy copy = Strategy::CreateCopy(*f.objects.AutonomousStrategy());
        Strategy& s = *copy.strategy;
        // Values the fields show rounded.
        copy.measures->SetSectorShare(planning::kSectorPortAndTransport, 0.123456789);
        s.SetDredgingPeriod(25);
        s.SetMeasure(planning::kMeasureRegulator, true, 1);
        s.SetMeasure(planning::kMeasureSaltIntake, true, 1);
        // The volume field shows one decimal, so 81.234 appears as 81.2. If OK wrote back every
        // field instead of only the edited ones, the stored value would lose its last digits.
        s.SetMeasure(planning::kMeasureReservoir, true, 81.234);
        const auto before = Bytes(s);
        {
            EnvironmentDialog e(s, nullptr);
            ShowAndWait(e);
            Click(e, 1);
            PublicWorksDialog p(s, nullptr);
            ShowAndWait(p);
            Click(p, 1);
        }
        QCOMPARE(Bytes(s), before);
        // The sector share lives in the measure set, so it needs its own exact comparison beside
        // the strategy's bytes.
        QCOMPARE(copy.measures->SectorShare(planning::kSectorPortAndTransport), 0.123456789);

        PublicWorksDialog p(s, nullptr);
        ShowAndWait(p);
        Click(p, PublicWorksDialog::kRegulator);  // off
        QVERIFY(!p.IsChecked(PublicWorksDialog::kSaltIntake));
        QVERIFY(!p.IsChecked(PublicWorksDialog::kReservoir));
        QVERIFY(!p.Control(PublicWorksDialog::kReservoirVolume)->isEnabled());
        // Switching the regulator on again only makes the dependent controls available; it does
        // not bring back their earlier state.
        Click(p, PublicWorksDialog::kRegulator);  // on again: both enabled, both off
        QVERIFY(p.Control(PublicWorksDialog::kSaltIntake)->isEnabled());
        QVERIFY(!p.IsChecked(PublicWorksDialog::kReservoir));
        Click(p, 1);
        QVERIFY(s.MeasureActive(planning::kMeasureRegulator));
        QVERIFY(!s.MeasureActive(planning::kMeasureSaltIntake));
        // Compares with a default switch, so the old volume of 81.234 has to be gone too, not just
        // the on/off state.
        QCOMPARE(s.GetMeasure(planning::kMeasureReservoir), planning::MeasureSwitch{});
    }

    // Checks the range at OK and then the link to the coastal option: changing from Protect to
    // Adapt discards the nourishment.
    void nourishmentOnlyWithProtectAndInItsRange() {
        Fixture f;
        planning::StrategyWorkingCopy copy = Strategy::CreateCopy(*f.objects.AutonomousStrategy());
        Strategy& s = *copy.strategy;
        s.SetCoastal(planning::kCoastalProtect, 0.001);
        s.SetBeachNourishment(9, 2);
        PublicWorksDialog p(s, nullptr);
        ShowAndWait(p);
        ui::DataTable* grid = p.Grid(PublicWorksDialog::kNourishmentGrid);
        // Column 0 holds the number of the coastal cell and column 1 its value. Rows are not cell
        // numbers, so the 2 stored for cell 9 has to appear in row 5.
        QCOMPARE(grid->CellNumber(5, 0), 9.0);  // row 5 is cell 9
        QCOMPARE(grid->CellNumber(5, 1), 2.0);
        // Masks out the one flag of interest, so other flags on the column do not matter.
        QCOMPARE(grid->ColumnFlags(0) & ui::kColumnReadOnly, ui::kColumnReadOnly);
        // Writing 11 into the grid is accepted; the range 0 to 10 is enforced only when OK is
        // clicked.
        grid->WriteCell(0, 1, std::int16_t{11});
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(p, 1);
        QCOMPARE(seen.text, QString("Enter a number from 0 to 10"));
        QCOMPARE(seen.caption, QString("Illegal number"));
        // The refused OK leaves the dialog open, and the rest of the test carries on in it.
        QVERIFY(p.isVisible());
        Click(p, PublicWorksDialog::kAdapt);
        QVERIFY(!grid->isEnabled());
        Click(p, 1);
        // Expects 0 in every sandy cell, not just in those that were edited.
        for (const int cell : planning::kSandyErosionCells)
            QCOMPARE(s.BeachNourishment(cell), std::int16_t{0});
    }

    void landUseCellsLimitsAndMirror() {
        Fixture f;
        planning::StrategyWorkingCopy copy =
            Strategy::CreateCopy(*f.objects.FindStrategy("EXAMPLE1"));
        Strategy& s = *copy.strategy;
        {
            LandUseDialog sanctuary(s, nullptr);  // EXAMPLE1 has the sanctuary
            // Tries each class against Mangrove as row and as column, because a pair can be
            // reached from both sides of the mirrored grid.
            for (int c = 1; c <= planning::kLandUseCount; ++c) {
                QVERIFY(!sanctuary.Editable(1 + planning::kLandMangrove, c));
                QVERIFY(!sanctuary.Editable(c, 1 + planning::kLandMangrove));
            }
            // A pair without Mangrove stays editable, so the lock is limited to the sanctuary's
            // row and column.
            QVERIFY(sanctuary.Editable(1 + planning::kLandAgriculture, 1 + planning::kLandShrimp));
        }
        // Switching the measure off unlocks the Mangrove cells for the dialog built next. The
        // shift of 20 stays in the strategy, as the checks below expect.
        s.SetMeasure(planning::kMeasureMangroveSanctuary, false, 0);
        LandUseDialog d(s, nullptr);
        ShowAndWait(d);
        const int shrimp = 1 + planning::kLandShrimp;
        const int mangrove = 1 + planning::kLandMangrove;
        // Above 20.00 from Shrimp to Mangrove is refused; the cell keeps its value.
        ExpectModal<LandUseChangeDialog>([](LandUseChangeDialog& c) {
            // Just one hundredth over the limit, so the test covers the boundary itself.
            Type(c, LandUseChangeDialog::kArea, "20.01");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(c, 1);
            QCOMPARE(seen.text, QString("Please enter a value between zero and 20.00."));
            QCOMPARE(seen.caption, QString("Change land use"));
            Click(c, 2);
        });
        d.ChangeCell(shrimp, mangrove);
        QCOMPARE(d.Shifts()[planning::kLandShrimp][planning::kLandMangrove], 20.0);
        QCOMPARE(d.Shifts()[planning::kLandMangrove][planning::kLandShrimp], -20.0);
        // Abandoned converts 20 to Shrimp, then its inflow from Agriculture goes: its Total
        // is -20 and the limit 0.00, not "-20.00" or "-5.-25".
        const int abandoned = 1 + planning::kLandAbandoned;
        // The order builds the awkward state. EXAMPLE1 moves 30 from Agriculture to Abandoned,
        // which leaves room to pass 20 on to Shrimp. Setting the 30 to 0 afterwards leaves
        // Abandoned with 0 - 20 = -20.
        ChangeLandUse(d, abandoned, shrimp, "20");
        ChangeLandUse(d, 1 + planning::kLandAgriculture, abandoned, "0");
        const ui::DataTable* grid = d.Grid(LandUseDialog::kGrid);
        QCOMPARE(grid->CellNumber(LandUseDialog::kTotalRow, abandoned), -20.0);
        // 110 initial, 20 from Agriculture, -20 to the sanctuary, 20 from Abandoned.
        QCOMPARE(grid->CellNumber(LandUseDialog::kTotalRow, shrimp), 130.0);
        // The negative Total must not turn into a negative limit: it is cut off at zero, so even 1
        // is refused although the cell itself holds 20.
        ExpectModal<LandUseChangeDialog>([](LandUseChangeDialog& c) {
            Type(c, LandUseChangeDialog::kArea, "1");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(c, 1);
            QCOMPARE(seen.text, QString("Please enter a value between zero and 0.00."));
            Click(c, 2);
        });
        d.ChangeCell(abandoned, shrimp);
        // Cancel writes the cell's own value back.
        QCOMPARE(d.Shifts()[planning::kLandAbandoned][planning::kLandShrimp], 20.0);
        // A click on a cell that cannot change does nothing.
        d.ChangeCell(1 + planning::kLandResidential, 1 + planning::kLandAgriculture);
        // The dialog edits its own table of shifts and hands it over only on OK. The flow from
        // Agriculture to Abandoned is 0 in the dialog by now, yet the strategy must still hold 30.
        Click(d, 2);
        // Cancel changes nothing.
        QCOMPARE(s.GetShift(planning::kLandAgriculture, planning::kLandAbandoned), 30.0);
    }

    // From the keyboard: Space and F2 change the current cell as a click does; Enter
    // confirms the dialog, as in every other, and opens nothing.
    void landUseGridByKeyboard() {
        Fixture f;
        planning::StrategyWorkingCopy copy =
            Strategy::CreateCopy(*f.objects.FindStrategy("AUTONOM"));
        Strategy& s = *copy.strategy;
        LandUseDialog d(s, nullptr);
        ShowAndWait(d);
        ui::DataTable* grid = d.Grid(LandUseDialog::kGrid);
        // The keys act on the current cell of the focused grid, so both are set before any key is
        // sent.
        grid->setFocus();
        grid->setCurrentCell(1 + planning::kLandAgriculture, 1 + planning::kLandSwamps);
        // A different area for each key, so the check after F2 cannot pass on the value that Space
        // left behind.
        const QList<std::pair<Qt::Key, const char*>> keys{{Qt::Key_Space, "3"}, {Qt::Key_F2, "4"}};
        for (const auto& [key, area] : keys) {
            ExpectModal<LandUseChangeDialog>([area](LandUseChangeDialog& c) {
                Type(c, LandUseChangeDialog::kArea, area);
                Click(c, 1);
            });
            QTest::keyClick(grid, key);
            QCOMPARE(d.Shifts()[planning::kLandAgriculture][planning::kLandSwamps],
                     QString(area).toDouble());
        }
        // No land-use change is expected here: Return must confirm the whole dialog even though
        // the grid has the focus and an editable cell is current.
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(ui::kResultOk));
        // Only the last area, 4, reaches the strategy, with its mirror of -4 in the opposite
        // direction.
        QCOMPARE(s.GetShift(planning::kLandAgriculture, planning::kLandSwamps), 4.0);
        QCOMPARE(s.GetShift(planning::kLandSwamps, planning::kLandAgriculture), -4.0);
    }

    // The land-use change shows both classes by name and by picture.
    void landUseChangeShowsTheClasses() {
        Fixture f;
        planning::StrategyWorkingCopy copy =
            Strategy::CreateCopy(*f.objects.FindStrategy("AUTONOM"));
        // Goes through every ordered pair of different classes, so each class appears both as
        // source and as target.
        for (int from = 0; from < planning::kLandUseCount; ++from) {
            for (int to = 0; to < planning::kLandUseCount; ++to) {
                if (from == to)
                    continue;
                LandUseChangeDialog c(copy.strategy->LandUseShift(), from, to);
                // Names the pair in the failure message, since the loop alone would not tell which
                // combination went wrong.
                const QString where = QString("%1 to %2").arg(from).arg(to);
                QCOMPARE(c.ControlText(LandUseChangeDialog::kFrom), workbench::LandUseName(from));
                QCOMPARE(c.ControlText(LandUseChangeDialog::kTo), workbench::LandUseName(to));
                for (const auto& [id, landUse] :
                     {std::pair{LandUseChangeDialog::kFromPicture, from},
                      std::pair{LandUseChangeDialog::kToPicture, to}}) {
                    const auto* picture = c.ControlAs<QLabel>(id);
                    QVERIFY2(picture, qPrintable(where));
                    const QImage expected =
                        ui::LoadPicture(workbench::LandUsePicture(landUse)).toImage();
                    // Without this check a picture missing on both sides would pass, because two
                    // null images compare equal.
                    QVERIFY2(!expected.isNull(), qPrintable(where));
                    // A pixmap may hold its pixels in another format than the loaded image, so it
                    // is converted first; otherwise equal pictures could compare as different.
                    QVERIFY2(
                        picture->pixmap().toImage().convertToFormat(expected.format()) == expected,
                        qPrintable(where));
                    QCOMPARE(picture->accessibleName(), workbench::LandUseName(landUse));
                }
            }
        }
    }

    // Renders the strategy dialogs offscreen, into KAVRA_SCREENSHOT_DIR when it is set.
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        // Without the variable the images go to the temporary directory, which is deleted at the
        // end of the test.
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        StrategyListDialog list(f.state);
        list.Fill("EXAMPLE1");
        QVERIFY(RenderToPng(list, folder + "/strategies.png"));
        StrategyDialog strategy(f.state, *f.objects.FindStrategy("EXAMPLE1"));
        QVERIFY(RenderToPng(strategy, folder + "/strategy.png"));
        // A reference into the strategy dialog, not a copy. The dialogs below work on it, so
        // `strategy` has to outlive them, which the order of declaration ensures.
        Strategy& copy = strategy.WorkingCopy();
        EnvironmentDialog environment(copy, nullptr);
        QVERIFY(RenderToPng(environment, folder + "/strategy_environment.png"));
        PublicWorksDialog works(copy, nullptr);
        QVERIFY(RenderToPng(works, folder + "/public_works.png"));
        LandUseDialog landUse(copy, nullptr);
        QVERIFY(RenderToPng(landUse, folder + "/land_use.png"));
        LandUseChangeDialog change(copy.LandUseShift(), planning::kLandAgriculture,
                                   planning::kLandShrimp);
        QVERIFY(RenderToPng(change, folder + "/land_use_change.png"));
        EconomicMeasuresDialog economic(copy, nullptr);
        QVERIFY(RenderToPng(economic, folder + "/economic_measures.png"));
        // The save dialog takes a whole working copy, strategy and measure set together, so one is
        // made from the strategy being shown.
        planning::StrategyWorkingCopy saveCopy = Strategy::CreateCopy(copy);
        SaveStrategyDialog save(f.objects, saveCopy);
        QVERIFY(RenderToPng(save, folder + "/save_strategy.png"));
    }
};

// Supplies main() with the application object and runs the slots above. The moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StrategyStepTest)
#include "strategy_step_test.moc"
