/*
 * Asks for a name and description and adds a new scenario or strategy to the definitions. The name
 * rules refuse blank and taken names, looking the latter up in the same collection that Create
 * adds to. Both dialogs hold a reference to the definitions, which must outlive them.
 */
#include "ecology/window/save_name_dialogs.h"

#include <memory>

#include "ecology/window/window_texts.h"

namespace biobench {

namespace {

ui::NameRules EcologyNameRules(int takenText, std::function<bool(const std::string&)> taken) {
    ui::NameRules rules;
    rules.blankText = Text(kTextPleaseEnterName);
    rules.takenText = Text(takenText);
    rules.taken = std::move(taken);
    return rules;
}

}  // namespace

SaveScenarioDialog::SaveScenarioDialog(ecology::EcoDefinitions& definitions, QWidget* parent)
    : ui::NameDialog(kDialogId,
                     EcologyNameRules(kTextScenarioNameExists,
                                      [&definitions](const std::string& name) {
                                          return definitions.FindScenario(name) != nullptr;
                                      }),
                     parent),
      definitions_(definitions) {
    // The description is bound before the transfer, so the control starts from the member that
    // Create later reads.
    Bind(kDescription, description_);
    TransferToControls();
}

bool SaveScenarioDialog::Create(const std::string& name) {
    auto scenario = std::make_unique<ecology::EcoScenario>(name, description_);
    // Taken before the call because the collection becomes the owner and the unique_ptr can no
    // longer be relied on.
    ecology::EcoScenario* raw = scenario.get();
    // On failure the pointer stays null, so Created never exposes an object that was not added.
    created_ = definitions_.AddScenario(scenario) ? raw : nullptr;
    return created_ != nullptr;
}

SaveStrategyDialog::SaveStrategyDialog(ecology::EcoDefinitions& definitions, QWidget* parent)
    : ui::NameDialog(kDialogId,
                     EcologyNameRules(kTextStrategyNameExists,
                                      [&definitions](const std::string& name) {
                                          return definitions.FindStrategy(name) != nullptr;
                                      }),
                     parent),
      definitions_(definitions) {
    Bind(kDescription, description_);
    TransferToControls();
}

// Works as SaveScenarioDialog::Create does, including the null result when the strategy is not
// added.
bool SaveStrategyDialog::Create(const std::string& name) {
    auto strategy = std::make_unique<ecology::EcoStrategy>(name, description_);
    ecology::EcoStrategy* raw = strategy.get();
    created_ = definitions_.AddStrategy(strategy) ? raw : nullptr;
    return created_ != nullptr;
}

}  // namespace biobench
