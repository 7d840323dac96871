// A module for the loader's test: one entry stamped by this build, and entries as a
// module from another build would carry them.
#include <cstdint>

#include "common/cli/module_entry.h"

namespace {

int Answer() {
    return 42;
}

}  // namespace

KAVRA_MODULE_ENTRY(CurrentEntry, Answer);

extern "C" {

// Made by a build whose entries had another type.
__attribute__((visibility("default"))) extern const cli::ModuleEntryRecord<int()>
    OtherInterfaceEntry;
const cli::ModuleEntryRecord<int()> OtherInterfaceEntry{
    {cli::kModuleMagic, cli::kModuleInterface + 1, cli::kThisBuildsModule.version}, &Answer};

// Made by a build of another release.
__attribute__((visibility("default"))) extern const cli::ModuleEntryRecord<int()> OtherVersionEntry;
const cli::ModuleEntryRecord<int()> OtherVersionEntry{
    {cli::kModuleMagic, cli::kModuleInterface, "0.0.1-old"}, &Answer};

// As entries were before they carried a stamp: the function itself.
__attribute__((visibility("default"))) int UnstampedEntry() {
    return 42;
}

}  // extern "C"
