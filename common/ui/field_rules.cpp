/*
 * Turns a control's keyword text into structured rules and applies them to what the user enters.
 * Parsing splits the text into names and arguments and stores them one keyword at a time. The
 * rules then serve two checks, one for a single typed character and a stricter one for the whole
 * text, and they also set how a number is written. A range known only at run time is merged into a
 * copy of the rules. No state is kept between calls.
 */
#include "common/ui/field_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "common/ui/layout_text.h"

namespace ui {

namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

// An empty text gives one empty part and "a,,b" gives three, so callers see missing entries. After
// the last comma the length passed to substr runs past the end, and substr cuts it to the
// remainder.
std::vector<std::string> SplitCommas(std::string_view s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = s.find(',', start);
        parts.push_back(Trim(s.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

std::optional<double> ParseDouble(std::string_view s) {
    std::string t = Trim(s);
    // std::from_chars takes no leading plus sign, so it is dropped first.
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    if (t.empty())
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be consumed, so "12x" fails; the finiteness test turns away "inf" and
    // "nan", which from_chars can read.
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view s) {
    const std::string t = Trim(s);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    return value;
}

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t CharacterCount(std::string_view s) {
    // A letter of two bytes such as 0xC3 0xA9 counts once, as its second byte has the form
    // 10xxxxxx.
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string NumberText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Stores one keyword in the rules, or sets the error and returns false. @EXCLUDE and the
// appearance names add up when repeated, while @MSG and @MBOX share one message, so the later one
// wins.
bool ApplyKeyword(const std::string& name, const std::optional<std::string>& arg, FieldRules& rules,
                  std::string& error) {
    const auto need = [&]() {
        if (!arg)
            error = "@" + name + " needs an argument";
        return arg.has_value();
    };
    if (name == "RNG") {
        if (!need())
            return false;
        const auto parts = SplitCommas(*arg);
        const auto lo = parts.size() == 2 ? ParseDouble(parts[0]) : std::nullopt;
        const auto hi = parts.size() == 2 ? ParseDouble(parts[1]) : std::nullopt;
        if (!lo || !hi || *lo > *hi) {
            error = "@RNG needs two numbers, low first";
            return false;
        }
        rules.range = NumberRange{*lo, *hi};
    } else if (name == "MBOX") {
        if (!need())
            return false;
        // The last colon splits, so "Range: 1 to 5:Input" gives the text "Range: 1 to 5" and the
        // caption "Input".
        const std::size_t colon = arg->rfind(':');
        if (colon == std::string::npos) {
            rules.message = RefusalMessage{*arg, ""};
        } else {
            rules.message = RefusalMessage{arg->substr(0, colon), arg->substr(colon + 1)};
        }
    } else if (name == "MSG") {
        if (!need())
            return false;
        rules.message = RefusalMessage{*arg, ""};
    } else if (name == "MND") {
        rules.mandatory = true;
    } else if (name == "LIMIT" || name == "DECP" || name == "HELP") {
        if (!need())
            return false;
        std::string number = *arg;
        if (name == "HELP") {
            // @HELP(context,FILE): the context of another help file than the program's.
            if (const std::size_t comma = number.find(','); comma != std::string::npos) {
                rules.helpFile = number.substr(comma + 1);
                // Cut down to the context, so "12,A.HLP" leaves "12" for the number check below.
                number.resize(comma);
                if (rules.helpFile.empty()) {
                    error = "@HELP needs a help file after the comma";
                    return false;
                }
            }
        }
        const auto n = ParseInt(number);
        if (!n || *n < 0) {
            error = "@" + name + " needs a whole number";
            return false;
        }
        if (name == "LIMIT")
            rules.limit = *n;
        if (name == "DECP")
            rules.decimals = *n;
        if (name == "HELP")
            rules.helpContext = *n;
    } else if (name == "CHCI") {
        if (!need())
            return false;
        rules.choices = SplitCommas(*arg);
    } else if (name == "EXCLUDE") {
        if (!need())
            return false;
        for (const std::string& part : SplitCommas(*arg)) {
            // Counted in bytes after trimming, so a comma, a space or a non-ASCII character cannot
            // be listed.
            if (part.size() != 1) {
                error = "@EXCLUDE takes single characters";
                return false;
            }
            rules.excluded += part;
        }
    } else if (name == "BITMAP") {
        if (!need())
            return false;
        rules.bitmap = Trim(*arg);
    } else if (name == "ICON") {
        if (!need())
            return false;
        rules.icon = Trim(*arg);
    } else if (name == "DSL") {
        if (!need())
            return false;
        rules.statusLine = *arg;
    } else if (name == "READONLY") {
        rules.readOnly = true;
    } else {
        // Any other name is kept here without an error, and its argument is dropped.
        rules.appearance.push_back(name);
    }
    return true;
}

}  // namespace

// Stops at the first error. The rules stored before it stay in the result, so a caller has to look
// at the error before using them.
FieldRulesParse ParseFieldRules(std::string_view ext) {
    FieldRulesParse out;
    std::size_t i = 0;
    while (i < ext.size()) {
        if (ext[i] == ' ' || ext[i] == '\t') {
            ++i;
            continue;
        }
        if (ext[i] != '@') {
            out.error = "text outside a keyword at position " + std::to_string(i + 1);
            return out;
        }
        std::size_t j = i + 1;
        while (j < ext.size() && (std::isalnum(static_cast<unsigned char>(ext[j]))))
            ++j;
        if (j == i + 1) {
            out.error = "a keyword name after '@' at position " + std::to_string(i + 1);
            return out;
        }
        const std::string name = ToUpperAscii(ext.substr(i + 1, j - i - 1));
        std::optional<std::string> arg;
        if (j < ext.size() && ext[j] == '(') {
            // Counts nesting: in "@MSG(-4%(=decrease))" the inner closing parenthesis brings the
            // depth from 2 to 1, and the outer one ends the argument.
            int depth = 0;
            std::size_t k = j;
            for (; k < ext.size(); ++k) {
                if (ext[k] == '(')
                    ++depth;
                if (ext[k] == ')' && --depth == 0)
                    break;
            }
            if (k >= ext.size()) {
                out.error = "@" + name + ": unbalanced parentheses";
                return out;
            }
            arg = std::string(ext.substr(j + 1, k - j - 1));
            j = k + 1;
        }
        if (!ApplyKeyword(name, arg, out.rules, out.error))
            return out;
        i = j;
    }
    return out;
}

FieldCheck CheckField(const FieldRules& rules, FieldType type, std::string_view text) {
    FieldCheck check;
    // The control's own message, when it has one, replaces the default wording for each kind of
    // refusal here.
    const auto refuse = [&](std::string fallback) {
        check.ok = false;
        check.refusal = rules.message ? *rules.message : RefusalMessage{std::move(fallback), ""};
        return check;
    };
    const std::string trimmed = Trim(text);
    check.text = (type == FieldType::Text) ? std::string(text) : trimmed;
    // A blank field that is not mandatory passes before the other rules are looked at. Its number
    // stays 0, so a caller tells it from a typed zero by the empty text.
    if (trimmed.empty()) {
        if (rules.mandatory)
            return refuse("A value is required.");
        check.text.clear();
        return check;
    }
    for (const char c : text) {
        if (rules.excluded.find(c) != std::string::npos)
            return refuse(std::string("The character '") + c + "' is not accepted.");
    }
    if (rules.limit && CharacterCount(check.text) > static_cast<std::size_t>(*rules.limit))
        return refuse("Enter at most " + std::to_string(*rules.limit) + " characters.");
    if (!rules.choices.empty()) {
        bool found = false;
        for (const std::string& choice : rules.choices)
            found |= SameTextIgnoringCase(choice, trimmed);
        if (!found)
            return refuse("This value is not one of the accepted values.");
    }
    if (type == FieldType::Text)
        return check;

    std::optional<double> value;
    if (type == FieldType::Integer) {
        const auto n = ParseInt(trimmed.front() == '+' ? trimmed.substr(1) : trimmed);
        // The value must fit 16 bits: 32767 passes, while 32768 gets the same refusal as letters
        // would.
        if (n && *n >= std::numeric_limits<std::int16_t>::min() &&
            *n <= std::numeric_limits<std::int16_t>::max())
            value = *n;
        if (!value)
            return refuse("Enter a whole number.");
    } else {
        value = ParseDouble(trimmed);
        if (!value)
            return refuse("Enter a number.");
        if (rules.decimals) {
            // With two decimals 10.004 becomes 1000.4, then 1000, then 10, and so passes a high
            // end of 10. Only the number is rounded; the text stays as typed.
            const double scale = std::pow(10.0, *rules.decimals);
            value = std::nearbyint(*value * scale) / scale;
        }
    }
    // Both ends belong to the range. A value is present here, since failed parses have returned
    // above.
    if (rules.range && (*value < rules.range->low || *value > rules.range->high))
        return refuse("Enter a value from " + NumberText(rules.range->low) + " to " +
                      NumberText(rules.range->high) + ".");
    check.number = *value;
    return check;
}

std::optional<RefusalMessage> RefusedCharacter(const FieldRules& rules, FieldType type,
                                               char32_t c) {
    const bool ascii = c < 0x80;
    const auto isDigit = [&] { return c >= '0' && c <= '9'; };
    // The ASCII test guards the cast: U+0141 cut to one byte would look like 'A' (0x41).
    bool refused = ascii && rules.excluded.find(static_cast<char>(c)) != std::string::npos;
    std::string fallback = "The character is not accepted.";
    bool typeRefused = false;
    // The type test comes first, so its wording wins over that of an excluded character. A space
    // is let through because CheckField trims the ends of a number.
    if (type == FieldType::Integer && !(isDigit() || c == '+' || c == '-' || c == ' ')) {
        refused = typeRefused = true;
        fallback = "Enter a whole number.";
    } else if (type == FieldType::Real && !(isDigit() || c == '+' || c == '-' || c == '.' ||
                                            c == 'e' || c == 'E' || c == ' ')) {
        refused = typeRefused = true;
        fallback = "Enter a number.";
    } else if (refused) {
        fallback = std::string("The character '") + static_cast<char>(c) + "' is not accepted.";
    }
    if (!refused)
        return std::nullopt;
    // A character no number holds is not a value out of range: the field's own message
    // (its range) would mislead; its caption still names the field.
    if (typeRefused)
        return RefusalMessage{fallback, rules.message ? rules.message->caption : ""};
    return rules.message ? *rules.message : RefusalMessage{fallback, ""};
}

// An integer field drops any fraction toward zero. Without @DECP a real shows six significant
// digits, so 1234567 reads "1.23457e+06".
std::string FormatFieldNumber(const FieldRules& rules, FieldType type, double value) {
    char buf[64];
    if (type == FieldType::Integer) {
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    } else if (rules.decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", std::min(*rules.decimals, 15), value);
    } else {
        std::snprintf(buf, sizeof buf, "%g", value);
    }
    return buf;
}

FieldRules WithRange(FieldRules rules, FieldType type, NumberRange range, RefusalMessage message) {
    if (type == FieldType::Real && rules.decimals) {
        const double scale = std::pow(10.0, std::min(*rules.decimals, 15));
        // With one decimal 0.25 becomes 2.5, then 3, then 0.3. The pointers make the loop change
        // the local range itself.
        for (double* end : {&range.low, &range.high})
            *end = std::round(*end * scale) / scale;
    }
    // Has to follow the rounding, as the pairs copy the ends. The first occurrence of each marker
    // is replaced, in the same format the field uses for its values.
    for (const auto& [marker, end] : {std::pair{"%1", range.low}, std::pair{"%2", range.high}}) {
        const std::size_t at = message.text.find(marker);
        if (at != std::string::npos)
            message.text.replace(at, 2, FormatFieldNumber(rules, type, end));
    }
    // The rules were passed by value, so the caller's set keeps its own range and message while
    // the returned copy has both replaced.
    rules.range = range;
    rules.message = std::move(message);
    return rules;
}

}  // namespace ui
