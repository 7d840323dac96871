/*
 * Loads the string table on the first call and answers later lookups from that copy.
 */
#include "planning/workbench/workbench_texts.h"

#include <optional>
#include <string>

#include "common/ui/resources.h"

namespace workbench {

QString Text(int id) {
    static const std::optional<ui::StringTable> table = [] {
        std::string error;
        auto loaded = ui::LoadStringTable("kavratrv", error);
        if (!loaded)
            qWarning("%s", error.c_str());
        return loaded;
    }();
    // A failed load is kept too: one warning, then empty texts.
    return table ? QString::fromStdString(table->Text(id)) : QString();
}

}  // namespace workbench
