// A model-values file that cannot be saved keeps its earlier contents, and the caller
// gets the failure with a message.
#include <gtest/gtest.h>

#include "planning/engine/model_values.h"
#include "tests/common/core/write_faults.h"

namespace engine {
namespace {

using write_faults::Fault;

write_faults::SaveOutcome Outcome(const ModelValuesFileStatus& s) {
    return {!s.Failed(), s.message};
}

class ModelValuesWriteFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(ModelValuesWriteFaults, FailedSaveKeepsTheEarlierFile) {
    ModelValues values;
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        GetParam(), "TERVIK.VAL",
        [&](const std::filesystem::path& path) { return Outcome(SaveModelValues(values, path)); },
        [&](const std::filesystem::path& path) {
            values.technical[0][3][3] = 0.5;
            return Outcome(SaveModelValues(values, path));
        });
}

INSTANTIATE_TEST_SUITE_P(Faults, ModelValuesWriteFaults,
                         ::testing::ValuesIn(write_faults::kAllFaults),
                         [](const auto& p) { return write_faults::FaultName(p.param); });

}  // namespace
}  // namespace engine
