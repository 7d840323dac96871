/*
 * Looks up texts by number in string tables that are loaded on first use and kept in a static map
 * for the life of the program.
 */
#include "common/ui/table_texts.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "common/ui/resources.h"

namespace ui {

QString TableText(const char* table, int number) {
    static std::mutex guard;
    static std::map<std::string, std::optional<StringTable>> tables;
    // Held during loading too, so two threads cannot load the same table twice.
    const std::lock_guard lock(guard);
    auto it = tables.find(table);
    if (it == tables.end()) {
        std::string error;
        auto loaded = LoadStringTable(QString::fromUtf8(table), error);
        if (!loaded)
            qWarning("%s", error.c_str());
        // A failed load is stored as nullopt, so it is neither retried nor warned about again.
        it = tables.emplace(table, std::move(loaded)).first;
    }
    return it->second ? QString::fromStdString(it->second->Text(number)) : QString();
}

RemovalTexts TableRemovalTexts(const char* table, int caption, int predefined, int question,
                               int inUse) {
    const auto text = [table](int number) { return TableText(table, number).toStdString(); };
    return {text(caption), text(predefined), text(question), inUse ? text(inUse) : std::string()};
}

}  // namespace ui
