// The MCA steps driven the way a user works: lists and buttons of step 1 with their
// refusals, the case table of step 2, the rating grid of step 3, the weight grids of
// step 4, the ranking of step 5 and the tree view; asserting on the MCA model.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <vector>

#include "common/ui/data_table.h"
#include "common/ui/message_box.h"
#include "common/ui/model_grid.h"
#include "common/ui/testing/dialog_testing.h"
#include "planning/data/planning_objects.h"
#include "planning/mca/catalogue_edits.h"
#include "planning/mca/ui/alternatives_dialog.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/node_text_dialogs.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/ratings_dialog.h"
#include "planning/mca/ui/tree_view_dialog.h"
#include "planning/mca/ui/weights_dialog.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using mca::HierarchyNode;
using mca_ui::ObjectivesDialog;

namespace {

// The data each test works on: the predefined planning objects, a default MCA model and the
// context that hands both to the dialogs. The context is declared last because it is built from
// the other two, and members are initialised in the order they are declared. Tests change the
// model directly and expect an open dialog to work on that same model.
struct Fixture {
    Fixture() {
        UseTestEnvironment("TRV-HLP.HLP");
        objects.BuildPredefined();
    }
    planning::PlanningObjects objects;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca_ui::McaContext context{model, objects};

    // Finds a node by name and stops the program when there is none, since a function that returns
    // a reference has nothing to return after a failed check. Use it for names that occur once in
    // the hierarchy; a case named like a criterion makes the lookup ambiguous, as the step 3 test
    // shows.
    HierarchyNode& Node(const char* name) {
        const int i = model.Nodes.FindNodeByName(name);
        if (i < 0)
            qFatal("no node %s", name);
        return *model.Nodes.At(i);
    }
    // The cases as alternatives, placed; rough values 0.
    void Select(const std::vector<std::string>& names) {
        std::vector<mca::SelectedCase> cases;
        for (const std::string& n : names) {
            // The case must exist among the planning objects, because its description, scenario
            // and strategy go into the alternative.
            const planning::Case* c = objects.FindCase(n);
            if (!c)
                qFatal("no case %s", n.c_str());
            cases.push_back({n, c->Description(), c->ScenarioName(), c->StrategyName()});
        }
        // The callback supplies the rough value asked for. It returns 0.0 whatever the arguments,
        // so no test depends on calculated results.
        model.ReplaceAlternatives(cases, [](std::string_view, std::string_view, int) {
            return std::optional<double>(0.0);
        });
    }
};

QListWidget* List(ui::AdaptiveDialog& d, int id) {
    return d.ControlAs<QListWidget>(id);
}

// Sends a real mouse click to the list's viewport, so the dialog reacts as it would for a user.
// The row must exist, because its item gives the rectangle to click in.
void ChooseRow(ui::AdaptiveDialog& d, int listId, int row) {
    QListWidget* list = List(d, listId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Returns the first row whose text matches exactly, letter case included, or -1 when none does.
int RowOfText(ui::AdaptiveDialog& d, int listId, const QString& text) {
    QListWidget* list = List(d, listId);
    for (int r = 0; r < list->count(); ++r) {
        if (list->item(r)->text() == text)
            return r;
    }
    return -1;
}

void ClickCell(QTableView& grid, int row, int column) {
    // A click activates the window again after a message box (offscreen it does not).
    QApplication::setActiveWindow(grid.window());
    // The cell has to be scrolled into view first: visualRect gives viewport coordinates, and a
    // click at a point outside the viewport would not reach the cell.
    grid.scrollTo(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(row, column)).center());
}

// Clicks a cell, opens its editor, replaces the text and presses Return.
// Picks the entry of a list cell's editor with the arrow keys, as a user does.
void PickEntry(QComboBox& box, const QString& text) {
    // Home puts the list on its first entry, so the search does not depend on the entry chosen
    // before. The loop presses Down at most as many times as there are entries, and the check
    // after it reports a text that is not in the list.
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < box.count() && box.currentText().compare(text, Qt::CaseInsensitive); ++i)
        QTest::keyClick(&box, Qt::Key_Down);
    QVERIFY2(box.currentText().compare(text, Qt::CaseInsensitive) == 0, qPrintable(text));
}

// Edits a cell through the keyboard: click, F2, new value, Return. It handles both kinds of editor
// the grids open, a list to pick from and a line to type in. A failed check only leaves this
// helper; the calling test carries on with the failure recorded.
void EditCell(ui::DataTable& grid, int row, int column, const QString& text) {
    ClickCell(grid, row, column);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // The focused widget is taken as the editor only when it lies inside this grid; otherwise the
    // keys would go to some other control. The message names the widget that had the focus
    // instead.
    QVERIFY2(editor && grid.viewport()->isAncestorOf(editor),
             qPrintable(QString("no editor at %1, %2 of %3; focus on %4")
                            .arg(row)
                            .arg(column)
                            .arg(grid.objectName())
                            .arg(editor ? editor->metaObject()->className() : "nothing")));
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        PickEntry(*box, text);
    } else {
        // Selecting the old text first makes the typed text replace it instead of being added to
        // it.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor may close only after further events are handled, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(!grid.IsEditing());
}

// The class a cell's text stands for (0: not classified).
std::int16_t ClassIndexOf(const std::string& text) {
    return mca_ui::RatingsDialog::ClassOf(QString::fromStdString(text));
}

// Lists the names of the direct children in sibling order, so a comparison also covers the order.
std::vector<std::string> Names(const HierarchyNode& parent) {
    std::vector<std::string> out;
    for (const HierarchyNode* c = parent.FirstChild; c; c = c->NextSibling)
        out.push_back(c->Name());
    return out;
}

// The names of the hierarchy and of the catalogue, in order.
std::vector<std::string> Snapshot(const mca::McaModel& m) {
    // The bar between the two lists keeps them apart. Without it, a name moving from the end of
    // the hierarchy to the start of the catalogue would give the same list: A, B then C reads like
    // A then B, C.
    std::vector<std::string> out;
    for (int i = 0; i < m.Nodes.Count(); ++i)
        out.push_back(m.Nodes.At(i)->Name());
    out.emplace_back("|");
    for (const HierarchyNode& e : m.Catalogue.Items())
        out.push_back(e.Name());
    return out;
}

// Checks the row before clicking it, because RowOfText gives -1 for an unknown name and no item
// exists there.
void PickCriterion(ObjectivesDialog& d, const char* name) {
    const int row = RowOfText(d, ObjectivesDialog::kCriteria, name);
    QVERIFY2(row >= 0, name);
    ChooseRow(d, ObjectivesDialog::kCriteria, row);
}

// A user-defined criterion added to the catalogue through "Add criterion".
void AddCriterion(ObjectivesDialog& d, const char* name) {
    // The handler has to be in place before the button is clicked: the click opens a modal dialog
    // and returns only when that dialog has closed.
    ExpectModal<mca_ui::NodeTextDialog>([name](mca_ui::NodeTextDialog& t) {
        Type(t, mca_ui::NodeTextDialog::kName, name);
        Click(t, 1);
    });
    Click(d, ObjectivesDialog::kAddCriterion);
}

}  // namespace

