// The ecology program's files (user definitions, model constants, RAM constants) that
// cannot be saved keep their earlier contents, and the caller gets the failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "ecology/model/user_definitions_file.h"
#include "tests/common/core/write_faults.h"

namespace ecology {
namespace {

using write_faults::Fault;
using write_faults::Outcome;
using Path = std::filesystem::path;

// Pairs three file writers with a list of write faults and checks that a save which fails leaves
// the earlier file as it was. The test body picks a file name and a save callback for the writer,
// then hands both to a shared check together with a second callback that changes the data and
// saves again. The definitions, the model and the RAM constants are locals captured by reference,
// so the save callback writes whatever they hold when it is called.
enum class Writer { kUserDefinitions, kModelConstants, kRamConstants };

// The result is the first half of each generated test name, with the fault's name appended, so it
// has to stay distinct per writer and use letters that googletest accepts in a name.
const char* WriterName(Writer w) {
    switch (w) {
        case Writer::kUserDefinitions:
            return "UserDefinitions";
        case Writer::kModelConstants:
            return "ModelConstants";
        case Writer::kRamConstants:
            return "RamConstants";
    }
    return "?";
}

class EcologyWriteFaults : public ::testing::TestWithParam<std::tuple<Writer, Fault>> {};

TEST_P(EcologyWriteFaults, FailedSaveKeepsTheEarlierFile) {
    const auto [writer, fault] = GetParam();
    EcoDefinitions definitions;
    definitions.CreatePredefinedSet();
    EcoModelConstants model;
    RamConstants ram;
    write_faults::Save save;
    std::string file;
    switch (writer) {
        case Writer::kUserDefinitions:
            file = kDefaultUserDefinitionsFile;
            save = [&](const Path& p) { return Outcome(SaveUserDefinitions(definitions, p, {})); };
            break;
        case Writer::kModelConstants:
            file = "KAVRABIO.KVB";
            save = [&](const Path& p) { return Outcome(WriteModelConstants(p, model)); };
            break;
        case Writer::kRamConstants:
            file = "KAVRABIO.RAM";
            save = [&](const Path& p) { return Outcome(WriteRamConstants(p, ram)); };
            break;
    }
    write_faults::ExpectFailedSaveKeepsEarlierFile(fault, file, save, [&](const Path& p) {
        // Every writer gets something new to write.
        auto s = std::make_unique<EcoScenario>("LATER", "saved after the fault");
        // All three data sets are changed whichever writer runs. If the scenario were refused
        // here, the definitions would be the same as before, and a file overwritten with them
        // could not be told from one that was kept.
        EXPECT_TRUE(definitions.AddScenario(s));
        model.HYF = 1.0;
        *core::RamConstantSlot(ram, 0) = 0.5;
        return save(p);
    });
}

INSTANTIATE_TEST_SUITE_P(Faults, EcologyWriteFaults,
                         ::testing::Combine(::testing::Values(Writer::kUserDefinitions,
                                                              Writer::kModelConstants,
                                                              Writer::kRamConstants),
                                            ::testing::ValuesIn(write_faults::kAllFaults)),
                         [](const auto& p) {
                             return std::string(WriterName(std::get<0>(p.param))) +
                                    write_faults::FaultName(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace ecology
