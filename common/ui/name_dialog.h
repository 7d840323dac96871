// One dialog for naming a new object (a scenario, a strategy, a case, ...): the name
// field's length comes from its layout (@LIMIT); the rules refuse a blank name, digits
// as they are typed, and a name that is taken. OK creates the object under Name()
// through the subclass's Create(); Created() tells whether it was. A dialog that saves
// its values as a new object runs it through AdaptiveDialog::SaveAsNew.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "common/ui/adaptive_dialog.h"

namespace ui {

struct NameRules {
    int nameField = 101;
    QString blankText;       // refusal of an empty or blank name
    QString takenText;       // refusal of a name that is taken
    QString innerBlankText;  // not empty: a blank inside the name is refused with it
    QString caption;         // of both refusals
    Icon icon = Icon::Stop;
    bool refuseDigits = false;
    // True when the name is taken, compared as the object's collection compares names.
    std::function<bool(const std::string& name)> taken;
    // Control 998 shows this help text in the help-text dialog (none: its @HELP applies).
    int helpTextDialog = 0;
    QString helpText;
};

class NameDialog : public AdaptiveDialog {
    Q_OBJECT

  public:
    NameDialog(int dialogId, NameRules rules, QWidget* parent = nullptr);

    // The name as accepted: without surrounding blanks.
    [[nodiscard]] std::string Name() const;
    // True once OK created the object.
    [[nodiscard]] bool Created() const { return created_; }

  protected:
    void OnOk() override;
    bool Check() override;
    void Commit() final { created_ = Create(Name()); }
    // Creates the object under `name` through the model; false when it refused.
    virtual bool Create(const std::string& name) = 0;

  private:
    NameRules rules_;
    std::string name_;
    bool created_ = false;
};

}  // namespace ui
