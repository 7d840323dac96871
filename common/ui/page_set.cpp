/*
 * Tracks unsaved changes by comparing each page's current state() with the copy in left_, which
 * shares its index with pages_. Add(), Fill() and a successful Save() renew that copy.
 */
#include "common/ui/page_set.h"

namespace ui {

int PageSet::Add(Page page) {
    pages_.push_back(std::move(page));
    // A page counts as unmodified from the moment it is added, even before its first fill.
    left_.push_back(pages_.back().state());
    return Count() - 1;
}

void PageSet::Fill(int page) {
    const Page& p = pages_.at(static_cast<std::size_t>(page));
    p.fill();
    left_[static_cast<std::size_t>(page)] = p.state();
}

void PageSet::FillAll() {
    for (int page = 0; page < Count(); ++page)
        Fill(page);
}

bool PageSet::Modified(int page) const {
    const auto k = static_cast<std::size_t>(page);
    return pages_.at(k).state() != left_[k];
}

bool PageSet::AnyModified() const {
    for (int page = 0; page < Count(); ++page) {
        if (Modified(page))
            return true;
    }
    return false;
}

bool PageSet::Save(int page) {
    const Page& p = pages_.at(static_cast<std::size_t>(page));
    if (!p.save())
        return false;
    left_[static_cast<std::size_t>(page)] = p.state();
    return true;
}

bool PageSet::SaveModified() {
    for (int page = 0; page < Count(); ++page) {
        // Pages saved before a refusal stay saved; the refusing page and later ones keep their old
        // copies.
        if (Modified(page) && !Save(page))
            return false;
    }
    return true;
}

}  // namespace ui
