// Step 4 driven the way a user works: the scenario table, "Define scenario", "Save
// scenario" and the three "Set" dialogs, asserting on the planning objects.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "planning/window/define_scenario_dialog.h"
#include "planning/window/level_values_dialogs.h"
#include "planning/window/sand_transport_values_dialog.h"
#include "planning/window/save_scenario_dialog.h"
#include "planning/window/scenario_list_dialog.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::testing::Fixture;

namespace {

// Gives the index in the list's row names, which the tests use as the grid row. The comparison is
// exact, letter case included. A missing name gives -1, which is also the grid's value for no
// selection, so check the result where a missing row must not pass unnoticed.
int RowOf(const workbench::ScenarioListDialog& d, const std::string& name) {
    const auto& names = d.RowNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The modal window as the dialog a test expects; any other fails the test and is closed.
template <class D>
D* As(QWidget* w) {
    // Null tells the caller that another window came up. The failure has then been reported
    // already, and the caller must return before using the pointer.
    auto* d = qobject_cast<D*>(w);
    if (!d)
        FailUnexpectedWindow(w, D::staticMetaObject.className());
    return d;
}

}  // namespace

// Controls are addressed by number. In these dialogs 1 is OK, 2 is Cancel and 998 is help; in the
// scenario list 101 defines, 102 removes and 103 is the grid; in the define dialog 106 saves, 109
// is population growth and 112 the shrimp price increase. A handler for a modal window is
// registered before the click that opens it, since that click does not return until the window is
// closed. Each test works on its own Fixture.
class ScenarioStepTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void tableShowsEveryScenario() {
        Fixture f;
        workbench::ScenarioListDialog d(f.state);
        const ui::DataTable* g = d.Grid(workbench::ScenarioListDialog::kGrid);
        QCOMPARE(g->RowCount(), f.objects.Scenarios().Count());
        const int row = RowOf(d, "SHRMPCC0");
        // Stops here if the scenario is missing, before -1 is used as a row.
        QVERIFY(row >= 0);
        QCOMPARE(g->CellText(row, 0), std::string("SHRMPCC0"));
        QCOMPARE(g->CellText(row, 1), std::string("2.00"));  // population growth
        QCOMPARE(g->CellText(row, 2), std::string("2.00"));  // shrimp price increase
        QCOMPARE(g->CellText(row, 3), std::string("No change"));
        QCOMPARE(g->CellText(row, 4), std::string("Average"));
        QCOMPARE(g->CellText(row, 5), std::string("None"));
        QCOMPARE(g->CellText(row, 6), std::string("No change"));
        // The list opens without a selection, which matters for "Define scenario": it then falls
        // back on the base scenario.
        QCOMPARE(g->SelectedRow(), -1);
    }

