// The wait cursor while a longer operation runs; restored when the guard ends.
#pragma once

namespace ui {

class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Runs `operation` under the wait cursor and gives back what it returns.
template <class Operation>
decltype(auto) WhileWaiting(Operation&& operation) {
    const WaitCursor wait;
    return operation();
}

}  // namespace ui
