/*
 * Turns a Workbook into an .xlsx or a .csv file, chosen by WriteExport from the path's suffix.
 * WriteXlsx builds the sheets with libxlsxwriter under a temporary name, one SheetWriter per sheet
 * gathering column widths and the first error, then closes the book and renames the file over the
 * target. WriteCsv has CsvText build the whole text in memory and hands it to WriteFileAtomically.
 * Both put the export's date after the other provenance lines and leave the cell of a number that
 * is not finite empty.
 */
#include "common/export/export_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include <xlsxwriter.h>

#include "common/cli/results_csv.h"

namespace exporting {
namespace {

// Names and texts from older files may be Latin-1: a text that is no valid UTF-8 is
// read as Latin-1, so that the workbook's XML stays well formed.
bool ValidUtf8(const std::string& s) {
    // The lead byte tells how many continuation bytes (10xxxxxx) must follow. For C3 A9, C3 >> 5
    // is 6, so one is wanted and A9 fits; a Latin-1 E9 followed by plain letters wants two and
    // fails.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;  // continuation bytes
        if (c >= 0x80) {
            if ((c >> 5) == 6) {
                n = 1;
            } else if ((c >> 4) == 14) {
                n = 2;
            } else if ((c >> 3) == 30) {
                n = 3;
            } else {
                return false;
            }
        }
        // Keeps s[i + k] inside the text when a sequence is cut off at its end.
        if (s.size() - i <= n)
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n + 1;
    }
    return true;
}

std::string Utf8(const std::string& s) {
    if (ValidUtf8(s))
        return s;
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Latin-1 codes are the first 256 of Unicode, so two bytes are enough: E9 becomes C3
            // (C0 | 3) and A9 (80 | 29).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The number as the table shows it, for the column widths.
std::string Shown(const Number& n) {
    // Empty like the cell itself, so that it does not widen the column.
    if (!std::isfinite(n.value))
        return {};
    char text[64];
    if (n.decimals < 0) {
        std::snprintf(text, sizeof text, "%.15g", n.value);
    } else {
        // The limit of 17 matches NumberFormat. A huge value is cut at 63 characters, which
        // affects the measured width alone, as this text is not what goes into the sheet.
        std::snprintf(text, sizeof text, "%.*f", std::min(n.decimals, 17), n.value);
    }
    return text;
}

// Counts the bytes that do not continue a character, so C3 A9 counts as one.
std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Closes and frees the book on the early returns of WriteXlsx. The normal path releases the book
// first and closes it by hand, because it needs the result.
struct WorkbookCloser {
    void operator()(lxw_workbook* w) const { (void)workbook_close(w); }
};

// Writes the cells of one sheet and notes the longest text of each column, so SetWidths must come
// after the last cell. It owns none of its pointers: the sheet and the formats belong to the
// workbook, which must stay open meanwhile.
class SheetWriter {
  public:
    SheetWriter(lxw_workbook* book, lxw_worksheet* sheet, lxw_format* bold)
        : book_(book), sheet_(sheet), bold_(bold) {}

    // An empty cell, an empty text and a number that is not finite write nothing but still count
    // as a column of length 0. `title` makes texts bold; a number takes the format of its decimals
    // instead.
    void Write(std::size_t row, std::size_t column, const Cell& cell, bool title) {
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(column);
        std::string shown;
        if (const auto* text = std::get_if<std::string>(&cell)) {
            shown = Utf8(*text);
            if (!shown.empty())
                Check(worksheet_write_string(sheet_, r, c, shown.c_str(), title ? bold_ : nullptr));
        } else if (const auto* number = std::get_if<Number>(&cell)) {
            shown = Shown(*number);
            if (std::isfinite(number->value))
                Check(worksheet_write_number(sheet_, r, c, number->value,
                                             NumberFormat(number->decimals)));
        }
        // Grown as cells arrive, since rows may differ in length.
        if (widths_.size() <= column)
            widths_.resize(column + 1, 0);
        widths_[column] = std::max(widths_[column], Characters(shown));
    }

    void WriteLine(std::size_t row, const std::vector<Cell>& cells, bool bold) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            Write(row, c, cells[c], bold);
    }

    // Columns wide enough for their longest text, within reason.
    void SetWidths() {
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            // Two characters of margin, then held within 6 to 80: a longest text of 3 gives 6, one
            // of 20 gives 22, one of 100 gives 80.
            const double width =
                static_cast<double>(std::clamp<std::size_t>(widths_[c] + 2, 6, 80));
            Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       width, nullptr));
        }
    }

    [[nodiscard]] lxw_error Error() const { return error_; }

  private:
    // One format for each number of decimals, made on first use and shared by the sheet's later
    // cells; 2 gives the pattern "0.00". Null, for decimals below 0, leaves the general format.
    lxw_format* NumberFormat(int decimals) {
        if (decimals < 0)
            return nullptr;
        decimals = std::min(decimals, 17);
        auto& format = numberFormats_[decimals];
        if (!format) {
            format = workbook_add_format(book_);
            const std::string pattern =
                decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }

    // Keeps the first error and lets the writing go on; WriteXlsx asks for it at the end.
    void Check(lxw_error e) {
        if (error_ == LXW_NO_ERROR)
            error_ = e;
    }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    std::map<int, lxw_format*> numberFormats_;
    std::vector<std::size_t> widths_;
    lxw_error error_ = LXW_NO_ERROR;
};

