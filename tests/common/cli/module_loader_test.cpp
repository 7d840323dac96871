// The loader refuses, with one line that says so, a module entry that another build
// made (another module interface or version) or that carries no stamp; this build's
// entry loads and runs.
#include "common/cli/module_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ModuleLoader, RefusesAStaleModule) {
    const std::filesystem::path module = KAVRA_ENTRY_STAMPS_MODULE;
    struct Case {
        const char* symbol;
        bool loads;
        std::string inError;
    };
    const Case cases[] = {
        {"CurrentEntry", true, ""},
        {"OtherInterfaceEntry", false,
         "(module interface " + std::to_string(cli::kModuleInterface + 1) + "), this program"},
        {"OtherVersionEntry", false, "is stale: it is version 0.0.1-old"},
        {"UnstampedEntry", false, "is stale: its entry UnstampedEntry carries no version"},
        {"NoSuchEntry", false, "has no entry NoSuchEntry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const cli::ModuleEntry entry = cli::LoadModuleEntry(module, c.symbol);
        ASSERT_EQ(static_cast<bool>(entry), c.loads) << entry.error;
        if (c.loads) {
            EXPECT_EQ(entry.As<int()>()(), 42);
            continue;
        }
        EXPECT_NE(entry.error.find(c.inError), std::string::npos) << entry.error;
        EXPECT_NE(entry.error.find(module.filename().string()), std::string::npos);
        EXPECT_EQ(entry.error.find('\n'), std::string::npos) << entry.error;
    }
}

}  // namespace
