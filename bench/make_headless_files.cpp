// Writes the large inputs of the headless benchmarks:
//   make_headless_files DIR [SEED]
// gives DIR/BENCH.TRV (105 x 103 pairs, each a case: 10,815 cases) and DIR/BENCH.KAV
// (104 x 107 pairs, each a case). The same seed gives the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/generated_inputs.h"
#include "ecology/model/user_definitions_file.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_headless_files DIR [SEED]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::uint64_t seed =
        argc == 3 ? std::strtoull(argv[2], nullptr, 10) : bench::kDefaultSeed;

    planning::PlanningObjects objects;
    bench::GeneratePlanningObjects(objects, seed);
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    if (const core::IoStatus s =
            planning::SaveUserSelections(dir / "BENCH.TRV", objects, section, false);
        !s) {
        std::fprintf(stderr, "BENCH.TRV: %s\n", s.message.c_str());
        return 1;
    }
    ecology::EcoDefinitions definitions;
    bench::GenerateEcologyDefinitions(definitions, seed);
    if (const core::IoStatus s = ecology::SaveUserDefinitions(definitions, dir / "BENCH.KAV", {});
        !s) {
        std::fprintf(stderr, "BENCH.KAV: %s\n", s.message.c_str());
        return 1;
    }
    std::printf("%s: %d cases\n%s: %d cases\n", (dir / "BENCH.TRV").c_str(),
                objects.Cases().Count(), (dir / "BENCH.KAV").c_str(), definitions.Cases().Count());
    return 0;
}
