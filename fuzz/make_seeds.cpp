// Writes the seed corpora of the fuzz targets from what the programs themselves write:
//   make_seeds <corpus-dir>
// Each target's seeds go to <corpus-dir>/<target>/.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "common/core/object_stream.h"
#include "common/core/profile_file.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "ecology/model/user_definitions_file.h"
#include "fuzz/fuzz_support.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/model_values.h"
#include "planning/mca/mca_file_section.h"
#include "risklib/ram_layout.h"

namespace fs = std::filesystem;

namespace {

// Every seed is written through here. A failed write is only printed, and the remaining seeds are
// still made; a folder that cannot be created throws instead. An existing folder is fine, so
// several seeds can share one.
void Put(const fs::path& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(dir);
    if (!core::WriteFileAtomically(dir / name, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
    }
}

// Copies the characters unchanged, so "\r\n" and "\n" reach the file as the text holds them.
void PutText(const fs::path& dir, const std::string& name, const std::string& text) {
    Put(dir, name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Two seeds from the same objects: one with the default MCA model and no alternatives added, one
// after two alternatives are added and placed.
void UserSelections(const fs::path& dir) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    Put(dir, "predefined.TRV", planning::WriteUserSelections(objects, section, false));

    // PlaceAlternatives is given only rough values, so the alternatives must be in the model
    // before it runs. The section was built on this model and is used again for the second write.
    model.AddAlternative("BASE", "", "BAUCC0", "AUTONOM");
    model.AddAlternative("EX2/SHRMP", "", "SHRMPCC0", "EXAMPLE2");
    model.PlaceAlternatives(mca::RoughValuesFrom(objects));
    Put(dir, "placed.TRV", planning::WriteUserSelections(objects, section, true));
}

// One settings text is built from nothing by setters, the other starts from parsed text.
void Settings(const fs::path& dir) {
    core::ProfileFile kavratrv;
    kavratrv.SetInt("Screen", "Adapt", 1);
    kavratrv.SetInt("MODEL", "Define", 0);
    PutText(dir, "KAVRATRV.INI", kavratrv.Text());
    core::ProfileFile kavrabio;
    // Gives the fuzzer shapes the setters above do not: a comment line, lower-case names, spaces
    // around the equals sign, a number followed by a letter and a blank line at the end. The
    // settings added next go on top of what was parsed.
    kavrabio.Parse("; edited by hand\r\n[model]\r\ndefine = 1\r\nRecalc=-2x\r\n\r\n");
    kavrabio.SetString("Printer", "FontName", "Courier New");
    kavrabio.SetInt("Printer", "FontSize", 10);
    PutText(dir, "KAVRABIO.INI", kavrabio.Text());
}

// The bare model section, without the user-selections file around it, so that its target starts
// directly at the section's first byte.
void McaSection(const fs::path& dir) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    core::StreamWriter w;
    model.Store(w);
    Put(dir, "default.MCA", w.Bytes());
    model.AddAlternative("BASE", "", "BAUCC0", "AUTONOM");
    model.PlaceAlternatives(mca::RoughValuesFrom(objects));
    // A second writer is needed because w still holds the default model's bytes.
    core::StreamWriter placed;
    model.Store(placed);
    Put(dir, "placed.MCA", placed.Bytes());
}

// The first seed is the untouched predefined set; the second adds a scenario and a case of its own
// to that set.
void UserDefinitions(const fs::path& dir) {
    ecology::EcoDefinitions d;
    d.CreatePredefinedSet();
    Put(dir, "predefined.KAV", ecology::EncodeUserDefinitions(d, {}));

    auto mine = std::make_unique<ecology::EcoScenario>("Mine", "an edited scenario");
    mine->SetSpeciesTrend(ecology::SpeciesTrend::Positive);
    mine->SetSeaLevelRise(0.75);
    (void)d.AddScenario(mine);
    // The case refers to its scenario by the name "Mine", so the scenario is added first.
    auto c = d.CreateCase("MYCASE", "edited", "Mine", "BASE");
    (void)d.AddCase(c);
    // Saved with the Define setting and with one case computed (its results stored).
    const ecology::EcoModelConstants model;
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(model, ram, &fuzz::CalculateRam);
    // The computation must be set before GetCriteria asks for results, and both must come before
    // the encoding for the results to be in the file.
    d.SetComputation(&computation);
    (void)d.GetCriteria(*d.FindCase("MYCASE"));
    ecology::EcoStreamOptions define;
    define.define = true;
    Put(dir, "edited-define.KAV", ecology::EncodeUserDefinitions(d, define));
}

// Lays the values end to end with no header or count, so the number of values alone decides the
// file's length.
std::vector<std::uint8_t> Doubles(std::span<const double> values) {
    core::StreamWriter w;
    for (const double v : values)
        w.PutReal(v);
    return w.Bytes();
}

// The values are taken in Slot order, so an index into the vector is also a slot number.
void ModelConstants(const fs::path& dir) {
    ecology::EcoModelConstants c;
    std::vector<double> values;
    for (std::size_t i = 0; i < ecology::EcoModelConstants::kValueCount; ++i)
        values.push_back(*c.Slot(i));
    Put(dir, "default.KVB", Doubles(values));
    values[81] = 0.0;    // HYF
    values[100] = -3.5;  // A
    Put(dir, "edited.KVB", Doubles(values));
    // Cutting to 40 values also drops the edits at 81 and 100, so this seed is the start of the
    // default file. It leads the fuzzer to the branch where a short file changes nothing.
    values.resize(40);
    Put(dir, "short.KVB", Doubles(values));
}

// Both seeds are complete encodings; the second differs only in slots 0 and 30, changed on a copy
// so that the defaults stay as they were.
void RamConstants(const fs::path& dir) {
    const core::RamConstantValues c;
    const auto bytes = core::EncodeRamConstants(c);
    Put(dir, "default.RAM", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    core::RamConstantValues edited = c;
    *core::RamConstantSlot(edited, 0) = 0.0;
    *core::RamConstantSlot(edited, 30) = 1.0;
    const auto e = core::EncodeRamConstants(edited);
    Put(dir, "edited.RAM", std::vector<std::uint8_t>(e.begin(), e.end()));
}

// The edited values are unusual but finite, since a file with a value that is not finite is
// refused and would not get past the reader.
void ModelValues(const fs::path& dir) {
    engine::ModelValues v;
    Put(dir, "default.VAL", engine::ModelValuesBytes(v));
    v.technical[0][3][3] = 0.5;  // a column that no longer sums to 1
    v.investments.publicWorksCosts[2] = 0.0;
    v.dilution[4][6] = 1e-300;
    Put(dir, "edited.VAL", engine::ModelValuesBytes(v));
}

// Shipped data files, copied as they are.
void Copy(const fs::path& dir, const fs::path& source) {
    std::string error;
    const auto bytes = core::ReadFileBytes(source, 1 << 20, error);
    // A source that cannot be read is reported and skipped, and the other seeds are still made.
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return;
    }
    Put(dir, source.filename().string(), *bytes);
}

void YearFiles(const fs::path& dir, const fs::path& data) {
    Copy(dir, data / "hyd1989.txt");
    // A year of round values with blank lines and signs, as a hand edit leaves it.
    std::string text = "edited year\nday x inflow rainfall\n\n";
    // Runs to 366 to cover a leap year. Day 7 gives "7 0 +0.5 0" and day 30 gives "30 0 +2.5 1e2",
    // so signs, decimals and exponents all occur.
    for (int d = 1; d <= 366; ++d)
        text += std::to_string(d) + " 0 +" + std::to_string(d % 7) + ".5 " +
                (d % 30 == 0 ? "1e2" : "0") + "\n";
    PutText(dir, "edited.txt", text);
}

// In the edited text the third number of a record's first line is its count of points: "7 0 5" is
// followed by five points, "7 1 2" by two and "3 0 0" by none.
void MapFiles(const fs::path& dir, const fs::path& data) {
    for (const char* name : {"MORPH.EXP", "STAD.EXP", "KAVRA.MOS"})
        Copy(dir, data / name);
    // Two records of one region, a part started by a negative x, a repeated point.
    PutText(dir, "edited.EXP",
            "7 0 5\n10.5 3.25\n11 4\n-12 5\n12 5\n12 5\n"
            "7 1 2\n+30 1e1\n31 -2\n\n3 0 0\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus-dir>\n");
        return 2;
    }
    const fs::path root = argv[1];
    // The shipped data is found through the source folder fixed at build time, not through the
    // corpus argument.
    const fs::path data = fs::path(KAVRA_SOURCE_DIR) / "data";
    // Each folder name must match its fuzz target's name, or the target will not find its seeds.
    Settings(root / "fuzz_settings_file");
    McaSection(root / "fuzz_mca_section");
    UserSelections(root / "fuzz_user_selections");
    UserDefinitions(root / "fuzz_user_definitions");
    ModelConstants(root / "fuzz_model_constants");
    RamConstants(root / "fuzz_ram_constants");
    ModelValues(root / "fuzz_model_values");
    YearFiles(root / "fuzz_year_file", data);
    MapFiles(root / "fuzz_map_file", data);
    return 0;
}
