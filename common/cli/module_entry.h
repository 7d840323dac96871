// What a program's module exports under its entry's name: not the function itself but a
// record that says which build made the module, so that the loader (module_loader.h)
// refuses a stale module (left from another build or release) instead of calling a
// function whose type or arguments may have changed.
//
//   offset  size  field
//        0     4  magic       kModuleMagic
//        4     4  interface   kModuleInterface of the module's build
//        8     8  version     the build's version (core::kVersion), a C string
//       16     8  function    the entry
//
// Header-only: a module includes it without linking anything of the command line.
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/core/build_config.h"

namespace cli {

inline constexpr std::uint32_t kModuleMagic = 0x314d564b;  // "KVM1" in memory order
// Raised whenever the type of a module's entry, or what the program hands it, changes.
inline constexpr std::uint32_t kModuleInterface = 2;

struct ModuleEntryHeader {
    std::uint32_t magic = 0;
    std::uint32_t interface = 0;
    const char* version = nullptr;
};

template <class F>
struct ModuleEntryRecord {
    ModuleEntryHeader header;
    F* function = nullptr;
};
static_assert(std::is_standard_layout_v<ModuleEntryRecord<int()>>);
static_assert(sizeof(ModuleEntryHeader) == 16 && sizeof(ModuleEntryRecord<int()>) == 24);

// The header of a module of this build.
inline constexpr ModuleEntryHeader kThisBuildsModule{kModuleMagic, kModuleInterface,
                                                     core::kVersion.data()};

}  // namespace cli

// Defines the exported entry `name` of a module: the record of `function` (a function of
// the module), stamped with this build's header. Used once in each module.
#define KAVRA_MODULE_ENTRY(name, function)                                            \
    extern "C" __attribute__((visibility("default")))                                 \
    const ::cli::ModuleEntryRecord<std::remove_pointer_t<decltype(&function)>>        \
        name;                                                                         \
    const ::cli::ModuleEntryRecord<std::remove_pointer_t<decltype(&function)>> name { \
        ::cli::kThisBuildsModule, &function                                           \
    }
