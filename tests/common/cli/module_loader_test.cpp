// Loading a module beside the program: by absolute path only, one symbol, and a
// one-line reason when the module, the symbol or the directory is wrong.
#include "common/cli/module_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cli {
namespace {

// The build passes the module's path in as a macro. It has to be absolute, because the tests hand
// its parent directory to LoadModuleSymbol, which refuses relative directories.
const std::filesystem::path kModule = KAVRA_TEST_MODULE;

TEST(ModuleLoader, LoadsASymbolOfAModuleBesideTheProgram) {
    const ModuleSymbol entry = LoadModuleSymbol(kModule.parent_path(), kModule.filename().string(),
                                                "KavraTestModuleEntry");
    ASSERT_NE(entry.address, nullptr) << entry.error;
    EXPECT_TRUE(entry.error.empty());
    // The address comes back untyped, so the caller must cast it to the exact signature the module
    // exports, here int(int). The entry adds one, so 42 from 41 shows that the module's own code
    // ran.
    EXPECT_EQ(reinterpret_cast<int (*)(int)>(entry.address)(41), 42);
}

TEST(ModuleLoader, SaysWhyOnOneLine) {
    struct Case {
        const char* name;
        std::filesystem::path directory;
        std::string file;
        const char* symbol;
        const char* mentions;
    };
    // Each row spoils one argument and keeps the other two valid, so the failure can only come
    // from that one; `mentions` is the text the reason must contain to point at it.
    const Case cases[] = {
        {"missing module", kModule.parent_path(), "no_such_module.so", "KavraTestModuleEntry",
         "no_such_module.so"},
        {"missing symbol", kModule.parent_path(), kModule.filename().string(), "NoSuchEntry",
         "NoSuchEntry"},
        {"relative directory", "relative/dir", kModule.filename().string(), "KavraTestModuleEntry",
         "directory"},
        {"no directory", "", kModule.filename().string(), "KavraTestModuleEntry", "directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleSymbol entry = LoadModuleSymbol(c.directory, c.file, c.symbol);
        EXPECT_EQ(entry.address, nullptr);
        EXPECT_NE(entry.error.find(c.mentions), std::string::npos) << entry.error;
        EXPECT_EQ(entry.error.find('\n'), std::string::npos) << entry.error;
    }
}

}  // namespace
}  // namespace cli
