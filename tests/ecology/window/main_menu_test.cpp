// The main window: its steps, status texts, help pictures and the information
// dialogs; the definitions bar's load and save; the exit question with every answer;
// the opening screen.
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/file_io.h"
#include "common/ui/bitmap_view.h"
#include "common/ui/help_viewer.h"
#include "ecology/model/user_definitions_file.h"
#include "ecology/window/definitions_bar.h"
#include "ecology/window/information_dialogs.h"
#include "ecology/window/main_menu.h"
#include "ecology/window/opening_screen.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::DefinitionsBar;
using biobench::MainMenu;

namespace {

// Answers the save dialog with `path`, confirming the replacement of an existing file,
// then answers the message box that follows (when `seen` is given).
void SaveAs(const QString& path, SeenMessage* seen = nullptr) {
    // Only arms a handler, so SaveAs must be called before the click that opens the save dialog.
    // The handler runs after SaveAs has returned, which is why `path` and `seen` are captured by
    // value; the SeenMessage behind `seen` has to live until that click is done.
    OnNextModal([path, seen](QWidget* w) {
        // Asked while the dialog is open, not when the handler is armed. An existing file brings a
        // replace question before any message box, a new file does not, so the two branches arm
        // different handlers.
        if (QFile::exists(path)) {
            OnNextModal([seen](QWidget* ask) {
                // The message box has to be expected before Yes is clicked, because the click lets
                // the save go on and the box may open before click() returns.
                if (seen)
                    AnswerNextMessageBox(ui::Answer::Ok, seen);
                if (auto* box = qobject_cast<QMessageBox*>(ask))
                    box->button(QMessageBox::Yes)->click();
            });
        } else if (seen) {
            AnswerNextMessageBox(ui::Answer::Ok, seen);
        }
        // Comes last: accepting the dialog sets off the windows that the handlers above wait for.
        AcceptFileDialog(w, path);
    });
}

}  // namespace

