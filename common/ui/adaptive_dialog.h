// The base of every dialog: built from its layout resource (dialog number), adapted
// to the screen, with its controls found by number, checked bindings of program values,
// click handlers by control number and one OK sequence.
//
// A subclass binds its values (Bind, BindRadioGroup, BindMatrix) and registers its
// buttons (OnClick) in its constructor, then calls TransferToControls(). Control 1
// runs the OK sequence: every bound field is read and checked (the first refusal shows
// its message and returns the focus to the field), Check() may refuse, Commit() applies
// the values through the model's operations, and the dialog ends with 1. Control 2
// cancels (2); a control with @HELP(n) opens the program's help at context n. The close
// command and Escape ask CanClose(), which runs the confirmation set by SetConfirmation.
//
// The protocols the dialogs share live here once: the close confirmation (its
// "unsaved" may be any predicate), saving as a new named object (SaveAsNew), optional
// radio groups, ranges and messages from the model's limits (SetRange), and "Defaults"
// from a defaults object (OnDefaults). Removal is ConfirmRemoval, grid pages are
// GridPagesDialog.
//
// A binding names a control that must exist and whose kind fits the value: text fields
// and memos take text, real fields reals, integer fields 16-bit integers (a list or
// combo box binds the index of its selected entry), check boxes flags, radios one value
// each. A mistake is reported through the binding-failure handler (fatal in debug
// builds and in tests, a warning in release builds) and the binding is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include "common/ui/adaptation.h"
#include "common/ui/dialog_layout.h"
#include "common/ui/member_defaults.h"
#include "common/ui/message_box.h"

class QButtonGroup;
class QStyle;

namespace ui {

class DataTable;
class ModelGrid;
class NameDialog;

inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

// The control numbers first, first + 1, ... (`count` of them): a group of radios, boxes.
[[nodiscard]] std::vector<int> ControlIds(int first, int count);

class AdaptiveDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AdaptiveDialog(int dialogId, QWidget* parent = nullptr);
    ~AdaptiveDialog() override;

    [[nodiscard]] int DialogId() const { return dialogId_; }
    // False when the layout resource is missing or damaged (the dialog is then empty).
    [[nodiscard]] bool HasLayout() const { return layoutError_.empty(); }
    [[nodiscard]] const std::string& LayoutError() const { return layoutError_; }
    [[nodiscard]] const DialogLayout& Layout() const { return layout_; }
    [[nodiscard]] const Adaptation& GetAdaptation() const { return adaptation_; }

    [[nodiscard]] QWidget* Control(int id) const;
    template <class W>
    [[nodiscard]] W* ControlAs(int id) const {
        return qobject_cast<W*>(Control(id));
    }
    [[nodiscard]] DataTable* Grid(int id) const;
    // A grid whose configuration is marked "model" (null for any other control).
    [[nodiscard]] ModelGrid* ModelGridOf(int id) const;
    [[nodiscard]] QString ControlText(int id) const;
    void SetControlText(int id, const QString& text);
    // Shows another of the program's pictures (by name, as @BITMAP names them) on a
    // picture or picture button; false when there is no such picture or control.
    bool SetControlPicture(int id, const QString& pictureName);
    void EnableControl(int id, bool enabled);
    void ShowControl(int id, bool shown);
    // Paints a control in one colour pair (text and background).
    void PaintControl(int id, const QColor& text, const QColor& background);
    // The control's rectangle on the dialog (after adaptation); empty when unknown.
    [[nodiscard]] QRect ControlRect(int id) const;
    // Puts `widget` (a map, a view of the program's own) where the placeholder control
    // `id` is, and hides the placeholder.
    void PlaceOver(int id, QWidget& widget);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    [[nodiscard]] bool IsChecked(int id) const;
    // The position in `ids` of the checked radio, as BindRadioGroup counts it; -1 for none.
    [[nodiscard]] int CheckedRadio(const std::vector<int>& ids) const;
    void SetChecked(int id, bool checked);

    // Extension data of a control; replacing it re-parses the keywords (false and no
    // change when they are malformed).
    [[nodiscard]] const FieldRules& Rules(int id) const;
    [[nodiscard]] std::string Extension(int id) const;
    [[nodiscard]] bool SetExtension(int id, const std::string& extension);
    void SetRange(int id, double low, double high);
    // A range the model gives at run time and the refusal naming it ("%1" the low end,
    // "%2" the high end, as the field shows them): see WithRange.
    void SetRange(int id, NumberRange range, RefusalMessage message);
    // Characters the field refuses as they are typed, besides those of its @EXCLUDE.
    void ExcludeCharacters(int id, const std::string& characters);

