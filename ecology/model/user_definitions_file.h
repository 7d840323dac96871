// The user-definitions file (*.KAV): the Scenarios, Strategies and Cases collections in
// this order, each as a name collection (type id 998, Count, Limit, Delta, the items as
// type id + record, Duplicates byte 0). Items are 2002 scenarios, 2003 strategies and
// 2007 cases; the records are laid out in eco_scenario.h, eco_strategy.h, eco_case.h.
//
// Reading is bounded and typed: a wrong collection or item type id, a bad header, a
// Predefined or Active flag other than 0/1, a species trend above 2, a text or block past
// the end, an empty, repeated or out-of-order name, or a case naming an unknown scenario
// or strategy makes the file damaged. A load parses into fresh definitions and replaces
// the caller's only when the whole file was read; what to do on failure is the caller's
// choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_stream_options.h"

namespace ecology {

inline constexpr const char* kDefaultUserDefinitionsFile = "KAVRABIO.KAV";

// Largest file accepted (far above what 3 x 32767 items can need in practice).
inline constexpr std::size_t kMaxUserDefinitionsBytes = std::size_t{512} << 20;

[[nodiscard]] std::vector<std::uint8_t> EncodeUserDefinitions(const EcoDefinitions& definitions,
                                                              const EcoStreamOptions& options);

// Parses `bytes` into `out` (replaced only on success). On success every case is
// uncomputed and the "BASE" objects are current. On failure `error` says why.
[[nodiscard]] bool DecodeUserDefinitions(std::span<const std::uint8_t> bytes,
                                         const EcoStreamOptions& options, EcoDefinitions& out,
                                         std::string& error);

// Writes through a temporary file; a failure leaves an earlier file as it was.
[[nodiscard]] core::IoStatus SaveUserDefinitions(const EcoDefinitions& definitions,
                                                 const std::filesystem::path& path,
                                                 const EcoStreamOptions& options);

// Reads the file into `definitions` (collections and current objects replaced, the
// computation kept) only when it is complete and sound; otherwise `definitions` is
// unchanged and the status carries a message a user can read.
[[nodiscard]] core::IoStatus LoadUserDefinitions(const std::filesystem::path& path,
                                                 const EcoStreamOptions& options,
                                                 EcoDefinitions& definitions);

// The start-up read: the file when it is complete and sound, otherwise (missing,
// unreadable or damaged, silently) the predefined set in fresh collections. Either way
// every case is uncomputed afterwards. Returns whether the file was used.
bool LoadUserDefinitionsOrPredefined(const std::filesystem::path& path,
                                     const EcoStreamOptions& options, EcoDefinitions& definitions);

}  // namespace ecology
