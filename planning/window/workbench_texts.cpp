#include "planning/window/workbench_texts.h"

#include "common/ui/table_texts.h"

namespace workbench {

QString Text(int id) {
    return ui::TableText("kavratrv", id);
}

}  // namespace workbench
