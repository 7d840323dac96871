// kavratrv --evaluate --xlsx: the overview of all cases as a workbook, read back from
// its XML parts; an unchanged file exported twice gives the same cells, the export date
// the only difference; a workbook that cannot be written is told.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "run_program.h"
#include "tests/common/cli/csv_text.h"
#include "tests/support/xlsx_reader.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;
using test_support::XlsxCell;
using test_support::XlsxSheet;

// Runs with the export dated `epoch`.
ProgramRun RunDated(const std::vector<std::string>& args, const fs::path& dir, const char* epoch) {
    setenv("SOURCE_DATE_EPOCH", epoch, 1);
    ProgramRun run = RunProgram(args, dir);
    unsetenv("SOURCE_DATE_EPOCH");
    return run;
}

// The labels of the provenance's lines, in order.
std::vector<std::string> Labels(const XlsxSheet& sheet) {
    std::vector<std::string> labels;
    for (int r = 0; r < sheet.Rows(); ++r)
        labels.push_back(sheet.Text(r, 0));
    return labels;
}

TEST(HeadlessXlsx, UnchangedFileGivesTheSameCellsTwice) {
    const ScratchFolder scratch("xlsx");
    const fs::path& dir = scratch.Path();
    ASSERT_EQ(RunProgram({"--evaluate", "--save", "OUT.TRV"}, dir).status, 0);
    const ProgramRun first =
        RunDated({"--evaluate", "OUT.TRV", "--xlsx", "a.xlsx"}, dir, "1767225600");
    ASSERT_EQ(first.status, 0) << first.err;
    const ProgramRun second =
        RunDated({"--evaluate", "OUT.TRV", "--xlsx", "b.xlsx"}, dir, "1767312000");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, first.out);  // the CSV rows still go to standard output

    const auto a = test_support::ReadXlsx(dir / "a.xlsx");
    const auto b = test_support::ReadXlsx(dir / "b.xlsx");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->sheets.size(), 2u);
    const XlsxSheet& table = a->sheets[0];
    EXPECT_EQ(table.name, "Overview of all cases");
    EXPECT_EQ(table.cells, b->sheets[0].cells);

    // The table: the cases of the CSV, names as texts, the results as numbers.
    const auto lines = cli_test::Lines(first.out);
    ASSERT_EQ(table.Rows(), static_cast<int>(lines.size()));
    const char* titles[] = {"Case", "Scenario", "Strategy", "r17 regional income per person"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(table.Text(0, c), titles[c]);
        EXPECT_TRUE(table.At(test_support::CellReference(0, c))->bold);
    }
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = cli_test::Fields(lines[line]);
        int row = 0;
        while (row < table.Rows() && table.Text(row, 0) != fields[0])
            ++row;
        ASSERT_LT(row, table.Rows()) << fields[0];
        EXPECT_EQ(table.Text(row, 1), fields[1]);
        EXPECT_EQ(table.Text(row, 2), fields[2]);
        const XlsxCell* income = table.At(test_support::CellReference(row, 3));
        ASSERT_NE(income, nullptr);
        EXPECT_EQ(income->type, XlsxCell::Type::kNumber);
        // The workbook's writer stores 16 significant digits: within 1e-15 relative.
        const double value = std::strtod(fields[3 + 17].c_str(), nullptr);
        EXPECT_NEAR(income->number, value, std::abs(value) * 1e-15);
        EXPECT_EQ(income->numberFormat, "0");
    }

    // The provenance: the same lines, only the export date differs.
    const XlsxSheet& pa = a->sheets[1];
    const XlsxSheet& pb = b->sheets[1];
    EXPECT_EQ(pa.name, "Provenance");
    const std::vector<std::string> labels = Labels(pa);
    ASSERT_EQ(labels, Labels(pb));
    const int last = pa.Rows() - 1;
    for (const auto& [reference, cell] : pa.cells) {
        if (reference == test_support::CellReference(last, 1))
            continue;
        EXPECT_EQ(pb.cells.at(reference), cell) << reference;
    }
    EXPECT_EQ(pa.Text(last, 0), "Exported");
    EXPECT_EQ(pa.Text(last, 1), "2026-01-01 00:00:00 UTC");
    EXPECT_EQ(pb.Text(last, 1), "2026-01-02 00:00:00 UTC");
    EXPECT_EQ(pa.Text(0, 1), "kavratrv");
    EXPECT_EQ(pa.Text(1, 0), "File");
    EXPECT_EQ(pa.Text(1, 1), "OUT.TRV");
    EXPECT_EQ(pa.Text(1, 2), "saved");
    EXPECT_EQ(pa.Text(2, 0), "Model values");
    EXPECT_EQ(pa.Text(2, 1), "built in");
    EXPECT_EQ(pa.Text(2, 3).size(), 64u);  // the SHA-256 in hexadecimal
    for (const char* label : {"Scenario", "Strategy", "Case", "MCA weight", "Class weights"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    // Each scenario's six variables as numbers.
    const int scenario =
        static_cast<int>(std::find(labels.begin(), labels.end(), "Scenario") - labels.begin());
    EXPECT_EQ(pa.Text(scenario, 3), "PopulationGrowth");
    EXPECT_EQ(pa.At(test_support::CellReference(scenario, 4))->type, XlsxCell::Type::kNumber);
}

TEST(HeadlessXlsx, UnwritableWorkbookIsTold) {
    const ScratchFolder scratch("xlsx-fail");
    const ProgramRun run =
        RunProgram({"--evaluate", "--xlsx", "NO/SUCH/DIR/X.xlsx"}, scratch.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("NO/SUCH/DIR/X.xlsx"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(scratch / "NO"));
}

}  // namespace
}  // namespace workbench_test
