/*
 * Sets up the state of a headless run and turns its failures into a line on standard error and an
 * exit status. OpenSession loads the values, settings and calculator before the planning state,
 * and a mode then passes its pairs to MissingYearFile before calculating. That check returns its
 * message instead of printing it, so a caller can report it in its own way.
 */
#include "planning/headless/headless_session.h"

#include <filesystem>

#include "common/cli/exit_status.h"
#include "common/cli/program_output.h"
#include "common/core/file_io.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/hydrology_model.h"
#include "planning/engine/year_file.h"
#include "planning/headless/program_settings.h"

namespace workbench {
namespace {

// The message of the problem of one year file (naming it).
std::string YearFileProblem(const engine::HydrologyYearFiles& files,
                            engine::HydrologyYearFiles::Year year) {
    const std::string_view name = engine::HydrologyYearFiles::kFileNames[year];
    for (const std::string& problem : files.Problems()) {
        // Problems are plain texts, so the one for this year is found by the file name inside it;
        // if none mentions the name, the file is reported as missing.
        if (problem.find(name) != std::string::npos)
            return problem;
    }
    return "the hydrology year file " + std::string(name) + " is missing";
}

}  // namespace

void Complain(const std::string& message) {
    cli::Report("kavratrv", message);
}

int ReportOutputFailed(const std::filesystem::path& path, const std::string& why) {
    Complain("the results could not be written to \"" + path.string() + "\": " + why);
    return cli::kExitOutputFailed;
}

int ReportOutputFailed(const std::filesystem::path& path, const core::IoStatus& status) {
    if (status.interrupted) {
        Complain("interrupted; " + path.string() + " was not written");
        return cli::kExitInterrupted;
    }
    return ReportOutputFailed(path, status.message);
}

std::optional<std::string> MissingYearFile(const engine::HydrologyYearFiles& files,
                                           const ScenarioStrategyPairs& pairs) {
    using Files = engine::HydrologyYearFiles;
    for (const auto& [scenario, strategy] : pairs) {
        // Pairs without a strategy or without an active regulator need no year file.
        if (strategy == nullptr || !strategy->MeasureActive(planning::kMeasureRegulator))
            continue;
        // A pair without a scenario is weighed as rainfall 0.
        const engine::YearWeights weights =
            engine::YearWeightsFor(scenario != nullptr ? scenario->Rainfall() : 0.0);
        // A year with weight 0 is not needed, so its absence is no error. When both files are
        // needed and absent, the dry year is the one reported.
        if (weights.dry > 0 && files.File(Files::kDryYear) == nullptr) {
            return YearFileProblem(files, Files::kDryYear);
        }
        if (weights.wet > 0 && files.File(Files::kWetYear) == nullptr) {
            return YearFileProblem(files, Files::kWetYear);
        }
    }
    return std::nullopt;
}

// After a failure the session is only partly filled and must not be used.
std::optional<int> OpenSession(Session& s, const std::optional<std::string>& input) {
    const engine::ModelValuesFileStatus values =
        engine::LoadModelValues(s.values, ModelValuesFile());
    if (values.Failed()) {
        Complain(values.message);
        return cli::kExitBadInput;
    }

    // Read before the selections, because loading them takes this mode as an argument.
    s.modelDefinitionMode =
        ReadProgramSettings(core::UserFolders::FromEnvironment(core::UserEnvironment::Current()))
            .modelDefinition;

    s.calculator = std::make_unique<engine::Calculator>(s.values, s.objects,
                                                        engine::HydrologyYearFiles::Load());
    // The objects get a plain pointer; the session keeps ownership, so its calculator must stay in
    // place while the objects are used.
    s.objects.SetCalculator(s.calculator.get());
    if (input) {
        const core::IoStatus status =
            planning::LoadUserSelections(*input, s.objects, s.mcaSection, s.modelDefinitionMode);
        if (!status) {
            Complain(status.message);
            return cli::kExitBadInput;
        }
    } else {
        s.objects.BuildPredefined();
        s.objects.ClearAllCalculated();
        s.mcaSection.ResetToBuiltIn();
    }
    return std::nullopt;
}

}  // namespace workbench
