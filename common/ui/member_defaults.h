// The members of a model structure that a dialog edits in a copy, and the defaults
// object they are restored from ("Defaults"): each member is named once, where it is
// bound, so no dialog writes its defaults again. Restoring changes the copy only; the
// dialog's OK stores it.
#pragma once

#include <functional>
#include <vector>

namespace ui {

template <class T>
class MemberDefaults {
  public:
    explicit MemberDefaults(T& values, T defaults = T{})
        : values_(values), defaults_(std::move(defaults)) {}
    MemberDefaults(const MemberDefaults&) = delete;
    MemberDefaults& operator=(const MemberDefaults&) = delete;

    // The edited member, to bind; Restore() gives it its default.
    template <class M>
    M& operator()(M T::*member) {
        restore_.push_back([this, member] { values_.*member = defaults_.*member; });
        return values_.*member;
    }

    void Restore() const {
        for (const auto& r : restore_)
            r();
    }

  private:
    T& values_;
    T defaults_;
    std::vector<std::function<void()>> restore_;
};

}  // namespace ui
