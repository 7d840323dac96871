// Grid cell rules: read from a column line, and the check of a typed text or stored
// value against them.
#include <limits>

#include <gtest/gtest.h>

#include "common/ui/grid_config.h"

namespace ui {
namespace {

GridColumn ColumnOf(const std::string& line) {
    const GridConfigParse parse = ParseGridConfig("grid G\n" + line);
    EXPECT_TRUE(parse.config) << parse.error;
    return parse.config ? parse.config->columns.front() : GridColumn{};
}

TEST(GridCellRules, FollowTheFlags) {
    const GridColumn c = ColumnOf(
        "column real:1 50 \"Rise\" key1 readonly @RNG(0,2.5)@MBOX(From 0 to 2.5 m (rise).:Sea "
        "level)@MND");
    // Equality, not a bit test, so a flag set by mistake fails as well.
    EXPECT_EQ(c.flags, kColumnFirstKey | kColumnReadOnly);
    EXPECT_EQ(c.decimals, 1);
    ASSERT_TRUE(c.rules.range);
    EXPECT_EQ(c.rules.range->high, 2.5);
    ASSERT_TRUE(c.rules.message);
    // The inner pair "(rise)" is balanced, so it belongs to the text and does not end the keyword.
    // The colon parts the text from the caption.
    EXPECT_EQ(c.rules.message->text, "From 0 to 2.5 m (rise).");
    EXPECT_EQ(c.rules.message->caption, "Sea level");
    EXPECT_TRUE(c.rules.mandatory);

    const GridColumn name = ColumnOf("column text:20 90 \"Name\" head @LIMIT(12)@EXCLUDE(/)");
    EXPECT_EQ(name.rules.limit, 12);
    EXPECT_EQ(name.rules.excluded, "/");
    // The capacity is one less than the declared size: text:20 holds 19 characters. The limit of
    // 12 is a separate rule and does not lower it.
    EXPECT_EQ(name.TextCapacity(), 19);
    // No rules: nothing is asked of the cell but its type.
    const GridColumn plain = ColumnOf("column int 30 \"Cell\"");
    EXPECT_FALSE(plain.rules.range || plain.rules.message || plain.rules.limit);
}

TEST(GridCellRules, RefusedWhenTheyDoNotFitACell) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The last two rows fix the order on a line: flags stand before the first @ keyword. After it,
    // key1 is stray text, while an unknown word before it is reported as a flag.
    const Case cases[] = {
        {"column text:13 60 \"x\" @RNG(0,5)", "@RNG needs a number column"},
        {"column real:2 60 \"x\" @LIMIT(4)", "@LIMIT needs a text column"},
        {"column text:13 60 \"x\" @LIMIT(13)", "@LIMIT must be 1 to"},
        {"column text:13 60 \"x\" @LIMIT(0)", "@LIMIT must be 1 to"},
        {"column real:2 60 \"x\" @DECP(3)", "a cell takes only"},
        {"column real:2 60 \"x\" @BITMAP(add)", "a cell takes only"},
        {"column real:2 60 \"x\" @3D1", "a cell takes only"},
        {"column real:2 60 \"x\" @RNG(5,1)", "@RNG needs two numbers"},
        {"column real:2 60 \"x\" @MBOX(unclosed", "unbalanced parentheses"},
        {"column real:2 60 \"x\" @RNG(0,1) key1", "text outside a keyword"},
        {"column real:2 60 \"x\" sparkly @RNG(0,1)", "unknown column flag 'sparkly'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const GridConfigParse parse = ParseGridConfig(std::string("grid G\n") + c.line);
        EXPECT_FALSE(parse.config);
        // The table holds only a telling part of each message, so the wording around it may change
        // freely.
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
        EXPECT_EQ(parse.error.rfind("line 2: ", 0), 0u) << parse.error;
    }
}

TEST(CheckCellText, EachColumnKindRefusesAndAccepts) {
    struct Case {
        const char* column;
        const char* text;
        bool ok;
        double number;       // accepted number cells
        const char* stored;  // accepted text cells
        const char* message;
    };
    // Numbers are rounded before the range is tested: with two decimals 5.004 becomes 5.00 and
    // passes an upper bound of 5, while 5.01 stays above it. 40000 is beyond the 32767 of a
    // std::int16_t, the type an int cell is stored in. Text over the capacity is cut and accepted,
    // but text over @LIMIT is refused. A text that differs from a @CHCI choice in case is accepted
    // and kept as typed.
    const Case cases[] = {
        {"real:2 50 \"v\"", "abc", false, 0, "", "Enter a number."},
        {"real:2 50 \"v\"", "1.5x", false, 0, "", "Enter a number."},
        {"real:2 50 \"v\"", " 2.5 ", true, 2.5, "", ""},
        {"real:2 50 \"v\"", "1.234", true, 1.23, "", ""},  // taken at its decimals
        {"real:2 50 \"v\" @RNG(0,5)@MBOX(From 0 to 5.:Illegal value)", "5.004", true, 5, "", ""},
        {"real:2 50 \"v\" @RNG(0,5)@MBOX(From 0 to 5.:Illegal value)", "5.01", false, 0, "",
         "From 0 to 5."},
        {"real:2 50 \"v\" @RNG(0,5)", "-1", false, 0, "", "Enter a value from 0 to 5."},
        {"real:2 50 \"v\" @MND", "", false, 0, "", "A value is required."},
        {"int 30 \"n\"", "2.5", false, 0, "", "Enter a whole number."},
        {"int 30 \"n\"", "40000", false, 0, "", "Enter a whole number."},
        {"int 30 \"n\" @RNG(1,12)@MSG(A month.)", "13", false, 0, "", "A month."},
        {"int 30 \"n\" @RNG(1,12)", "12", true, 12, "", ""},
        {"text:6 50 \"t\"", "abcdefgh", true, 0, "abcde", ""},  // cut to its capacity
        {"text:6 50 \"t\"", "\u00e4\u00f6\u00fc\u00e9\u00e8\u00e0", true, 0,
         "\u00e4\u00f6\u00fc\u00e9\u00e8", ""},  // in characters, not bytes
        {"text:20 90 \"t\" @LIMIT(12)",
         "\u00c4\u00d6\u00dc\u00c9\u00c8\u00c0\u00c7\u00d1\u00c5\u00d8\u00c6\u0152", true, 0,
         "\u00c4\u00d6\u00dc\u00c9\u00c8\u00c0\u00c7\u00d1\u00c5\u00d8\u00c6\u0152", ""},
        {"text:20 90 \"t\" @LIMIT(12)", "ABCDEFGHIJKLM", false, 0, "",
         "Enter at most 12 characters."},
        {"text:20 90 \"t\" @EXCLUDE(/)@MSG(No slashes.)", "a/b", false, 0, "", "No slashes."},
        {"text:13 60 \"t\" @CHCI(Dry,Wet)", "wet", true, 0, "wet", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " | " + c.text);
        const GridColumn column = ColumnOf(std::string("column ") + c.column);
        const FieldCheck check = CheckCellText(column, c.text);
        EXPECT_EQ(check.ok, c.ok);
        // Which result fields are compared depends on the outcome: a refused row is judged by its
        // message alone, and its number and stored text in the table are fillers.
        if (!c.ok) {
            EXPECT_EQ(check.refusal.text, c.message);
        } else if (column.type == ColumnType::Text) {
            EXPECT_EQ(check.text, c.stored);
        } else {
            EXPECT_DOUBLE_EQ(check.number, c.number);
        }
    }
    // The table above compares only message texts, so the caption after the colon gets its own
    // check here.
    const GridColumn ranged =
        ColumnOf("column real:2 50 \"v\" @RNG(0,5)@MBOX(From 0 to 5.:Illegal value)");
    EXPECT_EQ(CheckCellText(ranged, "9").refusal.caption, "Illegal value");
}

TEST(CheckCellValue, StoredValuesAsTheCellShowsThem) {
    const GridColumn ranged = ColumnOf("column real:2 50 \"v\" @RNG(0,5)");
    const GridColumn month = ColumnOf("column int 30 \"n\" @RNG(1,12)");
    const GridColumn name = ColumnOf("column text:20 90 \"t\" @MND@LIMIT(12)");
    struct Case {
        // Rows point at the three columns above, so those must outlive the table.
        const GridColumn* column;
        CellValue value;
        bool ok;
    };
    // Stored values are judged at the decimals of the column: 5.006 rounds to 5.01 and is over the
    // bound of 5. The infinite and NaN rows show that a value which is no usable number is refused
    // too.
    const Case cases[] = {
        {&ranged, 5.004, true},  // shown as 5.00
        {&ranged, 5.006, false},
        {&ranged, -0.001, true},  // shown as -0.00
        {&ranged, 1e300, false},
        {&ranged, std::numeric_limits<double>::infinity(), false},
        {&ranged, std::numeric_limits<double>::quiet_NaN(), false},
        {&month, std::int16_t(12), true},
        {&month, std::int16_t(0), false},
        {&name, std::string(), false},
        {&name, std::string("ABCDEFGHIJKL"), true},
        {&name, std::string("ABCDEFGHIJKLM"), false},
    };
    for (const Case& c : cases) {
        // The row number comes from the distance to the start of the array. This needs c to be a
        // reference; a copy would have an unrelated address.
        SCOPED_TRACE(testing::Message() << &c - cases);
        EXPECT_EQ(CheckCellValue(*c.column, c.value).ok, c.ok);
    }
}

TEST(CutToCharacters, NeverSplitsACharacter) {
    struct Case {
        const char* text;
        std::size_t characters;
        const char* cut;
    };
    // The count is in characters while the texts are UTF-8 bytes: two euro signs are kept as six
    // bytes. A count beyond the end gives the whole text, and 0 gives an empty one.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"abc", 0, ""},
        {"\u00e4\u00f6\u00fc\u00e9", 3, "\u00e4\u00f6\u00fc"},  // two bytes each
        {"\u20ac\u20ac\u20ac", 2, "\u20ac\u20ac"},              // three bytes each
        {"a\U0001F30Ab", 2, "a\U0001F30A"},                     // four bytes
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CutToCharacters(c.text, c.characters), c.cut);
    }
}

}  // namespace
}  // namespace ui
