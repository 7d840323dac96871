// A program's list of every dialog: a name for each and a function that builds it with
// a minimal context. The resources tests build every one with its bindings checked and
// see that every layout is built by one; the screenshots render every one. A new dialog
// is three edits: its sources, its layout resource, and its entry in the list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"

namespace ui {

struct DialogMaker {
    std::string name;  // lower case with hyphens: the dialog's screenshot file name
    std::function<std::unique_ptr<AdaptiveDialog>()> make;
};

using DialogList = std::vector<DialogMaker>;

}  // namespace ui
