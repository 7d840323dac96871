#include "common/ui/grid_config.h"

#include <charconv>

#include "common/ui/layout_text.h"

namespace ui {

namespace {

GridConfigParse Fail(int line, const std::string& what) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + what};
}

std::optional<int> SuffixNumber(std::string_view word, std::string_view prefix) {
    if (word.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view digits = word.substr(prefix.size());
    int n = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

}  // namespace

GridConfigParse ParseGridConfig(std::string_view text) {
    const std::vector<TextLine> lines = SignificantLines(text);
    if (lines.empty())
        return Fail(1, "empty grid configuration");
    GridConfig config;
    {
        LineTokens t(lines.front().text);
        const auto keyword = t.Word();
        const auto name = t.Word();
        if (!keyword || *keyword != "grid" || !name || !t.AtEnd())
            return Fail(lines.front().number, "expected 'grid <name>'");
        config.name = *name;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNo = lines[i].number;
        LineTokens t(lines[i].text);
        const auto keyword = t.Word();
        const auto type = t.Word();
        const auto width = t.Integer();
        const auto title = t.Quoted();
        if (!keyword || *keyword != "column")
            return Fail(lineNo, "expected 'column'");
        if (!type || !width || !title)
            return Fail(lineNo, "expected " + t.Error());
        if (*width <= 0 || *width > 640)
            return Fail(lineNo, "column width out of range");
        GridColumn column;
        column.width = *width;
        column.title = *title;
        if (const auto n = SuffixNumber(*type, "text:")) {
            if (*n < 2 || *n > 256)
                return Fail(lineNo, "text width must be 2 to 256 bytes");
            column.type = ColumnType::Text;
            column.textBytes = *n;
        } else if (const auto d = SuffixNumber(*type, "real:")) {
            if (*d > 10)
                return Fail(lineNo, "at most 10 decimals");
            column.type = ColumnType::Real;
            column.decimals = *d;
        } else if (*type == "int") {
            column.type = ColumnType::Integer;
        } else {
            return Fail(lineNo, "unknown column type '" + *type + "'");
        }
        while (!t.AtEnd()) {
            const auto flag = t.Word();
            if (!flag)
                return Fail(lineNo, "expected a flag");
            if (*flag == "head") {
                column.flags |= kColumnHead;
            } else if (*flag == "hidden") {
                column.flags |= kColumnHidden;
            } else if (*flag == "key1") {
                column.flags = (column.flags & ~kColumnKeyMask) | kColumnFirstKey;
            } else if (*flag == "key2") {
                column.flags = (column.flags & ~kColumnKeyMask) | kColumnSecondKey;
            } else if (*flag == "key3") {
                column.flags = (column.flags & ~kColumnKeyMask) | kColumnThirdKey;
            } else if (*flag == "readonly") {
                column.flags |= kColumnReadOnly;
            } else {
                return Fail(lineNo, "unknown column flag '" + *flag + "'");
            }
        }
        config.columns.push_back(std::move(column));
    }
    if (config.columns.empty())
        return Fail(lines.front().number, "a grid needs a column");
    return {std::move(config), {}};
}

}  // namespace ui
