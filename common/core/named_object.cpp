/*
 * Fixes the stored order of an object's two texts and defines the case-folding byte comparison by
 * which collections are sorted and searched.
 */
#include "named_object.h"

namespace core {

void NamedObject::Store(StreamWriter& w) const {
    w.PutText(name_);
    w.PutText(description_);
}

void NamedObject::Load(StreamReader& r) {
    name_ = r.Text();
    description_ = r.Text();
}

namespace {
unsigned char Fold(char c) {
    // Working unsigned puts bytes above 127 after ASCII instead of before it as negatives; they
    // are compared unfolded.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}
}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Fold(a[i]);
        const unsigned char y = Fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace core
