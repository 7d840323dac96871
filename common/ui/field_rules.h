// Per-control extension keywords, parsed once into structured rules, and the check of
// a field's text against them.
//
// Keywords: @RNG(low,high) @MBOX(text:caption) @MSG(text) @MND @LIMIT(n) @DECP(n)
// @CHCI(a,b,...) @EXCLUDE(c,d,...) @BITMAP(name) @ICON(name) @DSL(text), and two of
// this layer: @HELP(context) or @HELP(context,FILE) (a click opens the program's help
// file, or FILE, at that context) and
// @READONLY. Arguments may hold balanced parentheses ("-4%(=decrease)"); the caption
// of @MBOX follows its last colon. Appearance keywords (@3D1 ... @LIGHT) are kept by
// name only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct NumberRange {
    double low = 0;
    double high = 0;
};

struct RefusalMessage {
    std::string text;
    std::string caption;  // empty for @MSG
};

struct FieldRules {
    std::optional<NumberRange> range;
    std::optional<RefusalMessage> message;
    bool mandatory = false;
    std::optional<int> limit;
    std::optional<int> decimals;
    std::vector<std::string> choices;
    std::string excluded;  // characters not accepted
    std::string bitmap;
    std::string icon;
    std::string statusLine;
    std::optional<int> helpContext;
    std::string helpFile;  // empty: the program's help file
    bool readOnly = false;
    std::vector<std::string> appearance;  // upper-case names of appearance keywords
};

struct FieldRulesParse {
    FieldRules rules;
    std::string error;  // empty when the text was well formed
};

[[nodiscard]] FieldRulesParse ParseFieldRules(std::string_view extension);

enum class FieldType { Text, Real, Integer };

struct FieldCheck {
    bool ok = true;
    RefusalMessage refusal;  // the message to show when !ok
    std::string text;        // accepted text (trimmed for number fields)
    double number = 0;       // accepted value of a number field
};

// Checks a field's text: required value, refused characters, length, choice list,
// number syntax (a 16-bit range for integer fields), and the range. A real value is
// taken at the field's shown decimals before the range is checked. A refusal carries
// the keyword's message, or a plain default when the control has none.
[[nodiscard]] FieldCheck CheckField(const FieldRules& rules, FieldType type, std::string_view text);

// Whether a character may be typed into a field: number fields take only what can be
// part of a number (digits, signs and, for reals, the decimal point and an exponent),
// any field refuses the characters of its @EXCLUDE. A character no number holds is
// answered "Enter a number." ("Enter a whole number.") under the field's caption; an
// excluded one with the field's message, or a plain default naming the character.
[[nodiscard]] std::optional<RefusalMessage> RefusedCharacter(const FieldRules& rules,
                                                             FieldType type, char32_t c);

// The text a number field shows for a value (fixed decimals when @DECP is given).
std::string FormatFieldNumber(const FieldRules& rules, FieldType type, double value);

// A range a model gives at run time (a limit that depends on other values), with the
// refusal that names it: in `message.text`, "%1" stands for the low end and "%2" for the
// high end. With @DECP the ends are rounded to the field's decimals (halves away from
// zero) first, so the check accepts what the message shows.
[[nodiscard]] FieldRules WithRange(FieldRules rules, FieldType type, NumberRange range,
                                   RefusalMessage message);

}  // namespace ui