// Every test builds its own Fixture and a MainMenu on its state, so definitions changed in one
// test do not reach the next. Modal windows are answered by handlers that are armed before the
// click that opens them.
class MainMenuTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void captionsAndStatusTexts() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        QCOMPARE(menu.windowTitle(), QString("KAVRA-DUZ"));
        // The comparison is exact, so the blank at the end of the caption counts.
        QCOMPARE(menu.ControlText(MainMenu::kIssues), QString("Step 1: Issues and problems "));
        // These ids are looked up in the main window, the ones in barTips in the bar. The two
        // number their controls separately: 102 is "Objectives and criteria" here and "Save user
        // definitions" there.
        const QList<QPair<int, QString>> tips{{101, "Issues and problems in Skarn Bay"},
                                              {102, "Objectives and criteria"},
                                              {103, "Specification of scenarios"},
                                              {104, "Formulation of strategies"},
                                              {105, "Analysis of cases"},
                                              {106, "Evaluation of cases"},
                                              {108, "General Information"},
                                              {109, "KAVRA-DUZ Manual"},
                                              {110, "CZM-Products"}};
        for (const auto& [id, tip] : tips) {
            QWidget* w = menu.Control(id);
            QCOMPARE(w->toolTip(), tip);
            // The status text is sent as an event instead of moving the mouse. sendEvent()
            // delivers it before it returns, so the status line can be compared on the next line
            // without waiting.
            QStatusTipEvent event(w->statusTip());
            QApplication::sendEvent(w, &event);
            QCOMPARE(menu.StatusLine().currentMessage(), tip);
        }
        // The bar's status texts reach the main window's status line too.
        const QList<QPair<int, QString>> barTips{{102, "Save user definitions"},
                                                 {103, "Load user definitions"},
                                                 {104, "Exit KAVRA-DUZ"}};
        for (const auto& [id, tip] : barTips) {
            QWidget* w = menu.Bar().Control(id);
            QCOMPARE(w->toolTip(), tip);
            QStatusTipEvent event(w->statusTip());
            QApplication::sendEvent(w, &event);
            QCOMPARE(menu.StatusLine().currentMessage(), tip);
        }
        // The bar has to be a visible child in the top left corner of the main window, not a
        // window of its own.
        QVERIFY(menu.Bar().isVisible());
        QCOMPARE(menu.Bar().geometry().topLeft(), QPoint(0, 0));
        QVERIFY(!menu.Bar().isWindow());
    }

    void helpPicturesOpenTheirFiles() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        // CurrentHelp() describes the help shown last, so each click is checked before the next
        // one replaces its values.
        Click(menu, MainMenu::kManual);
        QCOMPARE(ui::CurrentHelp().helpFile, QString("KAVRABio.HLP"));
        QCOMPARE(ui::CurrentHelp().context, 1);
        QVERIFY(ui::CurrentHelp().topicFound);
        Click(menu, MainMenu::kProducts);
        QCOMPARE(ui::CurrentHelp().helpFile, QString("KBioInfo.HLP"));
        QCOMPARE(ui::CurrentHelp().context, 5);
        QVERIFY(ui::CurrentHelp().topicFound);
        ui::CloseHelp("KBioInfo.HLP");
    }

    // F1 opens the window's help: the manual from the main menu (also from a focused
    // step button), the issues' topic from step 1.
    void f1OpensTheWindowsHelp() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        // The key goes to the button of step 1 and not to the window, so the test fails if F1
        // works only when the window itself has the focus.
        QTest::keyClick(menu.Control(101), Qt::Key_F1);
        QCOMPARE(ui::CurrentHelp().helpFile, QString("KAVRABio.HLP"));
        QCOMPARE(ui::CurrentHelp().context, 1);
        QVERIFY(ui::CurrentHelp().topicFound);
        ui::CloseHelp("KAVRABio.HLP");
        // Built directly and not through step 1, so it can be shown without a modal handler. It is
        // declared after `menu` and is therefore destroyed before it, which a Qt child on the
        // stack needs.
        biobench::IssuesDialog issues(&menu);
        ShowAndWait(issues);
        QTest::keyClick(&issues, Qt::Key_F1);
        QCOMPARE(ui::CurrentHelp().helpFile, QString("KBioInfo.HLP"));
        QCOMPARE(ui::CurrentHelp().context, 622);
        QVERIFY(ui::CurrentHelp().topicFound);
        ui::CloseHelp("KBioInfo.HLP");
    }

    void stepsOneToFiveOpenTheirDialogs() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        QStringList opened;
        // Notes the title first and then cancels, since the dialog has to be closed before the
        // click on the step can come back.
        const auto record = [&opened](QWidget* w) {
            opened << w->windowTitle();
            ui::testing::CancelModal(w);
        };
        for (const int step : {MainMenu::kIssues, MainMenu::kObjectives, MainMenu::kScenarios,
                               MainMenu::kStrategies, MainMenu::kAnalysis}) {
            // A handler serves one window, so it is armed again for each step. A step that opens
            // nothing leaves the list short and the comparison after the loop fails.
            OnNextModal(record);
            Click(menu, step);
        }
        QCOMPARE(opened, (QStringList{"Issues and problems in Skarn Bay", "Objectives and criteria",
                                      "Specification of scenarios - Overview scenarios",
                                      "Strategy: BASE", "Analysis of cases - Overview of cases"}));
    }

    void informationOpensAboutAndIntroduction() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        int about = 0;
        int introduction = 0;
        // The handlers are nested in the order in which the windows open: the information dialog,
        // About from it, then the introduction. Each one is armed before the click that needs it.
        ExpectModal<biobench::InformationDialog>([&](biobench::InformationDialog& d) {
            ExpectModal<ui::AdaptiveDialog>([&](ui::AdaptiveDialog& a) {
                about = a.DialogId();
                ExpectModal<ui::AdaptiveDialog>([&](ui::AdaptiveDialog& i) {
                    introduction = i.DialogId();
                    Click(i, 1);
                    // Closes the information dialog from the innermost handler. Without this it
                    // would stay open and the click on the menu below would not return.
                    Click(d, 1);
                });
                Click(a, 1);
                // Clicked inside the About handler, once About has been closed, so that the
                // information dialog can take the click.
                Click(d, biobench::InformationDialog::kIntroduction);
            });
            Click(d, biobench::InformationDialog::kAbout);
        });
        Click(menu, MainMenu::kInformation);
        QCOMPARE(about, biobench::kAboutDialog);
        QCOMPARE(introduction, biobench::kIntroductionDialog);
    }

    void openingScreenShowsItsPictureAndLeadsToTheIntroduction() {
        Fixture f;
        MainMenu menu(f.state);
        ShowAndWait(menu);
        bool introduction = false;
        bool pictureShown = false;
        ExpectModal<biobench::OpeningScreen>([&](biobench::OpeningScreen& screen) {
            // Read while the screen is open, because the reference is good only inside the
            // handler. The picture must be unscaled, and its view must cover the whole screen from
            // the corner (0, 0).
            pictureShown = screen.View().HasPicture() && screen.View().Scale() == 1.0 &&
                           screen.View().geometry() == screen.rect();
            ExpectModal<ui::AdaptiveDialog>([&](ui::AdaptiveDialog& i) {
                introduction = i.DialogId() == biobench::kIntroductionDialog;
                Click(i, 1);
            });
            Click(screen, biobench::OpeningScreen::kContinue);
        });
        menu.ShowOpeningScreen();
        QVERIFY(pictureShown);
        QVERIFY(introduction);
        // Both windows must be gone by now; a modal one left behind would block the main window.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The exit question: Cancel stays with nothing saved; No closes; Yes saves and
    // closes, also when the save dialog is cancelled; a failing save keeps the window.
    void exitAnswers() {
        // `save` says what happens after Yes: the save dialog is cancelled, accepted, or accepted
        // with a write that fails. kNoDialog stands for the answers that lead to no save dialog.
        // `closes` is the expected fate of the main window.
        struct Row {
            const char* name;
            ui::Answer answer;
            enum { kNoDialog, kCancel, kSave, kFailingSave } save;
            bool closes;
        };
        const QList<Row> rows{
            {"Cancel", ui::Answer::Cancel, Row::kNoDialog, false},
            {"No", ui::Answer::No, Row::kNoDialog, true},
            {"Yes, save dialog cancelled", ui::Answer::Yes, Row::kCancel, true},
            {"Yes, saved", ui::Answer::Yes, Row::kSave, true},
            {"Yes, the save fails", ui::Answer::Yes, Row::kFailingSave, false},
        };
        // Each row gets a new fixture, folder and window, since a row may close its window or
        // leave a file behind.
        for (const Row& row : rows) {
            Fixture f;
            QTemporaryDir dir;
            const QString path = dir.filePath("exit.KAV");
            // The earlier file serves two ends: it makes SaveAs go through the replace question,
            // and its contents show afterwards whether the failed save touched it.
            if (row.save == Row::kFailingSave)
                QVERIFY(WriteAll(path, "earlier contents"));
            MainMenu menu(f.state);
            ShowAndWait(menu);
            SeenMessage question;
            SeenMessage failure;
            OnNextModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) {
                    FailUnexpectedWindow(w, "message box");
                    return;
                }
                // Taken before a button is clicked, because the click closes the box.
                question = {box->text(), box->windowTitle(), {}, true};
                // An empty path stands for cancelling the save dialog. As with SaveAs below, it is
                // arranged before Yes is clicked.
                if (row.save == Row::kCancel)
                    ChooseFile({});
                if (row.save == Row::kSave)
                    SaveAs(path);
                if (row.save == Row::kFailingSave) {
                    // A hook that returns false makes the write fail. It is set only now, after
                    // the earlier file has been written.
                    core::SetWriteHookForTesting([](std::size_t) { return false; });
                    SaveAs(path, &failure);
                }
                box->button(row.answer == ui::Answer::Yes  ? QMessageBox::Yes
                            : row.answer == ui::Answer::No ? QMessageBox::No
                                                           : QMessageBox::Cancel)
                    ->click();
            });
            Click(menu.Bar(), DefinitionsBar::kExit);
            // Removed before the checks: a failing QVERIFY or QCOMPARE leaves the function at
            // once, and the hook would then stay on for the tests that follow.
            core::SetWriteHookForTesting({});
            QVERIFY2(question.shown, row.name);
            QCOMPARE(question.text, QString("Save user definitions before exit?"));
            QCOMPARE(question.caption, QString("KAVRA-DUZ"));
            QVERIFY2(menu.isVisible() == !row.closes, row.name);
            // The file is loaded back, so a file that exists but cannot be read does not pass.
            if (row.save == Row::kSave) {
                ecology::EcoDefinitions back;
                QVERIFY(ecology::LoadUserDefinitions(path.toStdString(), {}, back));
                QCOMPARE(back.Scenarios().Count(), f.definitions.Scenarios().Count());
            }
            // The user must be told, and the old text must still be there in full, which rules out
            // that the target was emptied before the write failed.
            if (row.save == Row::kFailingSave) {
                QVERIFY2(failure.shown, row.name);
                QVERIFY(failure.text.startsWith("The user definitions could not be saved"));
                QCOMPARE(ReadAll(path), QByteArray("earlier contents"));
            }
            // Of the rows above only Cancel meets both conditions.
            if (row.save == Row::kNoDialog && !row.closes)
                QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        }
    }

    void loadNamesTheFileAndADamagedFileKeepsTheDefinitions() {
        Fixture f;
        QTemporaryDir dir;
        ecology::EcoDefinitions other;
        other.CreatePredefinedSet();
        // "OTHER" marks the definitions that come from the file, so finding it after the load
        // shows that the load took place.
        auto s = std::make_unique<ecology::EcoScenario>("OTHER", "");
        QVERIFY(other.AddScenario(s));
        const QString good = dir.filePath("good.KAV");
        QVERIFY(ecology::SaveUserDefinitions(other, good.toStdString(), {}));
        QByteArray damaged = ReadAll(good);
        // Drops the last seven bytes: the file starts like a good one and ends too early.
        damaged.chop(7);
        const QString bad = dir.filePath("damaged.KAV");
        QVERIFY(WriteAll(bad, damaged));

        MainMenu menu(f.state);
        ShowAndWait(menu);
        ChooseFile(good);
        Click(menu.Bar(), DefinitionsBar::kLoad);
        QVERIFY(f.definitions.FindScenario("OTHER"));
        QCOMPARE(menu.Bar().ControlText(DefinitionsBar::kFileName), QString("good.KAV"));

        // "MINE" is added after the good load and is in neither file. If it is still found after
        // the failed load, the definitions were not replaced; "OTHER" could not show this, as both
        // files were made from a set that holds it.
        auto mine = std::make_unique<ecology::EcoScenario>("MINE", "");
        QVERIFY(f.definitions.AddScenario(mine));
        SeenMessage seen;
        OnNextModal([&](QWidget* w) {
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            AcceptFileDialog(w, bad);
        });
        Click(menu.Bar(), DefinitionsBar::kLoad);
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.startsWith("The user definitions could not be loaded"),
                 qPrintable(seen.text));
        // The opening words checked above are 40 characters long, so more than 40 further
        // characters must follow them.
        QVERIFY(seen.text.size() > 80);  // and says why
        QVERIFY(f.definitions.FindScenario("MINE"));
        // The bar goes on naming the last file that was loaded, not the one that failed.
        QCOMPARE(menu.Bar().ControlText(DefinitionsBar::kFileName), QString("good.KAV"));
    }

    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        // With the variable set the pictures stay in that folder; otherwise they go with the
        // temporary one. The test checks only that they can be rendered, not what they look like.
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        MainMenu menu(f.state);
        // Puts a file name into the bar for the picture without loading a file.
        menu.Bar().ShowFileName("KAVRABIO.KAV");
        QVERIFY(RenderToPng(menu, folder + "/ecology_main_window.png"));
        biobench::OpeningScreen screen;
        QVERIFY(RenderToPng(screen, folder + "/ecology_opening_screen.png"));
        ui::AdaptiveDialog introduction(biobench::kIntroductionDialog);
        QVERIFY(RenderToPng(introduction, folder + "/ecology_introduction.png"));
    }
};

// Supplies main() for this test program. The .moc file has to be included after it because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
