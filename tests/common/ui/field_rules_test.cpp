// Extension keywords as structured rules, and the check of a field against them.
#include <gtest/gtest.h>

#include "common/ui/field_rules.h"

namespace ui {
namespace {

// The message contains its own pair of parentheses, so the argument cannot end at the first
// closing one: that would cut the text after "(=decrease" and lose the caption. The keywords
// before and after @MBOX must still be read, which the range and the mandatory flag show.
TEST(FieldRulesParse, MessageWithParenthesesAndColonsSurvives) {
    const auto parse = ParseFieldRules(
        "@RNG(-4,4)@MBOX(Increase shrimp price is likely to be between -4%(=decrease) and "
        "+4%/year.:Increase shrimp demand)@DECP(2)@MND");
    ASSERT_EQ(parse.error, "");
    const FieldRules& r = parse.rules;
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text,
              "Increase shrimp price is likely to be between -4%(=decrease) and +4%/year.");
    EXPECT_EQ(r.message->caption, "Increase shrimp demand");
    EXPECT_EQ(r.range->low, -4);
    EXPECT_EQ(r.range->high, 4);
    EXPECT_TRUE(r.mandatory);

    // The caption follows the last colon; @MSG has none.
    EXPECT_EQ(ParseFieldRules("@MBOX(a: b: c:Cap)").rules.message->text, "a: b: c");
    EXPECT_EQ(ParseFieldRules("@MSG(Time: now)").rules.message->caption, "");
}

// Keywords may be separated by spaces or, as in the other tests, follow each other directly. Each
// value is expected in a field of its own, so one parse of a single string can check them
// together.
TEST(FieldRulesParse, EveryKeyword) {
    const auto r = ParseFieldRules(
                       "@LIMIT(12) @CHCI(Y, N,maybe) @EXCLUDE(\\,/) @BITMAP(save) @ICON(x) "
                       "@DSL(Status text) @HELP(19) @READONLY @3D1 @out")
                       .rules;
    EXPECT_EQ(r.limit, 12);
    // The blank after the comma in "Y, N" is dropped, so the second choice is "N" and not " N".
    EXPECT_EQ(r.choices, (std::vector<std::string>{"Y", "N", "maybe"}));
    // The C++ literal holds one backslash, so the rule lists a backslash and a slash. The comma
    // between them separates the entries and does not become an excluded character itself.
    EXPECT_EQ(r.excluded, "\\/");
    EXPECT_EQ(r.bitmap, "save");
    EXPECT_EQ(r.icon, "x");
    EXPECT_EQ(r.statusLine, "Status text");
    EXPECT_EQ(r.helpContext, 19);
    EXPECT_TRUE(r.readOnly);
    // Appearance keywords are collected by name in the order they were written, without the @ and
    // in upper case: "@out" arrives as "OUT".
    EXPECT_EQ(r.appearance, (std::vector<std::string>{"3D1", "OUT"}));
    // A context without a file name leaves this empty, and the parse of "@HELP(19)" still gives
    // the context 19.
    EXPECT_EQ(r.helpFile, "");
}

// @HELP may name another help file than the program's after its context.
TEST(FieldRulesParse, HelpInAnotherFile) {
    const auto parse = ParseFieldRules("@HELP(314,KBioInfo.HLP)");
    ASSERT_EQ(parse.error, "");
    EXPECT_EQ(parse.rules.helpContext, 314);
    EXPECT_EQ(parse.rules.helpFile, "KBioInfo.HLP");
    // Once there is a comma both parts are required, and the context must be a number. Each of
    // these strings breaks one of those conditions and must report an error instead of being
    // partly accepted.
    for (const char* bad : {"@HELP(314,)", "@HELP(,KBioInfo.HLP)", "@HELP(x,KBioInfo.HLP)"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(ParseFieldRules(bad).error, "");
    }
}

// Both ends of a range belong to it: 1 and 5.00 pass @RNG(1,5), while 0.99 and 5.01 do not. With
// @DECP(2) the value is rounded before it is compared, so 5.004 counts as 5.00 and passes. An
// integer must fit 16 bits: -32768 is accepted and 40000 gets the whole-number message. Empty text
// in a number field is accepted as 0 unless @MND is set, and blanks alone do not satisfy @MND.
TEST(CheckField, EachKeywordRefusesAndAccepts) {
    struct Case {
        const char* rules;
        FieldType type;
        const char* text;
        bool ok;
        // Compared just for accepted rows. Accepted text fields expect 0 here, and refused rows
        // carry 0 without it being looked at.
        double number;
        const char* message;
    };
    const Case cases[] = {
        {"@RNG(1,5)@MBOX(Out:Cap)", FieldType::Real, "5.00", true, 5, ""},
        {"@RNG(1,5)@MBOX(Out:Cap)", FieldType::Real, "1", true, 1, ""},
        {"@RNG(1,5)@MBOX(Out:Cap)", FieldType::Real, "5.01", false, 0, "Out"},
        {"@RNG(1,5)@MBOX(Out:Cap)", FieldType::Real, "0.99", false, 0, "Out"},
        {"@RNG(1,5)@DECP(2)@MSG(Out)", FieldType::Real, "5.004", true, 5, ""},
        {"@RNG(1,5)", FieldType::Real, "7", false, 0, "Enter a value from 1 to 5."},
        {"@RNG(0,360)", FieldType::Integer, "360", true, 360, ""},
        {"@RNG(0,360)", FieldType::Integer, "361", false, 0, "Enter a value from 0 to 360."},
        {"", FieldType::Integer, "2.5", false, 0, "Enter a whole number."},
        {"", FieldType::Integer, "40000", false, 0, "Enter a whole number."},
        {"", FieldType::Integer, "-32768", true, -32768, ""},
        {"", FieldType::Real, "abc", false, 0, "Enter a number."},
        {"", FieldType::Real, "nan", false, 0, "Enter a number."},
        {"", FieldType::Real, "inf", false, 0, "Enter a number."},
        {"", FieldType::Real, "-infinity", false, 0, "Enter a number."},
        {"", FieldType::Real, "1e999", false, 0, "Enter a number."},
        {"", FieldType::Real, " +2.5 ", true, 2.5, ""},
        {"", FieldType::Real, "1E5", true, 1e5, ""},
        {"", FieldType::Real, "2.5e-3", true, 2.5e-3, ""},
        {"", FieldType::Real, "", true, 0, ""},
        {"@MND@MSG(Required!)", FieldType::Text, "  ", false, 0, "Required!"},
        {"@MND", FieldType::Real, "", false, 0, "A value is required."},
        {"@MND", FieldType::Text, "x", true, 0, ""},
        {"@LIMIT(3)", FieldType::Text, "abcd", false, 0, "Enter at most 3 characters."},
        {"@LIMIT(3)", FieldType::Text, "abc", true, 0, ""},
        {"@LIMIT(3)", FieldType::Text, "\u00e4\u00f6\u00fc", true, 0, ""},  // characters, not bytes
        {"@LIMIT(3)", FieldType::Text, "\u00e4\u00f6\u00fcx", false, 0, "at most 3"},
        {"@CHCI(Y,N)", FieldType::Text, "n", true, 0, ""},
        {"@CHCI(Y,N)", FieldType::Text, "x", false, 0, "not one of the accepted"},
        {"@EXCLUDE(/,*)@MSG(No slashes)", FieldType::Text, "a/b", false, 0, "No slashes"},
        {"@EXCLUDE(/,*)", FieldType::Text, "ab", true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rules) + " | " + c.text);
        const auto parse = ParseFieldRules(c.rules);
        // A rule string that failed to parse would leave the field with other rules than the row
        // names, so the test stops before checking against them.
        ASSERT_EQ(parse.error, "");
        const FieldCheck check = CheckField(parse.rules, c.type, c.text);
        EXPECT_EQ(check.ok, c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(check.number, c.number);
        } else {
            // Searched for as a part of the refusal, which lets a row give a fragment such as "at
            // most 3" in place of the full sentence.
            EXPECT_NE(check.refusal.text.find(c.message), std::string::npos) << check.refusal.text;
        }
    }
}

TEST(CheckField, RefusalCarriesTheCaption) {
    const auto rules =
        ParseFieldRules("@RNG(0,2)@MBOX(Enter a value from 0 to 2:Illegal value)").rules;
    const FieldCheck check = CheckField(rules, FieldType::Real, "2.5");
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.refusal.text, "Enter a value from 0 to 2");
    EXPECT_EQ(check.refusal.caption, "Illegal value");
}

