// The rule of an optional choice (a radio group that may have none checked): a click
// on the chosen entry takes it back, a click on another chooses that one. Entries are
// counted from 0; -1 is no choice.
#pragma once

namespace ui {

inline constexpr int kNoChoice = -1;

[[nodiscard]] constexpr int ChoiceAfterClick(int chosen, int clicked) {
    return clicked == chosen ? kNoChoice : clicked;
}

}  // namespace ui
