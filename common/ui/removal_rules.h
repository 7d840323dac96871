// The rules of removing a named object from a list (a scenario, a strategy, a case):
// a predefined object is refused, any other is asked about (in other words when a case
// uses it), and the selection moves to a neighbour afterwards. Texts name the object
// with "%1".
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct RemovalTexts {
    std::string caption;
    std::string predefined;  // the refusal of a predefined object
    std::string question;    // "%1": the name
    std::string inUse;       // asked instead when the object is in use; "%1": the name
};

struct RemovalSubject {
    std::string name;
    bool predefined = false;
    bool inUse = false;
};

struct RemovalPrompt {
    bool refused = false;  // true: `text` is a refusal (OK only); else the question (Yes/No)
    std::string text;
};

[[nodiscard]] RemovalPrompt PromptForRemoval(const RemovalTexts& texts,
                                             const RemovalSubject& subject);

// `text` with its first "%1" replaced by `name` as it is (markers in the name stay).
[[nodiscard]] std::string WithName(std::string_view text, std::string_view name);

// Which entry is selected after the entry at `removed` went and `left` entries remain:
// the one now at that index, or the new last one when the last was removed; -1 when
// none is left.
[[nodiscard]] int IndexAfterRemoval(int removed, int left);

}  // namespace ui
