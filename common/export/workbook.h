// What an export writes, as data: a table (column titles, then rows of cells that are
// texts or numbers, each number with the decimals it is shown at) and its provenance
// (labelled lines of cells: where the table came from). The dialogs and the headless
// modes gather these; the workbook and CSV writers only write them.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace exporting {

struct Number {
    double value = 0;
    // As shown; below 0 the spreadsheet's general format. A value that is no number is
    // written as an empty cell.
    int decimals = 2;
    bool operator==(const Number&) const = default;
};

// An empty cell, a text or a number.
using Cell = std::variant<std::monostate, std::string, Number>;

struct Table {
    std::string name;  // the sheet's name
    std::vector<std::string> titles;
    std::vector<std::vector<Cell>> rows;
};

struct ProvenanceLine {
    std::string label;
    std::vector<Cell> values;
};

struct Provenance {
    std::vector<ProvenanceLine> lines;

    void Add(std::string label, std::vector<Cell> values = {}) {
        lines.push_back({std::move(label), std::move(values)});
    }
};

struct Workbook {
    Table table;
    // Tables that belong with the first: in a workbook a sheet each after it, in a CSV each
    // after a blank line (as the headless modes write two tables).
    std::vector<Table> more;
    Provenance provenance;
    std::time_t exported = 0;  // the date of the export, the last line of the provenance
};

// A case of an exported table: its name (empty for one not saved) and the names of its
// scenario and strategy.
struct CaseRef {
    std::string name;
    std::string scenario;
    std::string strategy;
};

// What a window hands a dialog that exports a table: the provenance of a table showing
// those cases.
using ProvenanceSource = std::function<Provenance(const std::vector<CaseRef>& cases)>;

// The time as "YYYY-MM-DD HH:MM:SS UTC".
[[nodiscard]] std::string UtcText(std::time_t t);

}  // namespace exporting