// A character is judged on its own, before the whole text is known, so '-' and 'e' pass although
// neither is a number by itself. An integer field takes a sign but no '.' or 'e'. A message given
// by the rules replaces the standard one for an excluded character, but not for a letter typed
// into a number field.
TEST(RefusedCharacter, NumberFieldsTakeOnlyWhatANumberCanHoldAndExcludeRefuses) {
    struct Case {
        const char* rules;
        FieldType type;
        // Wide enough to hold a character beyond ASCII, such as U+00E9, as one value rather than
        // as several UTF-8 bytes.
        char32_t c;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"", FieldType::Real, '7', nullptr},
        {"", FieldType::Real, '-', nullptr},
        {"", FieldType::Real, '.', nullptr},
        {"", FieldType::Real, 'e', nullptr},
        {"", FieldType::Real, 'E', nullptr},  // 1E5 as well as 1e5
        {"", FieldType::Real, 'x', "Enter a number."},
        {"", FieldType::Real, ',', "Enter a number."},
        {"", FieldType::Real, U'\u00e9', "Enter a number."},
        // The range message is for a value out of range, not for a letter.
        {"@RNG(1,5)@MBOX(Between 1 and 5:Cap)", FieldType::Real, 'a', "Enter a number."},
        {"@RNG(1,5)@MBOX(Between 1 and 5:Cap)", FieldType::Integer, 'x', "Enter a whole number."},
        {"", FieldType::Integer, '+', nullptr},
        {"", FieldType::Integer, '.', "Enter a whole number."},
        {"", FieldType::Integer, 'e', "Enter a whole number."},
        {"", FieldType::Text, 'x', nullptr},
        {"", FieldType::Text, '/', nullptr},
        {"@EXCLUDE(/,*)", FieldType::Text, '/', "The character '/' is not accepted."},
        {"@EXCLUDE(/,*)@MSG(No slashes)", FieldType::Text, '*', "No slashes"},
        {"@EXCLUDE(1,2)", FieldType::Text, '3', nullptr},
    };
    for (const Case& c : cases) {
        // The character is traced as its code number, since a char32_t does not append to a
        // std::string as readable text.
        SCOPED_TRACE(std::string(c.rules) + " | " + std::to_string(static_cast<int>(c.c)));
        const auto refusal = RefusedCharacter(ParseFieldRules(c.rules).rules, c.type, c.c);
        if (!c.message) {
            // The text after << is evaluated just when the expectation fails, which is when
            // refusal holds a value, so the dereference is valid.
            EXPECT_FALSE(refusal) << refusal->text;
        } else {
            // Must be an ASSERT: the next line dereferences refusal, which would be undefined if
            // it were empty.
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, c.message);
        }
    }
}

