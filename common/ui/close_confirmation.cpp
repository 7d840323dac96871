/*
 * Decides whether a dialog may close by running the caller's callbacks: the result of saving is
 * itself the answer, and an empty discard callback is skipped.
 */
#include "common/ui/close_confirmation.h"

namespace ui {

bool ConfirmClose(bool unsaved, const std::function<CloseAnswer()>& ask,
                  const std::function<bool()>& save, const std::function<void()>& discard) {
    if (!unsaved)
        return true;
    switch (ask()) {
        case CloseAnswer::Save:
            return save();
        case CloseAnswer::Discard:
            if (discard)
                discard();
            return true;
        case CloseAnswer::Stay:
            break;
    }
    return false;
}

}  // namespace ui
