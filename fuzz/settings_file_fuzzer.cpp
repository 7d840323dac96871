// Settings files: any bytes parse; writing the parsed lines back and parsing again gives
// the same values. What the programs rely on holds for any file: a key is found in any
// letter case, a value is one line, and a value set (the printer font, the adaptation)
// reads back, also after the file is written and read again, without changing the
// other settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/profile_file.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Key {
    const char* section;
    const char* key;
    const char* lower;  // the same in other letters
    const char* lowerSection;
};
constexpr Key kKeys[] = {{"MODEL", "Define", "define", "model"},
                         {"MODEL", "Recalc", "RECALC", "Model"},
                         {"Screen", "Adapt", "adapt", "SCREEN"},
                         {"Printer", "FaceName", "facename", "printer"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::ProfileFile p;
    p.Parse(text);
    const std::string once = p.Text();
    core::ProfileFile again;
    again.Parse(once);
    fuzz::Check(again.Text() == once, "the text written back reads to itself");
    for (const Key& k : kKeys) {
        const std::string value = p.GetString(k.section, k.key, "?");
        fuzz::Check(value.find('\n') == std::string::npos, "a value is one line");
        fuzz::Check(p.GetString(k.lowerSection, k.lower, "?") == value,
                    "keys and sections are found in any letter case");
        fuzz::Check(again.GetString(k.section, k.key, "?") == value, "the values survive the text");
        fuzz::Check(p.GetInt(k.section, k.key, 7) == again.GetInt(k.section, k.key, 7),
                    "the numbers survive the text");
    }
    // A value set reads back, survives the text, and leaves the other keys as they were.
    const int define = p.GetInt("MODEL", "Define", 7);
    p.SetString("Printer", "FaceName", "Arial");
    p.SetInt("Screen", "Adapt", 1);
    core::ProfileFile written;
    written.Parse(p.Text());
    for (const core::ProfileFile* q : {&p, &written}) {
        fuzz::Check(q->GetString("printer", "FACENAME", "?") == "Arial", "a set value reads back");
        fuzz::Check(q->GetInt("Screen", "Adapt", 7) == 1, "a set number reads back");
        fuzz::Check(q->GetInt("MODEL", "Define", 7) == define, "other keys are kept");
    }
    return 0;
}
