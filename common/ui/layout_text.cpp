/*
 * Cuts resource text into significant lines and reads a single line token by token from the left.
 * Both work on views into the caller's text, so that text must outlive the TextLine entries and
 * the tokenizer. A failed read returns nullopt, and only the first failure is kept for the
 * message.
 */
#include "common/ui/layout_text.h"

#include <charconv>

namespace ui {

namespace {
bool IsBlank(char c) {
    // Carriage return counts as a blank, so lines ending in CR LF read like those ending in LF.
    return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

void LineTokens::Expect(const char* what) {
    if (error_.empty())
        error_ = what;
}

void LineTokens::SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front()))
        rest_.remove_prefix(1);
}

bool LineTokens::AtEnd() {
    SkipBlanks();
    return rest_.empty();
}

std::optional<std::string> LineTokens::Word() {
    SkipBlanks();
    if (rest_.empty() || rest_.front() == '"') {
        Expect("a word");
        return std::nullopt;
    }
    std::size_t n = 0;
    // Only a blank ends a word, so a quote in the middle stays part of it.
    while (n < rest_.size() && !IsBlank(rest_[n]))
        ++n;
    std::string word(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return word;
}

std::optional<int> LineTokens::Integer() {
    // The position is restored on failure, so the caller can try another kind of read. The error
    // is restored as well, otherwise Word's "a word" would hide "an integer".
    const std::string_view saved = rest_;
    const std::string savedError = error_;
    const auto word = Word();
    error_ = savedError;
    int value = 0;
    if (word) {
        const char* first = word->data();
        const char* last = first + word->size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The whole word must be the number: "12x" fails, and so do "+5" and a value too large for
        // int.
        if (ec == std::errc() && ptr == last)
            return value;
    }
    rest_ = saved;
    Expect("an integer");
    return std::nullopt;
}

std::optional<std::string> LineTokens::Quoted() {
    SkipBlanks();
    if (rest_.empty() || rest_.front() != '"') {
        Expect("a quoted text");
        return std::nullopt;
    }
    std::string text;
    std::size_t i = 1;
    for (; i < rest_.size(); ++i) {
        const char c = rest_[i];
        if (c == '"')
            break;
        // An escape gives a line feed for n and the character itself otherwise. A backslash that
        // ends the line is kept as text, and the read then fails for want of a closing quote.
        if (c == '\\' && i + 1 < rest_.size()) {
            const char e = rest_[++i];
            text += (e == 'n') ? '\n' : e;
        } else {
            text += c;
        }
    }
    if (i >= rest_.size()) {
        Expect("a closing quote");
        return std::nullopt;
    }
    rest_.remove_prefix(i + 1);
    return text;
}

std::string LineTokens::Rest() {
    SkipBlanks();
    std::string_view r = rest_;
    while (!r.empty() && IsBlank(r.back()))
        r.remove_suffix(1);
    rest_ = {};
    return std::string(r);
}

std::vector<TextLine> SignificantLines(std::string_view text) {
    std::vector<TextLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = (end == std::string_view::npos) ? std::string_view{} : text.substr(end + 1);
        // Counted before the skip below, so comments and blank lines still advance the number.
        ++number;
        std::size_t first = 0;
        while (first < line.size() && IsBlank(line[first]))
            ++first;
        if (first == line.size() || line[first] == '#')
            continue;
        lines.push_back({number, line});
    }
    return lines;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Only a to z are folded, so accented letters must match exactly.
    return a.size() == b.size() && ToUpperAscii(a) == ToUpperAscii(b);
}

}  // namespace ui
