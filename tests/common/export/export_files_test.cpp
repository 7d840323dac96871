// The export writers: a workbook read back from its XML parts (sheets, cell types and
// values, bold titles, number formats, the provenance sheet), the same workbook twice
// giving the same parts, the CSV with its comment lines, and a failed write.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/export/export_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

namespace {

using exporting::Cell;
using exporting::Number;
using test_support::XlsxCell;

// One workbook serves the tests below, so each expected cell or CSV line can be worked out from
// here. The second value of a Number is the count of decimals to show: 2 gives the format 0.00, 0
// gives 0, and -1 leaves the cell without a number format.
exporting::Workbook Sample() {
    exporting::Workbook w;
    w.exported = 1767225600;  // 2026-01-01 00:00:00 UTC
    w.table.name = "Overview of all cases";
    w.table.titles = {"Case", "Income", "Share"};
    // The rows hold what the writers must treat apart: a Latin-1 byte beside the XML characters <,
    // & and >, a NaN, an empty Cell, and a text with quotes and a comma that a CSV field has to
    // quote.
    w.table.rows = {
        {std::string("BASE"), Number{70968.123456789, 0}, Number{0.125, 2}},
        {std::string("Caf\xe9 <&>"), Number{std::numeric_limits<double>::quiet_NaN(), 0},
         Number{1.0 / 3.0, -1}},
        {std::string("say \"x\", y"), Cell{}, Number{-2.5, 1}},
    };
    w.provenance.Add("Program", {std::string("kavratrv"), std::string("1.0")});
    w.provenance.Add("Class weights", {Number{0.5, -1}, Number{0.25, -1}});
    return w;
}

TEST(ExportFiles, WorkbookReadsBack) {
    const test_support::ScratchFolder folder("xlsx");
    const auto path = folder / "out.xlsx";
    ASSERT_TRUE(exporting::WriteXlsx(path.string(), Sample()));
    const auto book = test_support::ReadXlsx(path);
    // ASSERT rather than EXPECT, since the lines below dereference the book and index both sheets.
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheets.size(), 2u);
    EXPECT_EQ(book->sheets[0].name, "Overview of all cases");
    EXPECT_EQ(book->sheets[1].name, "Provenance");
    const test_support::XlsxSheet& t = book->sheets[0];
    // For a text cell the number stays 0 and for a number the text stays empty; the loop compares
    // the one that fits the type.
    const struct {
        const char* reference;
        XlsxCell::Type type;
        std::string text;
        double number;
        bool bold;
        std::string format;
    } cells[] = {
        {"A1", XlsxCell::Type::kText, "Case", 0, true, ""},
        {"C1", XlsxCell::Type::kText, "Share", 0, true, ""},
        {"A2", XlsxCell::Type::kText, "BASE", 0, false, ""},
        {"B2", XlsxCell::Type::kNumber, "", 70968.123456789, false, "0"},
        {"C2", XlsxCell::Type::kNumber, "", 0.125, false, "0.00"},
        {"A3", XlsxCell::Type::kText, "Caf\xc3\xa9 <&>", 0, false, ""},  // Latin-1 read as such
        {"C3", XlsxCell::Type::kNumber, "", 1.0 / 3.0, false, ""},
        {"A4", XlsxCell::Type::kText, "say \"x\", y", 0, false, ""},
        {"C4", XlsxCell::Type::kNumber, "", -2.5, false, "0.0"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.reference);
        const XlsxCell* cell = t.At(c.reference);
        // A cell that is not there ends the whole test here, before the pointer is used.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->type, c.type);
        if (c.type == XlsxCell::Type::kText)
            EXPECT_EQ(cell->text, c.text);
        else
            EXPECT_EQ(cell->number, c.number);  // stored exactly, shown at its decimals
        EXPECT_EQ(cell->bold, c.bold);
        EXPECT_EQ(cell->numberFormat, c.format);
    }
    EXPECT_EQ(t.At("B3"), nullptr);  // no number: an empty cell
    EXPECT_EQ(t.At("B4"), nullptr);
    // The title row and three data rows; the empty B3 and B4 do not shorten the sheet.
    EXPECT_EQ(t.Rows(), 4);
    // In a worksheet part, pane splits or freezes the view and col carries column widths. Their
    // presence is checked, not their values.
    EXPECT_NE(book->parts.at("xl/worksheets/sheet1.xml").find("<pane"), std::string::npos);
    EXPECT_NE(book->parts.at("xl/worksheets/sheet1.xml").find("<col "), std::string::npos);