    // The longest name "Save scenario" allows, in accented letters, is shown whole
    // in a column wide enough for it (rendered into KAVRA_SCREENSHOT_DIR when set).
    void tableShowsATwelveCharacterNameWhole() {
        Fixture f;
        // Eleven accented letters of two bytes each and a W: 12 characters but 23 bytes in UTF-8.
        // Code that counted bytes would find the name too long.
        const QString name = QString::fromUtf8(
            "\u00c4\u00d6\u00dc\u00c9\u00c8\u00c0\u00c7\u00d1\u00c5\u00d8\u00c6W");
        // Checks the test's own data: the name has to be exactly as long as the limit.
        QCOMPARE(name.size(), 12);
        auto scenario = std::make_unique<planning::Scenario>(name.toStdString(), "");
        QVERIFY(f.objects.AddScenario(scenario));
        workbench::ScenarioListDialog d(f.state);
        const ui::DataTable* g = d.Grid(workbench::ScenarioListDialog::kGrid);
        const int row = RowOf(d, name.toStdString());
        QVERIFY(row >= 0);
        QCOMPARE(QString::fromStdString(g->CellText(row, 0)), name);
        // Measured in the grid's own font, with 6 pixels to spare beside the text.
        QVERIFY(g->fontMetrics().horizontalAdvance(name) + 6 <= g->ColumnWidth(0));
        if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
            QVERIFY(RenderToPng(
                d, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/scenarios_long_name.png"));
    }

    void defineFromTheSelectedTemplateAndSaveUnderAName() {
        Fixture f;
        workbench::ScenarioListDialog list(f.state);
        ShowAndWait(list);
        // The selected row decides which scenario fills the define dialog, so it is set before the
        // click.
        list.Grid(103)->SelectRow(RowOf(list, "CC0WET"));
        // Set inside the handler and checked after the click, so the test cannot pass with the
        // dialog never opened.
        bool sawDefine = false;
        OnNextModal([&](QWidget* w) {
            auto* d = As<workbench::DefineScenarioDialog>(w);
            if (!d)
                return;
            sawDefine = true;
            // The fields start with the template's values; only what is typed or clicked from here
            // on differs in the new scenario.
            QCOMPARE(d->ControlText(109), QString("2.00"));
            QVERIFY(d->IsChecked(120));  // wet, from the template
            // The first choice in each of the climate, tectonic and sand transport groups.
            QVERIFY(d->IsChecked(114) && d->IsChecked(122) && d->IsChecked(126));
            Type(*d, 109, "3.5");
            Click(*d, 116);  // high climate change
            Click(*d, 127);  // moderate sand transport
            // Registered inside the first handler because the name is asked for while the define
            // dialog is still open.
            OnNextModal([](QWidget* s) {
                auto* save = As<workbench::SaveScenarioDialog>(s);
                if (!save)
                    return;
                Type(*save, 101, "MyScen");
                Click(*save, 1);
            });
            Click(*d, 106);
            // A save clears the mark for changes; otherwise the OK below would bring up a question
            // that no handler is waiting for.
            QVERIFY(!d->Modified());
            Click(*d, 1);  // saved: closes without a question
        });
        Click(list, 101);
        QVERIFY(sawDefine);
        // Typed as "MyScen" and looked up as "MYSCEN": the search takes no notice of letter case.
        const planning::Scenario* s = f.objects.FindScenario("MYSCEN");
        QVERIFY(s);
        QCOMPARE(s->PopulationGrowth(), 3.5);
        QCOMPARE(s->ClimateChange(), 1.0);
        QCOMPARE(s->ClimateLabel(), std::string("High change"));
        // The third derived climate value is the sea level, taken from the shared scenario
        // parameters for the chosen level.
        QCOMPARE(s->ClimateDerived()[2], f.objects.ScenarioParams().SeaLevelHigh);
        QCOMPARE(s->Rainfall(), 1.0);
        QCOMPARE(s->RainfallLabel(), std::string("Wet"));
        // The middle radio button is stored as 0.5, between no change and the 1.0 of high change.
        QCOMPARE(s->SandTransport(), 0.5);
        QCOMPARE(s->SandTransportLabel(), std::string("Mod. change"));
        QVERIFY(!s->Predefined());
        QCOMPARE(f.objects.FindScenario("CC0WET")->PopulationGrowth(), 2.0);  // template kept
        QVERIFY(RowOf(list, "MyScen") >= 0);                                  // table refilled
        QCOMPARE(list.Grid(103)->RowCount(), f.objects.Scenarios().Count());
    }

    void withoutASelectedRowTheBaseScenarioIsTheTemplate() {
        Fixture f;
        // A growth of 4.25 differs from the 2.00 of the other templates checked here, so seeing it
        // proves where the fields were filled from.
        QVERIFY(f.objects.BaseScenario()->SetPopulationGrowth(4.25));
        workbench::ScenarioListDialog list(f.state);
        ShowAndWait(list);
        // Stays empty if the handler does not run or meets another window, and the comparison at
        // the end then fails.
        QString shown;
        OnNextModal([&](QWidget* w) {
            auto* d = As<workbench::DefineScenarioDialog>(w);
            if (!d)
                return;
            shown = d->ControlText(109);
            // Nothing was changed, so OK closes the dialog without a question.
            Click(*d, 1);
        });
        Click(list, 101);
        QCOMPARE(shown, QString("4.25"));
    }

    void radiosFollowTheTemplateLevels() {
        Fixture f;
        // A scenario that is not among the planning objects serves as template too; the dialog
        // only needs its values.
        planning::Scenario t("T", "");
        // 0.25 lies between the levels on purpose, to see which radio button stands for it and
        // what is stored afterwards.
        t.SetTectonicLift(0.25);
        t.SetSandTransport(1.0);
        t.SetClimateChange(0, "", f.objects.ScenarioParams());
        // Rainfall runs from -1 to 1: -1 checks button 118, while the wet scenario's 1.0 belongs
        // to button 120.
        t.SetRainfall(-1);
        workbench::DefineScenarioDialog d(f.state, t);
        QVERIFY(d.IsChecked(123));  // 0.25: moderate
        QVERIFY(d.IsChecked(128));
        QVERIFY(d.IsChecked(115));
        QVERIFY(d.IsChecked(118));
        ShowAndWait(d);
        OnNextModal([](QWidget* s) {
            auto* save = As<workbench::SaveScenarioDialog>(s);
            if (!save)
                return;
            Type(*save, 101, "T2");
            Click(*save, 1);
        });
        // Called directly instead of through button 106. It opens the same name dialog and returns
        // true once the scenario is stored.
        QVERIFY(d.Save());
        // A save stores the level of the checked button and not the template's number, so 0.25
        // comes back as 0.5.
        QCOMPARE(f.objects.FindScenario("T2")->TectonicLift(), 0.5);  // saved as moderate
        QCOMPARE(f.objects.FindScenario("T2")->TectonicLabel(), std::string("Moderate"));
    }

    void savingTwiceGivesTwoScenariosWithEqualValues() {
        Fixture f;
        workbench::DefineScenarioDialog d(f.state, *f.objects.BaseScenario());
        ShowAndWait(d);
        // Inside the allowed -4 to +4; a negative value means a falling price.
        Type(d, 112, "-3.25");
        for (const QString name : {"ONE", "TWO"}) {
            // One handler serves one window, so each round registers its own, and it keeps its own
            // copy of the name.
            OnNextModal([name](QWidget* s) {
                auto* save = As<workbench::SaveScenarioDialog>(s);
                if (!save)
                    return;
                Type(*save, 101, name);
                Click(*save, 1);
            });
            Click(d, 106);
        }
        QVERIFY(d.isVisible());  // the dialog stays open after a save
        const planning::Scenario* one = f.objects.FindScenario("ONE");
        const planning::Scenario* two = f.objects.FindScenario("TWO");
        QVERIFY(one && two);
        QCOMPARE(one->ShrimpPriceIncrease(), -3.25);
        // The second scenario is compared with the first, which shows that saving left the fields
        // in the dialog as they were.
        QCOMPARE(two->ShrimpPriceIncrease(), one->ShrimpPriceIncrease());
        QCOMPARE(two->PopulationGrowth(), one->PopulationGrowth());
        QCOMPARE(two->ClimateChange(), one->ClimateChange());
    }

    void refusedFieldsStopTheSaveWithTheirMessages() {
        struct Case {
            int field;
            QString text;
            QString message;
            QString caption;
        };
        // Each limit is passed on its outer side, growth at 5.01 and 0.5, price at 4.5 and -4.01.
        // An empty field gets the same message as a number out of range.
        const QList<Case> cases{
            {109, "5.01", "Population growth is likely to be between 1 and 5%/year.",
             "Population growth"},
            {109, "0.5", "Population growth is likely to be between 1 and 5%/year.",
             "Population growth"},
            {109, "", "Population growth is likely to be between 1 and 5%/year.",
             "Population growth"},
            {112, "4.5",
             "Increase shrimp price is likely to be between -4%(=decrease) and +4%/year.",
             "Increase shrimp demand"},
            {112, "-4.01",
             "Increase shrimp price is likely to be between -4%(=decrease) and +4%/year.",
             "Increase shrimp demand"},
        };
        for (const Case& c : cases) {
            // New objects and a new dialog for each case, so that the count and the focus are not
            // affected by the case before.
            Fixture f;
            const int before = f.objects.Scenarios().Count();
            workbench::DefineScenarioDialog d(f.state, *f.objects.BaseScenario());
            ShowAndWait(d);
            Type(d, c.field, c.text);
            SeenMessage seen;
            // Only a message box is expected. The fields are checked before a name is asked for,
            // so no handler for the name dialog is set.
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 106);
            QCOMPARE(seen.text, c.message);
            QCOMPARE(seen.caption, c.caption);
            QCOMPARE(f.objects.Scenarios().Count(), before);  // no half-made scenario
            // The focus goes back to the field that was refused, where the user can correct it.
            QCOMPARE(d.focusWidget(), d.Control(c.field));
        }
        // The limits themselves are accepted.
        Fixture f;
        // Both limits belong to the range: 5 for growth and -4 for the price. Transferring the
        // fields is enough to check this, without going through the name dialog.
        workbench::DefineScenarioDialog d(f.state, *f.objects.BaseScenario());
        ShowAndWait(d);
        Type(d, 109, "5");
        Type(d, 112, "-4");
        QVERIFY(d.TransferFromControls());
    }

    void saveScenarioRefusesEmptyAndTakenNames() {
        Fixture f;
        const int before = f.objects.Scenarios().Count();
        workbench::SaveScenarioDialog d(f.objects);
        ShowAndWait(d);
        SeenMessage seen;
        // The name field is still empty at this first click.
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, 1);
        QCOMPARE(seen.text, QString("Please enter a name."));
        QCOMPARE(seen.caption, QString("Error Message"));  // never the program's name
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), d.Control(101));  // back in the refused field

        // Names are unique regardless of letter case, so this collides with BAUCC2.
        Type(d, 101, "bauCC2");  // taken, in another letter case
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, 1);
        QCOMPARE(seen.text, QString("This name exists already. Please try another name."));
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), d.Control(101));
        // Two refusals later nothing has been added.
        QCOMPARE(f.objects.Scenarios().Count(), before);

        // Sixteen letters are offered and the field keeps the first twelve, A to L. The surplus is
        // cut off without a message, and the shortened name is then saved.
        Type(d, 101, "ABCDEFGHIJKLMNOP");  // at most 12 characters go in
        QCOMPARE(d.ControlText(101), QString("ABCDEFGHIJKL"));
        Click(d, 1);
        QCOMPARE(d.result(), ui::kResultOk);
        QVERIFY(d.Created());
        QCOMPARE(d.Created()->Name(), std::string("ABCDEFGHIJKL"));
        QCOMPARE(f.objects.Scenarios().Count(), before + 1);
    }

    // Twelve characters are twelve letters, also where a letter takes more than one byte.
    void saveScenarioAcceptsTwelveLettersOfAnyAlphabet() {
        Fixture f;
        workbench::SaveScenarioDialog d(f.objects);
        ShowAndWait(d);
        const QString name = QString::fromUtf8("S\u00fcd-Szenario");
        // The name counts as 12 characters but takes 13 bytes in UTF-8, because of the one
        // accented letter.
        QCOMPARE(name.size(), 12);
        d.ControlAs<QLineEdit>(101)->insert(name);  // as typed: the field's limit applies
        Click(d, 1);  // a refusal would be a window nothing answers: the watchdog fails it
        QCOMPARE(d.result(), ui::kResultOk);
        // The stored name is looked up in UTF-8, the form in which the planning objects hold their
        // strings here.
        QVERIFY(f.objects.FindScenario(name.toStdString()));
    }

    void saveScenarioCancelAndHelpText() {
        Fixture f;
        workbench::SaveScenarioDialog d(f.objects);
        ShowAndWait(d);
        // Copied out in the handler, since the help window is closed by the time the text is
        // checked.
        QString helpText;
        OnNextModal([&](QWidget* w) {
            auto* h = As<ui::AdaptiveDialog>(w);
            if (!h)
                return;
            QCOMPARE(h->DialogId(), 3800);
            QCOMPARE(h->windowTitle(), QString("Information"));
            helpText = h->ControlText(101);
            Click(*h, 1);
        });
        Click(d, 998);
        QVERIFY(helpText.startsWith("Save scenario"));
        // No backslash may be left in the text, such as one from an escape like \n that was shown
        // instead of carried out.
        QVERIFY(!helpText.contains('\\'));
        // A valid, free name is typed before Cancel, so its absence afterwards is due to the
        // cancelling and not to a refusal.
        Type(d, 101, "NEWONE");
        Click(d, 2);
        QCOMPARE(d.result(), ui::kResultCancel);
        QVERIFY(!f.objects.FindScenario("NEWONE"));
    }

    void removingAScenarioThatTwoCasesUseRemovesBothAfterOneQuestion() {
        Fixture f;
        // The test needs both cases to exist at the start, or their absence at the end would prove
        // nothing.
        QVERIFY(f.objects.FindCase("AUT/SHRMP") && f.objects.FindCase("EX2/SHRMP"));
        const int cases = f.objects.Cases().Count();
        workbench::ScenarioListDialog list(f.state);
        ShowAndWait(list);
        const int row = RowOf(list, "SHRMPCC0");
        list.Grid(103)->SelectRow(row);
        std::vector<SeenMessage> seen;
        // Exactly one answer is supplied although two cases are affected: a single question covers
        // the scenario and both of them.
        AnswerMessageBoxes({ui::Answer::Yes}, &seen);
        Click(list, 102);
        QCOMPARE(seen[0].text, QString("SHRMPCC0 is in use by at least one defined case. Do you "
                                       "really want to remove this scenario and case(s)?"));
        QCOMPARE(seen[0].caption, QString("Remove Scenario"));
        QVERIFY(!f.objects.FindScenario("SHRMPCC0"));
        QVERIFY(!f.objects.FindCase("AUT/SHRMP"));
        QVERIFY(!f.objects.FindCase("EX2/SHRMP"));
        // Only the two cases that used the scenario go; the others stay.
        QCOMPARE(f.objects.Cases().Count(), cases - 2);
        // The table is refilled along with the objects, so its row count has to follow.
        QCOMPARE(list.Grid(103)->RowCount(), f.objects.Scenarios().Count());
        QCOMPARE(RowOf(list, "SHRMPCC0"), -1);
    }

    void aPredefinedScenarioCannotBeRemoved() {
        Fixture f;
        workbench::ScenarioListDialog list(f.state);
        ShowAndWait(list);
        // The message offers only OK: a predefined scenario is refused outright, without a
        // question to confirm.
        list.Grid(103)->SelectRow(RowOf(list, "BAUCC2"));
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(list, 102);
        QCOMPARE(seen.text, QString("You can not remove a predefined scenario!"));
        QCOMPARE(seen.caption, QString("Remove Scenario"));
        QVERIFY(f.objects.FindScenario("BAUCC2"));
        QCOMPARE(list.Grid(103)->RowCount(), f.objects.Scenarios().Count());
    }

    void removingAnUnusedScenarioAsksAndSelectsTheRowAbove() {
        Fixture f;
        // Added before the list is built and not used by any case, so the shorter question is the
        // one to expect.
        auto extra = std::make_unique<planning::Scenario>("ZZLAST", "");
        QVERIFY(f.objects.AddScenario(extra));
        workbench::ScenarioListDialog list(f.state);
        ShowAndWait(list);
        const int last = list.Grid(103)->RowCount() - 1;
        // A new scenario comes last, so its row has no neighbour below and the selection can only
        // move up.
        QCOMPARE(RowOf(list, "ZZLAST"), last);
        list.Grid(103)->SelectRow(last);
        SeenMessage seen;
        // Answered with No first: the scenario has to survive, and the row has to stay selected
        // for the second click.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        Click(list, 102);
        QCOMPARE(seen.text, QString("Do you really want to remove scenario ZZLAST?"));
        QVERIFY(f.objects.FindScenario("ZZLAST"));
        AnswerNextMessageBox(ui::Answer::Yes, &seen);
        Click(list, 102);
        QVERIFY(!f.objects.FindScenario("ZZLAST"));
        // Were the removed row number 9, row 8 would now be selected.
        QCOMPARE(list.Grid(103)->SelectedRow(), last - 1);
        // Nothing selected: nothing happens, no question.
        list.Grid(103)->SelectRow(-1);
        // The selection is cleared first because the row above belongs to another scenario, which
        // the click would otherwise try to remove. No answer is prepared, so a question appearing
        // here would be left unanswered.
        const int count = f.objects.Scenarios().Count();
        Click(list, 102);
        QCOMPARE(f.objects.Scenarios().Count(), count);
    }

    // The "Set" dialogs open in their first field the user can change; Tab passes over
    // the fields that only show a value.
    void setDialogsStartInTheirFirstEditableField() {
        Fixture f;
        workbench::ClimateValuesDialog climate(f.objects);
        workbench::TectonicValuesDialog tectonic(f.objects);
        workbench::SandTransportValuesDialog sand(f.objects);
        // Climate starts in 104, its lower sea level. In the other two dialogs 104 only shows a
        // value, so the first field to edit is 105.
        const QList<std::pair<ui::AdaptiveDialog*, int>> cases{
            {&climate, 104}, {&tectonic, 105}, {&sand, 105}};
        for (const auto& [d, first] : cases) {
            ShowAndWait(*d);
            QCOMPARE(d->focusWidget(), d->Control(first));
            // Hidden before the next one is shown, so that the three do not compete for the focus.
            d->hide();
        }
    }

    void climateValuesDialog() {
        Fixture f;
        // A reference to the parameters inside the planning objects, so it shows what a dialog has
        // stored without being fetched again.
        planning::ScenarioParameters& p = f.objects.ScenarioParams();
        // The test needs a scenario at the low level to see the low sea level reach it. BAUCC2
        // does the same for the high level.
        auto low = std::make_unique<planning::Scenario>("LOWCC", "");
        low->SetClimateChange(0, "", p);
        QVERIFY(f.objects.AddScenario(low));
        {
            workbench::ClimateValuesDialog d(f.objects);
            QCOMPARE(d.ControlText(102), QString("0.00"));
            QCOMPARE(d.ControlText(104), QString("0.30"));
            QCOMPARE(d.ControlText(106), QString("1.00"));
            ShowAndWait(d);
            // Above the upper limit of 2, which itself is accepted a few lines further down.
            Type(d, 104, "2.5");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QCOMPARE(seen.text, QString("Enter a value from 0 to 2"));
            QCOMPARE(seen.caption, QString("Illegal value"));
            // The refusal leaves the dialog open, so the same window is corrected and confirmed.
            QVERIFY(d.isVisible());
            Type(d, 104, "0.5");
            Type(d, 106, "2");
            Click(d, 1);
            QCOMPARE(d.result(), ui::kResultOk);
        }
        QCOMPARE(p.SeaLevelLow, 0.5);
        QCOMPARE(p.SeaLevelHigh, 2.0);
        // Scenarios follow the new values.
        QCOMPARE(f.objects.FindScenario("LOWCC")->ClimateDerived()[2], 0.5);
        QCOMPARE(f.objects.FindScenario("BAUCC2")->ClimateDerived()[2], 2.0);
        {
            workbench::ClimateValuesDialog d(f.objects);
            ShowAndWait(d);
            // Fills only the fields; the stored values change with OK and not before.
            Click(d, 107);  // defaults into the fields
            QCOMPARE(d.ControlText(104), QString("0.30"));
            QCOMPARE(d.ControlText(106), QString("1.00"));
            Click(d, 2);
        }
        QCOMPARE(p.SeaLevelLow, 0.5);  // Cancel keeps the old values
    }

    void tectonicValuesDialog() {
        Fixture f;
        planning::ScenarioParameters& p = f.objects.ScenarioParams();
        {
            workbench::TectonicValuesDialog d(f.objects);
            QCOMPARE(d.ControlText(104), QString("0.00"));
            QCOMPARE(d.ControlText(105), QString("0.20"));
            QCOMPARE(d.ControlText(106), QString("0.80"));
            ShowAndWait(d);
            // Unlike the sea levels, these values are not limited: 7.5 is taken, and so is a high
            // value of -1 that lies below the moderate one.
            Type(d, 105, "7.5");  // no range
            Type(d, 106, "-1");
            Click(d, 1);
        }
        QCOMPARE(p.TectonicModerate, 7.5);
        QCOMPARE(p.TectonicHigh, -1.0);
        {
            workbench::TectonicValuesDialog d(f.objects);
            ShowAndWait(d);
            // Defaults followed by OK stores 0.2 and 0.8 over the values set above.
            Click(d, 107);
            Click(d, 1);
        }
        QCOMPARE(p.TectonicModerate, 0.2);
        QCOMPARE(p.TectonicHigh, 0.8);
        {
            workbench::TectonicValuesDialog d(f.objects);
            ShowAndWait(d);
            // Typed and then cancelled, so the moderate value has to remain at 0.2.
            Type(d, 105, "3");
            Click(d, 2);
        }
        QCOMPARE(p.TectonicModerate, 0.2);
    }

    void sandTransportValuesDialog() {
        Fixture f;
        planning::ScenarioParameters& p = f.objects.ScenarioParams();
        {
            workbench::SandTransportValuesDialog d(f.objects);
            QCOMPARE(d.ControlText(104), QString("270"));
            QCOMPARE(d.ControlText(105), QString("290"));
            QCOMPARE(d.ControlText(106), QString("320"));
            ui::DataTable* wave = d.Grid(107);
            ui::DataTable* grain = d.Grid(108);
            QCOMPARE(wave->RowCount(), 10);
            QCOMPARE(grain->RowCount(), 10);
            // The first column numbers the rows from 1, so row index 9 shows 10.
            QCOMPARE(wave->CellText(9, 0), std::string("10"));
            // Columns 1, 2 and 3 hold the current, moderate and high values.
            QCOMPARE(wave->CellText(0, 3), std::string("1.40"));
            QCOMPARE(grain->CellText(0, 3), std::string("1.20"));
            ShowAndWait(d);
            // Edit a cell the way a user does.
            wave->setFocus();
            // Takes the column first and then the row, the other way round from CellText,
            // CellNumber and WriteCell. This is the cell read below as (4, 2).
            wave->SetPosition(2, 4);
            QTest::keyClick(wave, Qt::Key_F2);
            QVERIFY(wave->IsEditing());
            // The keys go to whichever widget has the focus, which is now the cell's editor and
            // not the grid. Ctrl+A selects the old number so that typing replaces it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "1.75");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Polls, because the value may reach the grid only after the editor has closed.
            QTRY_COMPARE(wave->CellNumber(4, 2), 1.75);
            // One above the upper limit of 360 degrees.
            Type(d, 105, "361");
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, 1);
            QCOMPARE(seen.text, QString("Enter a number from 0 to 360 degr."));
            QCOMPARE(seen.caption, QString("Illegal value"));
            Type(d, 105, "300");
            // Written straight into the grid this time; the path through the keyboard was covered
            // with the wave table.
            grain->WriteCell(9, 1, 0.9);
            Click(d, 1);
            QCOMPARE(d.result(), ui::kResultOk);
        }
        // The directions are 16-bit integers, and QCOMPARE wants the same type on both sides.
        QCOMPARE(p.WaveDirectionModerate, std::int16_t(300));
        QCOMPARE(p.WaveDirectionHigh, std::int16_t(320));
        // Row 4 of the moderate column is element 4 of the moderate table; there is no shift for a
        // heading row.
        QCOMPARE(p.WaveHeightModerate[4], 1.75);
        QCOMPARE(p.GrainSizeCurrent[9], 0.9);
        {
            workbench::SandTransportValuesDialog d(f.objects);
            ShowAndWait(d);
            // Defaults is button 109 here and 107 in the other two dialogs, since 107 is the wave
            // grid in this one.
            Click(d, 109);  // defaults into fields and grids
            QCOMPARE(d.ControlText(105), QString("290"));
            QCOMPARE(d.Grid(107)->CellNumber(4, 2), 1.2);
            Click(d, 2);  // ...but Cancel stores nothing
        }
        QCOMPARE(p.WaveDirectionModerate, std::int16_t(300));
        QCOMPARE(p.WaveHeightModerate[4], 1.75);
        {
            workbench::SandTransportValuesDialog d(f.objects);
            ShowAndWait(d);
            Click(d, 109);
            Click(d, 1);
        }
        // The whole set of parameters can be compared with a new one, because this test changed
        // nothing outside the sand transport dialog.
        QCOMPARE(p, planning::ScenarioParameters{});
    }

    // "Defaults" restores the values a dialog shows, and no others: every parameter set
    // away from its default, then each dialog's Defaults and OK.
    void defaultsRestoreOnlyTheDialogsOwnValues() {
        using P = planning::ScenarioParameters;
        // Start from the defaults and move every value away from them. A parameter added later
        // needs a line here too, or a dialog that wrongly resets it would go unnoticed.
        P edited;
        edited.TectonicModerate = 0.5;
        edited.TectonicHigh = 1.5;
        edited.SeaLevelLow = 0.4;
        edited.SeaLevelHigh = 1.4;
        edited.WaveDirectionModerate = 300;
        edited.WaveDirectionHigh = 330;
        // All six tables get the same number in every cell, one that differs from the defaults.
        for (planning::CellTable* t :
             {&edited.WaveHeightCurrent, &edited.WaveHeightModerate, &edited.WaveHeightHigh,
              &edited.GrainSizeCurrent, &edited.GrainSizeModerate, &edited.GrainSizeHigh})
            t->fill(2.5);
        struct Row {
            const char* name;
            // Opens one dialog on the given objects, presses its Defaults and then OK.
            std::function<void(planning::PlanningObjects&)> run;
            // Turns the edited parameters into the ones expected afterwards, by putting back only
            // what that dialog owns.
            std::function<void(P&)> expectDefaults;
        };
        // Captured by reference in the lambdas below, so it has to live as long as the rows.
        const P d;
        const QList<Row> rows{
            {"climate",
             [](planning::PlanningObjects& o) {
                 workbench::ClimateValuesDialog dialog(o);
                 ShowAndWait(dialog);
                 Click(dialog, workbench::ClimateValuesDialog::kDefaults);
                 Click(dialog, 1);
             },
             [&d](P& p) {
                 p.SeaLevelLow = d.SeaLevelLow;
                 p.SeaLevelHigh = d.SeaLevelHigh;
             }},
            {"tectonic",
             [](planning::PlanningObjects& o) {
                 workbench::TectonicValuesDialog dialog(o);
                 ShowAndWait(dialog);
                 Click(dialog, workbench::TectonicValuesDialog::kDefaults);
                 Click(dialog, 1);
             },
             [&d](P& p) {
                 p.TectonicModerate = d.TectonicModerate;
                 p.TectonicHigh = d.TectonicHigh;
             }},
            {"sand transport",
             [](planning::PlanningObjects& o) {
                 workbench::SandTransportValuesDialog dialog(o);
                 ShowAndWait(dialog);
                 Click(dialog, workbench::SandTransportValuesDialog::kDefaults);
                 Click(dialog, 1);
             },
             [&d](P& p) {
                 // Done the other way round from the two rows above: take all the defaults, then
                 // return the four values that belong to the other dialogs. That saves naming two
                 // directions and six tables, but a parameter added later counts as part of sand
                 // transport until it is returned here as well.
                 const P tectonicAndClimate = p;
                 p = d;
                 p.TectonicModerate = tectonicAndClimate.TectonicModerate;
                 p.TectonicHigh = tectonicAndClimate.TectonicHigh;
                 p.SeaLevelLow = tectonicAndClimate.SeaLevelLow;
                 p.SeaLevelHigh = tectonicAndClimate.SeaLevelHigh;
             }},
        };
        for (const Row& row : rows) {
            Fixture f;
            // Each row starts again from the fully edited set in new objects, so what one dialog
            // restores cannot help the next.
            f.objects.SetScenarioParameters(edited);
            row.run(f.objects);
            P expected = edited;
            row.expectDefaults(expected);
            // The row's name is printed on failure, as the comparison itself does not say which
            // dialog was at fault.
            QVERIFY2(f.objects.ScenarioParams() == expected, row.name);
        }
    }

    void leavingWithUnsavedChangesAsks() {
        Fixture f;
        const int before = f.objects.Scenarios().Count();
        workbench::DefineScenarioDialog d(f.state, *f.objects.BaseScenario());
        ShowAndWait(d);
        Click(d, 1);  // nothing changed: closes at once
        QCOMPARE(d.result(), ui::kResultOk);

        // A second dialog, since the first has already closed.
        workbench::DefineScenarioDialog e(f.state, *f.objects.BaseScenario());
        ShowAndWait(e);
        Type(e, 109, "3");
        SeenMessage seen;
        // Cancel answers the question by not leaving: the dialog stays open with its changes.
        AnswerNextMessageBox(ui::Answer::Cancel, &seen);
        Click(e, 1);
        QCOMPARE(seen.text, QString("Save scenario before closing?"));
        QCOMPARE(seen.caption, QString("Add scenario"));
        QVERIFY(seen.buttons.contains("Cancel"));
        QVERIFY(e.isVisible());
        // No gives up the changes and lets the window close, so the number of scenarios stays as
        // it was.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        e.close();  // the window's close command asks as well
        QVERIFY(!e.isVisible());
        QCOMPARE(f.objects.Scenarios().Count(), before);
    }

    void confirmingASetDialogCountsAsAChange() {
        Fixture f;
        workbench::DefineScenarioDialog d(f.state, *f.objects.BaseScenario());
        ShowAndWait(d);
        // Confirmed without altering a value: OK in a "Set" dialog is enough to mark the scenario
        // as changed.
        OnNextModal([](QWidget* w) {
            if (auto* set = As<workbench::TectonicValuesDialog>(w))
                Click(*set, 1);
        });
        Click(d, 130);
        QVERIFY(d.Modified());
        // Yes saves first; a cancelled save keeps the dialog open.
        bool sawSave = false;
        // Two windows follow each other: the question first, then the name dialog that Yes brings
        // up. The second handler is therefore set before Yes is pressed.
        OnNextModal([&](QWidget* w) {
            auto* box = As<QMessageBox>(w);
            if (!box)
                return;
            OnNextModal([&](QWidget* next) {
                if (auto* save = As<workbench::SaveScenarioDialog>(next)) {
                    sawSave = true;
                    // Cancelled on purpose. Closing now would lose the changes that the user has
                    // just asked to keep.
                    Click(*save, 2);
                }
            });
            box->button(QMessageBox::Yes)->click();
        });
        Click(d, 1);
        QVERIFY(sawSave);
        QVERIFY(d.isVisible());
        // A cancelled "Set" dialog is no change.
        workbench::DefineScenarioDialog e(f.state, *f.objects.BaseScenario());
        ShowAndWait(e);
        OnNextModal([](QWidget* w) {
            if (auto* set = As<workbench::ClimateValuesDialog>(w))
                Click(*set, 2);
        });
        Click(e, 129);
        QVERIFY(!e.Modified());
    }

    void helpContexts() {
        struct Case {
            int dialog;
            int control;
            int context;
        };
        // Dialog 1500 is the scenario list and 400 the define dialog. The same control number can
        // mean different topics, such as 107 with 87 in the list and 77 in the define dialog, so
        // both numbers are needed.
        const QList<Case> cases{{1500, 998, 18}, {1500, 104, 77}, {1500, 105, 78}, {1500, 106, 79},
                                {1500, 117, 80}, {1500, 107, 87}, {1500, 108, 81}, {400, 998, 19},
                                {400, 107, 77},  {400, 110, 78},  {400, 113, 79},  {400, 117, 80},
                                {400, 121, 87},  {400, 125, 81}};
        Fixture f;
        workbench::ScenarioListDialog list(f.state);
        workbench::DefineScenarioDialog define(f.state, *f.objects.BaseScenario());
        ShowAndWait(list);
        ShowAndWait(define);
        for (const Case& c : cases) {
            // The cast gives both branches of the choice a common type; the two dialog classes are
            // not related closely enough for it to be found without help.
            ui::AdaptiveDialog& d =
                c.dialog == 1500 ? static_cast<ui::AdaptiveDialog&>(list) : define;
            // Help stays open from one case to the next. Neighbouring rows have different topics,
            // so a button that did nothing would leave the old topic and fail the comparison.
            Click(d, c.control);
            const ui::HelpState help = ui::CurrentHelp();
            QVERIFY(help.open);
            QCOMPARE(help.helpFile, QString("TRV-HLP.HLP"));
            QCOMPARE(help.context, c.context);
            QVERIFY(help.topicFound);
        }
        // Asking for help must not count as an edit, or leaving the dialog would bring up the
        // question about saving.
        QVERIFY(!define.Modified());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests.
QTEST_MAIN(ScenarioStepTest)
#include "scenario_step_test.moc"
