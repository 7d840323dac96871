/*
 * Turns a grid's text description into typed columns, and checks cell contents against the rules
 * those columns carry. ParseGridConfig reads the header line, then one column per line, handing
 * the tail of each line to ApplyFlags and ApplyCellRules; the first error ends the parse with its
 * line number and no configuration. At run time CheckCellText passes typed text to CheckField with
 * the column's type and decimals, and CheckCellValue takes the same path after ValueText has made
 * text of a stored value.
 */
#include "common/ui/grid_config.h"

#include <array>
#include <charconv>

#include "common/ui/layout_text.h"

namespace ui {

namespace {

GridConfigParse Fail(int line, const std::string& what) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + what};
}

// Succeeds only when the whole remainder is a number that fits an int: with the prefix "text:",
// "text:12" gives 12, while "text:", "text:12x" and "real:2" give nothing. ParseGridConfig can
// therefore try one prefix after another.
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

// Applies the flag words; an empty result means they were all known.
std::string ApplyFlags(std::string_view words, GridColumn& column) {
    LineTokens t(words);
    while (!t.AtEnd()) {
        const auto flag = t.Word();
        if (!flag)
            return "expected a flag";
        if (*flag == "head") {
            column.flags |= kColumnHead;
        } else if (*flag == "hidden") {
            column.flags |= kColumnHidden;
        } else if (*flag == "key1") {
            // The third key's value is the first and second key bits together (0x5000 = 0x4000 |
            // 0x1000), so the old key is cleared before a new one is set. Of several key words the
            // last wins: "key3 key1" ends as 0x4000, not 0x5000.
            column.flags = (column.flags & ~kColumnKeyMask) | kColumnFirstKey;
        } else if (*flag == "key2") {
            column.flags = (column.flags & ~kColumnKeyMask) | kColumnSecondKey;
        } else if (*flag == "key3") {
            column.flags = (column.flags & ~kColumnKeyMask) | kColumnThirdKey;
        } else if (*flag == "readonly") {
            column.flags |= kColumnReadOnly;
        } else {
            return "unknown column flag '" + *flag + "'";
        }
    }
    return {};
}

// Parses the cell rules and checks that they fit a cell of the column's type; an
// empty result means they were well formed.
std::string ApplyCellRules(std::string_view keywords, GridColumn& column) {
    FieldRulesParse parse = ParseFieldRules(keywords);
    if (!parse.error.empty())
        return parse.error;
    const FieldRules& r = parse.rules;
    // The keyword parser also accepts dialog field rules that have no meaning in a cell; these are
    // refused here rather than silently ignored. Decimals are among them because the column type
    // already gives them.
    if (r.decimals || r.readOnly || r.helpContext || !r.bitmap.empty() || !r.icon.empty() ||
        !r.statusLine.empty() || !r.appearance.empty())
        return "a cell takes only @RNG, @MBOX, @MSG, @MND, @LIMIT, @CHCI and @EXCLUDE";
    const bool text = column.type == ColumnType::Text;
    if (r.range && text)
        return "@RNG needs a number column";
    if (r.limit && !text)
        return "@LIMIT needs a text column";
    // The capacity leaves out the terminator, so a text:20 column takes limits from 1 to 19. The
    // type test above comes first, as a column that is not text has capacity 0.
    if (r.limit && (*r.limit < 1 || *r.limit > column.TextCapacity()))
        return "@LIMIT must be 1 to the text width less one";
    // Moved only after the last use of r, which refers to these same rules.
    column.rules = std::move(parse.rules);
    return {};
}

// The text a cell shows for a value, without Qt (a real at the column's decimals).
std::string ValueText(const GridColumn& column, const CellValue& value) {
    // Strings leave here and 16-bit integers in the next test, so the later branches can count on
    // a double.
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    // Wide enough for any finite double in fixed notation with up to 10 decimals.
    std::array<char, 400> buf{};
    // The largest double has 309 digits before the point; with a sign, the point and 10 decimals
    // that makes 321 characters, within the 400.
    std::to_chars_result r{};
    if (const auto* i = std::get_if<std::int16_t>(&value)) {
        r = std::to_chars(buf.data(), buf.data() + buf.size(), *i);
    } else if (column.type == ColumnType::Real) {
        r = std::to_chars(buf.data(), buf.data() + buf.size(), std::get<double>(value),
                          std::chars_format::fixed, column.decimals);
    } else {
        // A double in a column that is not real has no set decimals, so it gets the shortest text
        // that reads back as the same value.
        r = std::to_chars(buf.data(), buf.data() + buf.size(), std::get<double>(value));
    }
    return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : std::string();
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
        const auto kind = t.Word();
        // The third word may be absent, but if present it must be "model"; anything after it is
        // refused as well.
        if (!keyword || *keyword != "grid" || !name || (kind && *kind != "model") || !t.AtEnd())
            return Fail(lines.front().number, "expected 'grid <name> [model]'");
        config.name = *name;
        config.model = kind.has_value();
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
        // Type and text width must be set before the cell rules are applied further down, because
        // those are checked against both.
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
        const std::string rest = t.Rest();
        // Splits the tail at the first '@': "head key1 @LIMIT(5)" splits at 10, into the flags
        // "head key1 " and the rule "@LIMIT(5)". Without an '@', find returns npos and the minimum
        // turns it into the length, so the rules part is empty and substr stays in range.
        const std::size_t at = std::min(rest.find('@'), rest.size());
        if (std::string error = ApplyFlags(std::string_view(rest).substr(0, at), column);
            !error.empty())
            return Fail(lineNo, error);
        if (std::string error = ApplyCellRules(std::string_view(rest).substr(at), column);
            !error.empty())
            return Fail(lineNo, error);
        config.columns.push_back(std::move(column));
    }
    if (config.columns.empty())
        return Fail(lines.front().number, "a grid needs a column");
    return {std::move(config), {}};
}

// Counts the bytes that start a character and cuts just before the first one too many, so a
// multibyte character is never split. For bytes 61 C3 B1 62 and a limit of 2, 61 and C3 are
// counted, B1 is skipped, and the text is cut at index 3, keeping B1. A text within the limit
// comes back unchanged.
std::string CutToCharacters(std::string text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;  // a continuation byte belongs to the character before it
        if (seen == characters) {
            text.resize(i);
            break;
        }
        ++seen;
    }
    return text;
}

FieldCheck CheckCellText(const GridColumn& column, std::string_view text) {
    // A copy, because the column's decimals are filled in for this check while the stored rules
    // stay without them.
    FieldRules rules = column.rules;
    FieldType type = FieldType::Text;
    if (column.type == ColumnType::Real) {
        type = FieldType::Real;
        rules.decimals = column.decimals;
    } else if (column.type == ColumnType::Integer) {
        type = FieldType::Integer;
    }
    FieldCheck check = CheckField(rules, type, text);
    // Cutting comes after the check, so the rules judge the full text as typed and not a shortened
    // one.
    if (check.ok && type == FieldType::Text)
        check.text =
            CutToCharacters(std::move(check.text), static_cast<std::size_t>(column.TextCapacity()));
    return check;
}

// Going through text makes the rules judge the rounded number: 99.996 in a column of 2 decimals is
// checked as 100.00.
FieldCheck CheckCellValue(const GridColumn& column, const CellValue& value) {
    return CheckCellText(column, ValueText(column, value));
}

}  // namespace ui
