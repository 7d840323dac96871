// Computes the cases a table of many cases is about to show, on the worker pool, with
// the wait cursor and, for a longer run, a progress dialog whose Cancel stops it: the
// cases done so far stay computed (their criteria only), the others uncomputed.
#pragma once

#include "ecology/model/eco_definitions.h"

class QWidget;

namespace biobench {

// False when the user cancelled (the table is then not to be opened).
[[nodiscard]] bool ComputeUncomputedCases(QWidget* parent, ecology::EcoDefinitions& definitions);

}  // namespace biobench
