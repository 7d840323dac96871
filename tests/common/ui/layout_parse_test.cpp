// The layer's text formats: dialog layouts, grid configurations, string tables.
#include <gtest/gtest.h>

#include "common/ui/dialog_layout.h"
#include "common/ui/grid_config.h"
#include "common/ui/string_table.h"

namespace ui {
namespace {

// Parses inline samples of the three text formats and checks the values read as well as the
// refusals. Each parser returns its value as an optional beside an error text, and the value is
// there only when the whole input was accepted. The first two layout tests share kLayout: the
// order of its controls, its keywords and its runs of radio buttons all carry expectations, so a
// change to it must be checked against both.
constexpr const char* kLayout = R"(# a comment
dialog 77 "Caption with \"quotes\"" 300 200
  # indented comment
10 label 5 5 100 14 "Name:"
11 edit 110 5 80 16 "" @LIMIT(12)@MND
12 real 110 25 80 16 "" @RNG(1,5)@MBOX(Between 1 and 5%(=ok): Caption)@DECP(2)
13 radio 5 50 60 14 "&A"
14 radio 70 50 60 14 "&B"
15 check 5 70 60 14 "Check"
16 radio 5 90 60 14 "C"
17 radio 70 90 60 14 "D"
18 grid 5 110 200 60 "SOMEGRID"
19 combo 210 110 80 60 ""
20 scrollbar 5 175 100 14 "" @RNG(0,10)
1 button 210 175 40 20 "OK"
998 picbutton 255 175 40 20 "?" @BITMAP(info)
)";

TEST(DialogLayoutParse, ReadsHeaderControlsAndKeywords) {
    const DialogLayoutParse parse = ParseDialogLayout(kLayout);
    // ASSERT leaves the test here on a failed parse; the next line would otherwise dereference an
    // empty optional.
    ASSERT_TRUE(parse.layout) << parse.error;
    const DialogLayout& d = *parse.layout;
    EXPECT_EQ(d.id, 77);
    EXPECT_EQ(d.caption, "Caption with \"quotes\"");
    EXPECT_EQ(d.width, 300);
    EXPECT_EQ(d.height, 200);
    // Thirteen control lines; the header and the two comment lines, one of them indented, do not
    // count.
    ASSERT_EQ(d.controls.size(), 13u);
    // Controls keep the order of the text and are not sorted: number 10 comes first although a
    // control 1 follows near the end.
    EXPECT_EQ(d.controls.front().id, 10);  // dialog order kept

    const ControlLayout* real = d.Find(12);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->kind, ControlKind::RealField);
    EXPECT_EQ(real->rect, (DesignRect{110, 25, 80, 16}));
    ASSERT_TRUE(real->rules.range);
    EXPECT_EQ(real->rules.range->low, 1);
    EXPECT_EQ(real->rules.range->high, 5);
    ASSERT_TRUE(real->rules.message);
    // The parentheses in "%(=ok)" are balanced, so they stay in the text. The split is at the
    // colon, and the blank after it is kept as the first character of the caption.
    EXPECT_EQ(real->rules.message->text, "Between 1 and 5%(=ok)");
    EXPECT_EQ(real->rules.message->caption, " Caption");
    EXPECT_EQ(real->rules.decimals, 2);

    EXPECT_TRUE(d.Find(11)->rules.mandatory);
    EXPECT_EQ(d.Find(11)->rules.limit, 12);
    EXPECT_EQ(d.Find(998)->rules.bitmap, "info");
    EXPECT_EQ(d.Find(18)->text, "SOMEGRID");
    EXPECT_EQ(d.Find(20)->kind, ControlKind::ScrollBar);
    EXPECT_EQ(d.Find(20)->rules.range->high, 10);
    // An unknown number gives null, so the unchecked Find calls above rely on those numbers being
    // in kLayout.
    EXPECT_EQ(d.Find(999), nullptr);
}

TEST(DialogLayoutParse, ConsecutiveRadiosFormOneGroup) {
    // Takes the layout out of the temporary parse result. A reference would dangle after this
    // line.
    const auto d = *ParseDialogLayout(kLayout).layout;
    // Controls 13 and 14 are neighbours and share a group. The check box 15 ends the run, so 16
    // and 17 get a new one, and 15 itself has -1 for no group.
    EXPECT_EQ(d.Find(13)->radioGroup, d.Find(14)->radioGroup);
    EXPECT_EQ(d.Find(16)->radioGroup, d.Find(17)->radioGroup);
    EXPECT_NE(d.Find(13)->radioGroup, d.Find(16)->radioGroup);
    EXPECT_EQ(d.Find(15)->radioGroup, -1);
}

