// Step 3: the scenario table, the scenario editor with its coupled scroll bars and
// fields, the name dialog, and removing scenarios, driven as a user works.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "common/ui/data_table.h"
#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/scenario_editor_dialog.h"
#include "ecology/window/scenario_overview_dialog.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::SaveScenarioDialog;
using biobench::ScenarioEditorDialog;
using biobench::ScenarioOverviewDialog;
using Editor = biobench::ScenarioEditorDialog;

namespace {

int RowOf(const ScenarioOverviewDialog& d, const std::string& name) {
    const auto& names = d.RowNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Names the new scenario in dialog 1700 and confirms it.
void NameIt(const QString& name, const QString& description = {}) {
    ExpectModal<SaveScenarioDialog>([name, description](SaveScenarioDialog& d) {
        Type(d, SaveScenarioDialog::kName, name);
        if (auto* memo = d.ControlAs<QPlainTextEdit>(SaveScenarioDialog::kDescription)) {
            memo->setFocus();
            QTest::keyClicks(memo, description);
        }
        Click(d, 1);
    });
}

void Step(Editor& d, int bar, QAbstractSlider::SliderAction action, int times) {
    auto* scroll = d.ControlAs<QScrollBar>(bar);
    for (int i = 0; i < times; ++i)
        scroll->triggerAction(action);
}

}  // namespace

class ScenarioStepTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void tableShowsEveryScenario() {
        Fixture f;
        ScenarioOverviewDialog d(f.state);
        ShowAndWait(d);
        ui::DataTable* grid = d.Grid(ScenarioOverviewDialog::kGrid);
        QCOMPARE(grid->RowCount(), f.definitions.Scenarios().Count());
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Scenario"));
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QString("Sea level rise (m/100yr)"));
        const int low = RowOf(d, "SCENLOW");
        QCOMPARE(grid->CellText(low, 2), std::string("Positive"));
        QCOMPARE(grid->CellNumber(low, 1), -0.5);
        QCOMPARE(grid->CellNumber(low, 3), -1.5);
        QCOMPARE(QString::fromStdString(grid->CellText(low, 1)), QString("-0.5"));
        // Row 0 selected on opening, its description shown; a click selects another.
        QCOMPARE(grid->SelectedRow(), 0);
        QCOMPARE(d.Selected(), f.definitions.Scenarios().At(0));
        grid->SelectRow(low);
        QCOMPARE(d.Selected(), f.definitions.FindScenario("SCENLOW"));
        QVERIFY(d.ControlText(ScenarioOverviewDialog::kDescription).startsWith("SCENLOW:"));
    }

    // From SCENSLR: its values in the fields and on the bars; three steps left on the
    // economy bar from 1.0 % give -0.5 %; two saves under two names give two rows at the
    // end of the table with equal values; the saved fields, not the bars, are stored.
    void editorCouplesBarsAndFieldsAndSavesAgain() {
        Fixture f;
        ScenarioOverviewDialog overview(f.state);
        ShowAndWait(overview);
        overview.SelectRow(RowOf(overview, "SCENSLR"));
        const int rowsBefore = static_cast<int>(overview.RowNames().size());
        bool ran = false;
        ExpectModal<Editor>([&](Editor& d) {
            ran = true;
            QCOMPARE(d.ControlText(Editor::kSeaLevel), QString("1.0"));
            QCOMPARE(d.ScrollPosition(Editor::kSeaLevelBar), 10);
            QCOMPARE(d.ControlText(Editor::kEconomy), QString("1.0"));
            QCOMPARE(d.ScrollPosition(Editor::kEconomyBar), 2);
            QVERIFY(d.IsChecked(Editor::kNegative));
            QVERIFY(!d.Modified());
            Step(d, Editor::kEconomyBar, QAbstractSlider::SliderSingleStepSub, 3);
            QCOMPARE(d.ControlText(Editor::kEconomy), QString("-0.5"));
            QVERIFY(d.Modified());
            // Typing moves the bar: 0.34 rounds to position 3.
            Type(d, Editor::kSeaLevel, "0.34");
            QCOMPARE(d.ScrollPosition(Editor::kSeaLevelBar), 3);
            // 1.2 % puts the bar at 1.0 % (position 2); the field is what is saved.
            Type(d, Editor::kPollution, "1.2");
            QCOMPARE(d.ScrollPosition(Editor::kPollutionBar), 2);
            Click(d, Editor::kPositive);
            NameIt("FIRST", "first try");
            Click(d, Editor::kSave);
            QVERIFY(!d.Modified());
            NameIt("SECOND");
            Click(d, Editor::kSave);
            Click(d, Editor::kClose);  // nothing changed since: no question
        });
        Click(overview, ScenarioOverviewDialog::kAdd);
        QVERIFY(ran);
        const auto& names = overview.RowNames();
        QCOMPARE(static_cast<int>(names.size()), rowsBefore + 2);
        QCOMPARE(names[names.size() - 2], std::string("FIRST"));
        QCOMPARE(names.back(), std::string("SECOND"));  // appended, not sorted in
        for (const char* name : {"FIRST", "SECOND"}) {
            const ecology::EcoScenario* s = f.definitions.FindScenario(name);
            QVERIFY(s);
            QCOMPARE(s->Economy(), -0.005);
            QCOMPARE(s->SeaLevelRise(), 0.3);  // the field, at its one decimal
            QCOMPARE(s->Pollution(), 0.012);   // the field, not the bar's 1.0 %
            QCOMPARE(s->SpeciesTrend(), ecology::SpeciesTrend::Positive);
            QVERIFY(!s->IsPredefined());
        }
        QCOMPARE(f.definitions.FindScenario("FIRST")->Description(), std::string("first try"));
        ui::DataTable* grid = overview.Grid(ScenarioOverviewDialog::kGrid);
        QCOMPARE(grid->ReadRow(rowsBefore)[1], grid->ReadRow(rowsBefore + 1)[1]);
    }

    // A refused field stops the save before the name is asked, so no scenario with the
    // defaults is left behind.
    void refusedFieldsStopTheSave() {
        struct Row {
            int field;
            const char* text;
            const char* message;
        };
        const QList<Row> rows{
            {Editor::kEconomy, "5.5", "The economic development lies between -5.0 and 5.0 %."},
            {Editor::kPollution, "-6", "The transboundary pollution lies between -5.0 and 5.0 %."},
            {Editor::kSeaLevel, "1.1",
             "The sea level rise lies between 0.0 and 1.0 m per 100 years."},
            {Editor::kSeaLevel, "", "The sea level rise lies between 0.0 and 1.0 m per 100 years."},
        };
        for (const Row& row : rows) {
            Fixture f;
            const int before = f.definitions.Scenarios().Count();
            Editor d(f.state, f.definitions.FindScenario("BASE"), {});
            ShowAndWait(d);
            Type(d, row.field, row.text);
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, Editor::kSave);
            QVERIFY2(seen.shown, row.text);
            QCOMPARE(seen.text, QString(row.message));
            QCOMPARE(f.definitions.Scenarios().Count(), before);
            QCOMPARE(d.focusWidget(), d.Control(row.field));
        }
    }

    // A blank or taken name is refused in the name dialog, which stays open; Cancel then
    // leaves the editor modified, so closing asks.
    void nameDialogRefusalsAndTheClosingQuestion() {
        Fixture f;
        const int before = f.definitions.Scenarios().Count();
        Editor d(f.state, f.definitions.FindScenario("BASE"), {});
        ShowAndWait(d);
        Type(d, Editor::kEconomy, "2.0");
        std::vector<SeenMessage> seen;
        ExpectModal<SaveScenarioDialog>([&](SaveScenarioDialog& name) {
            AnswerMessageBoxes({ui::Answer::Ok, ui::Answer::Ok}, &seen);
            Click(name, 1);  // blank
            Type(name, SaveScenarioDialog::kName, "scenslr");
            Click(name, 1);  // taken, in another letter case
            QVERIFY(name.isVisible());
            Click(name, 2);
        });
        Click(d, Editor::kSave);
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(seen[0].text, QString("Please enter a name."));
        QCOMPARE(seen[0].caption, QString("Error Message"));
        QCOMPARE(seen[0].icon, ui::Icon::Stop);
        QCOMPARE(seen[1].icon, ui::Icon::Stop);
        QCOMPARE(seen[1].text,
                 QString("This scenarioname exists already. Please try another name."));
        QCOMPARE(f.definitions.Scenarios().Count(), before);
        QVERIFY(d.Modified());

        // Closing: Cancel stays; Yes saves (here the name is cancelled: stays); No closes.
        SeenMessage question;
        AnswerNextMessageBox(ui::Answer::Cancel, &question);
        Click(d, Editor::kClose);
        QCOMPARE(question.text, QString("Save scenario before closing?"));
        QCOMPARE(question.caption, QString("ADD SCENARIO"));
        QCOMPARE(question.icon, ui::Icon::None);
        QVERIFY(d.isVisible());
        OnNextModal([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                FailUnexpectedWindow(w, "message box");
                return;
            }
            ExpectModal<SaveScenarioDialog>([](SaveScenarioDialog& name) { Click(name, 2); });
            box->button(QMessageBox::Yes)->click();
        });
        Click(d, Editor::kClose);
        QVERIFY(d.isVisible());
        AnswerNextMessageBox(ui::Answer::No);
        Click(d, Editor::kClose);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.definitions.Scenarios().Count(), before);
    }

    // Removing: a predefined scenario is refused; a user scenario is removed after the
    // question (with its cases when one uses it); names appear as typed.
    void removingScenarios() {
        struct Row {
            const char* name;
            bool withCase;
            ui::Answer answer;
            const char* question;
            bool removed;
        };
        const QList<Row> rows{
            {"A%1", false, ui::Answer::Yes, "Do you really want to remove scenario A%1?", true},
            {"MINE", true, ui::Answer::Yes,
             "MINE is in use by at least one defined case. Do you really want to remove this "
             "scenario and case(s)?",
             true},
            {"KEEP", false, ui::Answer::No, "Do you really want to remove scenario KEEP?", false},
        };
        for (const Row& row : rows) {
            Fixture f;
            auto s = std::make_unique<ecology::EcoScenario>(row.name, "");
            QVERIFY(f.definitions.AddScenario(s));
            if (row.withCase) {
                auto c = f.definitions.CreateCase("MYCASE", "", row.name, "BASE");
                QVERIFY(f.definitions.AddCase(c));
            }
            ScenarioOverviewDialog d(f.state);
            ShowAndWait(d);
            d.SelectRow(RowOf(d, row.name));
            SeenMessage seen;
            AnswerNextMessageBox(row.answer, &seen);
            Click(d, ScenarioOverviewDialog::kRemove);
            QCOMPARE(seen.text, QString(row.question));
            QCOMPARE(seen.caption, QString("REMOVE SCENARIO"));
            QCOMPARE(f.definitions.FindScenario(row.name) == nullptr, row.removed);
            QCOMPARE(RowOf(d, row.name) < 0, row.removed);
            QCOMPARE(f.definitions.FindCase("MYCASE") == nullptr, !row.withCase || row.removed);
        }

        Fixture f;
        ScenarioOverviewDialog d(f.state);
        ShowAndWait(d);
        d.SelectRow(RowOf(d, "SCENHIGH"));
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, ScenarioOverviewDialog::kRemove);
        QCOMPARE(seen.text, QString("You can not remove a predefined scenario"));
        QCOMPARE(seen.icon, ui::Icon::Stop);
        QCOMPARE(seen.caption, QString("REMOVE SCENARIO"));
        QVERIFY(f.definitions.FindScenario("SCENHIGH"));
    }

    void removingTheLastRowSelectsTheNewLastRow() {
        Fixture f;
        for (const char* name : {"ZZ1", "ZZ2"}) {
            auto s = std::make_unique<ecology::EcoScenario>(name, name);
            QVERIFY(f.definitions.AddScenario(s));
        }
        ScenarioOverviewDialog d(f.state);
        ShowAndWait(d);
        const int last = static_cast<int>(d.RowNames().size()) - 1;
        d.SelectRow(last);
        AnswerNextMessageBox(ui::Answer::Yes);
        Click(d, ScenarioOverviewDialog::kRemove);
        QCOMPARE(d.Grid(ScenarioOverviewDialog::kGrid)->SelectedRow(), last - 1);
        QCOMPARE(d.Selected(), f.definitions.FindScenario("ZZ1"));
        QCOMPARE(d.ControlText(ScenarioOverviewDialog::kDescription), QString("ZZ1"));
    }

    // With no scenario left (Define mode makes every one removable) the table is
    // empty and a new scenario starts from the defaults of a new scenario.
    void withoutScenariosTheTableIsEmpty() {
        Fixture f;
        f.definitions.Clear();
        ScenarioOverviewDialog d(f.state);
        ShowAndWait(d);
        QCOMPARE(d.Grid(ScenarioOverviewDialog::kGrid)->RowCount(), 0);
        QVERIFY(!d.Selected());
        Click(d, ScenarioOverviewDialog::kRemove);  // nothing to remove, no question
        bool ran = false;
        ExpectModal<Editor>([&](Editor& e) {
            ran = true;
            QCOMPARE(e.ControlText(Editor::kEconomy), QString("0.0"));
            QVERIFY(e.IsChecked(Editor::kNoTrend));
            NameIt("FRESH");
            Click(e, Editor::kSave);
            Click(e, Editor::kClose);
        });
        Click(d, ScenarioOverviewDialog::kAdd);
        QVERIFY(ran);
        QCOMPARE(d.RowNames(), std::vector<std::string>{"FRESH"});
        QVERIFY(f.definitions.FindScenario("FRESH"));
    }
};

QTEST_MAIN(ScenarioStepTest)
#include "scenario_step_test.moc"
