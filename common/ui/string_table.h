// Numbered string tables: one text resource per program, each text once.
//
// Format: one entry per line, `<number> "<text>"`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class StringTable {
  public:
    struct Parse;
    [[nodiscard]] static Parse FromText(std::string_view text);

    // The text of a number; an unknown number gives an empty text.
    [[nodiscard]] const std::string& Text(int number) const;
    [[nodiscard]] bool Has(int number) const { return texts_.count(number) != 0; }
    [[nodiscard]] int Count() const { return static_cast<int>(texts_.size()); }

  private:
    std::map<int, std::string> texts_;
};

struct StringTable::Parse {
    std::optional<StringTable> table;
    std::string error;
};

}  // namespace ui
