// Writes the seed corpora of the fuzz targets from what the programs themselves write:
//   make_seeds <corpus-dir>
// Each target's seeds go to <corpus-dir>/<target>/.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(dir);
    if (!core::WriteFileAtomically(dir / name, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
    }
}

void UserSelections(const fs::path& dir) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    Put(dir, "predefined.TRV", planning::WriteUserSelections(objects, section, false));

    model.AddAlternative("BASE", "", "BAUCC0", "AUTONOM");
    model.AddAlternative("EX2/SHRMP", "", "SHRMPCC0", "EXAMPLE2");
    model.PlaceAlternatives(mca::RoughValuesFrom(objects));
    Put(dir, "placed.TRV", planning::WriteUserSelections(objects, section, true));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus-dir>\n");
        return 2;
    }
    const fs::path root = argv[1];
    UserSelections(root / "fuzz_user_selections");
    return 0;
}
