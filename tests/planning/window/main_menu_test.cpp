// The main window: step buttons, the exit question, save and load of the user
// selections through the file dialogs, and the screenshots.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include <unistd.h>

#include "common/core/file_io.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_text_dialog.h"
#include "common/ui/help_viewer.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/ui/analysis_chooser_dialog.h"
#include "planning/engine/ui/calibration_dialog.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/window/case_table_dialog.h"
#include "planning/window/define_scenario_dialog.h"
#include "planning/window/level_values_dialogs.h"
#include "planning/window/main_step_menu.h"
#include "planning/window/sand_transport_values_dialog.h"
#include "planning/window/save_scenario_dialog.h"
#include "planning/window/scenario_list_dialog.h"
#include "planning/window/strategy_list_dialog.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::testing::Fixture;

namespace {

// A file that cannot be opened reads as empty. The callers compare with known contents or make
// further files of the bytes, so a missing file shows up there.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing empties a file that is already there. A failed check returns from this
// helper alone, and the calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the next message box, then arms `next` for the window that follows it.
void AnswerThen(ui::Answer answer, SeenMessage& seen, std::function<void()> next) {
    // The handler runs while the box waits for its answer. `seen` is held by reference and must
    // outlive the click that brings the box up; `next` is copied.
    OnNextModal(
        [answer, &seen, next](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Another kind of window fails the test here instead of being taken for the question,
            // and `next` is then not armed.
            if (!box)
                return FailUnexpectedWindow(w, "message box");
            seen.text = box->text();
            seen.caption = box->windowTitle();
            seen.shown = true;
            // The "&" that marks a keyboard shortcut is taken out, so that callers can compare
            // with plain "Yes", "No" and "Cancel".
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text().remove('&');
            // An answer other than Yes or No presses Cancel, so the box must have the button that
            // is asked for; the plain exit question has no Cancel.
            box->button(answer == ui::Answer::Yes  ? QMessageBox::Yes
                        : answer == ui::Answer::No ? QMessageBox::No
                                                   : QMessageBox::Cancel)
                ->click();
            // The box's caller goes on after this handler has returned, so arming `next` after the
            // click is still in time for the following window. An empty function means that no
            // further window is expected.
            if (next)
                next();
        },
        "message box");
}

// Accepts the next file dialog with `name`, then arms `next`.
void ChooseFileThen(const QString& name, std::function<void()> next) {
    // The next window is armed after the file dialog is accepted, which suits a window that
    // follows the dialog. A question the dialog itself asks, as before replacing a file, has to be
    // armed before accepting.
    OnNextModal(
        [name, next](QWidget* w) {
            AcceptFileDialog(w, name);
            if (next)
                next();
        },
        "file dialog");
}

// Whether the user-selections file at `path` holds a scenario of that name.
bool FileHasScenario(const QString& path, const char* name) {
    // The file is read into objects of its own, so the state under test is untouched. A file that
    // is missing or cannot be loaded gives false, which lets a test ask about a file that should
    // not have been written.
    planning::PlanningObjects objects;
    workbench::testing::EmptyMcaSection mca;
    return planning::LoadUserSelections(path.toStdString(), objects, mca, false) &&
           objects.FindScenario(name);
}

// A state whose file `mine.TRV` holds what it holds now, a file `other.TRV` with a
// scenario OTHER, and a menu opened on that state.
struct SavedStateFixture {
    // OTHER is removed again before mine.TRV is written, so the state and mine.TRV agree and OTHER
    // is found in other.TRV alone. MINE is in neither file until a test saves it.
    SavedStateFixture() {
        mine = dir.filePath("mine.TRV");
        other = dir.filePath("other.TRV");
        auto scenario = std::make_unique<planning::Scenario>("OTHER", "");
        QVERIFY(f.objects.AddScenario(scenario));
        QVERIFY(planning::SaveUserSelections(other.toStdString(), f.objects, f.mca, false));
        QVERIFY(f.objects.RemoveScenario("OTHER"));
        QVERIFY(planning::SaveUserSelections(mine.toStdString(), f.objects, f.mca, false));
    }
    // A change the planner made after the menu opened.
    void Change() {
        auto scenario = std::make_unique<planning::Scenario>("MINE", "");
        QVERIFY(f.objects.AddScenario(scenario));
    }
    // The fixture's objects and state are used by the menu for as long as it lives, so a test
    // declares this struct before its menu. The temporary folder goes with the struct, and the
    // files with it.
    Fixture f;
    QTemporaryDir dir;
    QString mine;
    QString other;
};

}  // namespace

class MainMenuTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The fixture gives the state no MCA model, so steps 2 and 7 have nothing to open; they must
    // say so, stay enabled and leave the menu up.
    void stepsWithoutTheirDialogsSaySo() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        QCOMPARE(menu.windowTitle(), QString("TERVIK-ZOD: Special Area Management Varnek"));
        for (const int id : {102, 107}) {
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(menu, id);
            QVERIFY2(seen.shown, qPrintable(QString::number(id)));
            QCOMPARE(seen.text, QString("This step is not available yet."));
            QCOMPARE(seen.caption, QString("Information"));
            QVERIFY(menu.isVisible());
            QVERIFY(menu.Control(id)->isEnabled());
        }
    }

    // With the MCA model: step 2 opens MCA step 1 at once, step 7 the MCA menu.
    void stepsTwoAndSevenOpenTheMca() {
        Fixture f;
        mca::McaModel model = mca::McaModel::BuildDefaultModel();
        // The state keeps a pointer to the model, so the model is declared before the menu and
        // outlives it. It is set before the menu is built.
        f.state.mcaModel = &model;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        bool opened = false;
        ExpectModal<mca_ui::ObjectivesDialog>([&](mca_ui::ObjectivesDialog& d) {
            opened = true;
            Click(d, 1);
        });
        Click(menu, workbench::MainStepMenu::kObjectives);
        QVERIFY(opened);
        // Set back so that the MCA menu has to be seen itself; the value left by the first dialog
        // would pass the second check.
        opened = false;
        ExpectModal<mca_ui::McaMenuDialog>([&](mca_ui::McaMenuDialog& d) {
            opened = true;
            Click(d, 1);
        });
        Click(menu, workbench::MainStepMenu::kRanking);
        QVERIFY(opened);
    }

    void stepFourOpensTheScenarioTable() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        for (int round = 0; round < 2; ++round) {  // the step stays usable
            bool opened = false;
            // The handler notes whether the window is the scenario list and closes it through
            // control 1. The click on the step returns after that, so `opened` is settled when it
            // is checked.
            OnNextModal([&](QWidget* w) {
                auto* list = qobject_cast<workbench::ScenarioListDialog*>(w);
                opened = list != nullptr;
                if (list)
                    Click(*list, 1);
            });
            Click(menu, 104);
            QVERIFY(opened);
            QVERIFY(menu.isVisible());
        }
    }

    void stepThreeOpensTheStrategyList() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        bool opened = false;
        // The flag proves that the handler ran: if the step opened nothing, it would stay false.
        ExpectModal<workbench::StrategyListDialog>([&](workbench::StrategyListDialog& list) {
            opened = true;
            Click(list, 1);
        });
        Click(menu, 103);
        QVERIFY(opened);
        QVERIFY(menu.isVisible());
    }

    // Three levels of windows are nested here: the menu's click waits for the chooser, and the
    // chooser's clicks wait for the case table and then for the calibration. Each handler is armed
    // just before the click that needs it.
    void stepFiveOpensTheChooserAndTheCaseTable() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        bool sawTable = false;
        ExpectModal<engine_ui::AnalysisChooserDialog>([&](engine_ui::AnalysisChooserDialog& c) {
            QCOMPARE(c.windowTitle(), QString("Analysis/ Calibration"));
            // Armed from within the chooser's handler, so that the next modal window is the one
            // the chooser opens.
            ExpectModal<workbench::CaseTableDialog>([&](workbench::CaseTableDialog& t) {
                sawTable = true;
                Click(t, 1);
            });
            Click(c, engine_ui::AnalysisChooserDialog::kAnalysisOfCases);
            bool sawCalibration = false;
            ExpectModal<engine_ui::CalibrationDialog>([&](engine_ui::CalibrationDialog& cal) {
                sawCalibration = true;
                // The calibration dialog is left through control 2, where the chooser and the case
                // table are left through control 1.
                Click(cal, 2);
            });
            Click(c, engine_ui::AnalysisChooserDialog::kModelCalibration);
            QVERIFY(sawCalibration);
            // The chooser closes last; until then the click on step 5 has not returned.
            Click(c, 1);
        });
        Click(menu, 105);
        QVERIFY(sawTable);
    }

    // The steps with their own dialogs open them (and "Explore futures" its dialog), and the
    // menu stays usable after each.
    void stepsOpenTheirDialogs() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        // Pairs of a button in the menu and the number of the dialog it must open: 106, for
        // example, opens dialog 300, and 120 opens 330, "Explore futures".
        const QList<std::pair<int, int>> steps{
            {101, 900}, {106, 300}, {118, 5000}, {998, 800}, {120, 330}};
        for (const auto& [button, dialog] : steps) {
            int opened = 0;
            OnNextModal([&opened](QWidget* w) {
                if (auto* d = qobject_cast<ui::AdaptiveDialog*>(w)) {
                    opened = d->DialogId();
                    // Ending the dialog by its result spares the test from knowing which control
                    // closes each of these different dialogs.
                    d->done(ui::kResultOk);
                } else {
                    FailUnexpectedWindow(w, "a step dialog");
                }
            });
            Click(menu, button);
            QCOMPARE(opened, dialog);
            QVERIFY(menu.isVisible());
        }
    }

    // Each step button holds its caption with at least a character's room on each side,
    // on the designed screen and the adapted ones ("Step 5: Selection and analysis of
    // cases", the longest, touched its edges).
    void stepCaptionsKeepTheirMargins() {
        // The captions are measured on three screens, each with a fresh fixture and menu.
        for (const ui::ScreenMetrics& screen :
             {ui::ScreenMetrics{640, 480, false}, ui::ScreenMetrics{1024, 768, true},
              ui::ScreenMetrics{1366, 768, false, 1366, 728}}) {
            Fixture f;
            // The fixture's constructor sets up the test environment, so the screen is changed
            // after it, and before the menu is built, which then takes its size from that screen.
            ui::DialogEnvironment env = ui::Environment();
            env.adapt = true;
            env.screen = screen;
            ui::SetEnvironment(env);
            workbench::MainStepMenu menu(f.state);
            ShowAndWait(menu);
            for (int id = 101; id <= 107; ++id) {
                auto* button = qobject_cast<QPushButton*>(menu.Control(id));
                QVERIFY(button);
                const QFontMetrics fm(button->font());
                // The caption's drawn width, without the "&" that is not drawn, plus one average
                // character for each side. A caption of 200 pixels with an average character of 7
                // needs a button at least 214 wide.
                const int needed = fm.horizontalAdvance(QString(button->text()).remove('&')) +
                                   2 * fm.averageCharWidth();
                QVERIFY2(needed <= button->width(), qPrintable(QString("%1 at %2x%3: %4 of %5")
                                                                   .arg(button->text())
                                                                   .arg(screen.width)
                                                                   .arg(screen.height)
                                                                   .arg(button->width())
                                                                   .arg(needed)));
            }
        }
    }

    // The model-values picture is a button: reached by Tab, pressed by the keyboard, and
    // its tip says what it opens.
    void modelValuesPictureIsReachedByKeyboard() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        auto* picture = qobject_cast<QAbstractButton*>(menu.Control(118));
        QVERIFY(picture);
        // The focus policy is a set of flags, so the Tab flag is tested on its own; a button that
        // also takes focus by a click passes too.
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
        QVERIFY2(picture->toolTip().contains("Model values"), qPrintable(picture->toolTip()));
        QString opened;
        // The dialog's title is kept and the dialog cancelled; which dialog it is does not matter
        // here, just that one with a title came up.
        OnNextModal([&](QWidget* w) {
            opened = w->windowTitle();
            CancelModal(w);
        });
        picture->setFocus();
        // Space presses and releases a focused button. The call comes back after the dialog it
        // opened has been cancelled, so `opened` is filled in by then.
        QTest::keyClick(picture, Qt::Key_Space);
        QVERIFY2(!opened.isEmpty(), "no dialog opened");
    }

    // Nothing has changed in this state, so exit asks its own question and not the one about
    // saving. The question is answered three times: No to the button, No to the window's close
    // command, and Yes at last.
    void noAtTheExitQuestionKeepsTheProgramRunning() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::No, &seen);
        Click(menu, 110);
        QCOMPARE(seen.text, QString("Do you really want to exit TERVIK?"));
        QCOMPARE(seen.caption, QString("TERVIK"));
        QVERIFY(seen.buttons.contains("Yes") && seen.buttons.contains("No"));
        QVERIFY(menu.isVisible());
        // An answer serves one message box, so it is armed anew before each attempt to leave.
        AnswerNextMessageBox(ui::Answer::No, &seen);
        menu.close();  // the window's close command asks too
        QVERIFY(menu.isVisible());
        // Yes is checked as well: it shows that the two refusals, and not a button without effect,
        // kept the window open.
        AnswerNextMessageBox(ui::Answer::Yes, &seen);
        Click(menu, 110);
        QVERIFY(!menu.isVisible());
    }

    // Each shortcut opens what its button opens; what is up is cancelled or answered No.
    void keyboardShortcuts_data() {
        // The key is passed as an int column and turned back into Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");  // the file dialog's title or the message
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "Save user selections";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "Load user selections";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << "Do you really want to exit TERVIK?";
    }
    void keyboardShortcuts() {
        QFETCH(int, key);
        QFETCH(QString, shown);
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        menu.activateWindow();
        // Qt delivers shortcuts to the active window, so the key is sent after the menu has become
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QString seen;
        // A shortcut brings up either a file dialog or the exit question. Both are turned down, so
        // the menu must still be visible afterwards whichever key was pressed.
        OnNextModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seen = box->text();
                box->button(QMessageBox::No)->click();
            } else {
                seen = w->windowTitle();
                CancelModal(w);
            }
        });
        QTest::keyClick(&menu, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(seen, shown);
        QVERIFY(menu.isVisible());
    }

    void f1OpensTheHelpOnTheSteps() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        QTest::keyClick(&menu, Qt::Key_F1);
        const ui::HelpState help = ui::CurrentHelp();
        QVERIFY(help.open);
        QCOMPARE(help.helpFile, QString(workbench::kHelpFile));
        // The steps have the help topic 4; the page's text is checked below too, so that an open
        // window with the wrong page does not pass.
        QCOMPARE(help.context, 4);
        QVERIFY(help.topicFound);
        QCOMPARE(ui::HelpWindow()->windowTitle(), QString("TERVIK-ZOD help"));
        QVERIFY(ui::HelpBrowser()->toPlainText().contains("seven steps of the main menu"));
    }

    // The help outlives the dialog that opened it and goes with the main window.
    void helpStaysOpenUntilTheMainWindowCloses() {
        Fixture f;
        // The menu is held by a pointer so that the test can destroy it while the help is still
        // open.
        auto menu = std::make_unique<workbench::MainStepMenu>(f.state);
        ShowAndWait(*menu);
        {
            // The list lives on the stack with the menu as its parent, so it must be destroyed
            // before the menu; otherwise the menu would delete it as its child. The block ends its
            // life in time and shows that the help survives it.
            workbench::ScenarioListDialog list(f.state, menu.get());
            ShowAndWait(list);
            // The key goes to the grid and not to the dialog, and must still open the dialog's
            // topic, 18.
            QTest::keyClick(list.Control(103), Qt::Key_F1);  // from the focused grid
            QCOMPARE(ui::CurrentHelp().context, 18);
        }
        QVERIFY(ui::CurrentHelp().open);
        // Destroying the menu has to close the help and remove its window, not just hide it.
        menu.reset();
        QVERIFY(!ui::CurrentHelp().open);
        QCOMPARE(ui::HelpWindow(), nullptr);
    }

    void cancelledSaveWritesNothing() {
        Fixture f;
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // The current directory is an empty folder during the save, so a file written under a
        // default relative name would be found there. It is put back before the check, which may
        // end the test.
        QDir::setCurrent(dir.path());
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        // An empty name cancels the file dialog.
        ChooseFile({});
        Click(menu, 108);
        QDir::setCurrent(before);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void saveAndLoadRoundTrip() {
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("work.TRV");
        auto mine = std::make_unique<planning::Scenario>("MINE", "");
        QVERIFY(f.objects.AddScenario(mine));
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        ChooseFile(path);
        Click(menu, 108);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile(path).size() > 516);

        // MINE is taken out after the save, so finding it again after the load proves that it came
        // from the file.
        QVERIFY(f.objects.RemoveScenario("MINE"));
        SeenMessage seen;  // the removal is a change: load offers to save it first
        // Two windows follow the click: the offer to save, answered No so that work.TRV keeps
        // MINE, and then the file dialog, armed from within the first handler.
        AnswerThen(ui::Answer::No, seen, [&] { ChooseFile(path); });
        Click(menu, 109);
        QVERIFY(f.objects.FindScenario("MINE"));
        // A loaded case counts as not calculated: results are not taken over from the file.
        for (const planning::Case& c : f.objects.Cases().Items())
            QVERIFY(!c.Calculated());
    }

    // Load offers to save first only when something changed since the last load or save.
    void loadAsksToSaveChangesFirst_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("haveFile");  // the state came from mine.TRV
        QTest::addColumn<int>("answer");     // -1: no question
        QTest::addColumn<bool>("saved");     // the change is on file afterwards
        QTest::addColumn<bool>("loaded");    // other.TRV replaced the state
        // The answers are stored as numbers so that -1 can stand for no question at all.
        const int yes = int(ui::Answer::Yes);
        QTest::newRow("nothing changed") << false << true << -1 << false << true;
        QTest::newRow("Yes saves to the file") << true << true << yes << true << true;
        QTest::newRow("Yes without a file asks for one") << true << false << yes << true << true;
        QTest::newRow("No forgets the change")
            << true << true << int(ui::Answer::No) << false << true;
        QTest::newRow("Cancel stops the load")
            << true << true << int(ui::Answer::Cancel) << false << false;
    }
    void loadAsksToSaveChangesFirst() {
        QFETCH(bool, changed);
        QFETCH(bool, haveFile);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, loaded);
        SavedStateFixture s;
        // The state's file decides both the question's wording and where Yes saves. It is set
        // before the menu opens, and without it the state has no file yet.
        if (haveFile)
            s.f.state.file = s.mine.toStdString();
        const QString chosen = s.dir.filePath("chosen.TRV");
        // The menu is built before the change is made, because what the state holds when the menu
        // opens counts as unchanged.
        workbench::MainStepMenu menu(s.f.state);
        ShowAndWait(menu);
        if (changed)
            s.Change();
        SeenMessage seen;
        const auto load = [&] { ChooseFile(s.other); };
        // Each branch arms the windows in the order they come up. With no question it is the load
        // dialog alone; Cancel ends at the question; Yes without a file goes on to a save dialog,
        // given chosen.TRV, and then the load dialog; the other answers go from the question to
        // the load dialog.
        if (answer < 0)
            load();
        else if (answer == int(ui::Answer::Cancel))
            AnswerThen(ui::Answer::Cancel, seen, {});
        else if (answer == int(ui::Answer::Yes) && !haveFile)
            AnswerThen(ui::Answer::Yes, seen, [&] { ChooseFileThen(chosen, load); });
        else
            AnswerThen(ui::Answer(answer), seen, load);
        Click(menu, 109);

        // A question that is missing fails here as much as one too many.
        QCOMPARE(seen.shown, answer >= 0);
        if (seen.shown) {
            // The question names the file without its folder.
            QCOMPARE(seen.text, haveFile ? QString("Save the changes to mine.TRV first?")
                                         : QString("Save the changes to a file first?"));
            QCOMPARE(seen.buttons.size(), 3);
            QVERIFY(seen.buttons.contains("Yes") && seen.buttons.contains("No") &&
                    seen.buttons.contains("Cancel"));
        }
        // The change is looked for where Yes would have put it: in mine.TRV if the state has a
        // file, else in chosen.TRV. Where nothing was saved, MINE is not found there.
        QCOMPARE(FileHasScenario(haveFile ? s.mine : chosen, "MINE"), saved);
        QCOMPARE(s.f.objects.FindScenario("OTHER") != nullptr, loaded);
        // MINE stays in the state just when the load was stopped. After Cancel it is changed and
        // not loaded, so it is there; after Yes or No other.TRV has replaced the state, even
        // though Yes saved MINE first.
        QCOMPARE(s.f.objects.FindScenario("MINE") != nullptr, changed && !loaded);
        if (loaded)
            QCOMPARE(QString::fromStdString(s.f.state.file.string()), s.other);
        // What was loaded is what is on file: exit asks its own question.
        QCOMPARE(s.f.state.changes.Changed(s.f.objects, s.f.mca), changed && !loaded);
    }

    // Exit: with nothing changed its own question; with changes the offer to save.
    void exitAsksToSaveChangesFirst_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("haveFile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");
        const int yes = int(ui::Answer::Yes);
        const int no = int(ui::Answer::No);
        QTest::newRow("nothing changed, Yes") << false << true << yes << false << true;
        QTest::newRow("nothing changed, No") << false << true << no << false << false;
        QTest::newRow("Yes saves, then exits") << true << true << yes << true << true;
        // Cancelling the file dialog after Yes must stop the exit too, or the change would be lost
        // without a No from the planner.
        QTest::newRow("Yes without a file, cancelled") << true << false << yes << false << false;
        QTest::newRow("No exits without saving") << true << true << no << false << true;
        QTest::newRow("Cancel stays") << true << true << int(ui::Answer::Cancel) << false << false;
    }
    void exitAsksToSaveChangesFirst() {
        QFETCH(bool, changed);
        QFETCH(bool, haveFile);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        SavedStateFixture s;
        if (haveFile)
            s.f.state.file = s.mine.toStdString();
        workbench::MainStepMenu menu(s.f.state);
        ShowAndWait(menu);
        if (changed)
            s.Change();
        SeenMessage seen;
        // A second window is expected for a change without a file, where Yes leads to a file
        // dialog that is cancelled here. Both branches are written as std::function because the
        // conditional needs one type.
        AnswerThen(ui::Answer(answer), seen,
                   changed && !haveFile ? std::function<void()>([] { ChooseFile({}); })
                                        : std::function<void()>());
        Click(menu, 110);
        QCOMPARE(seen.text, changed ? QString(haveFile ? "Save the changes to mine.TRV first?"
                                                       : "Save the changes to a file first?")
                                    : QString("Do you really want to exit TERVIK?"));
        // The offer to save has Yes, No and Cancel; the plain exit question has Yes and No.
        QCOMPARE(seen.buttons.size(), changed ? 3 : 2);
        // The file mine.TRV exists in each case, even when the state does not know it, and starts
        // without MINE; finding MINE in it means that the exit saved there.
        QCOMPARE(FileHasScenario(s.mine, "MINE"), saved);
        QCOMPARE(menu.isVisible(), !closed);
    }

    void failedSaveReportsItAndKeepsTheEarlierFile() {
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("earlier.TRV");
        WriteAll(path, "earlier contents");
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        // The hook lets writing go on while fewer than 100 bytes are written: at 99 it still
        // agrees, at 100 it refuses. The save thus breaks off with part of the data out, which is
        // when the earlier file is at risk.
        core::SetWriteHookForTesting([](std::size_t written) { return written < 100; });
        SeenMessage seen;
        bool askedToReplace = false;
        // Three windows come up one inside the other: the file dialog, its question about
        // replacing the file, and the error message. Each one's handler is armed before the step
        // that brings it up.
        OnNextModal([&](QWidget* w) {
            // The file exists: confirm replacing it; then the save fails.
            OnNextModal([&](QWidget* ask) {
                auto* box = qobject_cast<QMessageBox*>(ask);
                askedToReplace = box != nullptr;
                // The message is armed before Yes is pressed, so that it has its answer ready when
                // the save fails.
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                if (box)
                    box->button(QMessageBox::Yes)->click();
            });
            AcceptFileDialog(w, path);
        });
        Click(menu, 108);
        // The hook acts on the whole process. It is taken out before the checks, since a failed
        // check leaves the test and would let the hook break the saves of later tests.
        core::SetWriteHookForTesting({});
        QVERIFY(askedToReplace);
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QString("Error Message"));
        // One sentence with the file, the reason and the earlier file kept.
        QCOMPARE(seen.text.count("could not be saved"), 1);
        QVERIFY2(seen.text.contains("\"earlier.TRV\": writing failed ("), qPrintable(seen.text));
        QVERIFY(seen.text.endsWith("; the earlier file was not changed."));
        // The contents are compared and not just the file's presence, so a file cut short would be
        // noticed.
        QCOMPARE(ReadAll(path), QByteArray("earlier contents"));
    }

    void saveToAPlaceThatCannotBeWrittenReportsIt() {
        Fixture f;
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        SeenMessage seen;
        // No file can be created directly under /proc, not even by the super-user, so this case
        // needs no check of who runs the test.
        OnNextModal([&](QWidget* w) {
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            AcceptFileDialog(w, "/proc/kavra-test.TRV");
        });
        Click(menu, 108);
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QString("Error Message"));
        // There was no file of that name before, so the message must not speak of an earlier one.
        QVERIFY2(!seen.text.contains("earlier"), qPrintable(seen.text));
        QVERIFY(!QFile::exists("/proc/kavra-test.TRV"));
    }

    void saveIntoAReadOnlyFolderReportsIt() {
        // Permission bits do not hold the super-user back, so the save would succeed and the test
        // would fail for no reason.
        if (geteuid() == 0)
            QSKIP("the super-user may write into read-only folders");
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("locked/earlier.TRV");
        QVERIFY(QDir().mkpath(dir.filePath("locked")));
        WriteAll(path, "earlier contents");
        // The folder can be listed and entered but takes no new files, while earlier.TRV keeps its
        // own permissions.
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        SeenMessage seen;
        OnNextModal([&](QWidget* w) {
            OnNextModal([&](QWidget* ask) {
                // The answer to the error message is armed even before looking at the question, as
                // the message follows once replacing is agreed to.
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                if (auto* box = qobject_cast<QMessageBox*>(ask))
                    box->button(QMessageBox::Yes)->click();
            });
            AcceptFileDialog(w, path);
        });
        Click(menu, 108);
        // Write permission comes back before the checks, so that the temporary folder can be
        // deleted even when one of them fails.
        QFile::setPermissions(dir.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QString("Error Message"));
        QCOMPARE(ReadAll(path), QByteArray("earlier contents"));
    }

    void loadingADamagedFileKeepsTheCurrentObjects() {
        Fixture f;
        QTemporaryDir dir;
        const QString good = dir.filePath("good.TRV");
        QVERIFY(planning::SaveUserSelections(good.toStdString(), f.objects, f.mca, false));
        QByteArray bytes = ReadAll(good);
        const QString damaged = dir.filePath("damaged.TRV");
        WriteAll(damaged, bytes.mid(1));  // first byte missing
        const QString truncated = dir.filePath("truncated.TRV");
        // The first half starts like a good file, so loading may get some way before it fails;
        // this tests that nothing read so far ends up in the current objects.
        WriteAll(truncated, bytes.left(bytes.size() / 2));

        auto mine = std::make_unique<planning::Scenario>("CURRENT", "");
        // CURRENT is added before the menu opens and so does not count as a change: load goes
        // straight to the file dialog, without the offer to save.
        QVERIFY(f.objects.AddScenario(mine));
        const int scenarios = f.objects.Scenarios().Count();
        workbench::MainStepMenu menu(f.state);
        ShowAndWait(menu);
        for (const QString& path : {damaged, truncated}) {
            SeenMessage seen;
            OnNextModal([&](QWidget* w) {
                // The message is armed before the dialog is accepted, since the failed load
                // follows from that.
                AnswerNextMessageBox(ui::Answer::Ok, &seen);
                AcceptFileDialog(w, path);
            });
            Click(menu, 109);
            QVERIFY(seen.shown);
            QCOMPARE(seen.caption, QString("Error Message"));
            QVERIFY(seen.text.contains("current work is kept"));
            QVERIFY(f.objects.FindScenario("CURRENT"));
            // The count is compared too, because objects added by a half-done load would leave
            // CURRENT in place and go unnoticed.
            QCOMPARE(f.objects.Scenarios().Count(), scenarios);
        }
        ChooseFile({});  // a cancelled load changes nothing either
        Click(menu, 109);
        QVERIFY(f.objects.FindScenario("CURRENT"));
    }

    // Renders the main window and the scenario dialogs offscreen, into
    // KAVRA_SCREENSHOT_DIR when it is set (docs/screenshots holds the main window and
    // "Define scenario").
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        // The folder named by the variable may not exist yet.
        QDir().mkpath(folder);
        workbench::MainStepMenu menu(f.state);
        QVERIFY(RenderToPng(menu, folder + "/main_window.png"));
        // The picture is read back from disk, so this checks both that it was written and that the
        // window has its designed size.
        QCOMPARE(QImage(folder + "/main_window.png").size(), QSize(460, 400));
        workbench::DefineScenarioDialog define(f.state, *f.objects.FindScenario("BAUCC2"));
        QVERIFY(RenderToPng(define, folder + "/define_scenario.png"));
        workbench::ScenarioListDialog list(f.state);
        // A row is selected so that the picture shows the list with a selection.
        list.Grid(103)->SelectRow(1);
        QVERIFY(RenderToPng(list, folder + "/scenarios.png"));
        workbench::SaveScenarioDialog save(f.objects);
        QVERIFY(RenderToPng(save, folder + "/save_scenario.png"));
        workbench::ClimateValuesDialog climate(f.objects);
        QVERIFY(RenderToPng(climate, folder + "/climate_values.png"));
        workbench::TectonicValuesDialog tectonic(f.objects);
        QVERIFY(RenderToPng(tectonic, folder + "/tectonic_values.png"));
        workbench::SandTransportValuesDialog sand(f.objects);
        QVERIFY(RenderToPng(sand, folder + "/sand_transport_values.png"));
        ui::HelpTextDialog help(workbench::kHelpTextDialog, "SaveScen");
        QVERIFY(RenderToPng(help, folder + "/help_text.png"));
        // Adapted to a 1024 x 768 screen with large fonts.
        ui::DialogEnvironment env = ui::Environment();
        // From here on dialogs are built for the larger screen; the dialogs above were built
        // before the change and are not meant to follow it.
        env.adapt = true;
        env.screen = ui::ScreenMetrics{1024, 768, true};
        ui::SetEnvironment(env);
        workbench::DefineScenarioDialog large(f.state, *f.objects.FindScenario("BAUCC2"));
        QVERIFY(RenderToPng(large, folder + "/define_scenario_1024_large.png"));
        // The size grows by 32/28 and is rounded down: 450 * 32 / 28 gives 514 and 318 * 32 / 28
        // gives 363. The multiplication has to come first, as 32 / 28 alone is 1 in whole numbers.
        QCOMPARE(large.size(), QSize(450 * 32 / 28, 318 * 32 / 28));
    }
};

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the test of the same name. The moc output follows because the class is
// declared in this source file.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