// @DECP(2) pads 2.0 to "2.00". Without it a real shows the decimals it has, 0.25 as "0.25", and an
// integer shows no decimal point.
TEST(FormatFieldNumber, ShowsTheDecimals) {
    EXPECT_EQ(FormatFieldNumber(ParseFieldRules("@DECP(2)").rules, FieldType::Real, 2.0), "2.00");
    EXPECT_EQ(FormatFieldNumber(ParseFieldRules("").rules, FieldType::Real, 0.25), "0.25");
    EXPECT_EQ(FormatFieldNumber(ParseFieldRules("").rules, FieldType::Integer, 290), "290");
}

// A model's limit as a range: the ends rounded to the shown decimals (halves away from
// zero), named by the message, and the check accepting exactly what it names.
TEST(WithRange, TheMessageNamesTheEndsTheCheckUses) {
    // With two decimals 0.999 becomes an end of 1.00, so "1" is accepted although it lies above
    // the limit passed in. Without @DECP the end stays 0.999 and "1" is refused. Typed values are
    // rounded too: 115.006 becomes 115.01, which is above 115.00.
    const struct {
        const char* rules;
        FieldType type;
        double high;
        const char* message;
        const char* accepted;  // the high end as typed
        const char* refused;
    } cases[] = {
        {"@DECP(2)", FieldType::Real, 20.0, "0.00 to 20.00", "20", "20.01"},
        {"@DECP(2)", FieldType::Real, 115.0, "0.00 to 115.00", "115.00", "115.006"},
        {"@DECP(2)", FieldType::Real, 12.345, "0.00 to 12.35", "12.35", "12.36"},
        {"@DECP(2)", FieldType::Real, 0.999, "0.00 to 1.00", "1", "1.01"},
        {"@DECP(2)", FieldType::Real, 2856.1, "0.00 to 2856.10", "2856.1", "2856.11"},
        {"", FieldType::Real, 0.999, "0 to 0.999", "0.999", "1"},
        {"", FieldType::Integer, 40, "0 to 40", "40", "41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The low and high ends replace %1 and %2, written with the field's own decimals: {0,
        // 20.0} under @DECP(2) gives "0.00 to 20.00".
        const FieldRules rules =
            WithRange(ParseFieldRules(c.rules).rules, c.type, {0, c.high}, {"%1 to %2", "Caption"});
        EXPECT_EQ(rules.message->text, c.message);
        EXPECT_EQ(rules.message->caption, "Caption");
        EXPECT_TRUE(CheckField(rules, c.type, c.accepted).ok);
        const FieldCheck refused = CheckField(rules, c.type, c.refused);
        EXPECT_FALSE(refused.ok);
        // The refusal must carry the text with the ends already filled in, not the pattern with
        // its placeholders.
        EXPECT_EQ(refused.refusal.text, rules.message->text);
    }
}

}  // namespace
}  // namespace ui