// Each private slot is a test of its own and builds its own Fixture, so the order of the tests
// does not matter. In these dialogs, control 1 is the button that accepts and closes and control 2
// the one that cancels. Answers to message boxes and handlers for modal dialogs are always set up
// before the click that opens them.
class McaStepsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Each refusal of step 1: the message, and nothing changed.
    // The texts no other test meets, as the MCA string table holds them.
    void textsComeFromTheStringTable() {
        using namespace mca_ui;
        // Change Criterion is reached as an offset from kCaptionAddObjective, so the captions must
        // keep their consecutive numbers in the string table.
        const QList<QPair<int, QString>> texts{
            {kTextObjectNotFound, "Object not found!"},
            {kTextCriterionNotFound, "Criterion not found!"},
            {kCaptionAddObjective, "Add Objective"},
            {kCaptionAddObjective + 3, "Change Criterion"},
            {kTextWeights, "Weights"},
            {kTextNodes, "Nodes"},
            {kTextRough, "Rough"},
            {kTextClass, "Class"},
            {kTextRankColumn, "Rank %1"},
            {kTextComputingRanks, "Computing the rank frequencies..."},
        };
        for (const auto& [id, text] : texts)
            QCOMPARE(Text(id), text);
        // ClassLabel counts from 0 while the label counts from 1: k = 0 gives "Class 1" and k = 4
        // gives "Class 5".
        for (int k = 0; k < 5; ++k)
            QCOMPARE(ClassLabel(k), QString("Class %1").arg(k + 1));
    }

    void stepOneRefusals() {
        // One refusal per row: setUp changes the model before the dialog is built, act triggers
        // the refusal in the open dialog, and message is the text expected.
        struct Row {
            const char* what;
            std::function<void(Fixture&)> setUp;
            std::function<void(ObjectivesDialog&)> act;
            const char* message;
        };
        const auto selectCriterion = [](ObjectivesDialog& d, const char* name) {
            PickCriterion(d, name);
        };
        const QList<Row> rows{
            {"a predefined criterion is not deleted",
             {},
             [&](ObjectivesDialog& d) {
                 // YS comes with the default catalogue and is also in use; the message expected is
                 // the one for predefined entries.
                 selectCriterion(d, "YS");
                 Click(d, ObjectivesDialog::kDeleteCriterion);
             },
             "Criterium defined by TERVIK+ may not be deleted!"},
            {"a criterion in the hierarchy is not deleted",
             [](Fixture& f) {
                 // USR is added by the test and so is not predefined. That leaves its place under
                 // Economy as the reason for the refusal.
                 auto e = mca::NewCatalogueEntry("USR", "");
                 const HierarchyNode* added = mca::AddCatalogueEntry(f.model, e);
                 (void)mca::PutUnderObjective(f.model, f.Node("Economy"), *added);
             },
             [&](ObjectivesDialog& d) {
                 selectCriterion(d, "USR");
                 Click(d, ObjectivesDialog::kDeleteCriterion);
             },
             "Used Criterion!"},
            {"the last catalogue entry stays",
             [](Fixture& f) {
                 // Removing index 1 until one entry is left keeps the first entry of the
                 // catalogue.
                 while (f.model.Catalogue.Count() > 1)
                     f.model.Catalogue.Remove(f.model.Catalogue.At(1));
             },
             [](ObjectivesDialog& d) { Click(d, ObjectivesDialog::kDeleteCriterion); },
             "The last item in this list can not be deleted!"},
            {"the last objective stays",
             [](Fixture& f) {
                 // DeleteCurrent works on the current node, so each objective is made current
                 // before it is deleted. Its index is looked up on every pass, because the first
                 // deletion moves the nodes behind it. Economy is the objective that remains.
                 for (const char* name : {"Environment", "Living Conditions"}) {
                     f.model.CurrentIndex =
                         static_cast<std::int16_t>(f.model.Nodes.IndexOf(&f.Node(name)));
                     f.model.DeleteCurrent();
                 }
             },
             [](ObjectivesDialog& d) { Click(d, ObjectivesDialog::kDeleteObjective); },
             "The last item in this list can not be deleted!"},
            {"a criterion is in the hierarchy once",
             {},
             [&](ObjectivesDialog& d) {
                 // RI is tried under a different objective from the one that holds it, which shows
                 // that the rule covers the whole hierarchy and not just the chosen objective.
                 ChooseRow(d, ObjectivesDialog::kObjectives, 1);  // Environment
                 selectCriterion(d, "RI");                        // under Economy
                 Click(d, ObjectivesDialog::kPut);
             },
             "This criterion already exists in the hierarchy!"},
        };
        for (const Row& row : rows) {
            Fixture f;
            // An empty std::function tests as false, and calling it would throw. Rows without a
            // setUp use the default model.
            if (row.setUp)
                row.setUp(f);
            ObjectivesDialog d(f.context);
            ShowAndWait(d);
            // Taken after the dialog has opened, so the comparison covers only what act does and
            // not what setUp or opening changed.
            const auto before = Snapshot(f.model);
            SeenMessage seen;
            // The answer is queued before act, since the box blocks until it is answered. What the
            // box showed is stored in seen, which must live until act returns.
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            row.act(d);
            QVERIFY2(seen.shown, row.what);
            QCOMPARE(seen.text, QString(row.message));
            QCOMPARE(seen.caption, QString("Error Message"));
            QVERIFY2(Snapshot(f.model) == before, row.what);
            Click(d, 1);
        }
    }

    // 2700 for criteria: a taken name (any letter case) and an empty one are refused and
    // the dialog stays open.
    void criterionNamesAreRefusedWhileTheDialogStaysOpen() {
        Fixture f;
        ObjectivesDialog d(f.context);
        ShowAndWait(d);
        std::vector<SeenMessage> seen;
        ExpectModal<mca_ui::NodeTextDialog>([&](mca_ui::NodeTextDialog& t) {
            QCOMPARE(t.windowTitle(), QString("Add Criterion"));
            // Two answers are queued because two of the three names tried in this one dialog are
            // refused; the third closes it.
            AnswerMessageBoxes({ui::Answer::Ok, ui::Answer::Ok}, &seen);
            Type(t, mca_ui::NodeTextDialog::kName, "ri");
            Click(t, 1);
            QVERIFY(t.isVisible());
            Type(t, mca_ui::NodeTextDialog::kName, "");
            Click(t, 1);
            QVERIFY(t.isVisible());
            Type(t, mca_ui::NodeTextDialog::kName, "Jobs");
            Click(t, 1);
        });
        Click(d, ObjectivesDialog::kAddCriterion);
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[0].text, QString("This name exists already. Please try another name."));
        QCOMPARE(seen[1].text, QString("Please enter a name."));
        // The default catalogue has 26 entries, so 27 means that Jobs was added and neither
        // refused attempt left an entry behind.
        QCOMPARE(f.model.Catalogue.Count(), 27);
        QCOMPARE(List(d, ObjectivesDialog::kCriteria)->currentItem()->text(), QString("Jobs"));

        // Renamed to another's name in another letter case: refused; to its own: kept.
        ExpectModal<mca_ui::NodeTextDialog>([&](mca_ui::NodeTextDialog& t) {
            QCOMPARE(t.windowTitle(), QString("Change Criterion"));
            SeenMessage taken;
            AnswerNextMessageBox(ui::Answer::Ok, &taken);
            // UR belongs to another entry, so it is refused. JOBS differs from the entry's own
            // name only in letter case and is accepted.
            Type(t, mca_ui::NodeTextDialog::kName, "UR");
            Click(t, 1);
            QCOMPARE(taken.text, QString("This name exists already. Please try another name."));
            Type(t, mca_ui::NodeTextDialog::kName, "JOBS");
            Click(t, 1);
        });
        Click(d, ObjectivesDialog::kChangeCriterion);
        QVERIFY(f.model.Catalogue.FindByName("JOBS"));
        // Still 27: renaming changes the entry in place and adds none.
        QCOMPARE(f.model.Catalogue.Count(), 27);
        Click(d, 1);
    }

    // Cancel in "Add objective" keeps "New objective" current, unlisted; objectives are
    // told apart by their rows; closing drops the empty ones.
    void objectivesAreRowsNotNames() {
        Fixture f;
        ObjectivesDialog d(f.context);
        ShowAndWait(d);
        // Control 2 cancels the name dialog. The objective already exists in the model by then,
        // which is why it is current below although the list still shows three rows.
        ExpectModal<mca_ui::NodeTextDialog>([](mca_ui::NodeTextDialog& t) { Click(t, 2); });
        Click(d, ObjectivesDialog::kAddObjective);
        QCOMPARE(List(d, ObjectivesDialog::kObjectives)->count(), 3);
        QCOMPARE(f.model.Current()->Name(), std::string("New objective"));
        QCOMPARE(d.ControlText(ObjectivesDialog::kObjectiveName), QString("New objective"));

        ExpectModal<mca_ui::NodeTextDialog>([](mca_ui::NodeTextDialog& t) {
            Type(t, mca_ui::NodeTextDialog::kName, "Tourism");
            Click(t, 1);
        });
        Click(d, ObjectivesDialog::kAddObjective);
        // Five rows: the three default objectives, the cancelled "New objective", which is listed
        // by now, and Tourism.
        QCOMPARE(List(d, ObjectivesDialog::kObjectives)->count(), 5);
        // The second objective (row 4) gets the criterion.
        ChooseRow(d, ObjectivesDialog::kObjectives, 4);
        // Row 4 of the list must be child 4 of the goal, which is Tourism. Choosing the row makes
        // that node current, and the criterion put in next goes there.
        const HierarchyNode* fifth = mca::ChildAt(*f.model.Root, 4);
        QCOMPARE(f.model.Current(), fifth);
        AddCriterion(d, "USR");
        PickCriterion(d, "USR");
        Click(d, ObjectivesDialog::kPut);
        QCOMPARE(Names(*fifth), std::vector<std::string>{"USR"});
        QCOMPARE(List(d, ObjectivesDialog::kObjectiveCriteria)->count(), 1);

        Click(d, 1);
        // "New objective" had no criterion and is dropped on closing. Tourism stays because USR
        // was put under it.
        QCOMPARE(Names(*f.model.Root), (std::vector<std::string>{"Economy", "Environment",
                                                                 "Living Conditions", "Tourism"}));
    }

    // 2700 for objectives: an empty name and one another objective has (any letter case)
    // are refused as in the other name dialogs, and the dialog stays open.
    void objectiveNamesAreRefusedWhileTheDialogStaysOpen() {
        Fixture f;
        ObjectivesDialog d(f.context);
        ShowAndWait(d);
        // Names to refuse, tried one after another in the same open dialog. Spaces count as empty,
        // and "economy" clashes with Economy in spite of its letter case.
        struct Row {
            const char* name;
            const char* message;
        };
        const Row rows[] = {
            {"", "Please enter a name."},
            {"   ", "Please enter a name."},
            {"economy", "This name exists already. Please try another name."},
            {"Living Conditions", "This name exists already. Please try another name."},
        };
        ExpectModal<mca_ui::NodeTextDialog>([&](mca_ui::NodeTextDialog& t) {
            QCOMPARE(t.windowTitle(), QString("Add Objective"));
            for (const Row& row : rows) {
                // A fresh record for every row, so a message left from the row before cannot pass
                // for this one.
                SeenMessage seen;
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                Type(t, mca_ui::NodeTextDialog::kName, row.name);
                Click(t, 1);
                QVERIFY2(seen.shown, row.name);
                QCOMPARE(seen.text, QString(row.message));
                QCOMPARE(seen.caption, QString("Error Message"));
                QVERIFY(t.isVisible());
            }
            // After four refusals the same dialog still accepts a free name and closes.
            Type(t, mca_ui::NodeTextDialog::kName, "Tourism");
            Click(t, 1);
        });
        Click(d, ObjectivesDialog::kAddObjective);
        QCOMPARE(f.model.Current()->Name(), std::string("Tourism"));
        // Renaming an objective to its own name (another letter case) is no clash.
        ExpectModal<mca_ui::NodeTextDialog>([](mca_ui::NodeTextDialog& t) {
            Type(t, mca_ui::NodeTextDialog::kName, "TOURISM");
            Click(t, 1);
        });
        Click(d, ObjectivesDialog::kChangeObjective);
        QCOMPARE(f.model.Current()->Name(), std::string("TOURISM"));
        Click(d, 1);
    }

    // Taking a criterion away and putting it back; closing places the alternatives again.
    void takeAwayAndPutBackWithAlternatives() {
        Fixture f;
        f.Select({"BASE", "EX1/CC0"});
        // A value that the test later expects to be lost.
        f.Node("RI").FirstChild->ClassIndex = 5;
        ObjectivesDialog d(f.context);
        ShowAndWait(d);
        // Opening step 1 takes the alternatives out of the hierarchy, so a criterion such as UR
        // has no children while the dialog is open.
        QVERIFY(!f.model.AlternativesPlaced);
        QCOMPARE(mca::ChildCount(f.Node("UR")), 0);
        ChooseRow(d, ObjectivesDialog::kObjectiveCriteria, 0);  // RI
        Click(d, ObjectivesDialog::kTakeAway);
        // Gone from the hierarchy but not from the catalogue, which is why it can be picked and
        // put back next.
        QCOMPARE(f.model.Nodes.FindNodeByName("RI"), -1);
        PickCriterion(d, "RI");
        Click(d, ObjectivesDialog::kPut);
        // A criterion put back goes to the end of its objective and does not return to its old
        // first place.
        QCOMPARE(Names(f.Node("Economy")).back(), std::string("RI"));
        d.close();  // the window's close runs the closing too
        QVERIFY(f.model.AlternativesPlaced);
        QCOMPARE(Names(f.Node("RI")), (std::vector<std::string>{"BASE", "EX1/CC0"}));
        // Closing puts new alternatives under RI, so the class 5 set before opening is not carried
        // over and the value is back at 0, not classified.
        QCOMPARE(f.Node("RI").FirstChild->ClassIndex, std::int16_t(0));
    }

    // With every objective gone the goal is alone: no "Object not found!", ADD and DEL do
    // nothing.
    void stepOneWithoutObjectives() {
        Fixture f;
        // Index 0 is the goal and index 1 its first objective. The index is set again on each pass
        // because deleting changes the current node; the criteria go with their objective.
        while (f.model.Root->FirstChild) {
            f.model.CurrentIndex = 1;
            f.model.DeleteCurrent();
        }
        ObjectivesDialog d(f.context);
        ShowAndWait(d);
        QCOMPARE(List(d, ObjectivesDialog::kObjectives)->count(), 0);
        // No answer is queued for these two clicks, so a message box here would be a window
        // nothing answers.
        Click(d, ObjectivesDialog::kPut);
        Click(d, ObjectivesDialog::kTakeAway);
        QCOMPARE(f.model.Nodes.Count(), 1);
        Click(d, 1);
        QCOMPARE(f.model.CurrentIndex, std::int16_t(0));
    }

    // The step-2 rule, as the case table is clicked.
    void stepTwoSelectsCasesOfOneScenarioOrStrategy() {
        Fixture f;
        mca_ui::AlternativesDialog d(f.context);
        ShowAndWait(d);
        ui::ModelGrid& grid = *d.ModelGridOf(mca_ui::AlternativesDialog::kCases);
        // Column 0 holds the strategy names and every scenario has a column after it, so the grid
        // has one column more than there are scenarios.
        QCOMPARE(grid.ColumnCount(), 1 + f.objects.Scenarios().Count());
        QCOMPARE(grid.horizontalHeader()->count(), grid.ColumnCount());  // every column in view
        // Column number of a scenario, counted from 1 because of the strategy column, or -1 when
        // the name is unknown.
        auto column = [&](const char* scenario) {
            int k = 1;
            for (const planning::Scenario& s : f.objects.Scenarios().Items()) {
                if (s.Name() == scenario)
                    return k;
                ++k;
            }
            return -1;
        };
        // Row number of a strategy, counted from 0 because the header is not a row, or -1 when the
        // name is unknown.
        auto row = [&](const char* strategy) {
            int k = 0;
            for (const planning::Strategy& s : f.objects.Strategies().Items()) {
                if (s.Name() == strategy)
                    return k;
                ++k;
            }
            return -1;
        };
        // The steps build on each other and must run in this order. The first two share the
        // strategy EXAMPLE1. The third has the scenario of the second only and the strategy of
        // neither, so it is refused. The fourth would fit by strategy, but no such case exists
        // yet. The fifth repeats the first.
        struct Step {
            const char* scenario;
            const char* strategy;
            const char* refusal;  // nullptr: accepted
        } steps[] = {
            {"BAUCC0", "EXAMPLE1", nullptr},
            {"BAUCC2", "EXAMPLE1", nullptr},
            {"BAUCC2", "AUTONOM", "All Cases in list must have same scenario or strategy!"},
            {"SHRMPCC0", "EXAMPLE1",
             "This case has not yet been calculated, please select another case!"},
            {"BAUCC0", "EXAMPLE1", "This case has already been selected!"},
        };
        for (const Step& s : steps) {
            ClickCell(grid, row(s.strategy), column(s.scenario));
            SeenMessage seen;
            // An answer is queued only where a refusal is expected, so a box that appears for an
            // accepted case is not silently dismissed.
            if (s.refusal)
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, mca_ui::AlternativesDialog::kAdd);
            if (s.refusal) {
                QCOMPARE(seen.text, QString(s.refusal));
                QCOMPARE(seen.caption, QString("Error Message"));
            }
        }
        // Only the two accepted steps are listed; the three refused ones added nothing.
        QCOMPARE(List(d, mca_ui::AlternativesDialog::kSelected)->count(), 2);
        Click(d, 1);
        QCOMPARE(f.model.Alternatives.Count(), 2);
        QCOMPARE(f.model.Alternatives.At(1)->Name(), std::string("EX1/CC2"));
        QVERIFY(f.model.AlternativesPlaced);
        // Accepting step 2 leaves the first objective current, which comes right after the goal at
        // index 0.
        QCOMPARE(f.model.CurrentIndex, std::int16_t(1));
        // MA stands for the criteria in general: the alternatives hang below it in the order they
        // were selected.
        QCOMPARE(Names(f.Node("MA")), (std::vector<std::string>{"EX1/CC0", "EX1/CC2"}));

        // An empty list: refused, and the dialog stays open.
        Fixture g;
        // A second fixture is used because the first model already holds two alternatives.
        mca_ui::AlternativesDialog empty(g.context);
        ShowAndWait(empty);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(empty, 1);
        QCOMPARE(seen.text, QString("Please select cases for ranking!"));
        QVERIFY(empty.isVisible());
        Click(empty, 2);
        QCOMPARE(g.model.Alternatives.Count(), 0);
    }

    // Step 3 with a case named "RI" (its alternative nodes share the criterion's name)
    // and a criterion of 20 characters (cut to 19 in the grid).
    void stepThreeRatesByPosition() {
        Fixture f;
        // The new case is named like a criterion on purpose: from here on a lookup of "RI" by name
        // no longer singles out the criterion.
        QVERIFY(f.objects.CreateCase("RI", "", "SHRMPCC0", "EXAMPLE1"));
        const std::string longName = "ABCDEFGHIJKLMNOPQRST";
        auto e = mca::NewCatalogueEntry(longName, "a long criterion");
        const HierarchyNode* added = mca::AddCatalogueEntry(f.model, e);
        QVERIFY(mca::PutUnderObjective(f.model, f.Node("Economy"), *added));
        f.Select({"BASE", "RI"});
        mca_ui::RatingsDialog d(f.context);
        ShowAndWait(d);
        ui::DataTable& grid = *d.Grid(mca_ui::RatingsDialog::kGrid);
        // One column for the criterion and two for each of the two alternatives. Alternative a,
        // counted from 0, has its rough value in column 1 + 2a and its class in 2 + 2a, so case
        // RI, with a = 1, uses columns 3 and 4.
        QCOMPARE(grid.ColumnCount(), 5);
        QCOMPARE(grid.horizontalHeaderItem(3)->text(), QString("RI\nRough"));
        QCOMPARE(grid.horizontalHeaderItem(4)->text(), QString("RI\nClass"));
        const int longRow = 10;  // after the ten criteria of Economy
        // Only the text shown is cut; the model keeps all 20 characters, and the row is still tied
        // to its criterion by position.
        QCOMPARE(grid.CellText(longRow, 0), longName.substr(0, 19));

        EditCell(grid, 0, 3, "12.5");  // RI's rough value of case "RI"
        // Not by name: the last node named "RI" is the case's alternative node.
        const HierarchyNode& ri = *mca::ChildAt(f.Node("Economy"), 0);
        // The first child is the alternative for BASE and its sibling the one for case RI, in the
        // order passed to Select.
        QCOMPARE(ri.FirstChild->NextSibling->RoughValue, 12.5);
        // The entry is found without regard to letter case, so "class 4" picks "Class 4", and the
        // model receives the number 4.
        EditCell(grid, longRow, 4, "class 4");
        const HierarchyNode& longCriterion = *mca::ChildAt(f.Node("Economy"), 10);
        QCOMPARE(longCriterion.FirstChild->NextSibling->ClassIndex, std::int16_t(4));
        // A class cell is a list of the five classes and empty: a typed word cannot land.
        ClickCell(grid, longRow, 4);
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        // With an editable list a user could type any word into the cell.
        QVERIFY(!box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, (QStringList{"", "Class 1", "Class 2", "Class 3", "Class 4", "Class 5"}));
        QCOMPARE(box->currentText(), QString("Class 4"));
        QTest::keyClicks(box, "good");
        QVERIFY(box->lineEdit() == nullptr);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!grid.IsEditing());
        QVERIFY(grid.CellText(longRow, 4) != "good");
        // Compared with whatever class the cell now shows and not with a fixed number, because a
        // list may move its selection when letters are typed. What matters is that cell and model
        // agree.
        QCOMPARE(longCriterion.FirstChild->NextSibling->ClassIndex,
                 ClassIndexOf(grid.CellText(longRow, 4)));
        EditCell(grid, longRow, 4, "Class 5");
        QCOMPARE(longCriterion.FirstChild->NextSibling->ClassIndex, std::int16_t(5));
        ClickCell(grid, longRow, 4);  // the empty entry takes the class back
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        // The empty entry is the first one, so Home alone reaches it and no Down is pressed.
        PickEntry(*box, "");
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!grid.IsEditing());
        QCOMPARE(longCriterion.FirstChild->NextSibling->ClassIndex, std::int16_t(0));
        // Row 1 is UR and column 2 the class of BASE, the first alternative, so the value arrives
        // in UR's first child.
        EditCell(grid, 1, 2, "Class 2");
        QCOMPARE(f.Node("UR").FirstChild->ClassIndex, std::int16_t(2));

        // A cell in an alternative's column shows the scenario and strategy of that case in the
        // fields beside the grid.
        ClickCell(grid, 1, 4);
        QCOMPARE(d.ControlText(mca_ui::RatingsDialog::kScenario), QString("SHRMPCC0"));
        QCOMPARE(d.ControlText(mca_ui::RatingsDialog::kStrategy), QString("EXAMPLE1"));
        // The criterion column belongs to no case, so the scenario is cleared and the description
        // is the criterion's.
        ClickCell(grid, 1, 0);
        QCOMPARE(d.ControlText(mca_ui::RatingsDialog::kScenario), QString());
        QCOMPARE(d.ControlText(mca_ui::RatingsDialog::kDescription),
                 QString::fromStdString(f.Node("UR").Description()));
        Click(d, 2);  // edits acted at once: Cancel keeps them
        QCOMPARE(f.Node("UR").FirstChild->ClassIndex, std::int16_t(2));

        // A class typed and left open is taken by OK.
        mca_ui::RatingsDialog again(f.context);
        ShowAndWait(again);
        ui::DataTable& cells = *again.Grid(mca_ui::RatingsDialog::kGrid);
        // The editor is opened by hand here because EditCell would finish with Return, and this
        // part needs it still open when OK is clicked.
        ClickCell(cells, 1, 2);
        QTest::keyClick(cells.viewport(), Qt::Key_F2);
        auto* open = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(open);
        PickEntry(*open, "Class 3");
        Click(again, 1);
        QCOMPARE(f.Node("UR").FirstChild->ClassIndex, std::int16_t(3));
    }

    void stepFourWeights() {
        Fixture f;
        HierarchyNode& economy = f.Node("Economy");
        // Leaves RI and UR under Economy so that two typed values are the whole set. Index 2 is
        // removed each time, as the later criteria move up.
        while (mca::ChildCount(economy) > 2)
            mca::RemoveFromObjective(f.model, *mca::ChildAt(economy, 2));
        mca_ui::WeightsDialog d(f.context);
        ShowAndWait(d);
        ui::DataTable& criteria = *d.Grid(mca_ui::WeightsDialog::kCriteria);
        ui::DataTable& classes = *d.Grid(mca_ui::WeightsDialog::kClasses);
        // MA belongs to Environment, so nothing saved for Economy's criteria may change it.
        const double before = f.Node("MA").LocalWeight;

        // Saving divides each value by the sum of its group: 2 and 1 become 2/3 and 1/3. The cells
        // then show the stored weights to two decimals, 0.67 and 0.33.
        EditCell(criteria, 0, 1, "2");
        EditCell(criteria, 1, 1, "1");
        Click(d, mca_ui::WeightsDialog::kSave);
        QCOMPARE(f.Node("RI").LocalWeight, 2.0 / 3);
        QCOMPARE(criteria.CellText(0, 1), std::string("0.67"));
        QCOMPARE(criteria.CellText(1, 1), std::string("0.33"));
        // The global weight is the objective's weight times the local one. With three equal
        // objectives that is 1/3 x 1/3 = 1/9 for UR.
        QCOMPARE(f.Node("UR").GlobalWeight, 1.0 / 9);

        for (int r = 0; r < 5; ++r)
            EditCell(classes, r, 1, "1");
        Click(d, mca_ui::WeightsDialog::kSave);
        // Five equal values give 1/5 each. The class weights sit at index 1 to 5, so class c is
        // read at index c and index 0 is left out of the check.
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(f.model.Weights[c], 0.2);
        QCOMPARE(classes.CellText(4, 1), std::string("0.20"));

        // All 0: refused, the stored weights stay.
        for (int r = 0; r < 5; ++r)
            EditCell(classes, r, 1, "0");
        // Five zeros add up to 0, and there is no way to scale them to a sum of 1, so the save is
        // refused and the 0.2 from before remains.
        SeenMessage refused;
        AnswerNextMessageBox(ui::Answer::Ok, &refused);
        Click(d, mca_ui::WeightsDialog::kSave);
        QCOMPARE(refused.text, QString("Weights must not be negative or all 0."));
        QCOMPARE(f.model.Weights[3], 0.2);

        // Moving to another objective asks; No drops the criteria edits.
        EditCell(criteria, 0, 1, "5");
        // The 5 typed above is not saved yet, so clicking another objective has to ask before the
        // criteria grid is filled again. After No, RI still has the 2/3 of the earlier save.
        SeenMessage asked;
        AnswerNextMessageBox(ui::Answer::No, &asked);
        ClickCell(*d.Grid(mca_ui::WeightsDialog::kObjectives), 1, 1);
        QCOMPARE(asked.text, QString("Do you want to save criterion weights?"));
        QCOMPARE(f.Node("RI").LocalWeight, 2.0 / 3);
        // The grid now lists another objective's criteria, so row 0 below means MA and no longer
        // RI.
        QCOMPARE(criteria.RowCount(), 4);  // Environment's criteria
        QCOMPARE(f.Node("MA").LocalWeight, before);

        // OK asks to save what is modified (the refused classes are still edited).
        EditCell(criteria, 0, 1, "3");
        // All class cells still hold the 0 of the refused save. With 4 in the last row the values
        // are 0, 0, 0, 0 and 4, which saves class 5 as 4/4 = 1.0.
        EditCell(classes, 0, 1, "0");
        EditCell(classes, 4, 1, "4");
        SeenMessage save;
        AnswerNextMessageBox(ui::Answer::Yes, &save);
        // OK with unsaved edits asks once for both grids; Yes saves the criteria and the classes,
        // and the dialog closes.
        Click(d, 1);
        QCOMPARE(save.text, QString("Do you want to save?"));
        QVERIFY(!d.isVisible());
        QCOMPARE(f.Node("MA").LocalWeight, 3 / 3.75);  // 3 among three of 0.25
        QCOMPARE(f.model.Weights[5], 1.0);
    }

    // Which grid is modified comes from its cells: a weight typed back to what the grid
    // showed is no change, so neither moving to another objective nor OK asks (a
    // question would be a window nothing answers, which fails the test).
    void stepFourWeightsTypedBackAreNoChange() {
        using W = mca_ui::WeightsDialog;
        // Names a cell by grid and row; its weight is always in column 1.
        struct Row {
            const char* name;
            int grid;
            int row;
            bool editFirst;  // another value before the shown one
        };
        // The rows cover each of the three grids. Those that edit first show that a grid is judged
        // by what its cells hold in the end, not by whether they were ever touched.
        const QList<Row> rows{
            {"criterion retyped", W::kCriteria, 0, false},
            {"criterion edited, then back", W::kCriteria, 1, true},
            {"class edited, then back", W::kClasses, 4, true},
            {"objective retyped", W::kObjectives, 0, false},
        };
        for (const Row& row : rows) {
            Fixture f;
            const double before = f.Node("RI").LocalWeight;
            W d(f.context);
            ShowAndWait(d);
            ui::DataTable& grid = *d.Grid(row.grid);
            // The text shown may be rounded, as 2/3 is shown as 0.67. Typing that text back must
            // not count as a change, and must not replace the stored weight with the rounded one.
            const QString shown = QString::fromStdString(grid.CellText(row.row, 1));
            if (row.editFirst)
                EditCell(grid, row.row, 1, "7");
            EditCell(grid, row.row, 1, shown);
            // Pages are counted from the objectives grid, so the page number is the distance of
            // the grid's id from kObjectives. This needs consecutive ids.
            QVERIFY2(!d.PageModified(row.grid - W::kObjectives), row.name);
            // Moves to the second objective with no answer queued; OK follows under the same
            // condition.
            ClickCell(*d.Grid(W::kObjectives), 1, 1);
            Click(d, 1);
            QVERIFY2(!d.isVisible(), row.name);
            QVERIFY2(f.Node("RI").LocalWeight == before, row.name);
        }
    }

    // Saved weights are no change: after Save (or Yes to the question on moving to
    // another objective) neither a move nor OK asks again, and the model keeps what was
    // saved.
    void stepFourSavedWeightsAreNoChange() {
        using W = mca_ui::WeightsDialog;
        // Each row edits one grid and saves it in one of two ways; what follows is the same for
        // all.
        struct Row {
            const char* name;
            int grid;
            bool savedByMoving;  // Yes to the question a move asks, instead of Save
        };
        const QList<Row> rows{
            {"criteria saved", W::kCriteria, false},
            {"classes saved", W::kClasses, false},
            {"objectives saved", W::kObjectives, false},
            {"criteria saved on moving", W::kCriteria, true},
        };
        for (const Row& row : rows) {
            Fixture f;
            W d(f.context);
            ShowAndWait(d);
            ui::DataTable& grid = *d.Grid(row.grid);
            // Saving scales the 7 to its share of the group, so the cell shows another text
            // afterwards. That new text has to be what later changes are measured against.
            EditCell(grid, 0, 1, "7");
            const int page = row.grid - W::kObjectives;
            if (row.savedByMoving) {
                // The click on the second objective raises the question, and Yes saves the
                // criteria of the objective being left.
                AnswerNextMessageBox(ui::Answer::Yes);
                ClickCell(*d.Grid(W::kObjectives), 1, 1);
            } else {
                Click(d, W::kSave);
            }
            QVERIFY2(!d.PageModified(page), row.name);
            // Collects the class weights and the local weight of every node, so a change anywhere
            // in the model shows up in the comparison, not just one in the edited group.
            const auto weights = [&f] {
                std::vector<double> all(f.model.Weights.begin(), f.model.Weights.end());
                for (int i = 0; i < f.model.Nodes.Count(); ++i)
                    all.push_back(f.model.Nodes.At(i)->LocalWeight);
                return all;
            };
            const std::vector<double> saved = weights();
            // This has to be a real move to another objective. If the save already went to row 1
            // it goes back to row 0, otherwise it goes to row 1.
            ClickCell(*d.Grid(W::kObjectives), row.savedByMoving ? 0 : 1, 1);
            Click(d, 1);
            QVERIFY2(!d.isVisible(), row.name);
            QVERIFY2(weights() == saved, row.name);
        }
    }

    // An alternative whose case is gone is still ranked, and marked so.
    void stepFiveMarksAnAlternativeWhoseCaseIsGone() {
        Fixture f;
        f.Select({"EX2/CC0", "BASE"});
        // The case is removed after it became an alternative, so the model still has an
        // alternative whose name no longer finds a case.
        f.objects.Cases().Remove(f.objects.FindCase("EX2/CC0"));
        mca_ui::RankingDialog d(f.context);
        ShowAndWait(d);
        ui::DataTable& grid = *d.Grid(mca_ui::RankingDialog::kGrid);
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(grid.CellText(0, 0), std::string("EX2/CC0 (case removed)"));
        QCOMPARE(grid.CellText(1, 0), std::string("BASE"));
        // The scenario comes from what the alternative kept when it was selected, since the case
        // can no longer supply it.
        QCOMPARE(grid.CellText(0, 2), std::string("BAUCC0"));
    }

    void stepFiveRanksAndSorts() {
        Fixture f;
        f.Select({"EX2/CC0", "EX1/CC0", "BASE"});
        // Level 3 holds the criteria. Under each one, EX1/CC0 gets class 1 and BASE class 5, while
        // EX2/CC0 stays unclassified. The alternatives are listed in the worst order, so sorting
        // has to turn it round.
        for (int i = 0; i < f.model.Nodes.Count(); ++i) {
            HierarchyNode& c = *f.model.Nodes.At(i);
            if (c.Level != 3)
                continue;
            mca::ChildAt(c, 1)->ClassIndex = 1;
            mca::ChildAt(c, 2)->ClassIndex = 5;
        }
        mca_ui::RankingDialog d(f.context);
        ShowAndWait(d);
        ui::DataTable& grid = *d.Grid(mca_ui::RankingDialog::kGrid);
        // Reads a column from top to bottom as displayed, so it shows the present order of the
        // rows.
        auto column = [&](int c) {
            std::vector<std::string> out;
            for (int r = 0; r < grid.RowCount(); ++r)
                out.push_back(grid.CellText(r, c));
            return out;
        };
        QCOMPARE(column(0), (std::vector<std::string>{"EX2/CC0", "EX1/CC0", "BASE"}));
        // Each alternative has the same class under every criterion and the global weights add up
        // to 1, so its score equals the weight of that class: 0 for unclassified, 0.0625 for class
        // 1 and 1 for class 5.
        QCOMPARE(column(4), (std::vector<std::string>{"0.00000", "0.06250", "1.00000"}));
        // Only one of the two buttons is visible at a time: Sort while the rows stand in list
        // order, Unsort once they are sorted.
        QVERIFY(d.Control(mca_ui::RankingDialog::kSort)->isVisible());
        QVERIFY(!d.Control(mca_ui::RankingDialog::kUnsort)->isVisible());
        Click(d, mca_ui::RankingDialog::kSort);
        QCOMPARE(column(0), (std::vector<std::string>{"BASE", "EX1/CC0", "EX2/CC0"}));
        QVERIFY(!d.Control(mca_ui::RankingDialog::kSort)->isVisible());
        // "Export..." writes the rows as they stand, scores as numbers at five decimals,
        // with the provenance of those cases.
        std::vector<std::string> asked;
        // Stands in for the program's own provenance. It records the cases it is asked about and
        // returns one recognisable entry to look for in the workbook.
        f.context.provenance = [&asked](const std::vector<exporting::CaseRef>& cases) {
            for (const exporting::CaseRef& c : cases)
                asked.push_back(c.name + "/" + c.strategy);
            exporting::Provenance p;
            p.Add("Program", {std::string("kavratrv")});
            return p;
        };
        // A second dialog, built after the callback was set and sorted by itself; the first one,
        // d, keeps its state for the Unsort check at the end.
        mca_ui::RankingDialog sorted(f.context);
        Click(sorted, mca_ui::RankingDialog::kSort);
        const test_support::ScratchFolder folder("ranking-export");
        const QString path = QString::fromStdString((folder / "ranking.xlsx").string());
        // The file dialog is modal, so the handler that enters the path is set before Export is
        // clicked.
        OnNextModal([path](QWidget* w) { AcceptFileDialog(w, path); });
        Click(sorted, mca_ui::RankingDialog::kExport);
        // The cases arrive in the sorted order of the rows. Case names contain a slash themselves,
        // so "EX1/CC0/EXAMPLE1" is case EX1/CC0 with strategy EXAMPLE1.
        QCOMPARE(asked, (std::vector<std::string>{"BASE/AUTONOM", "EX1/CC0/EXAMPLE1",
                                                  "EX2/CC0/EXAMPLE2"}));
        const auto book = test_support::ReadXlsx(folder / "ranking.xlsx");
        QVERIFY(book);
        const test_support::XlsxSheet* table = book->Sheet("MCA ranking");
        QVERIFY(table);
        QCOMPARE(table->Text(0, 0), std::string("CZM-case"));
        // The score is column 4 in the grid but column 3 in the sheet, because the hidden column
        // before it is not exported.
        QCOMPARE(table->Text(0, 3), std::string("Total_Score"));  // the hidden row column left out
        QCOMPARE(table->Text(1, 0), std::string("BASE"));
        // D2 is the fourth column of the first data row, the score of BASE. It is stored as a
        // number with a format for five decimals, not as text.
        QCOMPARE(table->At("D2")->number, 1.0);
        QCOMPARE(table->At("D2")->numberFormat, std::string("0.00000"));
        QCOMPARE(book->Sheet("Provenance")->Text(0, 1), std::string("kavratrv"));
        Click(d, mca_ui::RankingDialog::kUnsort);
        // Unsort brings back the order in which the alternatives were selected.
        QCOMPARE(column(0), (std::vector<std::string>{"EX2/CC0", "EX1/CC0", "BASE"}));
        QVERIFY(d.Control(mca_ui::RankingDialog::kSort)->isVisible());
        Click(d, 1);
    }

    void treeViewClicksAndRestoresTheCurrentNode() {
        Fixture f;
        // Starts on the goal, so that the index restored at the end differs from the nodes clicked
        // in between.
        f.model.CurrentIndex = 0;
        {
            mca_ui::TreeViewDialog d(f.model);
            ShowAndWait(d);
            mca_ui::FrontView& front = d.Front();
            mca::FrontLayout l = front.Layout();
            // With the goal current, its three objectives are the children and there is neither a
            // parent nor a sibling to draw.
            QCOMPARE(int(l.children.size()), 3);
            QVERIFY(l.leftSiblings.empty() && l.rightSiblings.empty() && !l.parent);
            // The side-ways view has a row for every node: 1 goal, 3 objectives and 26 criteria.
            QCOMPARE(d.Sideways().Layout().count, 30);

            // Environment's box in the front view.
            const mca::FrontItem env = l.children[1];
            // Layout positions do not take scrolling into account, so the scrolled distance, 8 for
            // each step of the scroll bar, is subtracted to get viewport coordinates. The 3 puts
            // the point just inside the box.
            QTest::mouseClick(
                front.viewport(), Qt::LeftButton, {},
                QPoint(env.x + 3, env.y + 3) - QPoint(front.horizontalScrollBar()->value() * 8, 0));
            QCOMPARE(f.model.Current()->Name(), std::string("Environment"));
            // The front view is laid out around the current node, so the layout is fetched again
            // after the click.
            l = front.Layout();
            QCOMPARE(int(l.children.size()), 4);
            QCOMPARE(l.leftSiblings.front().node->Name(), std::string("Economy"));
            QCOMPARE(l.rightSiblings.front().node->Name(), std::string("Living Conditions"));
            QCOMPARE(l.parent->node, f.model.Root);

            // The weight column of the side-ways view does nothing; a name selects.
            mca_ui::SidewaysView& side = d.Sideways();
            const mca::SidewaysLayout s = side.Layout();
            // The node's index is also its row in the side-ways view, so it serves both RowTop and
            // the check of CurrentIndex.
            const int ma = f.model.Nodes.FindNodeByName("MA");
            QTest::mouseClick(side.viewport(), Qt::LeftButton, {},
                              QPoint(s.weightX + 2, s.RowTop(ma) + 2));
            QCOMPARE(f.model.Current()->Name(), std::string("Environment"));
            // Level 3 is the criteria level, so NameX(3) is where the name of MA begins.
            QTest::mouseClick(side.viewport(), Qt::LeftButton, {},
                              QPoint(s.NameX(3) + 2, s.RowTop(ma) + 2));
            QCOMPARE(f.model.CurrentIndex, std::int16_t(ma));
            // Retried because the node's position may be written only when later events are
            // handled. It has to match the box of the current node in the front view.
            QTRY_COMPARE(f.Node("MA").LayoutY, std::int16_t(front.Layout().current.y));
            Click(d, 1);
        }
        // Checked after the dialog is gone: the clicks had made MA current, and closing put the
        // goal back.
        QCOMPARE(f.model.CurrentIndex, std::int16_t(0));
    }

    void menuEnablesStepsAndWarnsBeforeStepOne() {
        Fixture f;
        {
            // Without alternatives there is nothing to rate, so step 3 is disabled. The block ends
            // this dialog before the model changes; the next one is built with an alternative
            // selected.
            mca_ui::McaMenuDialog d(f.context);
            QVERIFY(!d.Control(mca_ui::McaMenuDialog::kStep3)->isEnabled());
        }
        f.Select({"BASE"});
        mca_ui::McaMenuDialog d(f.context);
        ShowAndWait(d);
        QVERIFY(d.Control(mca_ui::McaMenuDialog::kStep5)->isEnabled());
        SeenMessage warned;
        // Opening step 1 would take the alternatives out of the hierarchy, so their being placed
        // after No shows that it stayed closed.
        AnswerNextMessageBox(ui::Answer::No, &warned);
        Click(d, mca_ui::McaMenuDialog::kStep1);
        QCOMPARE(warned.text, QString("All class values will be lost, continue?"));
        QCOMPARE(warned.caption, QString("Warning"));
        QVERIFY(f.model.AlternativesPlaced);  // step 1 did not open
        Click(d, 1);
    }
    // The dialogs as pictures, for looking at them: only when KAVRA_SCREENSHOT_DIR names
    // the folder to write them to (docs/screenshots/ holds the ones in the README).
    void screenshots() {
        const QString dir = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
        // The skip leaves the test here, so a normal run writes no files.
        if (dir.isEmpty())
            QSKIP("KAVRA_SCREENSHOT_DIR not set");
        Fixture f;
        f.Select({"BASE", "EX1/CC0", "EX2/CC0"});
        // Gives the alternatives at level 4 the classes 1 to 5 in turn, so the pictures show
        // varied values: k = 0 gives class 1, k = 4 class 5 and k = 5 class 1 again.
        int k = 0;
        for (int i = 0; i < f.model.Nodes.Count(); ++i) {
            HierarchyNode* a = f.model.Nodes.At(i);
            if (a->Level == 4)
                a->ClassIndex = static_cast<std::int16_t>(1 + (k++ % 5));
        }
        // Shows a dialog and writes its picture. A failed write is recorded as a failure but
        // leaves only this lambda, so the remaining pictures are still made.
        auto shoot = [&dir](ui::AdaptiveDialog& d, const char* name) {
            ShowAndWait(d);
            QVERIFY(RenderToPng(d, dir + "/" + name + ".png"));
        };
        {
            mca_ui::AlternativesDialog d(f.context);
            shoot(d, "mca-step2-3100");
        }
        {
            // A class cell's list of the five classes (and empty) open.
            mca_ui::RatingsDialog d(f.context);
            ShowAndWait(d);
            ui::DataTable& grid = *d.Grid(mca_ui::RatingsDialog::kGrid);
            ClickCell(grid, 1, 2);
            QTest::keyClick(grid.viewport(), Qt::Key_F2);
            auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY(box);
            box->showPopup();
            // The open list is a top-level window of its own and would be missing from a picture
            // of the dialog, so the two are drawn together.
            QVERIFY(RenderWithWindowOver(d, *box->view()->window(), dir + "/mca-step3-3300.png"));
            // The list is closed before its dialog goes out of scope.
            box->hidePopup();
        }
        {
            // Add Objective refusing a name another objective has, its message over it.
            ObjectivesDialog d(f.context);
            ShowAndWait(d);
            ExpectModal<mca_ui::NodeTextDialog>([&dir](mca_ui::NodeTextDialog& t) {
                Type(t, mca_ui::NodeTextDialog::kName, "economy");
                // The picture is taken while the message box is open over the name dialog, so both
                // the answer and the path are given before the click that causes the refusal.
                AnswerNextMessageBoxOver(ui::Answer::Ok, t, dir + "/mca-objective-2700.png");
                Click(t, 1);
                Click(t, 2);
            });
            Click(d, ObjectivesDialog::kAddObjective);
            // Checked once the modal dialogs have closed, since the picture is written inside the
            // handler.
            QVERIFY(QFile::exists(dir + "/mca-objective-2700.png"));
            // Closing step 1 drops the unnamed objective left by the cancelled dialog and places
            // the alternatives again for the dialogs that follow.
            Click(d, 1);
        }
        {
            mca_ui::WeightsDialog d(f.context);
            shoot(d, "mca-step4-3200");
        }
        {
            mca_ui::RankingDialog d(f.context);
            // Sorted before it is shown, so the picture has the highest score on top.
            Click(d, mca_ui::RankingDialog::kSort);
            shoot(d, "mca-step5-3400");
        }
        {
            // Environment is the middle objective, so the front view has a parent, a sibling on
            // each side and children to draw.
            f.model.CurrentIndex =
                static_cast<std::int16_t>(f.model.Nodes.IndexOf(&f.Node("Environment")));
            mca_ui::TreeViewDialog d(f.model);
            shoot(d, "mca-tree-3600");
        }
        {
            mca_ui::McaMenuDialog d(f.context);
            shoot(d, "mca-menu-2500");
        }
        {
            mca_ui::AlternativesDialog d(f.context);
            shoot(d, "mca-step2-3100");
        }
        {
            ObjectivesDialog d(f.context);
            // Chooses Environment, so the picture shows the criteria of an objective other than
            // the first.
            ChooseRow(d, ObjectivesDialog::kObjectives, 1);
            shoot(d, "mca-step1-2600");
            // Closing the dialog through its button also runs the step 1 clean-up, which places
            // the alternatives again.
            Click(d, 1);
        }
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header, and it has
// to follow the class it refers to.
QTEST_MAIN(McaStepsTest)
#include "mca_steps_test.moc"
