// The fixed texts (messages, captions, labels) of a program or window library, by
// number, from its string table resource ":/strings/<table>.str": read once and kept, so
// that each text exists once, in the table. A library wraps this in its own Text(id)
// with its table's name and an enum of its numbers.
#pragma once

#include <QString>

#include "common/ui/removal_rules.h"

namespace ui {

// The text `number` of string table `table`; empty when the table has none. A missing
// or damaged table is reported once, as a warning, and then reads as empty.
[[nodiscard]] QString TableText(const char* table, int number);

// The texts of a removal, by their numbers in `table` (`inUse` 0: never in use).
[[nodiscard]] RemovalTexts TableRemovalTexts(const char* table, int caption, int predefined,
                                             int question, int inUse = 0);

}  // namespace ui
