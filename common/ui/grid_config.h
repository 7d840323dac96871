// Grid configurations: named, typed fixed-width columns with titles, formats, flags
// and cell rules, one text resource per configuration name; and the check of a cell
// against its column's rules.
//
// Format:
//   grid <name> [model]
//   column <type> <width> "<title>" [flag ...] [@keyword ...]
// "model": the rows come from the program's data, a cell at a time (ModelGrid).
// Types: text:<n> (n bytes with the terminator, so at most n-1 characters), real:<d>
// (d decimals shown), int (16-bit). Flags: head, hidden, key1, key2, key3, readonly.
// Cell rules are the dialog fields' keywords, from the first '@' to the end of the
// line: @RNG(low,high) (number columns), @MBOX(text:caption) or @MSG(text) for the
// refusal, @MND, @LIMIT(n) (text columns, n below the text width; the column is made
// wide enough for n wide characters), @CHCI(...) and @EXCLUDE(...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/ui/field_rules.h"

namespace ui {

enum class ColumnType { Text, Real, Integer };

// Column flag bits, as the dialogs store and test them.
inline constexpr int kColumnFirstKey = 0x4000;
inline constexpr int kColumnSecondKey = 0x1000;
inline constexpr int kColumnThirdKey = 0x5000;
inline constexpr int kColumnKeyMask = 0x5000;
inline constexpr int kColumnHidden = 0x20;
inline constexpr int kColumnHead = 0x2000;
inline constexpr int kColumnReadOnly = 0x0001;

struct GridColumn {
    ColumnType type = ColumnType::Text;
    int textBytes = 0;  // text columns: bytes including the terminator
    int decimals = 2;   // real columns
    int width = 60;     // design units
    std::string title;
    int flags = 0;
    FieldRules rules;  // what a cell accepts; decimals come from `decimals`

    // Characters a text cell holds (its width without the terminator).
    [[nodiscard]] int TextCapacity() const { return textBytes > 0 ? textBytes - 1 : 0; }
};

struct GridConfig {
    std::string name;
    bool model = false;  // built as a ModelGrid
    std::vector<GridColumn> columns;
};

struct GridConfigParse {
    std::optional<GridConfig> config;
    std::string error;
};

[[nodiscard]] GridConfigParse ParseGridConfig(std::string_view text);

// One cell's value as rows exchange it: text, real or 16-bit integer by column type.
using CellValue = std::variant<std::string, double, std::int16_t>;
using GridRecord = std::vector<CellValue>;

// A cell whose value its column's rules refuse, with the message to show.
struct CellRefusal {
    int row = 0;
    int column = 0;
    RefusalMessage refusal;
};

// Cuts UTF-8 text to at most `characters` characters (code points).
[[nodiscard]] std::string CutToCharacters(std::string text, std::size_t characters);

// Checks a cell's typed text against its column's rules. An accepted text is cut to
// the column's capacity; an accepted number is taken at the column's decimals.
[[nodiscard]] FieldCheck CheckCellText(const GridColumn& column, std::string_view text);

// Checks a stored value as the cell shows it (a real at its decimals).
[[nodiscard]] FieldCheck CheckCellValue(const GridColumn& column, const CellValue& value);

}  // namespace ui
