/*
 * Reads a workbook by running `unzip` once for each XML part and picking elements and attributes
 * out of the text with regular expressions, without an XML parser. ReadXlsx drives the rest: it
 * first turns shared strings and styles into tables in file order, because cells refer to both by
 * index, and then resolves each sheet's cells against them. Cells are keyed by references such as
 * "B3", which CellReference builds from zero-based numbers and Position takes apart again.
 */
#include "tests/support/xlsx_reader.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace test_support {
namespace {

std::optional<std::string> Part(const std::filesystem::path& file, const std::string& part) {
    const std::string command = "unzip -p '" + file.string() + "' '" + part + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, n);
    // A part that is not in the archive makes `unzip` exit with a non-zero status, so the status,
    // not empty output, tells a missing part from an empty one.
    if (pclose(pipe) != 0)
        return std::nullopt;
    return text;
}

// "&amp;" must come last: "&amp;lt;" then ends as the literal "&lt;", where an earlier turn would
// make it "<". Each search resumes after the character just put in, so that one is not decoded
// twice.
std::string Unescape(std::string s) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : kEntities) {
        for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::string(entity).size(), ch);
    }
    return s;
}

// A missing attribute gives an empty string, which callers using atoi read as 0.
std::string Attribute(const std::string& element, const std::string& name) {
    const std::regex re("\\b" + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(element, m, re) ? Unescape(m[1]) : std::string();
}

// The word boundary keeps "c" from matching "<cols". Trying "/>" first ends a self-closing element
// there, instead of running on to the next element's closing tag.
std::vector<std::string> Elements(const std::string& xml, const std::string& tag) {
    std::vector<std::string> found;
    const std::regex re("<" + tag + "\\b[^>]*?(/>|>[\\s\\S]*?</" + tag + ">)");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    return found;
}

std::string Inner(const std::string& element, const std::string& tag) {
    const std::regex re("<" + tag + "\\b[^>]*>([\\s\\S]*?)</" + tag + ">");
    std::smatch m;
    return std::regex_search(element, m, re) ? Unescape(m[1]) : std::string();
}

// Letters count in base 26 with A as 1, and must be upper case: "AB12" gives 1 * 26 + 2 = 28, so
// column 27 and row 11, both from 0.
std::pair<int, int> Position(const std::string& reference) {
    int column = 0;
    std::size_t i = 0;
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i)
        column = column * 26 + (reference[i] - 'A' + 1);
    return {std::atoi(reference.c_str() + i) - 1, column - 1};
}

}  // namespace

// The inverse of Position. There is no zero digit, hence the c - 1: column 27 starts at c = 28,
// gives 'B', then c = 1 gives 'A', making "AB".
std::string CellReference(int row, int column) {
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// The pointer leads into `cells`, so it lasts only as long as that entry does.
const XlsxCell* XlsxSheet::At(const std::string& reference) const {
    const auto it = cells.find(reference);
    return it == cells.end() ? nullptr : &it->second;
}

std::string XlsxSheet::Text(int row, int column) const {
    const XlsxCell* cell = At(CellReference(row, column));
    return cell ? cell->text : std::string();
}

int XlsxSheet::Rows() const {
    int rows = 0;
    // The map sorts references as text, "A10" before "A2", so its last key need not be in the last
    // row and every cell is looked at.
    for (const auto& [reference, cell] : cells)
        rows = std::max(rows, Position(reference).first + 1);
    return rows;
}

const XlsxSheet* XlsxWorkbook::Sheet(const std::string& name) const {
    for (const XlsxSheet& s : sheets) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

std::optional<XlsxWorkbook> ReadXlsx(const std::filesystem::path& file) {
    const auto workbookXml = Part(file, "xl/workbook.xml");
    const auto stylesXml = Part(file, "xl/styles.xml");
    if (!workbookXml || !stylesXml)
        return std::nullopt;
    XlsxWorkbook book;
    book.parts["xl/styles.xml"] = *stylesXml;
    std::vector<std::string> strings;
    // Shared strings are optional, unlike the workbook and styles parts.
    if (const auto shared = Part(file, "xl/sharedStrings.xml")) {
        book.parts["xl/sharedStrings.xml"] = *shared;
        for (const std::string& si : Elements(*shared, "si"))
            strings.push_back(Inner(si, "t"));
    }
    // Styles: the bold fonts, the number format codes, each format's font and code.
    std::vector<bool> boldFonts;
    for (const std::string& font : Elements(Elements(*stylesXml, "fonts").at(0), "font"))
        boldFonts.push_back(font.find("<b/>") != std::string::npos);
    std::map<std::string, std::string> codes;
    for (const std::string& f : Elements(*stylesXml, "numFmt"))
        codes[Attribute(f, "numFmtId")] = Attribute(f, "formatCode");
    std::vector<std::pair<bool, std::string>> formats;
    // Only the xf elements inside cellXfs count, since a cell's "s" is an index into that list; xf
    // elements elsewhere in the styles would shift it.
    for (const std::string& xf : Elements(Elements(*stylesXml, "cellXfs").at(0), "xf")) {
        const auto font = static_cast<std::size_t>(std::atoi(Attribute(xf, "fontId").c_str()));
        // An id without a numFmt element gets an empty code.
        formats.emplace_back(font < boldFonts.size() && boldFonts[font],
                             codes[Attribute(xf, "numFmtId")]);
    }
    int index = 1;
    for (const std::string& sheetElement : Elements(*workbookXml, "sheet")) {
        XlsxSheet sheet;
        sheet.name = Attribute(sheetElement, "name");
        // The part is found by the sheet's place in the workbook, the first being sheet1.xml, and
        // not through its relationship id.
        const std::string part = "xl/worksheets/sheet" + std::to_string(index++) + ".xml";
        const auto xml = Part(file, part);
        if (!xml)
            return std::nullopt;
        book.parts[part] = *xml;
        for (const std::string& c : Elements(*xml, "c")) {
            XlsxCell cell;
            cell.style = std::atoi(Attribute(c, "s").c_str());
            const auto style = static_cast<std::size_t>(cell.style);
            // A cell without "s" has style 0 and so takes the first format; an index out of range
            // leaves the defaults.
            if (style < formats.size()) {
                cell.bold = formats[style].first;
                cell.numberFormat = formats[style].second;
            }
            const std::string type = Attribute(c, "t");
            const std::string value = Inner(c, "v");
            // Here the value is an index into the shared strings, not the text itself.
            if (type == "s") {
                const auto i = static_cast<std::size_t>(std::atoi(value.c_str()));
                cell.text = i < strings.size() ? strings[i] : std::string();
            } else if (type == "inlineStr" || type == "str") {
                cell.text = Inner(c, "t");
            } else {
                // A cell with no type lands here, even an empty one, which gets empty text and the
                // number 0.
                cell.type = XlsxCell::Type::kNumber;
                cell.text = value;
                cell.number = std::strtod(value.c_str(), nullptr);
            }
            sheet.cells[Attribute(c, "r")] = cell;
        }
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}

}  // namespace test_support
