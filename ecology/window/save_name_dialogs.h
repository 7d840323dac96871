// "Save scenario" (dialog 1700) and "Save strategy" (dialog 1800): the new object's
// name (required, up to 9 characters) and description. OK creates the object with the
// defaults of a new object and adds it; a blank or taken name (in any letter case) is
// refused and the dialog stays open.
#pragma once

#include <string>

#include "common/ui/name_dialog.h"
#include "ecology/model/eco_definitions.h"

namespace biobench {

class SaveScenarioDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1700;
    enum ControlId : int { kName = 101, kDescription = 102 };

    explicit SaveScenarioDialog(ecology::EcoDefinitions& definitions, QWidget* parent = nullptr);

    // The scenario added by OK (owned by the collection); null otherwise.
    [[nodiscard]] ecology::EcoScenario* Created() const { return created_; }

  protected:
    bool Create(const std::string& name) override;

  private:
    ecology::EcoDefinitions& definitions_;
    std::string description_;
    ecology::EcoScenario* created_ = nullptr;
};

class SaveStrategyDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1800;
    enum ControlId : int { kName = 101, kDescription = 102 };

    explicit SaveStrategyDialog(ecology::EcoDefinitions& definitions, QWidget* parent = nullptr);

    [[nodiscard]] ecology::EcoStrategy* Created() const { return created_; }

  protected:
    bool Create(const std::string& name) override;

  private:
    ecology::EcoDefinitions& definitions_;
    std::string description_;
    ecology::EcoStrategy* created_ = nullptr;
};

}  // namespace biobench
