// Checks of the grids of a program's dialogs as they open, shared by the programs' tests:
// every cell shows its text in full (a row title cut to "Building and ..." is a
// fault), and a grid of a fixed set of rows shows every row without scrolling.
#pragma once

#include <QString>
#include <QStringList>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/dialog_list.h"

namespace ui::testing {

// The cells of the dialog's grids whose text is wider than their column, each as
// "grid N, row R, column C: TEXT".
[[nodiscard]] QStringList CutGridTexts(AdaptiveDialog& dialog);
// The same for every dialog of the list, each fault led by the dialog's name.
[[nodiscard]] QStringList CutGridTexts(const DialogList& list);

// The grids of the dialog, shown, that need scrolling to show all their rows, each as
// "grid N: K of M rows shown".
[[nodiscard]] QStringList GridsHidingRows(AdaptiveDialog& dialog);

}  // namespace ui::testing
