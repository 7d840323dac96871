// The dialog layer driven offscreen: building from a layout, adaptation, binding and
// validation, pictures, the grid wrapper, help, message boxes and the helpers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <optional>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_text_dialog.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/resources.h"
#include "common/ui/testing/dialog_testing.h"
#include "common/ui/wait_cursor.h"

using namespace ui;
using namespace ui::testing;

namespace {

// The number of the test layout. Its controls go by number throughout: 1 is OK and 2 is Cancel, 11
// to 13 are a text, a real and an integer field, 21 to 23 radios, 24 a check box, 30 a list, 31 a
// combo box, 32 a grid, 34 a scroll bar, 50 and 51 buttons with a picture.
constexpr int kTestDialog = 9001;

// A dialog binding one value of each kind.
class BoundDialog : public AdaptiveDialog {
  public:
    // The members below have their initial values before this body runs, so the transfer at the
    // end shows those. The entries of the combo box have to be set before that transfer, since
    // entry 1 needs a second item to select.
    BoundDialog() : AdaptiveDialog(kTestDialog) {
        Bind(11, name);
        Bind(12, real);
        Bind(13, whole);
        BindRadioGroup({21, 22, 23}, choice);
        Bind(24, checked);
        SetItems(31, {"first", "second", "third"});
        Bind(31, entry);
        TransferToControls();
    }
    std::string name = "abc";
    double real = 2.5;
    std::int16_t whole = 270;
    std::int16_t choice = 1;  // the second radio
    bool checked = true;
    std::int16_t entry = 1;
};

// A dialog that follows the selection of its list and its combo box.
class SelectionDialog : public AdaptiveDialog {
  public:
    // Rows of the combo box are recorded with 100 added, so one list shows both which control
    // reported and in what order: 100 is the combo box's first row.
    SelectionDialog() : AdaptiveDialog(kTestDialog) {
        OnSelected(30, [this](int row) { seen.append(row); });
        OnSelected(31, [this](int row) { seen.append(100 + row); });
    }
    using AdaptiveDialog::OnSelected;
    using AdaptiveDialog::ShowItems;
    QList<int> seen;
};

}  // namespace

class DialogLayerTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each test function, so a test may change the environment or the
    // failure handler without putting it back for the next one.
    void init() { UseTestEnvironment(); }

    void fontsAreInstalled() { QVERIFY(QFontDatabase::families().contains("DejaVu Sans")); }

    void buildsEveryControlKindByNumber() {
        AdaptiveDialog d(kTestDialog);
        QVERIFY2(d.HasLayout(), d.LayoutError().c_str());
        QCOMPARE(d.windowTitle(), QString("Layer test"));
        QCOMPARE(d.size(), QSize(400, 300));
        // ControlAs gives null for a control of another class, so these lines check the kind as
        // well as the presence.
        QVERIFY(d.ControlAs<QLabel>(10));
        QVERIFY(d.ControlAs<QLineEdit>(11));
        QVERIFY(d.ControlAs<QLineEdit>(12));
        QVERIFY(d.ControlAs<QPlainTextEdit>(14)->isReadOnly());
        QVERIFY(d.ControlAs<QGroupBox>(20));
        QVERIFY(d.ControlAs<QRadioButton>(21));
        QVERIFY(d.ControlAs<QCheckBox>(24));
        QVERIFY(d.ControlAs<QListWidget>(30));
        QVERIFY(d.ControlAs<QComboBox>(31));
        QVERIFY(d.Grid(32));
        QCOMPARE(d.Grid(32)->ColumnCount(), 4);
        QVERIFY(d.Control(33));
        QCOMPARE(d.ControlAs<QScrollBar>(34)->minimum(), -10);
        QCOMPARE(d.ControlAs<QScrollBar>(34)->maximum(), 10);
        QVERIFY(d.ControlAs<QPushButton>(1)->isDefault());
        QCOMPARE(d.ControlAs<QLineEdit>(11)->maxLength(), 6);
        QCOMPARE(d.Control(12)->geometry(), QRect(110, 25, 80, 18));
        // An unknown number is not an error: the control is null and its rectangle empty.
        QCOMPARE(d.Control(999), nullptr);
        QCOMPARE(d.ControlRect(12), QRect(110, 25, 80, 18));
        QCOMPARE(d.ControlRect(999), QRect());
        d.PaintControl(10, Qt::white, Qt::red);
        QCOMPARE(d.Control(10)->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(d.Control(10)->palette().color(QPalette::WindowText), QColor(Qt::white));
        d.SetCaption("Other");
        QCOMPARE(d.windowTitle(), QString("Other"));
        // QFont::family returns the family asked for, not the one the system puts in its place, so
        // this does not depend on Arial being installed.
        QCOMPARE(d.font().family(), QString("Arial"));
        QCOMPARE(d.font().pointSize(), 9);
    }

    // A scroll bar notifies the user's moves, one position per arrow step, and not
    // the positions the dialog sets.
    void scrollBarNotifiesOnlyTheUsersMoves() {
        // Records what the dialog reports as edited, to tell the user's moves from positions set
        // by the program.
        struct Probe : AdaptiveDialog {
            Probe() : AdaptiveDialog(kTestDialog) {}
            void OnEdited(int id) override { edited.append(id); }
            QList<int> edited;
        } d;
        d.SetScrollPosition(34, 4);
        d.SetScrollPosition(34, 40);  // clamped to the range
        QCOMPARE(d.ScrollPosition(34), 10);
        QVERIFY(d.edited.isEmpty());
        // triggerAction takes the same path as a click on the arrow, where SetScrollPosition
        // stands for a move by the program. From 10 it goes one step to 9.
        d.ControlAs<QScrollBar>(34)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(d.ScrollPosition(34), 9);
        QCOMPARE(d.edited, QList<int>{34});
        QCOMPARE(d.ScrollPosition(999), 0);
    }

    void missingLayoutGivesAnEmptyDialog() {
        // No layout has this number. The error has to name it, and the dialog must remain usable,
        // with lookups giving null.
        AdaptiveDialog d(12345);
        QVERIFY(!d.HasLayout());
        QVERIFY(QString::fromStdString(d.LayoutError()).contains("12345"));
        QCOMPARE(d.Control(1), nullptr);
    }

    void adaptsToAnOtherScreen() {
        DialogEnvironment env = Environment();
        // The dialog takes the environment when it is built, so the change has to come before the
        // constructor. 800x600 with small fonts scales by 25/20: 400 x 300 becomes 500 x 375, and
        // the field at (110, 25) of 80 x 18 moves to (137, 31) with 100 x 22, fractions cut.
        env.adapt = true;
        env.screen = ScreenMetrics{800, 600, false};
        SetEnvironment(env);
        AdaptiveDialog d(kTestDialog);
        QCOMPARE(d.size(), QSize(500, 375));
        QCOMPARE(d.Control(12)->geometry(), QRect(137, 31, 100, 22));
        QCOMPARE(d.Control(50)->geometry(),
                 QRect(6, 312, 55, 50));  // a picture button grows with the text
        QCOMPARE(d.Grid(32)->ColumnWidth(0), 75);
        QCOMPARE(d.font().pointSize(), 11);

        // Another variant needs a new dialog to show, as d was built under the earlier one.
        env.variant = AdaptVariant::Ecology;
        SetEnvironment(env);
        AdaptiveDialog e(kTestDialog);
        QCOMPARE(e.font().family(), QString("MS Sans Serif"));
        QCOMPARE(e.font().pointSize(), 10);
    }

    void bindingMovesValuesBothWays() {
        BoundDialog d;
        QCOMPARE(d.ControlText(11), QString("abc"));
        QCOMPARE(d.ControlText(12), QString("2.50"));
        QCOMPARE(d.ControlText(13), QString("270"));
        // The choice is a place in the group, counted from 0, not a control number: 1 is radio 22,
        // and the click on 23 below gives 2.
        QVERIFY(d.IsChecked(22) && !d.IsChecked(21));
        QVERIFY(d.IsChecked(24));
        QCOMPARE(d.ControlText(31), QString("second"));
        ShowAndWait(d);
        d.SelectIndex(31, 2);
        // Type replaces the whole text of the field; it does not add to it.
        Type(d, 11, "xyz");
        Type(d, 12, "4.126");
        Type(d, 13, "5");
        Click(d, 23);
        Click(d, 24);
        QVERIFY(d.IsChecked(23) && !d.IsChecked(22));
        QVERIFY(d.TransferFromControls());
        QCOMPARE(d.name, std::string("xyz"));
        QCOMPARE(d.real, 4.13);  // taken at the two decimals shown
        QCOMPARE(d.whole, std::int16_t(5));
        QCOMPARE(d.choice, std::int16_t(2));
        QVERIFY(!d.checked);
        QCOMPARE(d.entry, std::int16_t(2));
    }

    // Each binding mistake is reported (the test environment fails the test on one) and
    // the binding is skipped, so OK writes nothing through it.
    void bindingMistakesAreReported() {
        struct Case {
            const char* what;
            std::function<void(AdaptiveDialog&)> bind;
        };
        // Static, so the lambdas below can use them without a capture. The values of 7 show
        // whether a skipped binding wrote anything.
        static std::string text;
        static double real = 7;
        static std::int16_t whole = 7;
        static bool flag = false;
        static int level = 0;
        static double cells[2] = {1, 2};
        const QList<Case> cases{
            {"missing control", [](AdaptiveDialog& d) { d.Bind(999, text); }},
            {"real in a text field", [](AdaptiveDialog& d) { d.Bind(11, real); }},
            {"text in a real field", [](AdaptiveDialog& d) { d.Bind(12, text); }},
            {"integer in a real field", [](AdaptiveDialog& d) { d.Bind(12, whole); }},
            {"real in an integer field", [](AdaptiveDialog& d) { d.Bind(13, real); }},
            {"flag in a radio", [](AdaptiveDialog& d) { d.Bind(21, flag); }},
            {"radio group with a check box",
             [](AdaptiveDialog& d) {
                 d.BindRadioGroup({21, 24}, level);
             }},
            {"integer range beyond 16 bits",
             [](AdaptiveDialog& d) {
                 // The upper end of 40000 is beyond 32767, the largest value a 16-bit integer
                 // holds, so a text within the range could overflow the variable.
                 QVERIFY(d.SetExtension(13, "@RNG(0,40000)"));
                 d.Bind(13, whole);
             }},
            {"matrix on a list",
             [](AdaptiveDialog& d) {
                 d.BindMatrix(30, 2, {{1, cells}});
             }},
            {"matrix column beyond the grid",
             [](AdaptiveDialog& d) {
                 d.BindMatrix(32, 2, {{9, cells}});
             }},
        };
        for (const Case& c : cases) {
            QStringList reported;
            // Replaces the handler that would fail the test. It refers to the local list of this
            // pass, so it has to be in place before the binding and gone before the pass ends.
            SetBindingFailureHandler(
                [&](const std::string& m) { reported << QString::fromStdString(m); });
            AdaptiveDialog d(kTestDialog);
            c.bind(d);
            d.TransferToControls();
            // With the faulty binding skipped there is nothing left to refuse, so the transfer
            // succeeds.
            QVERIFY(d.TransferFromControls());
            UseTestEnvironment();
            // Exactly one report: the two transfers must not repeat the fault found while binding.
            QVERIFY2(reported.size() == 1, c.what);
            QVERIFY2(reported[0].contains("9001"), qPrintable(reported[0]));
            QCOMPARE(real, 7.0);
            QCOMPARE(whole, std::int16_t(7));
        }
    }

    // A field the user did not change keeps its program value exactly, not the value of
    // its rounded text; a changed one takes what was typed.
    void untouchedFieldsKeepTheirExactValue() {
        BoundDialog d;
        d.real = 2.123456;
        // The constructor has already shown 2.50, so the new value needs its own transfer to reach
        // the field.
        d.TransferToControls();
        QCOMPARE(d.ControlText(12), QString("2.12"));
        ShowAndWait(d);
        // The field shows 2.12, yet reading it back untouched must leave 2.123456. Parsing the
        // text here would lose the decimals not shown.
        QVERIFY(d.TransferFromControls());
        QCOMPARE(d.real, 2.123456);
        Type(d, 12, "2.13");
        QVERIFY(d.TransferFromControls());
        QCOMPARE(d.real, 2.13);
    }

    // A grid column bound to program values: an open cell editor is committed before the
    // cells are read, a refused cell stops the read with its message and changes nothing.
    void matrixBindingCommitsTheEditorAndRefusesBadCells() {
        AdaptiveDialog d(kTestDialog);
        double values[3] = {1.5, 2.25, 3};
        // Three rows, with grid column 1 bound to the array. The array is read and written at each
        // transfer, so it has to live as long as they happen.
        d.BindMatrix(32, 3, {{1, values}});
        d.TransferToControls();
        DataTable* g = d.Grid(32);
        QCOMPARE(g->RowCount(), 3);
        QCOMPARE(g->CellText(1, 1), std::string("2.25"));
        ShowAndWait(d);
        g->setFocus();
        // SetPosition takes the column first and then the row, the reverse of CellText and
        // WriteCell: this is column 1, row 2, the cell of values[2].
        g->SetPosition(1, 2);
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(g->IsEditing());
        // Keys go to the widget with the focus, as the open editor is a widget of its own. Ctrl+A
        // selects the old text so that typing replaces it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "7.5");
        QVERIFY(d.TransferFromControls());  // the editor is still open here
        QCOMPARE(values[2], 7.5);
        QCOMPARE(values[0], 1.5);
        QVERIFY(d.Modified());

        // WriteCell does not check the range, so the value 12 is first refused when the grid is
        // read.
        g->WriteCell(0, 1, 12.0);  // beyond the column's range
        SeenMessage seen;
        // The answer is armed before the call, because the message box blocks TransferFromControls
        // until it is closed.
        AnswerNextMessageBox(Answer::Ok, &seen);
        QVERIFY(!d.TransferFromControls());
        QCOMPARE(seen.text, QString("From 0 to 10"));
        QCOMPARE(seen.caption, QString("Cell value"));
        // The refused read leaves the array as the last good transfer left it, the other rows
        // included.
        QCOMPARE(values[0], 1.5);
        QCOMPARE(values[2], 7.5);
        QVERIFY(g->IsEditing());  // the refused cell is open for a correction
    }

    // Modified() compares the controls with what the dialog opened with.
    void modifiedFollowsTheBoundControls() {
        BoundDialog d;
        ShowAndWait(d);
        QVERIFY(!d.Modified());
        struct Case {
            const char* what;
            std::function<void()> change;
            std::function<void()> undo;
        };
        // Every undo brings its control back to what was shown at the start, so Modified has to
        // compare contents and not merely note that something was edited. The cases share one
        // dialog, so a case that did not restore its control would spoil the next.
        const QList<Case> cases{
            {"text", [&] { Type(d, 11, "abd"); }, [&] { Type(d, 11, "abc"); }},
            {"real", [&] { Type(d, 12, "3"); }, [&] { Type(d, 12, "2.50"); }},
            {"radio", [&] { Click(d, 23); }, [&] { Click(d, 22); }},
            {"check", [&] { Click(d, 24); }, [&] { Click(d, 24); }},
            {"entry", [&] { d.SelectIndex(31, 0); }, [&] { d.SelectIndex(31, 1); }},
        };
        for (const Case& c : cases) {
            c.change();
            QVERIFY2(d.Modified(), c.what);
            c.undo();
            QVERIFY2(!d.Modified(), c.what);
        }
    }

    // A message box nobody answers, or a window other than the one a test expects, fails
    // that test and is closed: the test program ends instead of hanging. An expectation
    // for a window that never opens fails the test at the end of its function or scope,
    // at the line that armed it. The probe leaves unanswered windows open for a short
    // while only.
    void forgottenOrUnexpectedWindowsFailInsteadOfHanging() {
        // The test function to run in the probe program and a part of the output it has to give.
        struct Case {
            const char* function;
            const char* says;
        };
        const QList<Case> cases{
            {"unansweredMessageBox", "stayed open"},
            {"unexpectedWindow", "expected a QFileDialog"},
            {"expectedWindowNeverOpens", "expected a QFileDialog, armed here, but none opened"},
            {"expectedMessageNeverComesInItsScope",
             "expected a message box answered Yes, armed here, but none opened"},
        };
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Shortens the time the probe waits on an unanswered window to 200 milliseconds.
        environment.insert("KAVRA_UNANSWERED_MODAL_MS", "200");
        for (const Case& c : cases) {
            QProcess probe;
            probe.setProcessEnvironment(environment);
            probe.setProcessChannelMode(QProcess::MergedChannels);
            // The functions run in a process of their own because they are meant to fail; in this
            // process their failures would count against this test.
            probe.start(KAVRA_MODAL_PROBE, {c.function});
            QVERIFY(probe.waitForFinished(60000));
            const QString output = QString::fromUtf8(probe.readAll());
            // A Qt Test program exits with a number other than 0 when tests failed, so 0 would
            // mean the forgotten window went unnoticed.
            QVERIFY2(probe.exitCode() != 0, qPrintable(output));
            QVERIFY2(output.contains(c.says), qPrintable(output));
            // Failures said to be armed here have to name the probe's source file, the place that
            // set up the expectation.
            if (QString(c.says).contains("armed here"))
                QVERIFY2(output.contains("modal_probe.cpp"), qPrintable(output));
            if (QString(c.function).endsWith("InItsScope"))
                QVERIFY2(output.contains("failed at the end of the scope"), qPrintable(output));
        }
    }

    void refusedValueShowsItsMessageAndKeepsTheFocus() {
        struct Case {
            int control;
            QString text;
            QString message;
            QString caption;
        };
        // Control 12 takes 1 to 5, so 5.5 is out of range, and an empty field gets the same
        // message. Control 13 ends at 360. Each text passes as typed characters and is refused
        // only when OK reads it.
        const QList<Case> cases{
            {12, "5.5", "Between 1 and 5%(=ok).", "Range caption"},
            {12, "", "Between 1 and 5%(=ok).", "Range caption"},
            {13, "361", "Enter a number from 0 to 360 degr.", "Illegal value"},
            {11, "", "A name is required.", "Warning"},  // its kind's caption
        };
        for (const Case& c : cases) {
            // A new dialog for each case, so that the unchanged values checked at the end are the
            // initial ones.
            BoundDialog d;
            ShowAndWait(d);
            Type(d, c.control, c.text);
            SeenMessage seen;
            AnswerNextMessageBox(Answer::Ok, &seen);
            Click(d, 1);
            QVERIFY2(seen.shown, qPrintable(c.text));
            QCOMPARE(seen.text, c.message);
            QCOMPARE(seen.caption, c.caption);
            QVERIFY(d.isVisible());  // still open
            QCOMPARE(d.focusWidget(), d.Control(c.control));
            // Neither value has moved, whichever field was refused: the transfer takes all the
            // fields or none.
            QCOMPARE(d.real, 2.5);  // nothing moved
            QCOMPARE(d.name, std::string("abc"));
        }
    }

    // A field followed while it is typed in reads through its rules and shows nothing:
    // a refused text holds no value (an unexpected message box would fail the test).
    void fieldValueReadsThroughTheRulesQuietly() {
        struct Case {
            int control;
            QString text;
            std::optional<double> value;
        };
        // A text is read at the decimals of its field, so 1.234 gives 1.23, and spaces around a
        // number are ignored. A lone minus sign may be typed, as a number can follow it, but holds
        // no value yet.
        const QList<Case> cases{
            {12, "2.5", 2.5},          {12, " 4 ", 4.0},          {12, "1.234", 1.23},
            {12, "5.5", std::nullopt}, {12, "", std::nullopt},    {12, "-", std::nullopt},
            {13, "360", 360.0},        {13, "361", std::nullopt}, {13, "-", std::nullopt},
        };
        for (const Case& c : cases) {
            BoundDialog d;
            ShowAndWait(d);
            Type(d, c.control, c.text);
            QCOMPARE(d.FieldValue(c.control), c.value);
            // Reading must not tidy the text: " 4 " keeps its spaces while the user is still
            // typing.
            QCOMPARE(d.ControlText(c.control), c.text);
        }
    }

    // A character a field does not take is refused as it is typed: the field's message,
    // the focus stays, and typing goes on after it.
    void refusedCharactersAreAnsweredAsTheyAreTyped() {
        struct Case {
            int control;
            QString typed;
            QString kept;
            QString message;
        };
        // Typing goes on after the message is closed, so just the refused character is lost: 2x5
        // leaves 25.
        const QList<Case> cases{
            {12, "2x5", "25", "Enter a number."},  // a letter is not out of range
            {13, "1.5", "15", "Enter a whole number."},
            {11, "a/b", "ab", "A name is required."},
        };
        for (const Case& c : cases) {
            BoundDialog d;
            ShowAndWait(d);
            SeenMessage seen;
            // The box opens in the middle of Type, at the refused character, so the answer has to
            // be waiting before typing starts.
            AnswerNextMessageBox(Answer::Ok, &seen);
            Type(d, c.control, c.typed);
            QVERIFY2(seen.shown, qPrintable(c.typed));
            QCOMPARE(seen.text, c.message);
            QCOMPARE(d.ControlText(c.control), c.kept);
            QCOMPARE(d.focusWidget(), d.Control(c.control));
        }
        // Pasted text with such a character does not go in.
        BoundDialog d;
        auto* real = d.ControlAs<QLineEdit>(12);
        real->clear();
        // An insertion is taken or refused as a whole: the 3 of 3x does not go in either.
        real->insert("3x");
        QCOMPARE(d.ControlText(12), QString());
        real->insert("3.5");
        QCOMPARE(d.ControlText(12), QString("3.5"));
    }

    // Tab enters a radio group at its checked radio.
    void tabEntersARadioGroupAtItsCheckedRadio() {
        BoundDialog d;  // radio 22 checked
        ShowAndWait(d);
        d.activateWindow();
        // Keyboard focus follows the active window, so the focus checks below would mean nothing
        // before this one is active.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Control(24)->setFocus();
        // Going backwards from the check box after the group, the nearest radio is 23, but the
        // focus has to land on the checked one, 22.
        QTest::keyClick(d.Control(24), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.Control(22));

        // With 23 checked the same key press must lead there, so the entry point follows the
        // choice.
        Click(d, 23);
        d.Control(24)->setFocus();
        QTest::keyClick(d.Control(24), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.Control(23));
    }

    // Tab leaves a grid for the next control; the arrow keys move between the cells.
    void tabLeavesAGrid() {
        BoundDialog d;
        ShowAndWait(d);
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        DataTable* grid = d.Grid(32);
        // Rows are needed for the test to mean something: in an ordinary table view Tab would go
        // from cell (0, 0) to the next cell.
        grid->AppendRow({std::string("a"), 1.0, std::int16_t(1), std::int16_t(0)});
        grid->AppendRow({std::string("b"), 2.0, std::int16_t(2), std::int16_t(0)});
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        // The focus must not stay on a child of the grid either, such as an open cell editor.
        QVERIFY(!grid->isAncestorOf(QApplication::focusWidget()));
    }

    // Enter presses the button that has the focus; in a field it presses OK.
    void enterPressesTheFocusedButton() {
        BoundDialog d;
        ShowAndWait(d);
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QSignalSpy spy(&d, &AdaptiveDialog::Clicked);
        d.Control(50)->setFocus();
        // Button 1 is the default button, yet Enter on button 50 must press 50 alone, so the
        // dialog stays open.
        QTest::keyClick(d.Control(50), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 50);
        QVERIFY(d.isVisible());

        d.Control(12)->setFocus();
        // A field has no press of its own, so Enter goes to OK, which reads the fields and closes
        // the dialog.
        QTest::keyClick(d.Control(12), Qt::Key_Return);
        QCOMPARE(d.result(), kResultOk);
        QVERIFY(!d.isVisible());
    }

    void confirmAndCancel() {
        BoundDialog d;
        ShowAndWait(d);
        Type(d, 12, "3");
        Click(d, 1);
        QCOMPARE(d.result(), kResultOk);
        QCOMPARE(d.real, 3.0);

        // A second dialog, as the first one is closed. Cancel must leave 2.5 in the variable
        // although the field shows 4.
        BoundDialog c;
        ShowAndWait(c);
        Type(c, 12, "4");
        Click(c, 2);
        QCOMPARE(c.result(), kResultCancel);
        QCOMPARE(c.real, 2.5);
    }

    void rulesCanBeReplacedAtRunTime() {
        BoundDialog d;
        // The layout's own range for this field ends at 5, so 50 passes only if the new range has
        // replaced it.
        d.SetRange(12, 0, 100);
        ShowAndWait(d);
        Type(d, 12, "50");
        QVERIFY(d.TransferFromControls());
        QCOMPARE(d.real, 50.0);
        QVERIFY(!d.SetExtension(12, "@RNG(1"));  // malformed: refused, rules kept
        // One call replaces range, message and decimals together. The field still holds 50 from
        // before, which the range 0 to 1 now refuses.
        QVERIFY(d.SetExtension(12, "@RNG(0,1)@MBOX(Now 0 to 1:New)@DECP(1)"));
        QCOMPARE(d.Rules(12).message->caption, std::string("New"));
        SeenMessage seen;
        AnswerNextMessageBox(Answer::Ok, &seen);
        QVERIFY(!d.TransferFromControls());
        QCOMPARE(seen.text, QString("Now 0 to 1"));
    }

    // A range from a model's limit: the message names the end as the field shows it.
    void rangeAndMessageFromAModelLimit() {
        BoundDialog d;
        // The limit of 2.345 is shown with two decimals as 2.35, and that shown value has to be
        // accepted when typed, although it is above the exact limit. 2.36 is the first one
        // refused. In the message %1 and %2 stand for the two ends, written as the field would
        // show them.
        d.SetRange(12, {0, 2.345}, {"From %1 to %2.", "Limit"});
        ShowAndWait(d);
        Type(d, 12, "2.35");
        QVERIFY(d.TransferFromControls());
        Type(d, 12, "2.36");
        SeenMessage seen;
        AnswerNextMessageBox(Answer::Ok, &seen);
        QVERIFY(!d.TransferFromControls());
        QCOMPARE(seen.text, QString("From 0.00 to 2.35."));
        QCOMPARE(seen.caption, QString("Limit"));
    }

    // An optional radio group: clicks by the rule, the value -1 for none, Modified from
    // what is checked.
    void optionalRadioGroup() {
        // Starts with choice 1, so radio 22 is checked when a row begins.
        struct OptionalDialog : AdaptiveDialog {
            OptionalDialog() : AdaptiveDialog(kTestDialog) {
                BindOptionalRadioGroup({21, 22, 23}, choice);
                TransferToControls();
            }
            int choice = 1;
        };
        struct Row {
            const char* name;
            QList<int> clicks;
            int value;
            bool modified;
        };
        // A click on the checked radio takes the choice back, which gives -1. So 22 twice ends
        // where it started and counts as unmodified, while 22 and then 21 passes through none and
        // ends at 0.
        const QList<Row> rows{
            {"none clicked", {}, 1, false},
            {"taken back", {22}, -1, true},
            {"taken back, chosen again", {22, 22}, 1, false},
            {"another", {23}, 2, true},
            {"none, then another", {22, 21}, 0, true},
        };
        for (const Row& row : rows) {
            OptionalDialog d;
            ShowAndWait(d);
            for (const int id : row.clicks)
                Click(d, id);
            QVERIFY2(d.Modified() == row.modified, row.name);
            QVERIFY(d.TransferFromControls());
            QVERIFY2(d.choice == row.value, row.name);
            // For -1 no k matches, so all three radios have to be unchecked.
            for (int k = 0; k < 3; ++k)
                QVERIFY2(d.IsChecked(21 + k) == (k == row.value), row.name);
        }
        // None shown from the program value.
        OptionalDialog none;
        none.choice = -1;
        none.TransferToControls();
        for (const int id : {21, 22, 23})
            QVERIFY(!none.IsChecked(id));
    }

    // The close confirmation asks when its predicate says unsaved, whatever Modified()
    // says; No runs the discard action.
    void confirmationWithAnUnsavedPredicate() {
        // Saving, discarding and the unsaved state are plain members here, so each path through
        // the confirmation leaves a trace that can be checked.
        struct Unsaved : AdaptiveDialog {
            Unsaved() : AdaptiveDialog(kTestDialog) {
                SetConfirmation({"Save it?", "Caption", Icon::Question, [this] { return unsaved; },
                                 [this] { discarded = true; }});
            }
            bool SaveChanges() override {
                saves++;
                // A failed save leaves the state unsaved, and the false result has to keep the
                // dialog open.
                unsaved = !saveSucceeds;
                return saveSucceeds;
            }
            bool unsaved = true;
            bool saveSucceeds = true;
            bool discarded = false;
            int saves = 0;
        };
        struct Row {
            const char* name;
            bool unsaved;
            std::optional<Answer> answer;  // none: no question
            bool saveSucceeds;
            bool closed;
            int saves;
            bool discarded;
        };
        const QList<Row> rows{
            {"nothing unsaved", false, std::nullopt, true, true, 0, false},
            {"yes saves and closes", true, Answer::Yes, true, true, 1, false},
            {"yes, the save fails", true, Answer::Yes, false, false, 1, false},
            {"no discards", true, Answer::No, true, true, 0, true},
            {"cancel stays", true, Answer::Cancel, true, false, 0, false},
        };
        for (const Row& row : rows) {
            Unsaved d;
            d.unsaved = row.unsaved;
            d.saveSucceeds = row.saveSucceeds;
            ShowAndWait(d);
            // No control was touched, so any question that appears comes from the predicate and
            // not from Modified.
            QVERIFY2(!d.Modified(), row.name);
            SeenMessage seen;
            // Where no question is expected nothing is armed, and a message box that opened all
            // the same would fail the test.
            if (row.answer)
                AnswerNextMessageBox(*row.answer, &seen);
            QTest::keyClick(&d, Qt::Key_Escape);  // the close command
            QVERIFY2(d.isVisible() == !row.closed, row.name);
            QVERIFY2(d.saves == row.saves, row.name);
            QVERIFY2(d.discarded == row.discarded, row.name);
            if (row.answer)
                QVERIFY2(seen.text == "Save it?", row.name);
            // In two of the rows the dialog is still open and unsaved. Hiding it ends the pass
            // without going through the close command, which would ask again.
            d.hide();
        }
    }

    void picturesOnButtonsAndMissingPictures() {
        AdaptiveDialog d(kTestDialog);
        auto* withPicture = d.ControlAs<QPushButton>(50);
        QVERIFY(!withPicture->icon().isNull());
        // With its picture shown the button itself has no text, but ControlText still gives the
        // one from the layout.
        QVERIFY(withPicture->text().isEmpty());
        QCOMPARE(d.ControlText(50), QString("&Save"));
        auto* missing = d.ControlAs<QPushButton>(51);
        QVERIFY(missing->icon().isNull());
        // Without a picture the button falls back to its text, so it can still be recognised.
        QCOMPARE(missing->text(), QString("&Missing"));
        QVERIFY(!d.ControlAs<QLabel>(40)->pixmap().isNull());
        QCOMPARE(d.ControlAs<QLabel>(41)->text(), QString("No picture"));
        QVERIFY(LoadPicture("TEST_PICTURE").width() > 0);  // any letter case
    }

    // Filling shows the entry asked for (clamped to the last, none when empty) and
    // notifies nothing; the user's choice and SelectIndex notify; a selection handler on
    // a control that has no entries is a binding fault.
    void listsFollowTheirSelection() {
        SelectionDialog d;
        ShowAndWait(d);
        // A selection past the end is cut to the last entry: 5 of two entries shows row 1. An
        // empty list shows -1.
        const struct {
            int id;
            QStringList items;
            int select;
            int shown;
        } fills[] = {{30, {"a", "b", "c"}, 1, 1},
                     {30, {"a", "b"}, 5, 1},
                     {30, {}, 0, -1},
                     {31, {"x", "y"}, 0, 0},
                     {31, {"x", "y"}, 9, 1}};
        for (const auto& f : fills) {
            d.ShowItems(f.id, f.items, f.select);
            QCOMPARE(d.SelectedIndex(f.id), f.shown);
        }
        QVERIFY(d.seen.isEmpty());
        d.ShowItems(30, {"a", "b", "c"}, 0);
        auto* list = d.ControlAs<QListWidget>(30);
        // A real click goes to the viewport, the child that receives the list's mouse events, at
        // the middle of the third item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        // The combo box was left on row 1 by the last fill, so selecting row 0 is a change and is
        // reported as 100.
        d.SelectIndex(31, 0);
        QCOMPARE(d.seen, (QList<int>{2, 100}));
        QStringList reported;
        // The earlier handler is kept and put back, so that a later binding fault fails the test
        // again.
        const BindingFailureHandler previous = SetBindingFailureHandler(
            [&](const std::string& m) { reported << QString::fromStdString(m); });
        d.OnSelected(11, [](int) {});
        SetBindingFailureHandler(previous);
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.front().contains("11"), qPrintable(reported.front()));
    }

    void clicksAreNotified() {
        AdaptiveDialog d(kTestDialog);
        ShowAndWait(d);
        QSignalSpy spy(&d, &AdaptiveDialog::Clicked);
        Click(d, 50);
        // Control 41 is a label, so clicks are reported for pictures as well as for buttons and
        // radios.
        Click(d, 41);
        Click(d, 21);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toInt(), 50);
        QCOMPARE(spy.at(1).at(0).toInt(), 41);
    }

    void gridRecordsCellsAndColours() {
        AdaptiveDialog d(kTestDialog);
        DataTable* g = d.Grid(32);
        QVERIFY(g->isColumnHidden(3));
        // Values are given in column order, with the type each column holds: text, real and two
        // integers. The last column is hidden but still takes one.
        const int row =
            g->AppendRow({std::string("ABCDEFGH"), 1.234, std::int16_t(3), std::int16_t(9)});
        QCOMPARE(row, 0);
        QCOMPARE(g->CellText(0, 0), std::string("ABCDE"));  // width 6 with the terminator
        QCOMPARE(g->CellText(0, 1), std::string("1.23"));
        const GridRecord back = g->ReadRow(0);
        QCOMPARE(std::get<double>(back[1]), 1.234);  // the value, not its text
        QCOMPARE(std::get<std::int16_t>(back[2]), std::int16_t(3));
        g->WriteCell(0, 2, 99.7);
        // A real number written to an integer column is cut, not rounded: 99.7 gives 99.
        QCOMPARE(std::get<std::int16_t>(g->ReadCell(0, 2)), std::int16_t(99));
        g->AppendRow({std::string("B"), 0.5, std::int16_t(1), std::int16_t(0)});
        g->AppendRow({std::string("A"), 0.5, std::int16_t(2), std::int16_t(0)});
        // The rows hold 1.234, 0.5 and 0.5, so the two equal values come first and their names put
        // A before B.
        g->SortByKeys();  // value first, then name
        QCOMPARE(g->CellText(0, 0), std::string("A"));
        QCOMPARE(g->CellText(1, 0), std::string("B"));
        QCOMPARE(g->CellText(2, 0), std::string("ABCDE"));

        // Colours are looked up from the narrowest setting to the widest: the cell, then its row,
        // then its column, then these defaults.
        const CellColours normal;
        QCOMPARE(g->EffectiveColours(1, 1), normal);
        QCOMPARE(normal.selectedBackground, QColor(0, 0, 127));
        const CellColours red{Qt::red, Qt::white, Qt::darkRed, Qt::yellow};
        const CellColours green{Qt::green, Qt::black, Qt::darkGreen, Qt::white};
        g->SetColumnColours(1, red);
        g->SetRowColours(1, green);
        QCOMPARE(g->EffectiveColours(0, 1), red);
        QCOMPARE(g->EffectiveColours(1, 1), green);  // the row before the column
        g->SetCellColours(1, 1, red);
        QCOMPARE(g->EffectiveColours(1, 1), red);
        // Takes away the cell's own colours only, so the row's green shows again and not the
        // default.
        g->RestoreCellColours(1, 1);
        QCOMPARE(g->EffectiveColours(1, 1), green);
        g->DeleteRow(0);
        QCOMPARE(g->RowCount(), 2);
        QCOMPARE(g->EffectiveColours(0, 0), green);  // the row's colours moved with it
        // Clearing all the flags of the column also clears the one that hid it.
        g->SetColumnFlags(3, 0);
        QVERIFY(!g->isColumnHidden(3));
        // The new column takes over the format of the one it is modelled on, so 7.0 shows as 7.00.
        g->InsertColumnLike(1, 1, "Copy");
        QCOMPARE(g->ColumnCount(), 5);
        g->WriteCell(0, 1, 7.0);
        QCOMPARE(g->CellText(0, 1), std::string("7.00"));
        g->ClearRows();
        QCOMPARE(g->RowCount(), 0);
    }

    void gridNotifications() {
        AdaptiveDialog d(kTestDialog);
        ShowAndWait(d);
        DataTable* g = d.Grid(32);
        g->AppendRow({std::string("A"), 1.0, std::int16_t(1), std::int16_t(0)});
        g->AppendRow({std::string("B"), 2.0, std::int16_t(2), std::int16_t(0)});
        // The spies are attached after the rows are added, so the counts below start from the
        // moves made here.
        QSignalSpy moved(g, &DataTable::PositionChanged);
        QSignalSpy heads(g, &DataTable::ColumnHeadClicked);
        QSignalSpy edits(g, &DataTable::EditStarting);
        g->SetPosition(1, 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().at(0).toInt(), 1);
        g->setFocus();
        bool refuse = true;
        // The receiver answers through the pointer while the signal is being sent, so the grid can
        // read the answer as soon as the emission returns.
        connect(g, &DataTable::EditStarting, g, [&refuse](int, int, bool* allow) {
            if (refuse)
                *allow = false;
        });
        QTest::keyClick(g, Qt::Key_F2);
        // The notification comes even when the edit is then refused.
        QCOMPARE(edits.count(), 1);
        QVERIFY(!g->IsEditing());  // refused
        refuse = false;
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(g->IsEditing());
        QTest::keyClicks(QApplication::focusWidget(), "8.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return commits the editor through the event loop, so the value may arrive a moment
        // later.
        QTRY_COMPARE(g->CellNumber(1, 1), 8.5);
        QHeaderView* header = g->horizontalHeader();
        // The middle of the third column's head, away from the edges where a press would resize a
        // column.
        const QPoint head(header->sectionViewportPosition(2) + header->sectionSize(2) / 2,
                          header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, head);
        QCOMPARE(heads.count(), 1);
        QCOMPARE(heads.last().at(0).toInt(), 2);
    }

    void gridRowSelection() {
        AdaptiveDialog d(kTestDialog);
        DataTable* g = d.Grid(32);
        g->SetRowSelection(true);
        g->AppendRow({std::string("A"), 1.0, std::int16_t(1), std::int16_t(0)});
        g->AppendRow({std::string("B"), 2.0, std::int16_t(2), std::int16_t(0)});
        // Adding rows selects none of them, and -1 stands for no selection both when read and when
        // set.
        QCOMPARE(g->SelectedRow(), -1);
        g->SelectRow(1);
        QCOMPARE(g->SelectedRow(), 1);
        g->SelectRow(-1);
        QCOMPARE(g->SelectedRow(), -1);
    }

    void helpViewerOpensTheContextOrSaysThereIsNone() {
        AdaptiveDialog d(kTestDialog);
        ShowAndWait(d);
        Click(d, 40);  // @HELP(18)
        // The state is a copy, so it has to be fetched again after every step that changes the
        // help window.
        HelpState state = CurrentHelp();
        QVERIFY(state.open);
        QCOMPARE(state.context, 18);
        QVERIFY2(state.topicFound, "help/TRV-HLP.html beside the program has context 18");
        QVERIFY(HelpBrowser()->toPlainText().contains("Specification of scenarios"));
        Click(d, 998);  // @HELP(99999)
        state = CurrentHelp();
        // An unknown context still opens the viewer and records the number asked for; just the
        // topic is not found.
        QCOMPARE(state.context, 99999);
        QVERIFY(!state.topicFound);
        QVERIFY(HelpBrowser()->toPlainText().contains("No help for this topic"));
        // The same holds for a help file that does not exist: the result is a state, not a
        // failure.
        ShowHelp(&d, "NOFILE.HLP", 3);
        QVERIFY(!CurrentHelp().topicFound);
        CloseHelp("NOFILE.HLP");
        QVERIFY(!CurrentHelp().open);
    }

    void helpAnchorsAreFoundByNumber() {
        // Both id and the older name attribute count, in any letter case. The number has to match
        // in full, so 180 is not found as 18.
        QVERIFY(PageHasAnchor("<h2><a id=\"18\">x</a>", "18"));
        QVERIFY(PageHasAnchor("<A NAME=\"7\">", "7"));
        QVERIFY(!PageHasAnchor("<a id=\"180\">", "18"));
        QCOMPARE(HelpPageName("TRV-HLP.HLP"), QString("help/TRV-HLP.html"));
    }

    void helpTextIsCutAtTheBackslash() {
        QCOMPARE(ShownHelpText("abc\\def"), QString("abc"));
        QCOMPARE(ShownHelpText("no backslash"), QString("no backslash"));
        // Texts are also limited to 10000 characters, whether or not they have a backslash.
        QCOMPARE(ShownHelpText(QString(20000, 'x')).size(), 10000);
        HelpTextDialog cut(9002, "abctext", nullptr);  // any letter case
        QCOMPARE(cut.ControlText(HelpTextDialog::kTextControl), QString("abc"));
        // An unknown text name gives an empty control, and the dialog is still built.
        HelpTextDialog missing(9002, "NoSuchText", nullptr);
        QCOMPARE(missing.ControlText(HelpTextDialog::kTextControl), QString());
        HelpTextDialog plain(9002, "PLAIN", nullptr);
        QCOMPARE(plain.ControlText(HelpTextDialog::kTextControl), QString("Line one\nLine two\n"));
    }

    void messageBoxesAnswerAndShowTheirTexts() {
        struct Case {
            Buttons buttons;
            Answer answer;
            QStringList labels;
        };
        const QList<Case> cases{
            {Buttons::Ok, Answer::Ok, {"OK"}},
            {Buttons::YesNo, Answer::No, {"Yes", "No"}},
            {Buttons::YesNoCancel, Answer::Cancel, {"Yes", "No", "Cancel"}},
            {Buttons::YesNoCancel, Answer::Yes, {"Yes", "No", "Cancel"}},
        };
        for (const Case& c : cases) {
            SeenMessage seen;
            // ShowMessage returns only when the box is closed, so the answer has to be armed
            // first.
            AnswerNextMessageBox(c.answer, &seen);
            QCOMPARE(ShowMessage(nullptr, "Text", "Caption", c.buttons, Icon::Question), c.answer);
            QCOMPARE(seen.text, QString("Text"));
            QCOMPARE(seen.caption, QString("Caption"));
            for (const QString& label : c.labels)
                QVERIFY(seen.buttons.contains(label));
        }
        std::vector<SeenMessage> seen;
        // Answers are used up in the order given, one for each box, and the texts seen are stored
        // in the same order.
        AnswerMessageBoxes({Answer::Yes, Answer::No}, &seen);
        QCOMPARE(ShowMessage(nullptr, "first", "", Buttons::YesNo), Answer::Yes);
        QCOMPARE(ShowMessage(nullptr, "second", "", Buttons::YesNo), Answer::No);
        QCOMPARE(seen[1].text, QString("second"));
    }

    void waitCursorIsRestored() {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            // The cursor is put back by the destructor at the end of this block, so leaving early
            // would restore it too.
            WaitCursor wait;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        // The result of the function is passed on. It is 42 only if the wait cursor was showing
        // while the function ran.
        const int answer = WhileWaiting([] {
            const QCursor* shown = QGuiApplication::overrideCursor();
            return shown && shown->shape() == Qt::WaitCursor ? 42 : 0;
        });
        QCOMPARE(answer, 42);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void fileAndFontDialogs() {
        QTemporaryDir dir;
        const QString path = dir.filePath("work.TRV");
        FileDialogRequest request{"Save user selections", "TERVIK definitions", "*.TRV",
                                  dir.path()};
        // The handler has to be set before the dialog opens, since AskSaveFileName blocks until
        // the dialog is closed.
        OnNextModal([&](QWidget* w) { AcceptFileDialog(w, path); });
        const auto chosen = AskSaveFileName(nullptr, request);
        QVERIFY(chosen);
        QCOMPARE(QFileInfo(*chosen).fileName(), QString("work.TRV"));
        OnNextModal([](QWidget* w) { CancelModal(w); });
        // Cancelling gives an empty result, which a caller can tell from a chosen name.
        QVERIFY(!AskOpenFileName(nullptr, request));
        OnNextModal([](QWidget* w) { CancelModal(w); });
        QVERIFY(!AskFont(nullptr, QFont("Arial", 9), "Font"));
    }

    void rendersToPng() {
        QTemporaryDir dir;
        AdaptiveDialog d(kTestDialog);
        const QString path = dir.filePath("dialog.png");
        // The dialog is rendered without having been shown. Its image has the size of the layout,
        // as the test environment does not rescale.
        QVERIFY(RenderToPng(d, path));
        QImage image(path);
        QCOMPARE(image.size(), QSize(400, 300));
        // A picture that cannot be written is reported by the result, and the folders are not
        // created.
        QVERIFY(!RenderToPng(d, dir.filePath("no/such/folder/x.png")));
    }
};

// As the class above has Q_OBJECT in a .cpp file, its moc output has to be included here, after
// the declaration.
QTEST_MAIN(DialogLayerTest)
#include "adaptive_dialog_test.moc"