    const test_support::XlsxSheet& p = book->sheets[1];
    // Text counts rows and columns from zero, so (1, 0) is A2, the title of the row whose numbers
    // are read at B2 and C2.
    EXPECT_EQ(p.Text(0, 0), "Program");
    EXPECT_TRUE(p.At("A1")->bold);
    EXPECT_EQ(p.Text(0, 1), "kavratrv");
    EXPECT_EQ(p.Text(1, 0), "Class weights");
    EXPECT_EQ(p.At("B2")->number, 0.5);
    EXPECT_EQ(p.At("C2")->number, 0.25);
    // Sample adds two provenance lines; the third comes from the writer, made from the workbook's
    // export time.
    EXPECT_EQ(p.Text(2, 0), "Exported");
    EXPECT_EQ(p.Text(2, 1), "2026-01-01 00:00:00 UTC");
    EXPECT_EQ(p.Rows(), 3);
}

// The workbook depends on its contents only: the same workbook gives the same parts,
// another export date changes the provenance's last line only.
TEST(ExportFiles, SameWorkbookSameParts) {
    const test_support::ScratchFolder folder("xlsx-twice");
    exporting::Workbook w = Sample();
    ASSERT_TRUE(exporting::WriteXlsx((folder / "a.xlsx").string(), w));
    ASSERT_TRUE(exporting::WriteXlsx((folder / "b.xlsx").string(), w));
    // One day in seconds, which moves the export date from 2026-01-01 to 2026-01-02.
    w.exported += 86400;
    ASSERT_TRUE(exporting::WriteXlsx((folder / "c.xlsx").string(), w));
    const auto a = test_support::ReadXlsx(folder / "a.xlsx");
    const auto b = test_support::ReadXlsx(folder / "b.xlsx");
    const auto c = test_support::ReadXlsx(folder / "c.xlsx");
    ASSERT_TRUE(a && b && c);
    // This compares the XML parts after unpacking, not the bytes of the two files.
    EXPECT_EQ(a->parts, b->parts);
    EXPECT_EQ(a->sheets[0].cells.size(), c->sheets[0].cells.size());
    EXPECT_EQ(a->parts.at("xl/worksheets/sheet1.xml"), c->parts.at("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(c->sheets[1].Text(2, 1), "2026-01-02 00:00:00 UTC");
}

TEST(ExportFiles, CsvHasTheProvenanceAsComments) {
    // The CSV ignores the decimals to show and writes up to 17 significant digits, enough to read
    // the same double back: 70968.123456789 becomes 70968.123456789006, while 0.125 needs no more.
    // NaN and the empty Cell both give an empty field, and the Latin-1 byte stays one byte, where
    // the workbook holds it as UTF-8.
    const std::string expected =
        "# Program,kavratrv,1.0\n"
        "# Class weights,0.5,0.25\n"
        "# Exported,2026-01-01 00:00:00 UTC\n"
        "Case,Income,Share\n"
        "BASE,70968.123456789006,0.125\n"
        "Caf\xe9 <&>,,0.33333333333333331\n"
        "\"say \"\"x\"\", y\",,-2.5\n";
    EXPECT_EQ(exporting::CsvText(Sample()), expected);
    const test_support::ScratchFolder folder("csv");
    // The upper-case extension must still select the CSV form.
    ASSERT_TRUE(exporting::WriteExport((folder / "out.CSV").string(), Sample()));
    EXPECT_EQ(test_support::ReadText(folder / "out.CSV"), expected);
}

// A folder that does not exist: a failure with a reason, and no file left behind.
TEST(ExportFiles, FailedWriteLeavesNothing) {
    const test_support::ScratchFolder folder("xlsx-fail");
    for (const char* name : {"missing/out.xlsx", "missing/out.csv"}) {
        SCOPED_TRACE(name);
        const core::IoStatus status = exporting::WriteExport((folder / name).string(), Sample());
        EXPECT_FALSE(status);
        EXPECT_FALSE(status.message.empty());
    }
    // The scratch folder itself must be empty, so a writer that created the folder "missing" on
    // its way would fail here too.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
