// A workbook written by the exports, read back from its XML parts (taken out with
// `unzip -p`): per sheet, by name, its cells with their type, value and whether their
// font is bold; and the raw XML of the parts that hold cells, to compare two exports.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct XlsxCell {
    enum class Type { kText, kNumber };
    Type type = Type::kText;
    std::string text;  // a text cell's text, a number cell's stored digits
    double number = 0;
    bool bold = false;
    int style = 0;             // the cell's format index
    std::string numberFormat;  // the format code of a number cell ("0.00"), or empty
    bool operator==(const XlsxCell&) const = default;
};

struct XlsxSheet {
    std::string name;
    std::map<std::string, XlsxCell> cells;  // by reference, "A1"
    [[nodiscard]] const XlsxCell* At(const std::string& reference) const;
    // The text of cell (row, column), both from 0; a number's stored digits; empty when
    // there is no such cell.
    [[nodiscard]] std::string Text(int row, int column) const;
    [[nodiscard]] int Rows() const;  // one past the last row with a cell
};

struct XlsxWorkbook {
    std::vector<XlsxSheet> sheets;  // in workbook order
    // The parts with cells, shared strings and styles, by name, as written.
    std::map<std::string, std::string> parts;
    [[nodiscard]] const XlsxSheet* Sheet(const std::string& name) const;
};

// Reads the workbook; nullopt when it is no readable workbook.
[[nodiscard]] std::optional<XlsxWorkbook> ReadXlsx(const std::filesystem::path& file);

// "A1" for (0, 0).
[[nodiscard]] std::string CellReference(int row, int column);

}  // namespace test_support
