// The close rule: ask only when something is unsaved; each answer's effect.
#include <gtest/gtest.h>

#include "common/ui/close_confirmation.h"
#include "common/ui/optional_choice.h"

namespace ui {
namespace {

// The first row pairs no unsaved work with Stay, the one answer that keeps the window open. Its
// closes value of true therefore shows that the question was skipped, not answered.
TEST(ConfirmClose, EachAnswer) {
    const struct {
        const char* name;
        bool unsaved;
        CloseAnswer answer;
        // Returned by the save callback alone, so it decides the result just in the two Save rows:
        // true closes the window, false keeps it open although saving was tried.
        bool saveSucceeds;
        bool closes;
        bool asked;
        bool saved;
        bool discarded;
    } cases[] = {
        {"nothing unsaved", false, CloseAnswer::Stay, true, true, false, false, false},
        {"save", true, CloseAnswer::Save, true, true, true, true, false},
        {"save refused or cancelled", true, CloseAnswer::Save, false, false, true, true, false},
        {"discard", true, CloseAnswer::Discard, true, true, true, false, true},
        {"stay", true, CloseAnswer::Stay, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that a callback run for one row cannot count for the next.
        bool asked = false;
        bool saved = false;
        bool discarded = false;
        const bool closes = ConfirmClose(
            c.unsaved,
            [&] {
                asked = true;
                return c.answer;
            },
            [&] {
                saved = true;
                return c.saveSucceeds;
            },
            [&] { discarded = true; });
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(discarded, c.discarded);
    }
    // Without a discard action No just closes.
    EXPECT_TRUE(ConfirmClose(
        true, [] { return CloseAnswer::Discard; }, [] { return false; }, {}));
}

// Clicking 2 while 0 is chosen moves the choice to 2; clicking 2 again gives kNoChoice. Entry 0 is
// a real choice and is cleared the same way.
TEST(ChoiceAfterClick, TheChosenEntryIsTakenBack) {
    const struct {
        int chosen;
        int clicked;
        int after;
    } cases[] = {{kNoChoice, 0, 0}, {0, 0, kNoChoice}, {0, 2, 2}, {2, 2, kNoChoice}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " clicked " << c.clicked);
        EXPECT_EQ(ChoiceAfterClick(c.chosen, c.clicked), c.after);
    }
}

}  // namespace
}  // namespace ui
