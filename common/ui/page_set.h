// Pages of one dialog that each show a part of the model and store it back on their
// own (the grids of a weights dialog): a page is modified while what it shows differs
// from what its last fill or save left, so no flag is kept by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

class PageSet {
  public:
    struct Page {
        std::function<void()> fill;          // shows the model's values
        std::function<bool()> save;          // stores what is shown; false: refused (told)
        std::function<std::string()> state;  // what the page shows now
    };

    // The page's number, counted from 0 in the order of adding.
    int Add(Page page);
    [[nodiscard]] int Count() const { return static_cast<int>(pages_.size()); }

    void Fill(int page);
    void FillAll();
    [[nodiscard]] bool Modified(int page) const;
    [[nodiscard]] bool AnyModified() const;
    // Stores the page; true when stored (what it shows is then unmodified).
    bool Save(int page);
    // Stores every modified page in order; stops at the first refusal (false).
    bool SaveModified();

  private:
    std::vector<Page> pages_;
    std::vector<std::string> left_;  // each page's state after its last fill or save
};

}  // namespace ui
