// The rules of a confirmed removal: which message, with which name, and which entry is
// selected afterwards.
#include <gtest/gtest.h>

#include "common/ui/removal_rules.h"

namespace ui {
namespace {

// Checks the two decisions around removing an entry. PromptForRemoval turns a set of texts and a
// subject into a refusal or a question, and a refusal wins even when the entry is in use.
// IndexAfterRemoval then picks the next selection from the removed index and the number of entries
// left.
TEST(PromptForRemoval, PredefinedIsRefusedElseTheQuestionFitsTheUse) {
    const RemovalTexts texts{"Remove", "You can not remove a predefined one!",
                             "Do you really want to remove %1?", "%1 is in use. Remove it?"};
    // With the last text left empty, a subject in use falls back to the plain question: C in use
    // gives "Remove C?".
    const RemovalTexts neverInUse{"Remove", "Predefined!", "Remove %1?", {}};
    const struct {
        const RemovalTexts* texts;
        RemovalSubject subject;
        bool refused;
        const char* text;
    } cases[] = {
        {&texts, {"A", true, true}, true, "You can not remove a predefined one!"},
        {&texts, {"A", false, false}, false, "Do you really want to remove A?"},
        {&texts, {"A", false, true}, false, "A is in use. Remove it?"},
        // A marker in the name stays as typed.
        {&texts, {"B%1%2", false, false}, false, "Do you really want to remove B%1%2?"},
        {&neverInUse, {"C", false, true}, false, "Remove C?"},
        {&neverInUse, {"C", true, false}, true, "Predefined!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RemovalPrompt prompt = PromptForRemoval(*c.texts, c.subject);
        EXPECT_EQ(prompt.refused, c.refused);
        EXPECT_EQ(prompt.text, c.text);
    }
}

TEST(IndexAfterRemoval, TheEntryNowAtTheIndexOrTheNewLast) {
    const struct {
        int removed;
        int left;
        // Removing index 2 with 2 left selects 1, the new last entry. Nothing left gives -1, and
        // an index of -1 with entries left gives 0.
        int selected;
    } cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {0, 0, -1}, {3, 1, 0}, {-1, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.removed << " of " << c.left + 1);
        EXPECT_EQ(IndexAfterRemoval(c.removed, c.left), c.selected);
    }
}

}  // namespace
}  // namespace ui
