/*
 * Builds a table from lines such as 12 "Save" and looks texts up by number; one bad line rejects
 * the whole table.
 */
#include "common/ui/string_table.h"

#include "common/ui/layout_text.h"

namespace ui {

StringTable::Parse StringTable::FromText(std::string_view text) {
    StringTable table;
    for (const TextLine& line : SignificantLines(text)) {
        LineTokens t(line.text);
        const auto number = t.Integer();
        const auto value = t.Quoted();
        if (!number || !value || !t.AtEnd())
            return {std::nullopt,
                    "line " + std::to_string(line.number) + ": expected <number> \"<text>\""};
        // emplace leaves an existing entry alone and reports false, which is how a repeated number
        // is found.
        if (!table.texts_.emplace(*number, *value).second)
            return {std::nullopt, "line " + std::to_string(line.number) + ": number " +
                                      std::to_string(*number) + " used twice"};
    }
    return {std::move(table), {}};
}

const std::string& StringTable::Text(int number) const {
    // Static, so the reference returned for an unknown number stays valid after the call.
    static const std::string kEmpty;
    const auto it = texts_.find(number);
    return it == texts_.end() ? kEmpty : it->second;
}

}  // namespace ui
