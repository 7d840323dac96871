#include "common/cli/results_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace cli {
namespace {

TEST(ResultsCsv, HeaderNamesTheValueColumns) {
    EXPECT_EQ(CsvHeader("r", 3), "case,scenario,strategy,r0,r1,r2\n");
    EXPECT_EQ(CsvHeader("c", 0), "case,scenario,strategy\n");
    EXPECT_EQ(CsvHeader("c", 13),
              "case,scenario,strategy,c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12\n");
}

TEST(ResultsCsv, NamesAreQuotedWhereTheyNeedIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"\r\n", "\"\r\n\""},
        {"\"", "\"\"\"\""},
        {" spaced ", " spaced "},
        {"semi;colon", "semi;colon"},
        {"tab\there", "tab\there"},
    };
    for (const auto& [name, field] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CsvField(name), field);
        std::string row;
        AppendCsvRow(row, name, "S", name, {});
        EXPECT_EQ(row, field + ",S," + field + "\n");
    }
}

// Every number as printf's "%.17g" gives it, so a row read back gives the same doubles.
TEST(ResultsCsv, NumbersPrintAsPrintfWithSeventeenDigits) {
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        0.1,
                                        1.0 / 3.0,
                                        -1e300,
                                        123456789012345678.0,
                                        1e-5,
                                        1e16,
                                        1e17,
                                        std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::nan("")};
    // The expected row starts with the three names, and each number brings its own leading comma,
    // so no separator is left over at the end.
    std::string expected = "c,s,t";
    for (const double v : values) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, ",%.17g", v);
        expected += buffer;
    }
    expected += "\n";
    // Text already in the string must survive, because callers can gather many rows in one buffer.
    std::string row = "left alone\n";
    AppendCsvRow(row, "c", "s", "t", values);
    EXPECT_EQ(row, "left alone\n" + expected);
}

TEST(ResultsCsv, RowWithoutValuesHasItsEmptyFields) {
    std::string row;
    AppendCsvRowWithoutValues(row, "", "S,1", "T", 4);
    // Four missing values still give four commas after the strategy, so the row has 3 + 4 = 7
    // fields, as many as a header for four values.
    EXPECT_EQ(row, ",\"S,1\",T,,,,\n");
}

}  // namespace
}  // namespace cli
