// What an editor dialog edits: a working copy of a program value, written back to the
// value only by Store() (its OK), so that Cancel, or a refused check, leaves the value
// as it was; Stored() tells the caller that the value may have changed.
#pragma once

namespace ui {

template <class T>
class WorkingCopy {
  public:
    explicit WorkingCopy(T& value) : value_(value), copy_(value) {}

    T& operator*() { return copy_; }
    T* operator->() { return &copy_; }

    void Store() {
        value_ = copy_;
        stored_ = true;
    }
    [[nodiscard]] bool Stored() const { return stored_; }

  private:
    T& value_;
    T copy_;
    bool stored_ = false;
};

}  // namespace ui
