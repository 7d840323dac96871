/*
 * Looks up the program's texts by number in a string table that is loaded once and shared by all
 * callers.
 */
#include "ecology/workbench/window_texts.h"

#include <optional>
#include <string>

#include "common/ui/resources.h"

namespace biobench {

QString Text(int id) {
    // Loaded on the first call only; a failed load is logged once and makes each text empty.
    static const std::optional<ui::StringTable> table = [] {
        std::string error;
        auto loaded = ui::LoadStringTable("kavrabio", error);
        if (!loaded)
            qWarning("%s", error.c_str());
        return loaded;
    }();
    return table ? QString::fromStdString(table->Text(id)) : QString();
}

QString TextWithName(int id, const std::string& name) {
    // One replacement, not QString::arg: arg would also expand markers in the name.
    QString text = Text(id);
    // A text without the marker is returned unchanged.
    const qsizetype at = text.indexOf("%1");
    if (at >= 0)
        text.replace(at, 2, QString::fromStdString(name));
    return text;
}

}  // namespace biobench
