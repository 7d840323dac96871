/*
 * Chooses the prompt before a removal and the selection after it, as plain functions without
 * widgets.
 */
#include "common/ui/removal_rules.h"

#include <algorithm>

namespace ui {

RemovalPrompt PromptForRemoval(const RemovalTexts& texts, const RemovalSubject& subject) {
    if (subject.predefined)
        return {true, texts.predefined};
    // An empty inUse text falls back to the ordinary question.
    const std::string& question =
        subject.inUse && !texts.inUse.empty() ? texts.inUse : texts.question;
    return {false, WithName(question, subject.name)};
}

std::string WithName(std::string_view text, std::string_view name) {
    std::string result(text);
    if (const std::size_t at = result.find("%1"); at != std::string::npos)
        result.replace(at, 2, name);
    return result;
}

int IndexAfterRemoval(int removed, int left) {
    if (left <= 0)
        return -1;
    // With 4 entries left, removing index 4 selects 3, and removing index 1 selects 1.
    return std::clamp(removed, 0, left - 1);
}

}  // namespace ui