TEST(DialogLayoutParse, RefusesMalformedLayouts) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: empty layout"},
        {"form 1 \"x\" 10 10", "line 1: expected 'dialog'"},
        {"dialog 1 x 10 10", "line 1: expected a quoted text"},
        {"dialog 1 \"x\" 700 10", "outside the 640 x 480"},
        {"dialog 1 \"x\" 100 100\n5 knob 1 1 5 5 \"\"", "line 2: unknown control kind 'knob'"},
        {"dialog 1 \"x\" 100 100\n5 label 90 1 20 5 \"\"", "lies outside the dialog"},
        {"dialog 1 \"x\" 100 100\n5 label 1 1 5 5 \"a\n", "expected a closing quote"},
        {"dialog 1 \"x\" 100 100\n5 label 1 1 5 5 \"\"\n\n5 edit 1 9 5 5 \"\"",
         "line 4: control number 5 used twice"},
        {"dialog 1 \"x\" 100 100\n5 real 1 1 5 5 \"\" @RNG(5,1)", "low first"},
        {"dialog 1 \"x\" 100 100\n5 real 1 1 5 5 \"\" @MBOX(a(b:c)", "unbalanced"},
        {"dialog 1 \"x\" 100 100\n5 real 1 1 5 5 \"\" @LIMIT(x)", "whole number"},
        {"dialog 1 \"x\" 100 100\n5 real 1 1 5 5 \"\" stray", "text outside a keyword"},
        {"dialog 1 \"x\" 100 100\n5 real one 1 5 5 \"\"", "expected an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DialogLayoutParse parse = ParseDialogLayout(c.text);
        EXPECT_FALSE(parse.layout);
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
    }
}

TEST(GridConfigParse, ReadsTypedColumnsAndFlags) {
    const GridConfigParse parse = ParseGridConfig(R"(grid DT_Test
column text:20 90 "Name" head key2
column real:3 60 "Value" key1
column int 30 "Cell" hidden readonly key3
)");
    ASSERT_TRUE(parse.config) << parse.error;
    const GridConfig& g = *parse.config;
    EXPECT_EQ(g.name, "DT_Test");
    ASSERT_EQ(g.columns.size(), 3u);
    EXPECT_EQ(g.columns[0].type, ColumnType::Text);
    // The number after the colon depends on the type: a size in bytes for text, the decimals for
    // real.
    EXPECT_EQ(g.columns[0].textBytes, 20);
    // The key flags give a rank apart from the column order: the first column is the second key
    // here and the second column the first.
    EXPECT_EQ(g.columns[0].flags, kColumnHead | kColumnSecondKey);
    EXPECT_EQ(g.columns[1].type, ColumnType::Real);
    EXPECT_EQ(g.columns[1].decimals, 3);
    EXPECT_EQ(g.columns[1].flags, kColumnFirstKey);
    EXPECT_EQ(g.columns[2].flags, kColumnHidden | kColumnReadOnly | kColumnThirdKey);
    EXPECT_EQ(g.columns[2].title, "Cell");
}

TEST(GridConfigParse, RefusesMalformedConfigurations) {
    // A header without columns is refused, and so is a column of width 0. text:1 is too small
    // because the capacity is one less than the size, which would leave no character.
    for (const char* text : {"", "grid", "grid A\n", "grid A\ncolumn text:1 10 \"x\"",
                             "grid A\ncolumn blob 10 \"x\"", "grid A\ncolumn int 0 \"x\"",
                             "grid A\ncolumn int 10 \"x\" sparkly", "grid A\nrow int 10 \"x\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseGridConfig(text).config);
    }
}

TEST(StringTableParse, ReadsNumberedTextsOnce) {
    const auto parse =
        StringTable::FromText("# texts\n30 \"Please enter a name.\"\n31 \"a\\nb\"\n");
    ASSERT_TRUE(parse.table) << parse.error;
    EXPECT_EQ(parse.table->Text(30), "Please enter a name.");
    // The table text holds a backslash and an n, which the parser turns into a real line break.
    EXPECT_EQ(parse.table->Text(31), "a\nb");
    // A number that is not in the table gives an empty text, not a failure.
    EXPECT_EQ(parse.table->Text(99), "");
    // A number used twice refuses the whole table; neither text wins.
    EXPECT_FALSE(StringTable::FromText("1 \"a\"\n1 \"b\"").table);
    EXPECT_FALSE(StringTable::FromText("1 a").table);
}

}  // namespace
}  // namespace ui