    // Binding: the value lives in the program; the dialog moves it both ways.
    void Bind(int id, std::string& value);
    void Bind(int id, double& value);
    void Bind(int id, std::int16_t& value);
    void Bind(int id, bool& value);
    // Radio k of `ids` stands for the value k of T (an enum or integer counted from 0).
    template <class T>
    void BindRadioGroup(const std::vector<int>& ids, T& value) {
        BindRadios(
            ids, [&value] { return static_cast<int>(value); },
            [&value](int k) { value = static_cast<T>(k); });
    }
    // An optional choice: as BindRadioGroup, but no radio need be checked. Then the
    // value is -1 (kNoChoice), and a click on the checked radio unchecks it.
    template <class T>
    void BindOptionalRadioGroup(const std::vector<int>& ids, T& value) {
        BindRadios(
            ids, [&value] { return static_cast<int>(value); },
            [&value](int k) { value = static_cast<T>(k); }, true);
    }
    // One column of a grid bound to `rows` program values, row r to values[r].
    struct MatrixColumn {
        int column = 0;
        double* values = nullptr;
    };
    // The grid gets at least `rows` rows; its other columns are the dialog's to fill.
    void BindMatrix(int gridId, int rows, const std::vector<MatrixColumn>& columns);

    // A scroll bar's position; setting it (clamped to its range) does not notify
    // OnEdited, the user's moves do.
    [[nodiscard]] int ScrollPosition(int id) const;
    void SetScrollPosition(int id, int position);

    // The entries of a list or combo box, and its selected entry (-1 for none).
    void SetItems(int id, const QStringList& items);
    [[nodiscard]] int SelectedIndex(int id) const;
    void SelectIndex(int id, int index);
    // Fills a list or combo box and selects entry `select` (the last one when there are
    // fewer, none when empty) without notifying its OnSelected handler.
    void ShowItems(int id, const QStringList& items, int select);

    // The controls `ids` are shown while `shown` holds (a flag of the dialog's view of
    // its state): UpdateShown() and every TransferToControls() apply it.
    void ShowWhen(std::vector<int> ids, const bool& shown);
    void UpdateShown();

    // Shows every bound value. The first transfer also records what the dialog opened
    // with, against which Modified() compares.
    void TransferToControls();
    // Checks every bound field; on the first refusal shows its message, puts the
    // focus in that field and returns false with no value changed. A field the user
    // did not change keeps its program value exactly.
    [[nodiscard]] bool TransferFromControls();

    // True when a bound control differs from what the dialog opened with (or from the
    // last ResetModified), or MarkModified was called.
    [[nodiscard]] bool Modified() const;

    // One number field read through its rules (refusal shown as above).
    [[nodiscard]] std::optional<double> ReadNumberField(int id);
    // What a number field holds as its rules accept it, showing nothing: for controls
    // that follow a field while it is typed in. Nullopt while the text is refused.
    [[nodiscard]] std::optional<double> FieldValue(int id) const;
    void WriteNumberField(int id, double value);

    // Runs modally: 1 = OK, 2 = Cancel.
    int Run();
    void CloseWith(int result);

  signals:
    void Clicked(int id);

  protected:
    // A click on control `id` runs `handler` (instead of the default of 1 and 2).
    void OnClick(int id, std::function<void()> handler);
    // A click on control `id` runs the layout-only dialog `dialogId` (no class of its own).
    void OnClickRun(int id, int dialogId);
    // A click on control `id` runs the dialog `Dialog`, made from `args` and this dialog
    // as its parent. The arguments are held by reference: members of this dialog, or
    // what outlives it.
    template <class Dialog, class... Args>
    void OnClickRun(int id, Args&... args) {
        OnClick(id, [this, &args...] {
            Dialog dialog(args..., this);
            dialog.Run();
        });
    }
    // Makes this dialog a program's main window: a window of its own, not modal, with
    // the program's logo.
    void BecomeMainWindow();
    // A change of the selected entry of list or combo box `id` (by the user, or by
    // SelectIndex) runs `handler` with the new entry (-1 for none).
    void OnSelected(int id, std::function<void(int row)> handler);
    virtual void OnClicked(int id);
    virtual void OnEdited(int id);

    // The OK sequence: read the fields, Check(), Commit(), close with 1.
    virtual void OnOk();
    // Checks across fields after each field passed its own rules; a refusal shows its
    // message (Refuse) and returns false.
    virtual bool Check() { return true; }
    // Applies the read values to the model.
    virtual void Commit() {}

