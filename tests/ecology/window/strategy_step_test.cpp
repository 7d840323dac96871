// Step 4: showing strategies with their markers, editing and saving measures as a new
// strategy, removing strategies, and the question before the selection changes or
// the dialog closes, driven as a user works.
#include <functional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/strategy_dialog.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::SaveStrategyDialog;
using D = biobench::StrategyDialog;

namespace {

// Clicks a list entry as a user would.
void ClickEntry(D& d, const QString& name) {
    // Clicks at the middle of the entry's row and not by a call on the list, so the dialog sees
    // the same signals as from a mouse. The name must match whole: part of a name finds nothing.
    auto* list = d.ControlAs<QListWidget>(D::kList);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // qFail only records the failure and returns, so the function has to leave by itself before it
    // uses front() of an empty list.
    if (found.isEmpty()) {
        QTest::qFail(qPrintable("no entry " + name), __FILE__, __LINE__);
        return;
    }
    // visualItemRect is given in viewport coordinates. An entry scrolled out of sight would have
    // its centre outside the viewport, and the click would miss it.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// isVisibleTo asks whether the control would show if the dialog did, so the answer concerns the
// control's own state and not whether the dialog is on the screen. It takes a non-const pointer,
// hence the cast; nothing is changed.
bool Visible(const D& d, int id) {
    return d.Control(id)->isVisibleTo(const_cast<D*>(&d));
}

// Has to be called before the click that opens the name dialog: that click does not return until
// the modal dialog is closed. The name is captured by value because the handler runs after this
// function has returned. Button 1 confirms; the tests that cancel the name click 2.
void NameIt(const QString& name) {
    ExpectModal<SaveStrategyDialog>([name](SaveStrategyDialog& s) {
        Type(s, SaveStrategyDialog::kName, name);
        Click(s, 1);
    });
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own Fixture, and the
// tables mostly build one per row, so strategies added or removed in one run are not there in the
// next.
class StrategyStepTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Goes from BASE to ECONRETR and back because the two differ in season, response and sand
    // extraction: a control left over from the strategy shown before would fail one of the checks.
    void showingStrategies() {
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        QCOMPARE(d.ListNames().front(), QString("BASE"));  // sorted
        // No entry has been clicked yet, so this also shows that the dialog opens on the first
        // strategy of the list.
        QCOMPARE(d.windowTitle(), QString("Strategy: BASE"));
        // BASE: 365 days, so the season restricts nothing: field, label, marker hidden.
        QVERIFY(!d.IsChecked(D::kFishingSeason));
        QVERIFY(!Visible(d, D::kFishingDays));
        QVERIFY(!Visible(d, D::kDaysLabel));
        QVERIFY(!Visible(d, D::kPermitMarker));
        QVERIFY(d.IsChecked(D::kAccommodate));
        QVERIFY(Visible(d, D::kAccommodateMarker));
        QVERIFY(Visible(d, D::kFishOldMarkerA) && Visible(d, D::kRouteOldMarker));

        ClickEntry(d, "ECONRETR");
        // Compares addresses, not contents: the dialog has to show the very object that the
        // definitions hold under this name.
        QCOMPARE(d.Shown(), f.definitions.FindStrategy("ECONRETR"));
        QCOMPARE(d.windowTitle(), QString("Strategy: ECONRETR"));
        QVERIFY(d.IsChecked(D::kFishingSeason));
        QCOMPARE(d.ControlText(D::kFishingDays), QString("300"));
        QVERIFY(Visible(d, D::kPermitMarker) && Visible(d, D::kFishingDays));
        QCOMPARE(d.ControlText(D::kSandIncrease), QString("50"));
        QVERIFY(Visible(d, D::kSandIncreaseMarker));
        QVERIFY(d.IsChecked(D::kRetreat));
        QVERIFY(Visible(d, D::kRetreatMarker));
        QVERIFY(!Visible(d, D::kAccommodateMarker));
        QVERIFY(d.IsChecked(D::kAntiFouling) && Visible(d, D::kAntiFoulingMarker));
        QVERIFY(d.ControlText(D::kDescription).startsWith("ECONRETR:"));

        // Checking the season puts 200 days in and shows field, label and marker.
        ClickEntry(d, "BASE");
        // BASE has the box unchecked, so this click checks it. It also counts as an edit, which
        // the caption shows below.
        Click(d, D::kFishingSeason);
        QCOMPARE(d.ControlText(D::kFishingDays), QString("200"));
        QVERIFY(Visible(d, D::kFishingDays) && Visible(d, D::kDaysLabel));
        QVERIFY(Visible(d, D::kPermitMarker));
        QCOMPARE(d.windowTitle(), QString("Strategy: BASE (Changed)"));
        // Typing 365 days takes the restriction back.
        Type(d, D::kFishingDays, "365");
        // The check box follows the number typed: 365 is the whole year and unchecks it, 364 is
        // the first value below that and checks it again.
        QVERIFY(!d.IsChecked(D::kFishingSeason));
        QVERIFY(!Visible(d, D::kPermitMarker));
        Type(d, D::kFishingDays, "364");
        QVERIFY(d.IsChecked(D::kFishingSeason));
        QVERIFY(Visible(d, D::kPermitMarker));
    }

    // Every marker on the map follows one control, found by using the controls rather
    // than written down again: a check box shows its markers while checked and, where the
    // measure moves something, hides the old places, which show the same pictures; a
    // response shows one marker (and hides the one before); a percentage one marker while
    // above 0. Each marker over the map answers to exactly one control, which is
    // named as the marker is.
    void everyMarkerFollowsItsControl() {
        Fixture f;
        D d(f.state);  // BASE: none of the measures on, accommodate chosen
        ShowAndWait(d);
        const ui::DialogLayout& layout = d.Layout();
        const ui::DesignRect map = layout.Find(D::kMap)->rect;
        QList<int> markers;
        // A picture counts as a marker when its whole rectangle lies in the map's. With a map from
        // x 10 and 100 wide, a picture at x 90 and 30 wide ends at 120, beyond 110, and is left
        // out. The map lies within its own bounds too, so its id is excluded.
        for (const ui::ControlLayout& c : layout.controls) {
            if (c.kind == ui::ControlKind::Picture && c.id != D::kMap && c.rect.x >= map.x &&
                c.rect.y >= map.y && c.rect.x + c.rect.width <= map.x + map.width &&
                c.rect.y + c.rect.height <= map.y + map.height)
                markers.append(c.id);
        }
        // Reads the visible markers anew at each call and lists them in layout order, so two
        // results can be compared with == without sorting.
        const auto shown = [&] {
            QList<int> ids;
            for (const int m : markers) {
                if (Visible(d, m))
                    ids.append(m);
            }
            return ids;
        };
        // Sorted, so two groups of markers compare by the pictures they show, whatever their
        // order. Repeated names stay in, so the number of each picture has to agree as well.
        const auto pictures = [&](const QList<int>& ids) {
            QStringList names;
            for (const int id : ids)
                names.append(QString::fromStdString(layout.Find(id)->rules.bitmap));
            names.sort();
            return names;
        };
        QMap<int, int> owner;  // marker -> the control it follows
        // Records the control for each marker and fails if the marker already has one. Together
        // with the last loop of this test, which fails for markers without an entry, this gives
        // exactly one control for each marker.
        const auto own = [&](const QList<int>& ids, int control) {
            for (const int m : ids) {
                QVERIFY2(!owner.contains(m), qPrintable(QString("marker %1 follows both %2 and %3")
                                                            .arg(m)
                                                            .arg(owner.value(m))
                                                            .arg(control)));
                owner.insert(m, control);
            }
        };
        // The markers in the first list that are not in the second. With {1, 2, 4} after and {1,
        // 3} before it gives {2, 4}; with the arguments swapped it gives {3}, the markers that
        // went away.
        const auto gained = [](const QList<int>& after, const QList<int>& before) {
            QList<int> ids;
            for (const int m : after) {
                if (!before.contains(m))
                    ids.append(m);
            }
            return ids;
        };
        for (const ui::ControlLayout& c : layout.controls) {
            const QString where = QString("control %1 \"%2\"").arg(c.id).arg(c.text.c_str());
            // Taken again for each control, because the radios leave their choice changed: a state
            // read once before the loop would no longer fit the controls after them.
            const QList<int> before = shown();
            if (c.kind == ui::ControlKind::CheckBox) {
                Click(d, c.id);
                const QList<int> on = gained(shown(), before);
                const QList<int> off = gained(before, shown());
                QVERIFY2(!on.isEmpty(), qPrintable(where));
                // Markers that go away on checking are the old places of something the measure
                // moves. They must show the same pictures as the new ones, or the map would lose a
                // thing instead of moving it.
                QVERIFY2(off.isEmpty() || pictures(off) == pictures(on), qPrintable(where));
                // The second click unchecks the box and must bring back exactly the markers seen
                // before, which also leaves the map as it was for the next control.
                Click(d, c.id);
                QCOMPARE(shown(), before);
                // The hidden markers belong to this control as much as the shown ones, since both
                // change with it.
                own(on + off, c.id);
            } else if (c.kind == ui::ControlKind::Radio) {
                // Each radio must be clicked while another one is chosen, since a click on the
                // chosen one takes it back and would gain no marker.
                Click(d, c.id);  // the first is not the one BASE chose
                const QList<int> on = gained(shown(), before);
                QVERIFY2(on.size() == 1, qPrintable(where));
                // The marker that may go away is that of the response chosen before. It is not
                // recorded for this radio, because it belongs to the other one.
                QVERIFY2(gained(before, shown()).size() <= 1, qPrintable(where));
                own(on, c.id);
            } else if (c.kind == ui::ControlKind::RealField && c.id != D::kFishingDays) {
                // The days field is left out above: its marker also follows the season check box,
                // and recording it here would give it two controls.
                Type(d, c.id, "10");
                const QList<int> on = gained(shown(), before);
                QVERIFY2(on.size() == 1, qPrintable(where));
                // A negative percentage has to look the same on the map as 0. Typing 0 afterwards
                // leaves the field without effect for the controls that follow.
                Type(d, c.id, "-5");
                QVERIFY2(shown() == before, qPrintable(where));
                Type(d, c.id, "0");
                QCOMPARE(shown(), before);
                own(on, c.id);
            }
        }
        // A marker is named after its measure, as the control the user sets is.
        const auto words = [](const QString& text) {
            // Cuts a text into lower-case words and keeps those of four letters or more, so that
            // "of" or "the" cannot make two names agree. "Increase of Sand" gives "increase" and
            // "sand".
            QStringList long_;
            for (const QString& w : text.toLower().split(' ', Qt::SkipEmptyParts)) {
                if (w.size() >= 4)
                    long_.append(w);
            }
            return long_;
        };
        // Compares the marker's text in the layout with the accessible name of the control found
        // for it by use. One word in common is enough, as the two need not be worded alike.
        for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
            const QString marker = QString::fromStdString(layout.Find(it.key())->text);
            const QString control = d.Control(it.value())->accessibleName();
            const QStringList controlWords = words(control);
            bool shared = false;
            for (const QString& w : words(marker))
                shared = shared || controlWords.contains(w);
            QVERIFY2(shared, qPrintable("marker \"" + marker + "\" follows \"" + control + "\""));
        }
        for (const int m : markers)
            QVERIFY2(owner.contains(m), qPrintable(QString("marker %1 follows no control").arg(m)));
    }

    // What a save stores: a table of edits on ECONRETR and the measure they set.
    void savingStoresTheControls() {
        struct Row {
            const char* name;
            // Takes the dialog as an argument because each row is run on a dialog built later, in
            // the loop.
            std::function<void(D&)> edit;
            int measure;
            bool active;
            // The value as the strategy stores it, which is not always the text typed: a
            // percentage becomes a fraction (12.5 gives 0.125), the season stays in days, and a
            // measure that is just on or off is 1 or 0.
            double value;
        };
        // The season differs from the percentages: unrestricted, it is stored as active with 365
        // days, and only 0 days makes it inactive. For a percentage, 0 and negative values are
        // both stored as inactive with 0.
        const QList<Row> rows{
            {"0 % tourism is inactive", [](D& d) { Type(d, D::kTourism, "0"); },
             ecology::kIncreaseTourism, false, 0},
            {"-10 % sand extraction is inactive", [](D& d) { Type(d, D::kSandIncrease, "-10"); },
             ecology::kIncreaseSandExtraction, false, 0},
            {"12.5 % sand extraction", [](D& d) { Type(d, D::kSandIncrease, "12.5"); },
             ecology::kIncreaseSandExtraction, true, 0.125},
            {"100 % discharge reduction", [](D& d) { Type(d, D::kDischarge, "100"); },
             ecology::kReduceIndustrialDischarge, true, 1},
            {"unchecked season restricts nothing", [](D& d) { Click(d, D::kFishingSeason); },
             ecology::kFishingSeason, true, 365},
            {"120 days", [](D& d) { Type(d, D::kFishingDays, "120"); }, ecology::kFishingSeason,
             true, 120},
            {"0 days is inactive", [](D& d) { Type(d, D::kFishingDays, "0"); },
             ecology::kFishingSeason, false, 0},
            {"marine park", [](D& d) { Click(d, D::kMarinePark); }, ecology::kMarinePark, true, 1},
            {"no response: retreat taken back", [](D& d) { Click(d, D::kRetreat); },
             ecology::kRetreat, false, 0},
            {"protect instead of retreat", [](D& d) { Click(d, D::kProtect); }, ecology::kProtect,
             true, 1},
        };
        for (const Row& row : rows) {
            // New definitions for each row, so the edit starts from ECONRETR as it was defined and
            // the name NEWSTRAT is still free.
            Fixture f;
            D d(f.state);
            ShowAndWait(d);
            ClickEntry(d, "ECONRETR");
            row.edit(d);
            NameIt("NEWSTRAT");
            Click(d, D::kSave);
            const ecology::EcoStrategy* s = f.definitions.FindStrategy("NEWSTRAT");
            QVERIFY2(s, row.name);
            QVERIFY2(s->MeasureActive(row.measure) == row.active, row.name);
            // A percentage goes through a floating-point conversion, so the value is compared with
            // a small tolerance and not for equality.
            QVERIFY2(std::abs(s->MeasureValue(row.measure) - row.value) < 1e-12, row.name);
            // The save makes the new strategy the one shown, so the controls agree with it again
            // and closing or switching would not ask.
            QVERIFY2(!d.Modified(), row.name);
            // Appended at the end of the list, unsorted, and selected.
            QCOMPARE(d.ListNames().back(), QString("NEWSTRAT"));
            QCOMPARE(d.SelectedIndex(D::kList), d.ListNames().size() - 1);
            QCOMPARE(d.windowTitle(), QString("Strategy: NEWSTRAT"));
        }
    }

    // Takes the state without a response the whole way: from the radios into the saved strategy,
    // and from there back into the radios.
    void noResponseAtAll() {
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        Click(d, D::kAccommodate);  // BASE's response taken back
        for (const int id : {D::kRetreat, D::kAccommodate, D::kProtect})
            QVERIFY(!d.IsChecked(id));
        for (const int id : {D::kRetreatMarker, D::kAccommodateMarker, D::kProtectMarker})
            QVERIFY(!Visible(d, id));
        NameIt("NORESP");
        Click(d, D::kSave);
        const ecology::EcoStrategy* s = f.definitions.FindStrategy("NORESP");
        QVERIFY(s);
        for (const int m : {ecology::kRetreat, ecology::kAccommodate, ecology::kProtect})
            QVERIFY(!s->MeasureActive(m));
        // Shown again: still none.
        ClickEntry(d, "BASE");
        // Going to BASE and back makes the dialog fill its controls from the stored strategy;
        // without it the radios would only show what the clicks had left.
        ClickEntry(d, "NORESP");
        for (const int id : {D::kRetreat, D::kAccommodate, D::kProtect})
            QVERIFY(!d.IsChecked(id));
    }

    // The response is an optional choice: a click on the chosen one takes it back, and
    // whether the dialog is modified follows what the radios show, not the clicks.
    void responseClicksAndModified() {
        struct Row {
            const char* name;
            // Clicked in this order on a dialog that shows BASE, where accommodate is chosen.
            QList<int> clicks;
            int checked;  // 0: none
            bool modified;
        };
        const QList<Row> rows{
            {"taken back", {D::kAccommodate}, 0, true},
            {"taken back and chosen again",
             {D::kAccommodate, D::kAccommodate},
             D::kAccommodate,
             false},
            {"another", {D::kProtect}, D::kProtect, true},
            {"another and back", {D::kProtect, D::kAccommodate}, D::kAccommodate, false},
            {"another taken back", {D::kProtect, D::kProtect}, 0, true},
            {"none, then another", {D::kAccommodate, D::kRetreat}, D::kRetreat, true},
        };
        for (const Row& row : rows) {
            Fixture f;
            D d(f.state);
            ShowAndWait(d);  // BASE: accommodate
            for (const int id : row.clicks)
                Click(d, id);
            for (const int id : {D::kRetreat, D::kAccommodate, D::kProtect}) {
                // Checks all three radios against the one expected. With kProtect expected, it
                // must be checked and the other two not; with 0, no id matches and all three must
                // be unchecked. Each marker has to agree with its radio.
                QVERIFY2(d.IsChecked(id) == (id == row.checked), row.name);
                QVERIFY2(
                    Visible(d, id == D::kRetreat       ? D::kRetreatMarker
                               : id == D::kAccommodate ? D::kAccommodateMarker
                                                       : D::kProtectMarker) == (id == row.checked),
                    row.name);
            }
            QVERIFY2(d.Modified() == row.modified, row.name);
            // The plain caption has to appear exactly when the dialog is not modified, so a mark
            // missing after an edit fails as well as one left over after the choice is back.
            QVERIFY2((d.windowTitle() == "Strategy: BASE") == !row.modified, row.name);
        }
    }

    // Refused fields stop the save before the name is asked: no strategy is left with
    // the defaults.
    void refusedFieldsStopTheSave() {
        struct Row {
            int field;
            const char* text;
            const char* message;
        };
        // Each text is a valid number outside the field's range, such as 51 where 50 is the limit,
        // so it is the range that refuses it and not the reading of the number.
        const QList<Row> rows{
            {D::kDischarge, "150", "The discharge reduction can be at most 100 %."},
            {D::kSandIncrease, "51", "The increase of sand extraction lies between -50 and 50 %."},
            {D::kFishingDays, "366", "The fishing season lies between 0 and 365 days a year."},
        };
        for (const Row& row : rows) {
            Fixture f;
            const int before = f.definitions.Strategies().Count();
            D d(f.state);
            ShowAndWait(d);
            ClickEntry(d, "ECONRETR");
            Type(d, row.field, row.text);
            // The answer is set up before the click because the message box is modal and opens
            // inside it. No answer is set up for the name dialog, which must not appear here.
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(d, D::kSave);
            QVERIFY2(seen.shown, row.text);
            QCOMPARE(seen.text, QString(row.message));
            QCOMPARE(f.definitions.Strategies().Count(), before);
            // The focus goes to the refused field, so the user can correct the value at once.
            QCOMPARE(d.focusWidget(), d.Control(row.field));
        }
    }

    // A change of selection with unsaved edits asks first: Cancel keeps the selection
    // and the edits, No shows the chosen strategy, Yes saves first.
    void selectionChangeAsksFirst() {
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        // Any edit will do here: it makes BASE differ from its stored form, and that brings up the
        // question.
        Click(d, D::kMarinePark);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Cancel, &seen);
        ClickEntry(d, "ENVGOV");
        QCOMPARE(seen.text, QString("Save current strategy first"));
        QCOMPARE(seen.caption, QString("Warning"));
        QCOMPARE(seen.icon, ui::Icon::Question);
        QVERIFY(seen.buttons.contains("Cancel"));
        QCOMPARE(d.ListNames()[d.SelectedIndex(D::kList)], QString("BASE"));
        QVERIFY(d.IsChecked(D::kMarinePark));
        QCOMPARE(d.windowTitle(), QString("Strategy: BASE (Changed)"));

        // Cancel left BASE modified, so the same click asks a second time. No then drops the edit,
        // and ENVGOV is shown without the mark.
        AnswerNextMessageBox(ui::Answer::No);
        ClickEntry(d, "ENVGOV");
        QCOMPARE(d.Shown(), f.definitions.FindStrategy("ENVGOV"));
        QCOMPARE(d.windowTitle(), QString("Strategy: ENVGOV"));

        // Turns the measure over from whatever ENVGOV has. The check on SAVED1 below therefore
        // compares with the opposite of ENVGOV's state instead of a fixed value.
        Click(d, D::kBilgewater);
        // Two windows follow each other here, the question and then the name dialog. The name is
        // set up only once the question is open, and before Yes is clicked, so that it meets the
        // second window and not the first.
        OnNextModal([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                FailUnexpectedWindow(w, "message box");
                return;
            }
            NameIt("SAVED1");
            box->button(QMessageBox::Yes)->click();
        });
        ClickEntry(d, "BASE");
        QVERIFY(f.definitions.FindStrategy("SAVED1"));
        QCOMPARE(
            f.definitions.FindStrategy("SAVED1")->MeasureActive(ecology::kBilgewaterCollection),
            !f.definitions.FindStrategy("ENVGOV")->MeasureActive(ecology::kBilgewaterCollection));
        // The save adds SAVED1 and would by itself select it, but the switch still has to end at
        // the entry that was clicked.
        QCOMPARE(d.Shown(), f.definitions.FindStrategy("BASE"));
    }

    // A switch that is cancelled or whose save is refused leaves the strategy shown
    // selected, highlight and all: the caption and the trash button act on what the
    // list shows.
    void refusedSwitchSelectsTheShownStrategyAgain() {
        struct Row {
            const char* name;
            int field;  // typed before the switch
            const char* text;
            // Sets up the replies to the windows that the switch will open. It runs right before
            // the click, as each row meets different windows.
            std::function<void()> answer;
        };
        const QList<Row> rows{
            {"cancelled", D::kTourism, "5", [] { AnswerNextMessageBox(ui::Answer::Cancel); }},
            {"save refused by a field", D::kDischarge, "150",
             [] {
                 // Yes to the question whether to save, then Ok to the message that refuses 150 %.
                 // The name dialog is not reached.
                 AnswerMessageBoxes({ui::Answer::Yes, ui::Answer::Ok}, nullptr);
             }},
            {"name cancelled", D::kTourism, "5",
             [] {
                 OnNextModal([](QWidget* w) {
                     auto* box = qobject_cast<QMessageBox*>(w);
                     if (!box) {
                         FailUnexpectedWindow(w, "message box");
                         return;
                     }
                     // Yes starts the save, and the cancelled name then stops it, so this row
                     // fails later in the save than the one with the refused field.
                     ExpectModal<SaveStrategyDialog>([](SaveStrategyDialog& s) { Click(s, 2); });
                     box->button(QMessageBox::Yes)->click();
                 });
             }},
        };
        for (const Row& row : rows) {
            // Names the row in the output, since QCOMPARE and QTRY_COMPARE take no text of their
            // own to tell the rows apart.
            qInfo("case: %s", row.name);
            Fixture f;
            // A strategy of the user's own is needed: for a predefined one the trash button shows
            // a refusal instead of the question checked at the end.
            auto mine = std::make_unique<ecology::EcoStrategy>("MINE", "");
            QVERIFY(f.definitions.AddStrategy(mine));
            const int strategies = f.definitions.Strategies().Count();
            D d(f.state);
            ShowAndWait(d);
            ClickEntry(d, "MINE");
            Type(d, row.field, row.text);
            row.answer();
            ClickEntry(d, "ENVGOV");
            auto* list = d.ControlAs<QListWidget>(D::kList);
            // Qt keeps the selected items apart from the current item, so one can be right while
            // the other is not. The test looks at both.
            const auto highlighted = [list] {
                QStringList names;
                for (const QListWidgetItem* item : list->selectedItems())
                    names << item->text();
                return names;
            };
            // Tries again while events are processed, so a highlight that is put back only after
            // the click has returned is accepted too.
            QTRY_COMPARE(highlighted(), QStringList{"MINE"});
            QCOMPARE(list->currentItem()->text(), QString("MINE"));
            QCOMPARE(d.Shown(), f.definitions.FindStrategy("MINE"));
            QCOMPARE(d.windowTitle(), QString("Strategy: MINE (Changed)"));
            QCOMPARE(d.ControlText(row.field), QString(row.text));
            QCOMPARE(f.definitions.Strategies().Count(), strategies);
            SeenMessage seen;
            // The remove question names the strategy the button would act on, so its text shows
            // whether that is MINE or the entry clicked last. No leaves the definitions as they
            // are.
            AnswerNextMessageBox(ui::Answer::No, &seen);
            Click(d, D::kRemove);
            QCOMPARE(seen.text, QString("Do you really want to remove stategy MINE?"));
        }
    }

    // Every predefined strategy's description reads whole in its box, with no scroll
    // bar to find the rest.
    void descriptionsReadWhole() {
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        auto* memo = qobject_cast<QAbstractScrollArea*>(d.Control(D::kDescription));
        QVERIFY(memo);
        for (const QString& name : d.ListNames()) {
            ClickEntry(d, name);
            QCOMPARE(d.ControlText(D::kDescription),
                     QString::fromStdString(d.Shown()->Description()));
            // A vertical scroll bar with maximum 0 has no range to scroll, which means the text
            // fits the height of the box.
            QVERIFY2(memo->verticalScrollBar()->maximum() == 0, qPrintable(name));
        }
    }

    // One dialog goes through four attempts to close: unchanged, cancelled, saved with the name
    // cancelled, and closed without saving. The edit made before the second stays in place up to
    // the last.
    void closingAsksFirst() {
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        Click(d, 1);  // unchanged: closes without a question
        QVERIFY(!d.isVisible());
        // Closing only hides the dialog, which lives on the stack here, so the same object can be
        // shown again.
        ShowAndWait(d);
        Type(d, D::kTourism, "5");
        AnswerNextMessageBox(ui::Answer::Cancel);
        Click(d, 1);
        QVERIFY(d.isVisible());
        OnNextModal([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                FailUnexpectedWindow(w, "message box");
                return;
            }
            // The name is cancelled: nothing saved, the dialog stays.
            ExpectModal<SaveStrategyDialog>([](SaveStrategyDialog& s) { Click(s, 2); });
            box->button(QMessageBox::Yes)->click();
        });
        Click(d, 1);
        QVERIFY(d.isVisible());
        // Neither of the two attempts before saved or dropped the edit, so the question comes once
        // more, and No lets the dialog close.
        AnswerNextMessageBox(ui::Answer::No);
        Click(d, 1);
        QVERIFY(!d.isVisible());
    }

    void removingStrategies() {
        struct Row {
            const char* name;
            bool withCase;
            const char* question;
        };
        // "%1" is a placeholder for QString::arg, so a strategy name that contains it has to come
        // through the question unchanged. The second row is used by a case, which changes the
        // question and takes the case away with the strategy.
        const QList<Row> rows{
            {"A%1", false, "Do you really want to remove stategy A%1?"},
            {"MINE", true,
             "MINE is in use by at least one defined case. Do you really want to remove this "
             "strategy and case(s)?"},
        };
        for (const Row& row : rows) {
            Fixture f;
            auto s = std::make_unique<ecology::EcoStrategy>(row.name, "");
            QVERIFY(f.definitions.AddStrategy(s));
            if (row.withCase) {
                auto c = f.definitions.CreateCase("MYCASE", "", "BASE", row.name);
                QVERIFY(f.definitions.AddCase(c));
            }
            D d(f.state);
            ShowAndWait(d);
            ClickEntry(d, row.name);
            // Read before the removal, because the place of the removed entry decides which one is
            // selected afterwards.
            const int index = d.SelectedIndex(D::kList);
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Yes, &seen);
            Click(d, D::kRemove);
            QCOMPARE(seen.text, QString(row.question));
            QCOMPARE(seen.caption, QString("REMOVE STRATEGY"));
            QVERIFY(!f.definitions.FindStrategy(row.name));
            QVERIFY(!d.ListNames().contains(row.name));
            QVERIFY(!f.definitions.FindCase("MYCASE"));
            // The entry that moves up into the gap is selected, or the new last one if the last
            // was removed. Removing index 8 of 9 leaves 8 entries and gives min(8, 7) = 7;
            // removing index 3 gives 3.
            const int expected = std::min<int>(index, d.ListNames().size() - 1);
            QCOMPARE(d.SelectedIndex(D::kList), expected);
            QCOMPARE(d.Shown(), f.definitions.FindStrategy(d.ListNames()[expected].toStdString()));
        }
        // The predefined strategy is not put to a question: a message refuses the removal, so the
        // answer is Ok and the strategy must still be there.
        Fixture f;
        D d(f.state);
        ShowAndWait(d);
        ClickEntry(d, "STRATCOM");
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        Click(d, D::kRemove);
        QCOMPARE(seen.text, QString("You can not remove a predefined strategy"));
        QCOMPARE(seen.icon, ui::Icon::Stop);
        QCOMPARE(seen.caption, QString("REMOVE STRATEGY"));
        QVERIFY(f.definitions.FindStrategy("STRATCOM"));
    }

    void withoutStrategiesTheDialogOpensEmpty() {
        Fixture f;
        // The definitions are emptied before the dialog is built, so it never has a strategy to
        // show.
        f.definitions.Clear();
        D d(f.state);
        ShowAndWait(d);
        QVERIFY(d.ListNames().isEmpty());
        QVERIFY(!d.Shown());
        Click(d, D::kRemove);  // nothing to remove, no question
        // Saving needs no strategy to start from: the controls as they stand are stored under the
        // name, and the list gets its first entry.
        NameIt("FIRST");
        Click(d, D::kSave);
        QVERIFY(f.definitions.FindStrategy("FIRST"));
        QCOMPARE(d.ListNames(), QStringList{"FIRST"});
    }
};

QTEST_MAIN(StrategyStepTest)
#include "strategy_step_test.moc"
