/*
 * Looks up the numbered texts in the string table "engine".
 */
#include "planning/engine/ui/engine_texts.h"

#include "common/ui/table_texts.h"

namespace engine_ui {

QString Text(int id) {
    return ui::TableText("engine", id);
}

}  // namespace engine_ui
