/*
 * Holds a settings file as an ordered list of lines, each with its text, the section it falls in
 * and, for key=value lines, the trimmed key and value. Lookups scan that list, SetString rewrites
 * one line or inserts a new one, and Text joins the line texts again, so comments and blank lines
 * survive a load, change and save.
 */
#include "profile_file.h"

#include <cctype>
#include <cstdlib>

#include "named_object.h"

namespace core {

namespace {

constexpr std::size_t kMaxProfileBytes = 1 << 20;

std::string_view Trim(std::string_view s) {
    // std::isspace is undefined for negative values other than EOF, hence the cast for bytes above
    // 127.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool ProfileFile::Load(const std::filesystem::path& path) {
    lines_.clear();
    std::string error;
    const auto bytes = ReadFileBytes(path, kMaxProfileBytes, error);
    if (!bytes)
        return false;
    Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

void ProfileFile::Parse(std::string_view text) {
    lines_.clear();
    std::string section;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        // Without a newline left, find gives npos and substr takes the rest, so an unterminated
        // last line still counts; a final newline adds no empty line.
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        while (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line{std::string(raw), section, {}, {}};
        const std::string_view t = Trim(raw);
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = t.find(']');
            // For "[Main]" the bracket is at 5, so 4 characters are taken. Without a closing
            // bracket the rest of the line is the name.
            section = std::string(
                Trim(t.substr(1, close == std::string_view::npos ? t.size() - 1 : close - 1)));
            // The header belongs to the section it opens, which lets SetString find a section that
            // has no keys yet.
            line.section = section;
        } else if (!t.empty() && t.front() != ';') {
            const std::size_t eq = t.find('=');
            if (eq != std::string_view::npos) {
                // Only the first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
                line.key = std::string(Trim(t.substr(0, eq)));
                line.value = std::string(Trim(t.substr(eq + 1)));
            }
        }
        lines_.push_back(std::move(line));
    }
}

const ProfileFile::Line* ProfileFile::Find(std::string_view section, std::string_view key) const {
    for (const Line& l : lines_) {
        // Headers, comments and lines without '=' have an empty key and are skipped. When a key is
        // repeated, the first one wins.
        if (!l.key.empty() && SameName(l.section, section) && SameName(l.key, key))
            return &l;
    }
    return nullptr;
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    const Line* l = Find(section, key);
    return l ? l->value : std::string(fallback);
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const Line* l = Find(section, key);
    if (!l)
        return fallback;
    const std::string& v = l->value;
    std::size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        negative = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        // Clamping after each digit keeps the next multiplication far inside long long, however
        // many digits follow: "99999999999" gives 2147483647.
        if (n > 2147483647LL)
            n = 2147483647LL;
    }
    return static_cast<int>(negative ? -n : n);
}

void ProfileFile::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
    std::string text = std::string(key) + "=" + std::string(value);
    for (Line& l : lines_) {
        if (!l.key.empty() && SameName(l.section, section) && SameName(l.key, key)) {
            // The key keeps the spelling it has in the file, even if the caller's differs in case.
            l.text = std::string(l.key) + "=" + std::string(value);
            l.value = std::string(value);
            return;
        }
    }
    // Append to the last line of the section, or add the section at the end.
    std::size_t insertAt = lines_.size();
    bool found = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (SameName(lines_[i].section, section) && !lines_[i].section.empty()) {
            found = true;
            // Blank lines do not move the insertion point, so a new key goes above the gap before
            // the next section: for "[A]", "x=1", "", "[B]" it is inserted at index 2.
            if (!Trim(lines_[i].text).empty())
                insertAt = i + 1;
        } else if (found) {
            // A section that appears again further down is not considered; the new key goes into
            // its first block.
            break;
        }
    }
    if (!found) {
        lines_.push_back({"[" + std::string(section) + "]", std::string(section), {}, {}});
        // The header just added moved the end, so the position is taken again to place the key
        // below it.
        insertAt = lines_.size();
    }
    lines_.insert(
        lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
        Line{std::move(text), std::string(section), std::string(key), std::string(value)});
}

void ProfileFile::SetInt(std::string_view section, std::string_view key, int value) {
    SetString(section, key, std::to_string(value));
}

std::string ProfileFile::Text() const {
    std::string out;
    for (const Line& l : lines_)
        out += l.text + "\n";
    return out;
}

IoStatus ProfileFile::Save(const std::filesystem::path& path) const {
    return WriteFileAtomically(path, Text());
}

}  // namespace core
