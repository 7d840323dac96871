// The user-selections file ("*.TRV"): the whole planning state and the MCA state in
// one object stream without signature or version.
//
//   #   content                  form
//   1   ScenarioParameters       block, 516 bytes
//   2   scenarios                collection 998 of Scenario (1002)
//   3   measure sets             collection 998 of WaterQualityMeasures (1004)
//   4   CalibrationParameters    block, 144 bytes
//   5   strategies               collection 998 of Strategy (1102)
//   6   cases                    collection 998 of Case (1007)
//   7-15 the MCA state           written and read by the McaSection
//
// Reading parses into a fresh state and replaces the current one only when the whole
// file was read; a damaged file changes nothing and is reported. Strategies bind their
// measure set by name ("~{Base}" when the name is unknown); cases bind their scenario
// and strategy by name (the first of the collection when unknown; an empty collection
// is damage). In model-definition mode every scenario, strategy and case is written as
// predefined (and marked so in memory) and read as not predefined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "common/core/file_io.h"
#include "planning/data/mca_section.h"
#include "planning/data/planning_objects.h"

namespace planning {

inline constexpr std::string_view kDefaultUserSelectionsFile = "TERVIK.TRV";
// Larger files are refused unread.
inline constexpr std::size_t kMaxUserSelectionsBytes = 64u * 1024u * 1024u;

// Items 1-5 of the file (everything before the cases), as the file and the comparison
// of unsaved changes write them.
void StoreItemsBeforeCases(const PlanningObjects& objects, core::StreamWriter& w);

// The file's bytes for the current state. In model-definition mode the scenarios,
// strategies and cases are marked predefined first.
std::vector<std::uint8_t> WriteUserSelections(PlanningObjects& objects, const McaSection& mca,
                                              bool modelDefinitionMode);

// Parses a whole file into `parsed` (a fresh state) and the MCA section's staged copy;
// commits nothing. On damage returns a failure with a readable reason.
[[nodiscard]] core::IoStatus ParseUserSelections(std::span<const std::uint8_t> bytes,
                                                 PlanningObjects& parsed, McaSection& mca,
                                                 bool modelDefinitionMode);

// Writes the file atomically: a failed save leaves the earlier file as it was, and its
// message is one sentence naming the file, with the reason.
[[nodiscard]] core::IoStatus SaveUserSelections(const std::filesystem::path& path,
                                                PlanningObjects& objects, const McaSection& mca,
                                                bool modelDefinitionMode);

// Replaces the planning state and the MCA state by the file's content. On failure the
// current state is untouched and the reason is returned. After success every case is
// not calculated and keeps the state's calculator.
[[nodiscard]] core::IoStatus LoadUserSelections(const std::filesystem::path& path,
                                                PlanningObjects& objects, McaSection& mca,
                                                bool modelDefinitionMode);

// Start-up: LoadUserSelections, and when it fails the predefined objects and the
// built-in MCA state (no message; the returned status says why).
core::IoStatus LoadUserSelectionsOrPredefined(const std::filesystem::path& path,
                                              PlanningObjects& objects, McaSection& mca,
                                              bool modelDefinitionMode);

}  // namespace planning
