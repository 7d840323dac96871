/*
 * Looks texts up by number in the "kavratrv" string table, so callers need not name the table.
 */
#include "planning/window/workbench_texts.h"

#include "common/ui/table_texts.h"

namespace workbench {

QString Text(int id) {
    return ui::TableText("kavratrv", id);
}

ui::RemovalTexts RemovalTextsOf(int caption, int predefined, int question, int inUse) {
    return ui::TableRemovalTexts("kavratrv", caption, predefined, question, inUse);
}

}  // namespace workbench