    // The close protocol: when something is unsaved, closing asks `text` with Yes, No
    // and Cancel; Yes closes only when SaveChanges() succeeds, No runs `discard` and
    // closes, Cancel stays (see ConfirmClose).
    struct Confirmation {
        QString text;
        QString caption;
        Icon icon = Icon::Question;
        std::function<bool()> unsaved;  // none: Modified()
        std::function<void()> discard;  // none: nothing to forget
    };
    void SetConfirmation(Confirmation confirmation);
    void SetConfirmation(const QString& text, const QString& caption, Icon icon = Icon::Question);
    // By default the OK sequence without closing.
    virtual bool SaveChanges();
    // The close command (window close, Escape): true lets the dialog close.
    virtual bool CanClose();
    // Closes with `result` when CanClose() agrees.
    void CloseConfirmed(int result);
    void MarkModified() { markedModified_ = true; }
    // What the controls show now becomes the unmodified state.
    void ResetModified();

    // Saves what the dialog shows as a new named object: the fields are read and
    // checked first (Check), so a refused value leaves no object behind; then `name`
    // runs, whose OK creates the object. Once it is created, `saved` gives it the values
    // and the dialog is unmodified. True when saved.
    bool SaveAsNew(NameDialog& name, const std::function<void()>& saved);

    // Button `id` shows the defaults of every member bound through `defaults` (stored
    // only by OK).
    template <class T>
    void OnDefaults(int id, const MemberDefaults<T>& defaults) {
        OnClick(id, [this, &defaults] {
            defaults.Restore();
            TransferToControls();
        });
    }

    // Shows a refusal and puts the focus back into control `id` (text selected).
    bool Refuse(int id, const QString& text, const QString& caption = {},
                Icon icon = Icon::Exclamation);
    void OpenHelp(int context);
    // The help context F1 opens; 0 for none. By default the @HELP context of control 998,
    // else of the first button that has one.
    [[nodiscard]] virtual int HelpContext() const;

    // Escape and the window's close command both come here.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    // Enter presses the focused button; elsewhere it presses the default button (1).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Opens help at `context` in the help file of the control that names it, else in
    // the program's.
    void OpenHelpAt(int context);

    // One bound value: shows it, reads it back (nullopt: refused, message shown), and
    // describes the control's state for Modified().
    struct Binding {
        std::function<void()> show;
        std::function<std::optional<std::function<void()>>()> read;
        std::function<QString()> state;
    };
    void BindRadios(const std::vector<int>& ids, std::function<int()> get,
                    std::function<void(int)> set, bool optional = false);
    // An optional group: its radios and the index of the checked one (-1 for none).
    struct OptionalGroup {
        std::vector<int> ids;
        int chosen = -1;
    };
    // Checks the group's chosen radio (or none).
    void ShowChoice(const OptionalGroup& group);
    void BindNumber(int id, ControlKind kind, std::function<double()> get,
                    std::function<void(double)> set);
    // The control `id`, reported as a binding failure when it is missing or not of
    // one of `kinds`.
    QWidget* CheckedControl(int id, std::initializer_list<ControlKind> kinds, const char* what);
    [[nodiscard]] FieldType TypeOf(int id) const;
    [[nodiscard]] ControlLayout* MutableLayout(int id);
    void Build();
    // Names, label buddies, frames as parents, and the help each control has under F1.
    void Announce();
    void StackInLayoutOrder();
    void ScaleIndicator(QWidget* button);
    void ResolveMnemonics();
    QWidget* CreateControl(const ControlLayout& c);
    bool Refuse(int id, const RefusalMessage& message);
    [[nodiscard]] std::vector<QString> States() const;

    int dialogId_;
    DialogLayout layout_;
    std::string layoutError_;
    Adaptation adaptation_;
    std::map<int, QWidget*> controls_;
    std::map<int, int> helpPictureOf_;  // control -> the help picture that explains it
    QStyle* indicatorStyle_ = nullptr;  // owned by the dialog
    QSet<QObject*> autoMnemonic_;       // buttons whose mnemonic the layer chose
    std::vector<int> namedByCaption_;   // named by the caption, which the dialog may set later
    std::map<int, QButtonGroup*> radioGroups_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<std::vector<int>, const bool*>> shownWhen_;
    std::map<int, std::function<void()>> clickHandlers_;
    std::optional<std::vector<QString>> opened_;
    bool markedModified_ = false;
    bool settingScroll_ = false;
    Confirmation confirmation_;
    // Per radio of an optional group: the group.
    std::map<int, std::shared_ptr<OptionalGroup>> optionalRadios_;
};

// Where binding mistakes go. The default is fatal in debug builds and a warning in
// release builds; the test environment makes them fail the running test.
using BindingFailureHandler = std::function<void(const std::string& message)>;
// Returns the handler it replaces.
BindingFailureHandler SetBindingFailureHandler(BindingFailureHandler handler);
void ReportBindingFailure(const std::string& message);

}  // namespace ui
