// The base of every dialog: built from its layout resource (dialog number), adapted
// to the screen, with its controls found by number, field binding and validation,
// and click notifications routed to one virtual.
//
// A subclass binds its program values in its constructor, then calls
// TransferToControls(); it overrides OnClicked for its buttons. Defaults: control 1
// confirms (every bound field is checked, then moved into its value, then the dialog
// ends with 1), control 2 cancels (result 2), and a control with @HELP(n) opens the
// program's help file at context n. The close command and Escape ask CanClose().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>

#include "common/ui/adaptation.h"
#include "common/ui/dialog_layout.h"

class QButtonGroup;

namespace ui {

class DataTable;

inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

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
    [[nodiscard]] QString ControlText(int id) const;
    void SetControlText(int id, const QString& text);
    void EnableControl(int id, bool enabled);
    void ShowControl(int id, bool shown);
    // Paints a control in one colour pair (text and background).
    void PaintControl(int id, const QColor& text, const QColor& background);
    // The control's rectangle on the dialog (after adaptation); empty when unknown.
    [[nodiscard]] QRect ControlRect(int id) const;
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    [[nodiscard]] bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);

    // Extension data of a control; replacing it re-parses the keywords (false and no
    // change when they are malformed).
    [[nodiscard]] const FieldRules& Rules(int id) const;
    [[nodiscard]] std::string Extension(int id) const;
    [[nodiscard]] bool SetExtension(int id, const std::string& extension);
    void SetRange(int id, double low, double high);

    // Binding: the value lives in the program; the dialog moves it both ways.
    void BindText(int id, std::string& value);
    void BindReal(int id, double& value);
    void BindInteger(int id, std::int16_t& value);
    void BindCheck(int id, bool& value);
    // The entries of a list or combo box, and its selected entry (-1 for none).
    void SetItems(int id, const QStringList& items);
    [[nodiscard]] int SelectedIndex(int id) const;
    void SelectIndex(int id, int index);
    // A list or combo box: the value is the index of the selected entry.
    void BindIndex(int id, std::int16_t& index);
    // The value holds the number of the checked radio of the group.
    void BindRadioGroup(const std::vector<int>& ids, std::int16_t& checkedId);

    void TransferToControls();
    // Checks every bound field; on the first refusal shows its message, puts the
    // focus in that field and returns false with no value changed.
    [[nodiscard]] bool TransferFromControls();

    // One number field read through its rules (refusal shown as above).
    [[nodiscard]] std::optional<double> ReadNumberField(int id);
    void WriteNumberField(int id, double value);

    // Runs modally: 1 = OK, 2 = Cancel.
    int Run();
    void CloseWith(int result);

  signals:
    void Clicked(int id);

  protected:
    virtual void OnClicked(int id);
    virtual void OnEdited(int id);
    // The close command (window close, Escape): true lets the dialog close with 2.
    virtual bool CanClose();
    // Control 1 by default: validate and move the bound fields, then close with 1.
    virtual void OnOk();
    void OpenHelp(int context);
    // The help context F1 opens; 0 for none. By default the @HELP context of control 998,
    // else of the first button that has one.
    [[nodiscard]] virtual int HelpContext() const;

    // Escape and the window's close command both come here.
    void reject() override;
    // Enter presses the focused button; elsewhere it presses the default button (1).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct FieldBinding {
        int id = 0;
        std::variant<std::string*, double*, std::int16_t*, bool*> target;
        bool index = false;  // an int16 holding the selected entry of a list or combo
    };
    struct RadioBinding {
        std::vector<int> ids;
        std::int16_t* target = nullptr;
    };
    [[nodiscard]] FieldType TypeOf(int id) const;
    [[nodiscard]] ControlLayout* MutableLayout(int id);
    void Build();
    QWidget* CreateControl(const ControlLayout& c);
    bool Refuse(int id, const RefusalMessage& message);

    int dialogId_;
    DialogLayout layout_;
    std::string layoutError_;
    Adaptation adaptation_;
    std::map<int, QWidget*> controls_;
    std::map<int, QButtonGroup*> radioGroups_;
    std::vector<FieldBinding> fields_;
    std::vector<RadioBinding> radios_;
};

}  // namespace ui