// A sheet's name: at most 31 characters, none of []:*?/\.
std::string SheetName(const std::string& name) {
    std::string out;
    for (const char c : Utf8(name)) {
        if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos)
            out += c;
    }
    // Removes whole characters although it pops bytes: the count falls only when the lead byte
    // goes, so the loop cannot stop in the middle of one.
    while (Characters(out) > 31)
        out.pop_back();
    // The provenance sheet's name is kept for the sheet that WriteXlsx adds after the tables.
    if (out.empty() || out == kProvenanceSheet)
        out = "Table";
    return out;
}

std::vector<Cell> ExportedLine(const Workbook& w) {
    return {std::string("Exported"), UtcText(w.exported)};
}

// The number is passed on without its decimals, which matter to the workbook alone. An empty cell
// adds nothing, so just the commas of AppendCsvLine mark its place.
void AppendCsvCell(std::string& out, const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        cli::AppendCsvField(out, *text);
    } else if (const auto* number = std::get_if<Number>(&cell)) {
        if (std::isfinite(number->value))
            cli::AppendCsvNumber(out, number->value);
    }
}

void AppendCsvLine(std::string& out, const std::vector<Cell>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvCell(out, cells[i]);
    }
    out += '\n';
}

}  // namespace

std::string UtcText(std::time_t t) {
    std::tm utc{};
    // Broken down as UTC, so the text does not depend on the machine's time zone.
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

core::IoStatus WriteXlsx(const std::string& path, const Workbook& w) {
    // In the target's own directory, so that the rename need not cross file systems.
    const std::string temporary = path + ".part";
    std::error_code ignored;
    {
        lxw_workbook_options options{};
        std::unique_ptr<lxw_workbook, WorkbookCloser> book(
            workbook_new_opt(temporary.c_str(), &options));
        if (!book)
            return core::IoStatus::Failure("the workbook could not be made");
        // The document's date is the export's, so an export depends on its input only.
        const std::string title = Utf8(w.table.name);
        lxw_doc_properties properties{};
        properties.title = const_cast<char*>(title.c_str());
        properties.created = w.exported;
        lxw_error error = workbook_set_properties(book.get(), &properties);
        lxw_format* bold = workbook_add_format(book.get());
        format_set_bold(bold);

        std::vector<const Table*> tables{&w.table};
        for (const Table& more : w.more)
            tables.push_back(&more);
        std::vector<lxw_worksheet*> sheets;
        for (const Table* t : tables)
            sheets.push_back(workbook_add_worksheet(book.get(), SheetName(t->name).c_str()));
        lxw_worksheet* provenance = workbook_add_worksheet(book.get(), kProvenanceSheet);
        // Tested before any cell is written, as SheetWriter uses its sheet unchecked. The library
        // gives null for a name it refuses, such as one already used in the book.
        if (std::find(sheets.begin(), sheets.end(), nullptr) != sheets.end() || !provenance)
            return core::IoStatus::Failure("the workbook's sheets could not be made");
        lxw_error sheetError = LXW_NO_ERROR;
        for (std::size_t k = 0; k < tables.size(); ++k) {
            SheetWriter sheet(book.get(), sheets[k], bold);
            for (std::size_t c = 0; c < tables[k]->titles.size(); ++c)
                sheet.Write(0, c, tables[k]->titles[c], true);
            for (std::size_t r = 0; r < tables[k]->rows.size(); ++r)
                sheet.WriteLine(r + 1, tables[k]->rows[r], false);
            sheet.SetWidths();
            worksheet_freeze_panes(sheets[k], 1, 0);
            if (sheetError == LXW_NO_ERROR)
                sheetError = sheet.Error();
        }

        SheetWriter origin(book.get(), provenance, bold);
        std::size_t row = 0;
        for (const ProvenanceLine& line : w.provenance.lines) {
            origin.Write(row, 0, line.label, true);
            for (std::size_t c = 0; c < line.values.size(); ++c)
                origin.Write(row, c + 1, line.values[c], false);
            ++row;
        }
        const std::vector<Cell> exported = ExportedLine(w);
        origin.Write(row, 0, exported[0], true);
        origin.Write(row, 1, exported[1], false);
        origin.SetWidths();

        // The earliest failure is the one reported: properties, then table sheets, then
        // provenance, then closing.
        if (error == LXW_NO_ERROR)
            error = sheetError != LXW_NO_ERROR ? sheetError : origin.Error();
        // Closing is what writes the file, so its result counts too. release() keeps
        // WorkbookCloser from closing the book a second time.
        const lxw_error closed = workbook_close(book.release());
        if (error == LXW_NO_ERROR)
            error = closed;
        if (error != LXW_NO_ERROR) {
            std::filesystem::remove(temporary, ignored);
            return core::IoStatus::Failure(lxw_strerror(error));
        }
    }
    std::filesystem::rename(temporary, path, ignored);
    if (ignored) {
        // Copied first, because remove() overwrites the error code.
        const std::string why = ignored.message();
        std::filesystem::remove(temporary, ignored);
        return core::IoStatus::Failure(why);
    }
    return core::IoStatus::Success();
}

std::string CsvText(const Workbook& w) {
    std::string out;
    // A copy, so that the date's line can be added while the workbook stays unchanged.
    std::vector<ProvenanceLine> lines = w.provenance.lines;
    lines.push_back({"Exported", {UtcText(w.exported)}});
    for (const ProvenanceLine& line : lines) {
        std::vector<Cell> cells{line.label};
        cells.insert(cells.end(), line.values.begin(), line.values.end());
        out += "# ";
        AppendCsvLine(out, cells);
    }
    const auto appendTable = [&out](const Table& t) {
        AppendCsvLine(out, std::vector<Cell>(t.titles.begin(), t.titles.end()));
        for (const std::vector<Cell>& row : t.rows)
            AppendCsvLine(out, row);
    };
    appendTable(w.table);
    for (const Table& more : w.more) {
        out += '\n';
        appendTable(more);
    }
    return out;
}

core::IoStatus WriteCsv(const std::string& path, const Workbook& w) {
    return core::WriteFileAtomically(path, CsvText(w));
}

core::IoStatus WriteExport(const std::string& path, const Workbook& w) {
    std::string suffix = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Table.CSV" becomes ".csv" and gives a CSV; any other suffix, or none, gives a workbook.
    return suffix == ".csv" ? WriteCsv(path, w) : WriteXlsx(path, w);
}

}  // namespace exporting
