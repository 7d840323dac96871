// The rule of closing a dialog that may hold something unsaved (edits, a new object):
// with nothing unsaved it closes at once; otherwise the user is asked, and Save closes
// only when saving succeeds, Discard forgets what is unsaved and closes, Stay keeps the
// dialog open.
#pragma once

#include <functional>

namespace ui {

enum class CloseAnswer { Save, Discard, Stay };

// True when the dialog may close. `ask` runs only when `unsaved`; `discard` may be empty.
[[nodiscard]] bool ConfirmClose(bool unsaved, const std::function<CloseAnswer()>& ask,
                                const std::function<bool()>& save,
                                const std::function<void()>& discard);

}  // namespace ui
