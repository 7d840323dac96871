/*
 * Looks up the dialogs' texts by number in one table.
 */
#include "planning/mca/ui/mca_texts.h"

#include "common/ui/table_texts.h"

namespace mca_ui {

QString Text(int id) {
    return ui::TableText("mca", id);
}

}  // namespace mca_ui
