// Grid configurations: named, typed fixed-width columns with titles, formats and
// flags, one text resource per configuration name.
//
// Format:
//   grid <name>
//   column <type> <width> "<title>" [flag ...]
// Types: text:<n> (n bytes with the terminator, so at most n-1 characters), real:<d>
// (d decimals shown), int (16-bit). Flags: head, hidden, key1, key2, key3, readonly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

struct GridConfig {
    std::string name;
    std::vector<GridColumn> columns;
};

struct GridConfigParse {
    std::optional<GridConfig> config;
    std::string error;
};

[[nodiscard]] GridConfigParse ParseGridConfig(std::string_view text);

}  // namespace ui
