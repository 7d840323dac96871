// Shared pieces of the layer's text resources (dialog layouts, grid configurations,
// string tables): a line tokenizer for words, integers and quoted texts.
//
// A quoted text is "..." with the escapes \" \\ and \n. A '#' at the start of a
// line (after blanks) makes it a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class LineTokens {
  public:
    explicit LineTokens(std::string_view line) : rest_(line) {}

    [[nodiscard]] bool AtEnd();
    // Next blank-separated word (not a quoted text); nullopt at the end.
    std::optional<std::string> Word();
    std::optional<int> Integer();
    std::optional<std::string> Quoted();
    // Whatever is left of the line, without surrounding blanks.
    std::string Rest();
    // What the first failed read expected.
    [[nodiscard]] const std::string& Error() const { return error_; }

  private:
    void SkipBlanks();
    void Expect(const char* what);
    std::string_view rest_;
    std::string error_;
};

// Splits a resource text into lines, dropping comments and blank lines; each entry
// keeps its 1-based line number for messages.
struct TextLine {
    int number = 0;
    std::string_view text;
};
std::vector<TextLine> SignificantLines(std::string_view text);

// ASCII upper case, as the layer compares names of resources and keywords.
std::string ToUpperAscii(std::string_view text);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace ui
